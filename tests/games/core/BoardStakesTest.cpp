#include "games/core/BetBoard.h"

#include <QSignalSpy>
#include <QTest>

// The record of stakes taken from the shown balance and not yet sent, followed through the life of a board:
// placing, buying, the server's credits, clearing and closing. Every emptying gives back exactly what is still
// deducted and unsent, so that no stake comes back twice and none is lost.
class BoardStakesTest : public QObject
{
    Q_OBJECT

    static BoardLayout layout()
    {
        BoardLayout l;
        for (int i = 0; i < 4; ++i)
            l.cards.append({QStringLiteral("card_%1").arg(i), 1, 5000});
        l.chips = {Chip{5}, Chip{10}};
        l.defaultChip = 1;
        return l;
    }

    // clang-format off
    // One step of a board's life, as the screen and the draw cycle would drive it.
    static void run(BetBoard &board, const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const qint64 amount = words.value(1).toLongLong();
        if (verb == QLatin1String("place"))            // a chip of 10 on card 0
            QVERIFY(board.placeChip(0));
        else if (verb == QLatin1String("back"))        // right click on card 0
            board.takeBack(0);
        else if (verb == QLatin1String("double"))
            QVERIFY(board.doubleBet());
        else if (verb == QLatin1String("send"))        // the purchase goes out
            board.markSent();
        else if (verb == QLatin1String("accepted"))    // manual mode: the bought board is emptied
            board.ticketAccepted(false);
        else if (verb == QLatin1String("kept"))        // auto bet: the bought board stays in view
            board.ticketAccepted(true);
        else if (verb == QLatin1String("refused"))     // a refused purchase brings the server's credit
            board.setCredit(Money::fromPoints(amount));
        else if (verb == QLatin1String("result"))      // a draw result brings the server's credit
            board.setCredit(Money::fromPoints(amount));
        else if (verb == QLatin1String("claim"))       // a claim, claim-all or cancel credit
            board.setCreditLessStakes(Money::fromPoints(amount));
        else if (verb == QLatin1String("clear"))       // the Clear button
            board.clearAll();
        else if (verb == QLatin1String("close"))       // the close routine, end of the result display, ...
            board.clearAllWithoutRefund();
        else if (verb == QLatin1String("repeat"))
            QVERIFY(board.repeatBet());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // clang-format on

private Q_SLOTS:
    // clang-format off
    void lifeOfTheBoard_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("unsent");
        QTest::addColumn<qint64>("total");

        // Credit 100 at the start of every row.
        QTest::newRow("placed chips lower the balance at once") << QStringList{"place", "place"} << 80LL << 20LL << 20LL;
        QTest::newRow("a right click gives its chip back") << QStringList{"place", "place", "back"} << 90LL << 10LL << 10LL;
        QTest::newRow("Clear gives back the unsent stakes") << QStringList{"place", "double", "clear"} << 100LL << 0LL << 0LL;
        QTest::newRow("closing gives back stakes never bought")
            << QStringList{"place", "place", "close"} << 100LL << 0LL << 0LL;
        QTest::newRow("a bought ticket keeps its stakes taken")
            << QStringList{"place", "send", "accepted"} << 90LL << 0LL << 0LL;
        QTest::newRow("closing after a bought ticket gives nothing back")
            << QStringList{"place", "send", "accepted", "close"} << 90LL << 0LL << 0LL;
        QTest::newRow("a bought board kept in view is not refunded by Clear")
            << QStringList{"place", "send", "kept", "clear"} << 90LL << 0LL << 0LL;
        QTest::newRow("a right click on a bought chip gives nothing back")
            << QStringList{"place", "send", "kept", "back"} << 90LL << 0LL << 0LL;
        QTest::newRow("chips placed beside a kept board come back alone")
            << QStringList{"place", "send", "kept", "place", "close"} << 90LL << 0LL << 0LL;
        QTest::newRow("the result's credit replaces unbought stakes")
            << QStringList{"place", "result 150", "close"} << 150LL << 0LL << 0LL;
        QTest::newRow("a refused purchase's credit replaces the stakes")
            << QStringList{"place", "send", "refused 100", "close"} << 100LL << 0LL << 0LL;
        QTest::newRow("a claim's credit keeps the unsent stakes deducted")
            << QStringList{"place", "claim 500"} << 490LL << 10LL << 10LL;
        QTest::newRow("closing after a claim gives those stakes back")
            << QStringList{"place", "claim 500", "close"} << 500LL << 0LL << 0LL;
        QTest::newRow("a claim beside a kept board deducts only the unsent")
            << QStringList{"place", "send", "kept", "place", "claim 500"} << 490LL << 10LL << 20LL;
        QTest::newRow("a repeat is a fresh unsent stake")
            << QStringList{"place", "send", "accepted", "repeat", "close"} << 90LL << 0LL << 0LL;
    }
    // clang-format on
    void lifeOfTheBoard()
    {
        QFETCH(QStringList, steps);
        QFETCH(qint64, balance);
        QFETCH(qint64, unsent);
        QFETCH(qint64, total);

        BetBoard board(layout());
        board.reset(Money::fromPoints(100));
        board.setBettingOpen(true);
        for (const QString &step : std::as_const(steps))
            run(board, step);

        QCOMPARE(board.balance(), Money::fromPoints(balance));
        QCOMPARE(board.unsentStakes(), unsent);
        QCOMPARE(board.totalBet(), total);
    }

    void balanceIsReportedOnlyWhenItChanges()
    {
        BetBoard board(layout());
        board.reset(Money::fromPoints(100));
        board.setBettingOpen(true);
        QSignalSpy balances(&board, &BetBoard::balanceChanged);
        QSignalSpy totals(&board, &BetBoard::totalBetChanged);

        board.placeChip(0);
        board.markSent();
        board.ticketAccepted(false); // the board empties; the balance stays at 90

        QCOMPARE(balances.size(), 1);
        QCOMPARE(balances.at(0).at(0).value<Money>(), Money::fromPoints(90));
        QCOMPARE(totals.size(), 2);
        QCOMPARE(totals.at(1).at(0).toLongLong(), 0LL);
    }

    void hundredthsOfTheCreditSurvive()
    {
        BetBoard board(layout());
        board.reset(*Money::fromDouble(100.1));
        board.setBettingOpen(true);
        board.placeChip(0);
        QCOMPARE(board.balance().toText(), QStringLiteral("90.1"));
        board.clearAllWithoutRefund();
        QCOMPARE(board.balance().toText(), QStringLiteral("100.1"));
    }
};

QTEST_GUILESS_MAIN(BoardStakesTest)
#include "BoardStakesTest.moc"
