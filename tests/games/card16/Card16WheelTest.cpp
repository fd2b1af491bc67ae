/*
 * Checks the angles, timing and result looks of a sixteen-card wheel whose two rings turn against
 * each other. Slots ending in _data fill rows that Qt Test feeds one at a time to the slot of the
 * same name, which reads them back by column name with QFETCH. Card16Wheel answers for a card's
 * rest angle and segment, Card16Spin for ring positions at a given millisecond, and
 * Card16ResultDisplay for what is shown after a draw or on entry. The slots share no state, as the
 * class has no fields.
 */
#include "games/card16/Card16Wheel.h"
#include "games/card16/Card16ResultDisplay.h"
#include "games/card16/Card16Table.h"

#include <QTest>

#include <set>

class Card16WheelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bothRingsComeToRestOnEveryCard_data()
    {
        // The column names and types must match the QFETCH calls in the test slot exactly, or Qt
        // Test aborts at run time.
        QTest::addColumn<int>("card");
        QTest::addColumn<double>("rest");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("inner");
        // The angle table by card name, with the two rings' targets worked out by hand from the rule: the outer ring
        // a + 1440 below 0, else a + 1080; the inner ring a - 1440 above 0, else a - 1080.
        const struct
        {
            const char *cell;
            double angle;
            double outer;
            double inner;
        } table[] = {
            {"heart_13", 0, 1080, -1080},     {"diamond_14", 22.5, 1102.5, -1417.5},
            {"club_11", 45, 1125, -1395},     {"heart_12", 67.5, 1147.5, -1372.5},
            {"club_13", 90, 1170, -1350},     {"spade_14", 112.5, 1192.5, -1327.5},
            {"heart_11", 135, 1215, -1305},   {"club_12", 157.5, 1237.5, -1282.5},
            {"diamond_13", 180, 1260, -1260}, {"spade_12", -22.5, 1417.5, -1102.5},
            {"diamond_11", -45, 1395, -1125}, {"club_14", -67.5, 1372.5, -1147.5},
            {"spade_13", -90, 1350, -1170},   {"diamond_12", -112.5, 1327.5, -1192.5},
            {"spade_11", -135, 1305, -1215},  {"heart_14", -157.5, 1282.5, -1237.5},
        };
        for (const auto &row : table) {
            // The optional is dereferenced at once, so a cell name in the table has to be one that
            // cardOfName knows.
            const int card = *Card16Table::cardOfName(QString::fromLatin1(row.cell));
            QTest::newRow(row.cell) << card << row.angle << row.outer << row.inner;
        }
    }
    void bothRingsComeToRestOnEveryCard()
    {
        QFETCH(int, card);
        QFETCH(double, rest);
        QFETCH(double, outer);
        QFETCH(double, inner);
        // QCOMPARE wants the same type on both sides, hence the expected angle wrapped in an
        // optional. An empty result then fails as a mismatch.
        QCOMPARE(Card16Wheel::restAngle(card), std::optional<double>(rest));
        const std::optional<Card16Spin> spin = Card16Spin::toCard(card, 0, 0);
        QVERIFY(spin);
        QCOMPARE(spin->outerTo(), outer);
        QCOMPARE(spin->innerTo(), inner);
        // Asking at the exact end of a ring's own duration must give its target, not a value just
        // short of it.
        QCOMPARE(spin->outerAt(Card16Wheel::OuterMs), outer);
        QCOMPARE(spin->innerAt(Card16Wheel::InnerMs), inner);
        // At rest the two rings show the same card: both stand at the card's angle, whole turns apart.
        QCOMPARE(Card16Wheel::normalised(outer), rest == -180 ? 180 : rest);
        // Worked for club_14: the inner target -1147.5 plus 1080 is -67.5, and the outer target
        // 1372.5 less 1440 is -67.5 too.
        QCOMPARE(Card16Wheel::normalised(inner), Card16Wheel::normalised(rest));
        // Going from card to segment and back must give the same card, so the two lookups are
        // inverses.
        QCOMPARE(Card16Wheel::cardAt(*Card16Wheel::segmentOf(card)), std::optional<int>(card));
    }

    void theSpinsOfTheExamples_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("inner");
        // The start angle does not move the target: from 45 the rings still go to 1080 and -1080,
        // as heart_13 does from 0.
        QTest::newRow("KH from 45") << 8 << 45.0 << 1080.0 << -1080.0;
        // Aces count as rank 14 in the cell names, so this row has the targets of club_14 in the
        // table above.
        QTest::newRow("AC") << 15 << 0.0 << 1372.5 << -1147.5;
        QTest::newRow("AH") << 12 << 0.0 << 1282.5 << -1237.5;
        QTest::newRow("JD") << 2 << 0.0 << 1395.0 << -1125.0;
        QTest::newRow("AS") << 13 << 0.0 << 1192.5 << -1327.5;
    }
    void theSpinsOfTheExamples()
    {
        QFETCH(int, card);
        QFETCH(double, from);
        QFETCH(double, outer);
        QFETCH(double, inner);
        const Card16Spin spin = *Card16Spin::toCard(card, from, from);
        QCOMPARE(spin.outerFrom(), from);
        QCOMPARE(spin.innerFrom(), from);
        QCOMPARE(spin.outerTo(), outer);
        QCOMPARE(spin.innerTo(), inner);
    }

    void theRingsTurnOppositeWaysAndEaseOut()
    {
        // From 45 the outer ring climbs to 1372.5 while the inner one falls to -1147.5, so each
        // passes through many samples in one direction.
        const Card16Spin spin = *Card16Spin::toCard(15, 45, 45);
        double lastOuter = spin.outerAt(0), lastInner = spin.innerAt(0);
        // Larger than any possible step, so the first sample has no earlier step to fail against.
        double lastOuterStep = 1e9, lastInnerStep = 1e9;
        QCOMPARE(lastOuter, 45.0);
        for (int ms = 100; ms <= Card16Wheel::InnerMs; ms += 100) {
            const double outer = spin.outerAt(ms), inner = spin.innerAt(ms);
            // The sample at OuterMs itself still belongs to the moving part: the ring must advance
            // in the last interval before it rests.
            if (ms <= Card16Wheel::OuterMs) {
                QVERIFY(outer > lastOuter);                         // clockwise
                // The small tolerance lets rounding in the subtraction pass where two neighbouring
                // steps are nearly equal.
                QVERIFY(outer - lastOuter <= lastOuterStep + 1e-9); // slowing down
                lastOuterStep = outer - lastOuter;
            } else {
                QCOMPARE(outer, spin.outerTo()); // the outer ring rests from 4 s
            }
            QVERIFY(inner < lastInner); // counter-clockwise
            QVERIFY(lastInner - inner <= lastInnerStep + 1e-9);
            // Kept positive by subtracting the new angle from the old one, since the inner ring's
            // angle falls.
            lastInnerStep = lastInner - inner;
            lastOuter = outer;
            lastInner = inner;
        }
        QVERIFY(spin.isOuterDone(Card16Wheel::OuterMs));
        // The spin as a whole ends with the inner ring, so one millisecond earlier it is
        // unfinished although the outer ring already rests.
        QVERIFY(!spin.isFinished(Card16Wheel::InnerMs - 1));
        QVERIFY(spin.isFinished(Card16Wheel::InnerMs));
        // A time past the end is held at the target; a late timer tick must not carry the ring
        // further.
        QCOMPARE(spin.innerAt(Card16Wheel::InnerMs + 5000), spin.innerTo());
    }

    void theTurnsDoNotGrowFromDrawToDraw()
    {
        // Each spin starts from where the last one rested, normalised: every draw turns 2.5 to 4.5 times.
        double outer = 0, inner = 0;
        for (int draw = 0; draw < 50; ++draw) {
            // 7 and 16 share no factor, so sixteen draws in a row visit every card once; fifty
            // draws go round three times and two cards more.
            const int card = (draw * 7) % 16;
            const Card16Spin spin = *Card16Spin::toCard(card, outer, inner);
            // The range is open at -180 and closed at 180, so that one position has one number.
            QVERIFY(spin.outerFrom() > -180 && spin.outerFrom() <= 180);
            QVERIFY(spin.innerFrom() > -180 && spin.innerFrom() <= 180);
            // The shortest outer turn is from 180 to 1080, 900 degrees or 2.5 turns; the longest
            // is from -157.5 to 1417.5, 1575 degrees or 4.375 turns.
            const double outerTurns = (spin.outerTo() - spin.outerFrom()) / 360;
            // Subtracted the other way round, because the inner ring's target lies below its
            // start.
            const double innerTurns = (spin.innerFrom() - spin.innerTo()) / 360;
            QVERIFY2(outerTurns >= 2.5 && outerTurns <= 4.5, qPrintable(QString::number(outerTurns)));
            QVERIFY2(innerTurns >= 2.5 && innerTurns <= 4.5, qPrintable(QString::number(innerTurns)));
            // The raw end angle, such as 1372.5, goes into the next toCard, which has to bring it
            // into range itself. Without that, the distance would change from draw to draw.
            outer = spin.outerAt(Card16Wheel::InnerMs);
            inner = spin.innerAt(Card16Wheel::InnerMs);
        }
    }

    void normalisedAngles_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("normalised");
        QTest::newRow("within") << 45.0 << 45.0;
        QTest::newRow("180 stays") << 180.0 << 180.0;
        // -180 and 180 are the same position; only 180 is used for it.
        QTest::newRow("-180 is 180") << -180.0 << 180.0;
        QTest::newRow("three turns on") << 1080.0 << 0.0;
        // 1372.5 less four turns (1440) is -67.5.
        QTest::newRow("past a half turn") << 1372.5 << -67.5;
        QTest::newRow("back") << -1327.5 << 112.5;
        // NaN fails every ordinary comparison, so a range check alone would not catch it; the
        // result must be a usable angle.
        QTest::newRow("not a number") << qQNaN() << 0.0;
    }
    void normalisedAngles()
    {
        QFETCH(double, degrees);
        QFETCH(double, normalised);
        QCOMPARE(Card16Wheel::normalised(degrees), normalised);
    }

    void theSegmentsCarryEveryCardOnce()
    {
        std::set<int> segments;
        for (int card = 0; card < 16; ++card)
            segments.insert(*Card16Wheel::segmentOf(card));
        // Sixteen inserts that leave sixteen entries mean no duplicates; with 0 as the lowest and
        // 15 as the highest, the segments are exactly 0 to 15.
        QCOMPARE(int(segments.size()), 16);
        QCOMPARE(*segments.begin(), 0);
        QCOMPARE(*segments.rbegin(), 15);
        QCOMPARE(Card16Wheel::segmentOf(8), std::optional<int>(0)); // KH stands at rotation 0
        // Out of range gives an empty optional, not a wrapped or clamped card.
        QVERIFY(!Card16Wheel::segmentOf(16));
        QVERIFY(!Card16Wheel::cardAt(16));
        QVERIFY(!Card16Spin::toCard(-1, 0, 0));
        QVERIFY(!Card16Spin::toCard(16, 0, 0));
    }

    void theResultLook_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<bool>("rankAndSuit");
        QTest::addColumn<int>("tweenFrame");
        QTest::addColumn<int>("bonusFrame");
        // A bonus of 1 stands for no bonus. The two frame numbers in this row are fillers, since
        // the test compares frames only when a bonus is shown.
        QTest::newRow("no bonus: rank and suit") << 15 << 1 << true << 1 << 1;
        // The tween frame counts from 1, so card 15 is frame 16 and card 0 in the next row is
        // frame 1; the bonus frame is the bonus itself.
        QTest::newRow("bonus 2: the bonus clips") << 15 << 2 << false << 16 << 2;
        QTest::newRow("JH with bonus 3") << 0 << 3 << false << 1 << 3;
    }
    void theResultLook()
    {
        QFETCH(int, card);
        QFETCH(int, bonus);
        QFETCH(bool, rankAndSuit);
        QFETCH(int, tweenFrame);
        QFETCH(int, bonusFrame);
        const Card16ResultDisplay::Look look = Card16ResultDisplay::afterDraw(card, bonus);
        QVERIFY(look.known);
        QCOMPARE(look.rankAndSuit, rankAndSuit);
        QCOMPARE(look.bonus, !rankAndSuit);
        if (look.bonus) {
            QCOMPARE(look.tweenFrame, tweenFrame);
            QCOMPARE(look.bonusFrame, bonusFrame);
        }
        // The labels and the angle are filled in whether or not the bonus clips take the place of
        // rank and suit.
        QCOMPARE(look.rankLabel, Card16Table::rankLabel(Card16Table::rankOf(card)));
        QCOMPARE(look.suitLabel, Card16Table::suitLabel(card));
        QCOMPARE(look.angle, *Card16Wheel::restAngle(card));
    }

    void theLookOnEntry_data()
    {
        QTest::addColumn<int>("lastResult");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QList<int>>("bonuses");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<int>("tweenFrame");
        // The newest draw comes first in both lists: its bonus of 1 decides, and the 3 of the
        // older draw is ignored.
        QTest::newRow("plain") << 4 << QStringList{"4", "7"} << QList<int>{1, 3} << true << false << 1;
        QTest::newRow("the newest draw had a bonus") << 4 << QStringList{"4"} << QList<int>{2} << true << true << 5;
        // The frame follows the history entry and not the last result: 12 gives frame 13, where
        // the last result 4 would give 5.
        QTest::newRow("the history's number sent as text is read as a number")
            << 4 << QStringList{" 12 "} << QList<int>{2} << true << true << 13;
        QTest::newRow("an empty history means no bonus") << 4 << QStringList{} << QList<int>{} << true << false << 1;
        QTest::newRow("a bonus without a readable history entry")
            << 4 << QStringList{""} << QList<int>{2} << true << false << 1;
        QTest::newRow("a history entry off the board") << 4 << QStringList{"16"} << QList<int>{2} << true << false << 1;
        // An unknown last result wins over a readable history with a bonus: nothing is shown at
        // all.
        QTest::newRow("a last result off the board means none")
            << 16 << QStringList{"4"} << QList<int>{2} << false << false << 1;
        QTest::newRow("negative") << -1 << QStringList{} << QList<int>{} << false << false << 1;
    }
    void theLookOnEntry()
    {
        QFETCH(int, lastResult);
        QFETCH(QStringList, history);
        QFETCH(QList<int>, bonuses);
        QFETCH(bool, known);
        QFETCH(bool, bonus);
        QFETCH(int, tweenFrame);
        const Card16ResultDisplay::Look look = Card16ResultDisplay::onEntry(lastResult, history, bonuses);
        QCOMPARE(look.known, known);
        QCOMPARE(look.bonus, bonus);
        // Rank and suit appear exactly when there is a result without a bonus, so the two displays
        // never overlap.
        QCOMPARE(look.rankAndSuit, known && !bonus);
        QCOMPARE(look.tweenFrame, tweenFrame);
    }

    void theWinTexts()
    {
        QCOMPARE(Card16ResultDisplay::infoText(Money::fromPoints(40)), QStringLiteral("YOU WON! 40"));
        // Amounts are held to the hundredth: 1250 hundredths print as 12.5, without the trailing
        // zero.
        QCOMPARE(Card16ResultDisplay::infoText(Money::fromHundredths(1250)), QStringLiteral("YOU WON! 12.5"));
        QCOMPARE(Card16ResultDisplay::infoText(Money()), QStringLiteral("BETTER LUCK NEXT TIME"));
        // The limit is inclusive: 899 points bring no shower, 900 do.
        QVERIFY(!Card16ResultDisplay::showsCoinShower(Money::fromPoints(899)));
        QVERIFY(Card16ResultDisplay::showsCoinShower(Money::fromPoints(900)));
    }
};

// Runs the slots with a QCoreApplication and no display. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(Card16WheelTest)
#include "Card16WheelTest.moc"
