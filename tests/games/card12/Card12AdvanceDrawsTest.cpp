#include "games/card12/Card12AdvanceDraws.h"
#include "games/card12/Card12Board.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int Chip10 = 3;
constexpr int Chip50 = 4;

QStringList comingDraws(int count)
{
    QStringList draws;
    for (int i = 0; i < count; ++i)
        draws << QStringLiteral("2027-01-01 %1:%2:00 PM")
                     .arg(1 + i / 30, 2, 10, QLatin1Char('0'))
                     .arg((i % 30) * 2, 2, 10, QLatin1Char('0'));
    return draws;
}

// A board with credit and betting open, chip 10 selected, and the advance rules over it.
struct Fixture
{
    explicit Fixture(qint64 credit) : advance(board)
    {
        board.reset(Money::fromPoints(credit));
        board.setBettingOpen(true);
        board.selectChip(Chip10);
    }
    void choose(int count)
    {
        for (const QString &draw : comingDraws(count))
            advance.toggle(draw);
    }
    qint64 balance() const { return board.balance().wholePoints(); }

    Card12Board board;
    Card12AdvanceDraws advance;
};

} // namespace

class Card12AdvanceDrawsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void advanceCountsTheBoardOncePerDraw_data();
    void advanceCountsTheBoardOncePerDraw();
    void recountsStartFromThePresentBalance();
    void advanceBeyondTheBalanceChangesNothing();
    void currentCountsTheBoardOnceAgain();
    void currentInCurrentDrawModeLeavesTheAmounts();
    void emptyBoardEntersAdvanceModeUnchanged();
    void choosingDraws();
    void chainBuysEachChosenDrawByItsText();
    void chainEndsWhenAdvanceModeWasReset();
    void stakesAlreadyBoughtStaySent();
    void rowTextIsTheTimeOfTheDraw_data();
    void rowTextIsTheTimeOfTheDraw();
};

void Card12AdvanceDrawsTest::advanceCountsTheBoardOncePerDraw_data()
{
    QTest::addColumn<int>("draws");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("balance");
    QTest::newRow("one draw") << 1 << qint64(10) << qint64(990);
    QTest::newRow("three draws") << 3 << qint64(30) << qint64(970);
    QTest::newRow("twenty draws") << 20 << qint64(200) << qint64(800);
}

void Card12AdvanceDrawsTest::advanceCountsTheBoardOncePerDraw()
{
    QFETCH(int, draws);
    QFETCH(qint64, total);
    QFETCH(qint64, balance);
    Fixture f(1000);
    QVERIFY(f.board.placeChip(0));
    f.choose(draws);
    QCOMPARE(f.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::Entered);
    QVERIFY(f.advance.isAdvanceMode());
    QCOMPARE(f.advance.advanceVarbl(), 2);
    QCOMPARE(f.board.totalBet(), total);
    QCOMPARE(f.balance(), balance);
    QCOMPARE(f.board.value(0), qint64(10)); // the card keeps the stake of one draw

    const std::optional<Card12AdvanceDraws::Purchase> first = f.advance.startChain();
    QVERIFY(first);
    QCOMPARE(first->perDrawTotal, qint64(10));
    QCOMPARE(first->balanceBefore, Money::fromPoints(1000));
    QCOMPARE(first->currentBalance(), Money::fromPoints(990));
    QCOMPARE(first->draw, comingDraws(1).first());
}

void Card12AdvanceDrawsTest::recountsStartFromThePresentBalance()
{
    // No list reply yet (its credit is 0), then a stale one: neither may show 0 - total or deduct twice.
    Fixture f(1000);
    f.board.placeChip(0);
    f.choose(2);
    f.advance.advance();
    QCOMPARE(f.balance(), qint64(980));
    f.advance.takeList(comingDraws(20), Money::fromPoints(5000));
    f.advance.advance(); // a second ADVANCE with the same draws
    QCOMPARE(f.board.totalBet(), qint64(20));
    QCOMPARE(f.balance(), qint64(980));
    f.advance.toggle(comingDraws(3).last());
    f.advance.advance();
    QCOMPARE(f.board.totalBet(), qint64(30));
    QCOMPARE(f.balance(), qint64(970));
    // Clear gives back exactly what the board took.
    QVERIFY(f.board.clearAll());
    QCOMPARE(f.balance(), qint64(1000));
}

