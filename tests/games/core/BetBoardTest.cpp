#include "games/core/BetBoard.h"

#include <QSignalSpy>
#include <QTest>

// The shared board rules on layouts other than the twelve-card one: what a game's layout changes (minimum,
// ticket maximum, the placed text) and what no input may break.
class BetBoardTest : public QObject
{
    Q_OBJECT

    // Two rows of two cards with a group over each row, cards with a minimum of 2, no ticket maximum.
    static BoardLayout layout()
    {
        BoardLayout l;
        for (int i = 0; i < 4; ++i)
            l.cards.append({QStringLiteral("card_%1").arg(i), 2, 5000});
        l.groups.append({QStringLiteral("row_0"), BoardLayout::Group::Kind::Suite, 5000, {0, 1}});
        l.groups.append({QStringLiteral("row_1"), BoardLayout::Group::Kind::Suite, 5000, {2, 3}});
        l.chips = {Chip{1}, Chip{2}, Chip{500}};
        l.defaultChip = 1;
        l.placedText = QStringLiteral("PLACE YOUR CHIPS!");
        return l;
    }

    static void openWith(BetBoard &board, qint64 credit)
    {
        board.reset(Money::fromPoints(credit));
        board.setBettingOpen(true);
    }

private Q_SLOTS:
    void cardMinimum_data()
    {
        QTest::addColumn<qint64>("holds");
        QTest::addColumn<int>("chip");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        QTest::newRow("chip 1 on an empty card is under the minimum") << 0LL << 0 << 0LL << "MINIMUM BET IS:2";
        QTest::newRow("chip 1 on a card holding 2 is taken") << 2LL << 0 << 3LL << "PLACE YOUR CHIPS!";
        QTest::newRow("chip 2 on an empty card is taken") << 0LL << 1 << 2LL << "PLACE YOUR CHIPS!";
    }
    void cardMinimum()
    {
        QFETCH(qint64, holds);
        QFETCH(int, chip);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        BetBoard board(layout());
        openWith(board, 100);
        if (holds > 0)
            QVERIFY(board.placeChip(0));
        QSignalSpy messages(&board, &BetBoard::message);
        QVERIFY(board.selectChip(chip));
        board.placeChip(0);
        QCOMPARE(board.value(0), after);
        QCOMPARE(board.balance(), Money::fromPoints(100 - after));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), text);
    }

    void groupChipUnderTheCardMinimum()
    {
        // The group records the chip; each card refuses it for its minimum and the balance does not move.
        BetBoard board(layout());
        openWith(board, 100);
        QSignalSpy refusals(&board, &BetBoard::placementRefused);
        board.selectChip(0);
        QVERIFY(board.placeOnGroup(4));
        QCOMPARE(board.value(4), 1LL);
        QCOMPARE(board.value(0), 0LL);
        QCOMPARE(board.value(1), 0LL);
        QCOMPARE(refusals.size(), 2);
        QCOMPARE(refusals.at(0).at(1).value<BetBoard::Refusal>(), BetBoard::Refusal::CellMinimum);
        QCOMPARE(board.balance(), Money::fromPoints(100));
        QVERIFY(board.isMarked(0));
        QVERIFY(!board.isMarked(2));
    }

    void noTicketMaximumWithoutOne()
    {
        BetBoard board(layout());
        openWith(board, 100000);
        board.selectChip(2);
        for (int i = 0; i < 10; ++i)
            QVERIFY(board.placeChip(0));
        QCOMPARE(board.totalBet(), 5000LL);
        QVERIFY(board.doubleBet());
        QVERIFY(board.doubleBet());
        QCOMPARE(board.value(0), 20000LL);
    }

    void closedBettingRefusesTheUser()
    {
        BetBoard board(layout());
        board.reset(Money::fromPoints(100));
        QVERIFY(!board.placeChip(0));
        QVERIFY(!board.placeOnGroup(4));
        QVERIFY(!board.selectChip(0));
        QCOMPARE(board.randomPick(2), 0);
        board.setBettingOpen(true);
        QVERIFY(board.placeChip(0));
        board.setBettingOpen(false);
        QVERIFY(!board.takeBack(0));
        QVERIFY(!board.doubleBet());
        QVERIFY(!board.clearAll());
        QCOMPARE(board.looks(), BetBoard::Looks{});
        // The cycle's own calls still work.
        board.clearAllWithoutRefund();
        QCOMPARE(board.balance(), Money::fromPoints(100));
    }

    void indexesFromOutsideAreChecked()
    {
        BetBoard board(layout());
        openWith(board, 100);
        for (int index : {-1, 6, 99, std::numeric_limits<int>::min()}) {
            QVERIFY(!board.placeChip(index));
            QVERIFY(!board.placeOnGroup(index));
            QVERIFY(!board.takeBack(index));
            QVERIFY(!board.selectChip(index));
            QCOMPARE(board.value(index), 0LL);
            QVERIFY(!board.isMarked(index));
        }
        QVERIFY(!board.placeOnGroup(0));   // a card is not a group
        QCOMPARE(board.balance(), Money::fromPoints(100));
    }

    void groupNamingAMissingCardIsIgnored()
    {
        BoardLayout l = layout();
        l.groups[0].cards = {0, 7, -3, 1};
        QVERIFY(!l.isValid());
        BetBoard board(l);
        openWith(board, 100);
        QCOMPARE(board.cell(4).Positions, (QList<int>{0, 1}));
        QVERIFY(board.placeOnGroup(4));
        QCOMPARE(board.totalBet(), 4LL);
    }

    void randomSourceOutOfRangeStillPicksDistinctCards_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::newRow("too large") << 1000;
        QTest::newRow("negative") << -7;
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }
    void randomSourceOutOfRangeStillPicksDistinctCards()
    {
        QFETCH(int, drawn);
        BetBoard board(layout());
        openWith(board, 100);
        board.setRandomSource([drawn](int) { return drawn; });
        QCOMPARE(board.randomPick(4), 4);
        for (int card = 0; card < 4; ++card)
            QCOMPARE(board.value(card), 2LL);
        // More picks than cards pick every card once.
        QCOMPARE(board.randomPick(9), 4);
        QCOMPARE(board.totalBet(), 8LL);
    }
};

QTEST_GUILESS_MAIN(BetBoardTest)
#include "BetBoardTest.moc"
