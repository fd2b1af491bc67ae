/*
 * Exercises the twelve-card screen item by itself, without a server or a running game. Two of the
 * tests are table-driven: the _data slot fills rows and the slot of the same name runs once per
 * row, each time on a fresh screen. The checks build on each other: controls are found by object
 * name, member pointers are then matched to those names, the wheel faces are compared with the
 * card cells, and real mouse clicks go through a Stage. A card index from 0 to 11 ties cells,
 * wheel segments and spin angles together.
 */
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WheelRingItem.h"
#include "games/ui/WinPopupItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/Stage.h"
#include "utils/time/TimeSource.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

class Card12ScreenItemTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls init() and cleanup() around every test function and every data row. The time
    // source is one shared instance, so each run hands it back in automatic mode, even after a
    // failed check.
    void init() { TimeSource::instance().setManual(true); }
    void cleanup() { TimeSource::instance().setManual(false); }

    void everyNamedControlExists_data()
    {
        // The columns have to exist before the first row is added, and QFETCH finds them by these
        // exact names and types.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // The control's name doubles as the row's tag, so a failure report names the control
        // directly.
        const auto add = [](const QString &name, const char *kind) { QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(kind); };
        for (const char *suit : {"spade", "heart", "club", "diamond"})
            for (int rank : {11, 12, 13})
                add(QStringLiteral("%1_%2").arg(QLatin1String(suit)).arg(rank), "BetCellItem");
        for (const char *suit : {"heart", "spade", "diamond", "club"})
            add(QStringLiteral("suite_") + QLatin1String(suit), "BetCellItem");
        for (int rank : {11, 12, 13})
            add(QStringLiteral("street_%1").arg(rank), "BetCellItem");
        for (int i = 0; i < 7; ++i)
            add(QStringLiteral("vessaChip_%1").arg(i), "ChipItem");
        add(QStringLiteral("vessaCoinGlow"), "ChipGlowItem");
        for (int n : {2, 4, 8, 10})
            add(QStringLiteral("vessaRand_%1").arg(n), "ButtonItem");
        for (const char *text : {"vessaPlayer_txt", "vessaGameID_txt", "card12_DrawTime", "vessaTimer_txt",
                                 "vessaBalanceAmt_txt", "vessaBetAmt_txt", "vessaWinAmt_txt", "vessaInfo_txt",
                                 "vessaWinText"})
            add(QLatin1String(text), "TextItem");
        add(QStringLiteral("card12_MsgBox"), "MessageStripItem");
        for (const char *button : {"vessaDouble_btn", "vessaClear_btn", "vessaRepeat_btn", "vessaBet_btn",
                                   "vessaAdvanceBtn", "vessaInfoBtn", "vessasettingsBtn", "vessaClaim_btn",
                                   "vessaAutoClaim_toggleBtn", "vessaMusicBtn", "vessaCloseBtn", "vessaMinimizeBtn"})
            add(QLatin1String(button), "ButtonItem");
        add(QStringLiteral("vessaClaim_txt"), "TextEntryItem");
        add(QStringLiteral("vessaOuterWheel"), "WheelItem");
        add(QStringLiteral("highlight_mc"), "ResultHighlightItem");
        add(QStringLiteral("glow_rotation_mc"), "WinGlowItem");
        add(QStringLiteral("Bonus_Anim"), "ClipItem");
        add(QStringLiteral("bonus_window"), "BonusBadgeItem");
        add(QStringLiteral("winTweens"), "LayerItem");
        add(QStringLiteral("mc_tween"), "ClipItem");
        add(QStringLiteral("card12_bonusAnim"), "LayerItem");
        add(QStringLiteral("vessaWin_popUp"), "WinPopupItem");
        add(QStringLiteral("win_txt"), "TextItem");
        add(QStringLiteral("coin_animation"), "CoinShowerItem");
        add(QStringLiteral("card12_historyStrip"), "HistoryStripItem");
        // Each of the six history entries has four items. suite_0 to suite_5 share a prefix with
        // the suit bet cells such as suite_heart but are ClipItems, so the kind column tells the
        // two groups apart.
        for (int i = 0; i < 6; ++i) {
            add(QStringLiteral("historyResult_%1").arg(i), "TextItem");
            add(QStringLiteral("historyTime_%1").arg(i), "TextItem");
            add(QStringLiteral("suite_%1").arg(i), "ClipItem");
            add(QStringLiteral("bonus_%1").arg(i), "BonusBadgeItem");
        }
        for (const char *page : {"vessaInfoPage", "card12AdvanceDrawPage", "card12_SettingsPage"})
            add(QLatin1String(page), "LayerItem");
    }

    void everyNamedControlExists()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        Card12ScreenItem screen;
        // The lookup doesn't depend on visibility here: pages that start hidden must be found as
        // well.
        QGraphicsObject *item = findItem(&screen, name);
        QVERIFY2(item, qPrintable(name));
        // inherits() also accepts subclasses, so a row states the least a control must be, not its
        // exact class. The null check above has to come first, since this line dereferences the
        // item.
        QVERIFY2(item->inherits(qPrintable(kind)), item->metaObject()->className());
    }

    void membersAreTheNamedControls()
    {
        Card12ScreenItem screen;
        const QList<BetCellItem *> cards = screen.cardCells();
        // The order of cardCells() is the card index used throughout: the suit changes fastest,
        // the rank every four cards. Index 7 is diamond_12, as 7 / 4 = 1 gives rank 12.
        const char *wire[] = {"spade_11", "heart_11", "club_11", "diamond_11", "spade_12", "heart_12",
                              "club_12",  "diamond_12", "spade_13", "heart_13", "club_13", "diamond_13"};
        QCOMPARE(cards.size(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(cards[i]->objectName(), QLatin1String(wire[i]));
            QCOMPARE(cards[i]->face().rank, 11 + i / 4);
        }
        // Pointers are compared, so a member assigned to the wrong control fails even when both
        // are of the same class.
        QCOMPARE(findItem(&screen, QStringLiteral("suite_club")), screen.suite_club);
        QCOMPARE(findItem(&screen, QStringLiteral("vessaBet_btn")), screen.vessaBet_btn);
        // Two items are called bonus_window; the screen's own is the one found first.
        QCOMPARE(findItem(&screen, QStringLiteral("bonus_window")), screen.bonus_window);
        // Starting the search at card12_bonusAnim limits it to that layer, which is how the second
        // item of this name is reached.
        QCOMPARE(findItem(screen.card12_bonusAnim, QStringLiteral("bonus_window")), screen.bonusAnimWindow);

        QList<int> values;
        for (ChipItem *chip : screen.chips())
            values << chip->value();
        QCOMPARE(values, (QList<int>{1, 2, 5, 10, 50, 100, 500}));

        // As laid out: the pages, the win window and the result displays wait hidden; the glow is on chip 2.
        for (QGraphicsObject *hidden : {static_cast<QGraphicsObject *>(screen.vessaInfoPage),
                                        static_cast<QGraphicsObject *>(screen.card12AdvanceDrawPage),
                                        static_cast<QGraphicsObject *>(screen.card12_SettingsPage),
                                        static_cast<QGraphicsObject *>(screen.vessaWin_popUp),
                                        static_cast<QGraphicsObject *>(screen.winTweens),
                                        static_cast<QGraphicsObject *>(screen.card12_bonusAnim)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QCOMPARE(screen.vessaCoinGlow->pos(), screen.vessaChip_1->centerInParent());
    }

    void wheelArtworkMatchesTheSpinAngles_data()
    {
        // The rest rotation on entry and the start of a spin, per card index, as the spin uses them; a spin
        // ends 810 degrees past its start.
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("spinStart");
        const int rest[] = {-181, 91, -119, 0, -61, -31, 120, -210, 59, -149, 31, -89};
        // Each start lies one degree past a multiple of 30, and 810 is 27 segments of 30 degrees,
        // so a spin ends one degree off a segment's centre.
        const int start[] = {91, 361, 151, 271, 211, 241, 31, 61, 331, 121, 301, 181};
        const char *names[] = {"JS", "JH", "JC", "JD", "QS", "QH", "QC", "QD", "KS", "KH", "KC", "KD"};
        for (int c = 0; c < 12; ++c)
            QTest::newRow(names[c]) << c << rest[c] << start[c];
    }

    void wheelArtworkMatchesTheSpinAngles()
    {
        QFETCH(int, card);
        QFETCH(int, rest);
        QFETCH(int, spinStart);
        Card12ScreenItem screen;
        const int segment = Card12ScreenItem::wheelSegment(card);
        // Checked before the value is used as an index into the ring's faces.
        QVERIFY(segment >= 0);
        const WheelFace &face = screen.vessaOuterWheel->outerRing()->faces().at(segment);
        QCOMPARE(face.kind, WheelFace::Kind::Card);
        QCOMPARE(face.rank, 11 + card / 4);
        // The suit is taken from the bet cell of the same index, so wheel and board must agree on
        // which card an index means.
        QCOMPARE(face.suit, screen.cardCells().at(card)->face().suit);
        // Under the pointer means the segment's own angle plus the rotation is a whole turn.
        const auto offTop = [segment](int rotation) {
            // fmod keeps the sign of its first argument, so both sides of zero have to be folded
            // into a distance from the top. KS is segment 10: at rest 300 + 59 = 359, which is 1
            // degree off, not 359. JS is segment 6: 180 - 181 = -1, also 1 degree off.
            const double a = std::fmod(segment * 30.0 + rotation, 360.0);
            return std::min(std::abs(a), 360 - std::abs(a));
        };
        // Two degrees allow for the one-degree offsets in the tables, while a neighbouring segment
        // would be about 30 degrees out.
        QVERIFY2(offTop(rest) <= 2, qPrintable(QString::number(offTop(rest))));
        QVERIFY2(offTop(spinStart + 810) <= 2, qPrintable(QString::number(offTop(spinStart + 810))));
    }

    void clicksReachEachControlThroughTheStage()
    {
        Stage stage;
        stage.resize(1600, 900); // a larger window than the design: the stage scales up
        // addItem() passes ownership to the scene, so the screen is created on the heap and not
        // deleted here.
        auto *screen = new Card12ScreenItem;
        stage.stageScene()->addItem(screen);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        QList<ButtonItem *> targets;
        for (BetCellItem *cell : screen->cardCells() + screen->suitCells() + screen->streetCells())
            targets << cell;
        for (ChipItem *chip : screen->chips())
            targets << chip;
        targets << screen->randomPicks();
        targets << QList<ButtonItem *>{screen->vessaDouble_btn, screen->vessaClear_btn, screen->vessaRepeat_btn,
                                       screen->vessaBet_btn, screen->vessaAdvanceBtn, screen->vessaInfoBtn,
                                       screen->vessasettingsBtn, screen->vessaClaim_btn,
                                       screen->vessaAutoClaim_toggleBtn, screen->vessaMusicBtn,
                                       screen->vessaCloseBtn, screen->vessaMinimizeBtn};
        QList<QSignalSpy *> spies;
        // spies[j] watches targets[j]; the loops below rely on the two lists keeping the same
        // order.
        for (ButtonItem *target : targets)
            spies << new QSignalSpy(target, &ButtonItem::clicked);

        // Each control, clicked at its centre, is the one that answers: nothing lies over it and no
        // neighbour overlaps it.
        for (int i = 0; i < targets.size(); ++i) {
            ButtonItem *target = targets[i];
            const QPointF centre = target->mapToScene(target->box().center());
            // The centre goes from item to scene to viewport pixels, so the click lands correctly
            // at whatever scale the stage uses.
            QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.mapFromScene(centre));
            // All spies are read after each click, not only the target's own, so a click that also
            // triggers a second control fails. The message reads clicked control -> control with
            // the wrong count.
            for (int j = 0; j < targets.size(); ++j)
                QVERIFY2(spies[j]->count() == (j == i ? 1 : 0),
                         qPrintable(target->objectName() + QStringLiteral(" -> ") + targets[j]->objectName()));
            // Counts add up across clicks; without the reset, the first target would still show 1
            // when the second is clicked and 0 is expected.
            for (QSignalSpy *spy : spies)
                spy->clear();
        }

        // A right press on a card reaches that card.
        QSignalSpy rights(screen->club_12, &ButtonItem::rightPressed);
        QTest::mouseClick(stage.viewport(), Qt::RightButton, {},
                          stage.mapFromScene(screen->club_12->mapToScene(screen->club_12->box().center())));
        QCOMPARE(rights.count(), 1);
        qDeleteAll(spies);
    }
};

// The Q_OBJECT class is declared in a .cpp, so its .moc has to be included after it for the
// meta-object code to be built in.
QTEST_MAIN(Card12ScreenItemTest)
#include "Card12ScreenItemTest.moc"