void Card12AdvanceDrawsTest::advanceBeyondTheBalanceChangesNothing()
{
    Fixture f(100);
    f.board.selectChip(Chip50);
    f.board.placeChip(0); // balance 50
    QSignalSpy messages(&f.advance, &Card12AdvanceDraws::message);
    f.choose(3);
    QCOMPARE(f.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::TopUp);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("TOPUP PLEASE!!"));
    QVERIFY(!f.advance.isAdvanceMode());
    QCOMPARE(f.board.totalBet(), qint64(50));
    QCOMPARE(f.balance(), qint64(50));
    QCOMPARE(f.board.drawCount(), 1);

    // Two draws fit exactly; a third ticked afterwards is refused and the choice goes back to the two counted.
    f.advance.toggle(comingDraws(3).last());
    QCOMPARE(f.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::Entered);
    QCOMPARE(f.balance(), qint64(0));
    f.advance.toggle(comingDraws(3).last());
    QCOMPARE(f.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::TopUp);
    QCOMPARE(f.advance.chosenDraws(), comingDraws(2));
    QCOMPARE(f.board.drawCount(), 2);
    QCOMPARE(f.board.totalBet(), qint64(100));
    QCOMPARE(f.balance(), qint64(0));
}

void Card12AdvanceDrawsTest::currentCountsTheBoardOnceAgain()
{
    Fixture f(1000);
    f.board.placeChip(0);
    f.board.placeChip(5);
    f.choose(3);
    f.advance.advance();
    QCOMPARE(f.balance(), qint64(940));
    f.advance.current();
    QVERIFY(!f.advance.isAdvanceMode());
    QVERIFY(f.advance.chosenDraws().isEmpty());
    QCOMPARE(f.board.drawCount(), 1);
    QCOMPARE(f.board.totalBet(), qint64(20));
    QCOMPARE(f.balance(), qint64(980));
}

void Card12AdvanceDrawsTest::currentInCurrentDrawModeLeavesTheAmounts()
{
    Fixture f(1000);
    f.board.placeChip(0);
    // A refused purchase's credit stands for everything: the chips lie on the board undeducted.
    f.board.setCredit(Money::fromPoints(1000));
    f.advance.current();
    QCOMPARE(f.board.totalBet(), qint64(10));
    QCOMPARE(f.balance(), qint64(1000));
    // Counting those chips for two draws takes them from that credit once.
    f.choose(2);
    f.advance.advance();
    QCOMPARE(f.balance(), qint64(980));
}

void Card12AdvanceDrawsTest::emptyBoardEntersAdvanceModeUnchanged()
{
    Fixture f(1000);
    f.choose(2);
    QCOMPARE(f.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::Entered);
    QVERIFY(f.advance.isAdvanceMode());
    QCOMPARE(f.board.totalBet(), qint64(0));
    QCOMPARE(f.balance(), qint64(1000));
    const std::optional<Card12AdvanceDraws::Purchase> first = f.advance.startChain();
    QVERIFY(first);
    QCOMPARE(first->perDrawTotal, qint64(0)); // the screen answers "Bet must be 2 or more !"

    Fixture none(1000);
    QCOMPARE(none.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::NoDrawChosen);
    QVERIFY(!none.advance.isAdvanceMode());
    QVERIFY(!none.advance.startChain());
}

void Card12AdvanceDrawsTest::choosingDraws()
{
    Fixture f(1000);
    const QStringList listed = comingDraws(12);
    f.advance.pickFirst(listed, 20);
    QCOMPARE(f.advance.chosenDraws(), listed);
    f.advance.pickFirst(listed, 2);
    QCOMPARE(f.advance.chosenDraws(), listed.mid(0, 2));
    f.advance.pickFirst({}, 5); // an empty list: nothing happens
    QCOMPARE(f.advance.chosenCount(), 2);

    f.advance.pickFirst(listed, 0);
    for (int i : {4, 1, 7})
        QVERIFY(f.advance.toggle(listed[i]));
    QVERIFY(!f.advance.toggle(listed[1]));
    QCOMPARE(f.advance.chosenDraws(), (QStringList{listed[4], listed[7]}));

    // Opening the page keeps the choice only in advance mode.
    f.advance.pageOpening();
    QVERIFY(f.advance.chosenDraws().isEmpty());
    f.advance.pickFirst(listed, 2);
    f.advance.advance();
    f.advance.pageOpening();
    QCOMPARE(f.advance.chosenCount(), 2);
}

void Card12AdvanceDrawsTest::chainBuysEachChosenDrawByItsText()
{
    Fixture f(1000);
    f.board.placeChip(0);
    const QStringList draws = comingDraws(3);
    f.choose(3);
    f.advance.advance();
    const std::optional<Card12AdvanceDraws::Purchase> first = f.advance.startChain();
    QCOMPARE(first->draw, draws[0]);

    // While the first ticket is out the page clears that very draw: the reply still takes out only the bought
    // draw, and the next purchase is the second, not the third.
    f.advance.toggle(draws[0]);
    f.board.setCredit(Money::fromPoints(990));
    std::optional<Card12AdvanceDraws::Purchase> next = f.advance.ticketBought(draws[0]);
    QVERIFY(next);
    QCOMPARE(next->draw, draws[1]);
    QCOMPARE(next->balanceBefore, Money::fromPoints(990));
    QCOMPARE(next->currentBalance(), Money::fromPoints(980));
    QCOMPARE(f.advance.chosenDraws(), draws.mid(1));

    f.board.setCredit(Money::fromPoints(980));
    next = f.advance.ticketBought(draws[1]);
    QCOMPARE(next->draw, draws[2]);
    QCOMPARE(next->currentBalance(), Money::fromPoints(970));
    f.board.setCredit(Money::fromPoints(970));
    QVERIFY(!f.advance.ticketBought(draws[2]));
    QVERIFY(!f.advance.isAdvanceMode());
    QCOMPARE(f.board.drawCount(), 1);
}

void Card12AdvanceDrawsTest::chainEndsWhenAdvanceModeWasReset()
{
    Fixture f(1000);
    f.board.placeChip(0);
    f.choose(3);
    f.advance.advance();
    f.advance.reset();                        // five seconds before the draw
    QCOMPARE(f.board.totalBet(), qint64(30)); // the board keeps its chips and total until it is emptied
    QVERIFY(!f.advance.ticketBought(comingDraws(1).first()));
    QVERIFY(!f.advance.isAdvanceMode());
}

void Card12AdvanceDrawsTest::rowTextIsTheTimeOfTheDraw_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("text");
    QTest::newRow("afternoon") << "2027-01-01 03:44:00 PM"
                               << "03:44 PM";
    QTest::newRow("morning") << "2027-01-02 11:06:00 AM"
                             << "11:06 AM";
    QTest::newRow("short text") << "2027-01-01"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void Card12AdvanceDrawsTest::rowTextIsTheTimeOfTheDraw()
{
    QFETCH(QString, draw);
    QFETCH(QString, text);
    QCOMPARE(Card12AdvanceDraws::rowText(draw), text);
}

// Auto bet bought the board and keeps it on show; the advance page, open meanwhile, counts it for an advance draw
// and back. The bought stakes are the server's: the record never counts them as unsent again, so nothing of them
// comes back when the board empties.
void Card12AdvanceDrawsTest::stakesAlreadyBoughtStaySent()
{
    Fixture f(1000);
    QVERIFY(f.board.placeChip(0));
    f.board.markSent();
    f.board.setBettingOpen(false);
    QCOMPARE(f.board.unsentStakes(), qint64(0));
    f.choose(1);
    QCOMPARE(f.advance.advance(), Card12AdvanceDraws::AdvanceOutcome::Entered);
    QCOMPARE(f.balance(), qint64(980)); // the advance ticket is still to buy
    QCOMPARE(f.board.unsentStakes(), qint64(10));
    f.advance.current();
    QCOMPARE(f.balance(), qint64(990));
    QCOMPARE(f.board.unsentStakes(), qint64(0));
    f.board.clearAllWithoutRefund();
    QCOMPARE(f.balance(), qint64(990));
}

QTEST_GUILESS_MAIN(Card12AdvanceDrawsTest)
#include "Card12AdvanceDrawsTest.moc"
