/*
 * Checks the betting rules of DoubleChBoard together with the cell table it is built on and the
 * hold that repeats a press. A typical test opens a board with a credit in points, puts known
 * stakes on cells with the stake helper, performs one action and then compares cell values, total
 * and balance. The amounts sit at the edges of the balance and cell maximum rules, so the exact
 * numbers matter. Cues and messages are counted with spies created after the preparing stakes
 * where those should not count.
 */
#include "games/doubleCh/DoubleChBoard.h"
#include "games/doubleCh/DoubleChHold.h"
#include "games/doubleCh/DoubleChTable.h"
#include "utils/time/TimeSource.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Joins the amounts in list order, so that a whole purchase list compares as one string and a
// mismatch shows its position.
QString commaText(const BetList &list)
{
    QStringList parts;
    for (qint64 amount : list.amounts())
        parts << QString::number(amount);
    return parts.join(QLatin1Char(','));
}

// Chip indexes: 1, 2, 5, 10, 20, 50, 100, 500, 1000.
constexpr int Chip1 = 0, Chip2 = 1, Chip5 = 2, Chip500 = 7, Chip1000 = 8;

// These three turn a digit or number into a cell index: andar digits start at 0, bahar digits at
// 10 and the numbers at 20. So bahar(4) is cell 14 and number(42) is cell 62.
int andar(int digit) { return DoubleChTable::andarCell(digit); }
int bahar(int digit) { return DoubleChTable::baharCell(digit); }
int number(int n) { return DoubleChTable::doubleCell(n); }

// The double cells as a picture, one string per row (tens digit), the ten amounts of units 0 to 9.
QStringList grid(const BetBoard &board)
{
    QStringList rows;
    for (int tens = 0; tens < 10; ++tens) {
        QStringList row;
        for (int units = 0; units < 10; ++units)
            row << QString::number(board.value(number(10 * tens + units)));
        rows << row.join(QLatin1Char(' '));
    }
    return rows;
}

// Puts amount on a cell with the largest chips that fit, then selects chip 2 again.
void stake(BetBoard &board, int cell, qint64 amount)
{
    // Works from the largest chip down, which relies on the chip list being in ascending order.
    // 996 becomes 500, four times 100, 50, twice 20, 5 and 1. An amount that equals one chip is a
    // single placement, which the take-back tests count on. An amount of 0 places nothing but
    // still selects chip 2.
    const QList<Chip> &chips = board.layout().chips;
    for (int i = int(chips.size()) - 1; i >= 0 && amount > 0; --i) {
        board.selectChip(i);
        while (amount >= chips[i].value) {
            // The caller must leave enough balance and room under the cell maximum. A failing
            // QVERIFY returns from this helper only, so the calling test runs on with a partly
            // placed stake.
            QVERIFY(board.placeChip(cell));
            amount -= chips[i].value;
        }
    }
    board.selectChip(Chip2);
}

// Betting has to be opened explicitly: after a reset alone a new board refuses chips, as
// closedBettingRefusesTheLines shows. The credit is the balance before any stake is placed.
void open(BetBoard &board, qint64 credit)
{
    board.reset(Money::fromPoints(credit));
    board.setBettingOpen(true);
}
} // namespace

class DoubleChBoardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellsInTheOrderOfThePurchaseLists_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("payFactor");
        QTest::newRow("andar 0") << 0 << "Asingle_0" << "0" << 10000LL << 9LL;
        QTest::newRow("andar 9") << 9 << "Asingle_9" << "9" << 10000LL << 9LL;
        QTest::newRow("bahar 0") << 10 << "Bsingle_0" << "0" << 10000LL << 9LL;
        QTest::newRow("bahar 9") << 19 << "Bsingle_9" << "9" << 10000LL << 9LL;
        QTest::newRow("double 00") << 20 << "point_0" << "00" << 1000LL << 90LL;
        QTest::newRow("double 07") << 27 << "point_7" << "07" << 1000LL << 90LL;
        QTest::newRow("double 99") << 119 << "point_99" << "99" << 1000LL << 90LL;
        // The indexes just outside 0 to 119 must give empty texts and zeros, so callers can ask
        // about them without a range test.
        QTest::newRow("past the end") << 120 << "" << "" << 0LL << 0LL;
        QTest::newRow("below the start") << -1 << "" << "" << 0LL << 0LL;
    }
    void cellsInTheOrderOfThePurchaseLists()
    {
        QFETCH(int, cell);
        QFETCH(QString, name);
        QFETCH(qint64, maximum);
        QCOMPARE(DoubleChTable::cellName(cell), name);
        QTEST(DoubleChTable::cellText(cell), "text");
        QCOMPARE(DoubleChTable::maximumOf(cell), maximum);
        QTEST(DoubleChTable::payFactorOf(cell), "payFactor");
        // QList::at requires a valid index, so the two rows outside the table skip the layout
        // comparison.
        if (DoubleChTable::isCell(cell)) {
            QCOMPARE(DoubleChTable::layout().cards.at(cell).name, name);
            QCOMPARE(DoubleChTable::layout().cards.at(cell).maxVal, maximum);
            QCOMPARE(DoubleChTable::layout().cards.at(cell).minVal, 0);
        }
    }

    void linesAndWinningCells()
    {
        // Row 4 holds the numbers 40 to 49, and with the numbers starting at cell 20 that gives 60
        // to 69. Column 4 holds 04, 14 and so on to 94, so it starts at 24 and goes up in steps of
        // 10.
        QCOMPARE(DoubleChTable::rowCells(4), (QList<int>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69}));
        QCOMPARE(DoubleChTable::columnCells(4), (QList<int>{24, 34, 44, 54, 64, 74, 84, 94, 104, 114}));
        QVERIFY(DoubleChTable::rowCells(10).isEmpty());
        QVERIFY(DoubleChTable::columnCells(-1).isEmpty());
        // 07: andar 7 (units), bahar 0 (tens), double 07.
        QCOMPARE(DoubleChTable::winningCells(7), (QList<int>{andar(7), bahar(0), number(7)}));
        QCOMPARE(DoubleChTable::winningCells(45), (QList<int>{andar(5), bahar(4), number(45)}));
        // Results run from 0 to 99. A result on either side of that wins on no cell, instead of
        // being reduced to its last two digits.
        QVERIFY(DoubleChTable::winningCells(100).isEmpty());
        QVERIFY(DoubleChTable::winningCells(-1).isEmpty());
        QCOMPARE(DoubleChTable::twoDigits(0), QStringLiteral("00"));
        QCOMPARE(DoubleChTable::twoDigits(100), QString());
    }

    void entryPutsTheChipOf2Up()
    {
        DoubleChBoard board;
        open(board, 100);
        // Tests that press without selecting a chip, such as placingPlaysNoCueOfItsOwn, depend on
        // this starting chip.
        QCOMPARE(board.chipValue(), 2);
        QCOMPARE(board.layout().chips.size(), 9);
        QCOMPARE(board.layout().randomPicks, (QList<int>{5, 10, 15, 20, 25, 50, 75}));
    }

    void placingOneChip_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint64>("already");
        QTest::addColumn<qint64>("placed");
        QTest::newRow("a chip equal to the balance") << 5LL << Chip5 << number(42) << 0LL << 5LL;
        QTest::newRow("a chip over the balance") << 4LL << Chip5 << number(42) << 0LL << 0LL;
        QTest::newRow("a double cell up to 1000") << 2000LL << Chip500 << number(42) << 500LL << 500LL;
        // A chip that does not fit is refused whole: 600 and 500 would make 1100, and the cell
        // stays at 600 instead of being filled up to 1000.
        QTest::newRow("a double cell past 1000") << 2000LL << Chip500 << number(42) << 600LL << 0LL;
        QTest::newRow("an andar cell past 1000") << 20000LL << Chip1000 << andar(3) << 9000LL << 1000LL;
        QTest::newRow("an andar cell past 10000") << 20000LL << Chip1000 << andar(3) << 9500LL << 0LL;
        QTest::newRow("a bahar cell past 10000") << 20000LL << Chip1000 << bahar(8) << 9500LL << 0LL;
        QTest::newRow("one point, no minimum") << 10LL << Chip1 << number(0) << 0LL << 1LL;
    }
    void placingOneChip()
    {
        QFETCH(qint64, balance);
        QFETCH(int, chip);
        QFETCH(int, cell);
        QFETCH(qint64, already);
        QFETCH(qint64, placed);
        DoubleChBoard board;
        // The credit includes the earlier stake, so that exactly the balance of the data row is
        // left when the tested chip is placed.
        open(board, balance + already);
        stake(board, cell, already);
        // Created after the preparing stake, so that only the tested chip can add to the count.
        QSignalSpy messages(&board, &BetBoard::message);
        board.selectChip(chip);
        board.placeChip(cell);
        QCOMPARE(board.value(cell), already + placed);
        QCOMPARE(board.balance(), Money::fromPoints(balance - placed));
        QCOMPARE(board.totalBet(), already + placed);
        QCOMPARE(messages.count(), 0); // a refused chip says nothing on this board
    }

    void rowsAndColumnsWantMoreThanTheChip_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("cellsFilled");
        // Starting a line needs a balance strictly greater than the chip, unlike a single cell,
        // where an equal balance is enough.
        QTest::newRow("balance equal to the chip") << 5LL << false << 0;
        QTest::newRow("one point more fills the first cell") << 6LL << true << 1;
        // 23 points pay for four chips of 5 and leave 3, so the fifth cell and those after it stay
        // empty. The line is filled as far as it goes, not refused.
        QTest::newRow("a short balance fills the first cells") << 23LL << true << 4;
        QTest::newRow("enough for the whole line") << 51LL << true << 10;
    }
    void rowsAndColumnsWantMoreThanTheChip()
    {
        QFETCH(qint64, balance);
        QFETCH(int, cellsFilled);
        DoubleChBoard board;
        open(board, balance);
        board.selectChip(Chip5);
        QTEST(board.startRow(3), "started");
        for (int units = 0; units < 10; ++units)
            QCOMPARE(board.value(number(30 + units)), units < cellsFilled ? 5 : 0);

        // A second board with the same credit lets the column be tested under the same balance as
        // the row, without the chips of the row press.
        DoubleChBoard columns;
        open(columns, balance);
        columns.selectChip(Chip5);
        QTEST(columns.startColumn(3), "started");
        for (int tens = 0; tens < 10; ++tens)
            QCOMPARE(columns.value(number(10 * tens + 3)), tens < cellsFilled ? 5 : 0);
    }

    void aPressHeldForOneSecondPlacesFourChips_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("already");
        QTest::addColumn<qint64>("placed");
        QTest::newRow("balance and maximum allow") << 100LL << 0LL << 8LL;
        // The press and the first repeat take 2 each and leave 1, so the other two repeats are
        // refused.
        QTest::newRow("the balance runs out") << 5LL << 0LL << 4LL;
        // 996 grows to 998 and then 1000. The third chip would make 1002 and is refused.
        QTest::newRow("the maximum stops it") << 2000LL << 996LL << 4LL;
    }
    void aPressHeldForOneSecondPlacesFourChips()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, already);
        TimeSource::instance().setManual(true);
        DoubleChBoard board;
        open(board, balance + already);
        // Besides placing the earlier amount, this leaves chip 2 selected. The press and the
        // repeats below place that chip, also in the rows where nothing was staked before.
        stake(board, number(42), already);
        DoubleChHold hold;
        int steps = 0;
        connect(&hold, &DoubleChHold::repeated, &board, [&](int cell) {
            ++steps;
            board.placeChip(cell);
        });
        // The press places at once and starts the hold: then at 300, 600 and 900 ms.
        board.placeChip(number(42));
        hold.start(number(42));
        TimeSource::instance().advance(1000);
        // The hold repeats without looking at the board: three steps are counted in every row,
        // even where the board refuses some of the chips.
        QCOMPARE(steps, 3);
        hold.stop();
        TimeSource::instance().advance(1000);
        QCOMPARE(steps, 3);
        QTEST(board.value(number(42)) - already, "placed");
        QVERIFY(!hold.isHeld());
        // Once stopped, the hold no longer points at a cell. -1 is not a valid cell index.
        QCOMPARE(hold.target(), -1);
    }

    void aHeldHeaderPlacesWithoutTheLineTest()
    {
        // The test is made at the press only: a held row keeps filling while each cell's own rule allows.
        DoubleChBoard board;
        open(board, 25);
        board.selectChip(Chip2);
        QVERIFY(board.startRow(0));                // 20 placed, 5 left
        // The return value is the number of cells that took a chip, not the points placed.
        QCOMPARE(board.placeOnRow(0), 2);          // 4 placed, 1 left: the first two cells
        QCOMPARE(board.balance(), Money::fromPoints(1));
        QCOMPARE(grid(board).first(), QStringLiteral("4 4 2 2 2 2 2 2 2 2"));
        QVERIFY(!board.startRow(0));               // a fresh press wants more than the chip
    }

    void headerTakeBackGivesOneEntryPerCell()
    {
        DoubleChBoard board;
        open(board, 1000);
        // The 10 goes down as one chip and so forms one entry. The column press then adds a second
        // entry of 2 on top, which must be the first to come back.
        stake(board, number(51), 10);
        board.selectChip(Chip2);
        QVERIFY(board.startColumn(1));
        QCOMPARE(board.value(number(51)), 12);
        // One entry back from each cell of column 1: the chip of the column press.
        QSignalSpy cues(&board, &BetBoard::cue);
        QCOMPARE(board.takeBackColumn(1), 10);
        // One cue is asked for per cell that gives something back, not one for the whole header.
        QCOMPARE(cues.count(), 10);
        QCOMPARE(board.value(number(51)), 10);
        QCOMPARE(board.value(number(1)), 0);
        QCOMPARE(board.totalBet(), 10);
        // Of the 1000 points, 10 for the stake and 20 for the column were spent. The 20 came back,
        // and the 10 on number 51 are still placed.
        QCOMPARE(board.balance(), Money::fromPoints(990));
        // Again: only the cell still holding an amount gives one back.
        QCOMPARE(board.takeBackColumn(1), 1);
        QCOMPARE(board.value(number(51)), 0);
        QCOMPARE(board.takeBackColumn(1), 0);
        // There is no row 12, and asking for it simply gives nothing back.
        QCOMPARE(board.takeBackRow(12), 0);
    }

    void doubleVisitsTheDigitsPairwiseThenTheNumbers()
    {
        // Balance for three doublings of 10: andar 0, then bahar 0, then andar 1 double; bahar 1 and the number
        // wait in vain.
        DoubleChBoard board;
        open(board, 80);
        // The stakes go down in the reverse of the order in which Double visits the cells. Were
        // cells doubled in the order of placement, the number would grow first and the checks
        // below would fail.
        stake(board, number(0), 10);
        stake(board, bahar(1), 10);
        stake(board, andar(1), 10);
        stake(board, bahar(0), 10);
        stake(board, andar(0), 10);
        QCOMPARE(board.balance(), Money::fromPoints(30));
        // The call succeeds even though the balance runs out on the way. Cells doubled before that
        // keep their gain, and the later ones are left as they were.
        QVERIFY(board.doubleBet());
        QCOMPARE(board.value(andar(0)), 20);
        QCOMPARE(board.value(bahar(0)), 20);
        QCOMPARE(board.value(andar(1)), 20);
        QCOMPARE(board.value(bahar(1)), 10);
        QCOMPARE(board.value(number(0)), 10);
        QCOMPARE(board.balance(), Money());
        QCOMPARE(board.totalBet(), 80);
    }

    void doubleKeepsTheMaximum_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("after");
        QTest::newRow("500 on a number doubles to 1000") << number(42) << 500LL << 1000LL;
        QTest::newRow("600 on a number stays") << number(42) << 600LL << 600LL;
        QTest::newRow("5000 on a digit doubles to 10000") << andar(2) << 5000LL << 10000LL;
        // Doubling is all or nothing for a cell: 5001 would become 10002, so it stays at 5001 and
        // is not raised to the maximum of 10000.
        QTest::newRow("5001 on a digit stays") << bahar(2) << 5001LL << 5001LL;
    }
    void doubleKeepsTheMaximum()
    {
        QFETCH(int, cell);
        QFETCH(qint64, amount);
        DoubleChBoard board;
        // The credit is far above the amounts involved, so only the cell maximum can stop a
        // doubling.
        open(board, 100000);
        stake(board, cell, amount);
        board.doubleBet();
        QTEST(board.value(cell), "after");
    }

    void triple_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("after");
        QTest::newRow("300 on a number triples to 900") << number(42) << 10000LL << 300LL << 900LL;
        QTest::newRow("500 on a number stays: 1500 is past 1000") << number(42) << 10000LL << 500LL << 500LL;
        QTest::newRow("3000 on a digit triples to 9000") << andar(6) << 10000LL << 3000LL << 9000LL;
        // Triple wants twice the amount from the balance, Double only the amount.
        QTest::newRow("100 with a balance of 150 stays") << number(1) << 150LL << 100LL << 100LL;
        QTest::newRow("100 with a balance of 200 triples") << number(1) << 200LL << 100LL << 300LL;
    }
    void triple()
    {
        QFETCH(int, cell);
        QFETCH(qint64, balance);
        QFETCH(qint64, amount);
        QFETCH(qint64, after);
        DoubleChBoard board;
        // With the amount added to the credit, the balance column is what is left when Triple is
        // called.
        open(board, balance + amount);
        stake(board, cell, amount);
        // This holds in the rows where the cell stays unchanged as well, so the return value does
        // not tell whether an amount grew. The value check below does.
        QVERIFY(board.tripleBet());
        QCOMPARE(board.value(cell), after);
        QCOMPARE(board.totalBet(), after);
        QCOMPARE(board.balance(), Money::fromPoints(balance + amount - after));
        // One right click takes the whole added part back.
        if (after != amount) {
            QVERIFY(board.takeBack(cell));
            QCOMPARE(board.value(cell), amount);
        }
    }

    void doubleAllowsWhatTripleRefuses()
    {
        DoubleChBoard board;
        // After the stake 150 points are left. Triple would need 200 more and is refused, while
        // Double needs only 100. The refused Triple must leave those 150 points untouched, or the
        // Double after it could fail.
        open(board, 250);
        stake(board, number(9), 100);
        board.tripleBet();
        QCOMPARE(board.value(number(9)), 100);
        board.doubleBet();
        QCOMPARE(board.value(number(9)), 200);
    }

    void tripleVisitsInTheDoubleOrder()
    {
        // Balance for one tripling of 10: andar 0 goes first, the number waits.
        DoubleChBoard board;
        // The two stakes leave 20 points, exactly what tripling one stake of 10 costs. The number
        // is staked first, so the result cannot come from the order of placement.
        open(board, 40);
        stake(board, number(0), 10);
        stake(board, andar(0), 10);
        board.tripleBet();
        QCOMPARE(board.value(andar(0)), 30);
        QCOMPARE(board.value(number(0)), 10);
    }

    void aRandomPickReplacesOnlyTheNumbers()
    {
        DoubleChBoard board;
        open(board, 3000);
        stake(board, andar(2), 50);
        stake(board, bahar(5), 20);
        stake(board, number(11), 30);
        QSignalSpy cues(&board, &BetBoard::cue);
        // The numbers' 30 come back, the digits keep theirs; with the 1000 chip the balance covers two chips.
        board.selectChip(Chip1000);
        QCOMPARE(board.balance(), Money::fromPoints(2900));
        // 75 numbers are asked for, but the return value counts those that got a chip. 2900 and
        // the returned 30 make 2930, which pays for two chips of 1000 and leaves 930.
        QCOMPARE(board.randomPickNumbers(75), 2);
        QCOMPARE(cues.count(), 0);
        QCOMPARE(board.value(andar(2)), 50);
        QCOMPARE(board.value(bahar(5)), 20);
        int picked = 0;
        for (int n = 0; n < 100; ++n) {
            const qint64 v = board.value(number(n));
            // A number drawn twice would hold 2000, so this also proves that the picks are
            // distinct. The old 30 on number 11 must be gone as well.
            QVERIFY(v == 0 || v == 1000);
            picked += v > 0;
        }
        QCOMPARE(picked, 2);
        // The 70 points on the digits and two chips of 1000.
        QCOMPARE(board.totalBet(), 2070);
        QCOMPARE(board.balance(), Money::fromPoints(930));
    }

    void aRandomPickTakesDistinctNumbers_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {5, 10, 15, 20, 25, 50, 75})
            QTest::addRow("%d", count) << count;
    }
    void aRandomPickTakesDistinctNumbers()
    {
        QFETCH(int, count);
        DoubleChBoard board;
        open(board, 100000);
        // Always the first position of what is left: the numbers 00, 01, ... in turn.
        board.setRandomSource([](int) { return 0; });
        QCOMPARE(board.randomPickNumbers(count), count);
        for (int n = 0; n < 100; ++n)
            QCOMPARE(board.value(number(n)), n < count ? 2 : 0);
        // The pick uses the selected chip, here the starting chip of 2: 75 numbers cost 150
        // points.
        QCOMPARE(board.totalBet(), 2 * count);
    }

    void placingPlaysNoCueOfItsOwn()
    {
        // The screen plays the coin cue for a press; the board asks for none per chip.
        DoubleChBoard board;
        open(board, 100);
        QSignalSpy cues(&board, &BetBoard::cue);
        board.placeChip(number(3));
        QVERIFY(board.startRow(2));
        QCOMPARE(cues.count(), 0);
    }

    void aTakeBackAfterADoubleTakesTheDoubledPart()
    {
        DoubleChBoard board;
        open(board, 100);
        // A single chip of 5, so the doubled part is a separate entry of 5. The balance goes from
        // 95 to 90 and returns to 95.
        stake(board, number(7), 5);
        QVERIFY(board.doubleBet());
        QVERIFY(board.takeBack(number(7)));
        QCOMPARE(board.value(number(7)), 5);
        QCOMPARE(board.balance(), Money::fromPoints(95));
        QSignalSpy cues(&board, &BetBoard::cue);
        QVERIFY(!board.takeBack(number(8))); // an empty cell: nothing, no cue
        QCOMPARE(cues.count(), 0);
    }

    void previousBet_data()
    {
        QTest::addColumn<qint64>("balanceAfterBuy");
        QTest::addColumn<bool>("boardHoldsChips");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("on an empty board with the balance") << 100LL << false << true;
        // The bet of 27 may use up the whole balance. With 26 it is refused as a whole, and no
        // part of it is put back.
        QTest::newRow("with the balance just covering it") << 27LL << false << true;
        QTest::newRow("with the balance below it") << 26LL << false << false;
        QTest::newRow("with chips on the board") << 100LL << true << false;
    }
    void previousBet()
    {
        QFETCH(qint64, balanceAfterBuy);
        QFETCH(bool, boardHoldsChips);
        DoubleChBoard board;
        open(board, 1000);
        stake(board, andar(3), 5);
        stake(board, bahar(9), 20);
        stake(board, number(42), 2);
        // An accepted ticket is what makes the stakes the previous bet: they are marked as sent
        // first, then the acceptance is reported. The total is 5 and 20 and 2, so 27.
        board.markSent();
        board.ticketAccepted(false);
        QCOMPARE(board.previousTotal(), 27);
        // Sets the balance directly, so the rows can choose it freely, whatever the earlier stakes
        // cost.
        board.setCredit(Money::fromPoints(balanceAfterBuy));
        // The 2 points leave a balance of 98, enough for the 27. The refusal in that row therefore
        // comes from the chips on the board and not from the money.
        if (boardHoldsChips)
            stake(board, number(1), 2);
        const qint64 totalBefore = board.totalBet();
        QFETCH(bool, putBack);
        QCOMPARE(board.repeatBet(), putBack);
        QCOMPARE(board.value(andar(3)), putBack ? 5 : 0);
        QCOMPARE(board.value(bahar(9)), putBack ? 20 : 0);
        QCOMPARE(board.value(number(42)), putBack ? 2 : 0);
        QCOMPARE(board.totalBet(), putBack ? 27 : totalBefore);
    }

    void theThreeListsOfAPurchase()
    {
        // 5 on andar 3 and 2 on the number 42, balance 93.
        DoubleChBoard board;
        open(board, 100);
        stake(board, andar(3), 5);
        stake(board, number(42), 2);
        QCOMPARE(commaText(board.andarList()), QStringLiteral("0,0,0,5,0,0,0,0,0,0"));
        QCOMPARE(commaText(board.baharList()), QStringLiteral("0,0,0,0,0,0,0,0,0,0"));
        const BetList doubles = board.doubleList();
        QCOMPARE(doubles.size(), 100);
        // The list of numbers is indexed by the number itself, 0 to 99, and not by the cell index,
        // which would be 62 here.
        QCOMPARE(doubles.at(42), 2);
        QCOMPARE(doubles.total(), 2);
        QCOMPARE(board.totalBet(), 7);
        QCOMPARE(board.balance(), Money::fromPoints(93));
    }

    void theThreeListsCoverEveryCell()
    {
        // A chip on every one of the 120 cells shows in the three lists, each cell once ("house" is then true).
        DoubleChBoard board;
        // One chip of 1 on each of the 120 cells costs 120 points, so the credit cannot be the
        // reason for a refusal.
        open(board, 1000);
        board.selectChip(Chip1);
        for (int cell = 0; cell < DoubleChTable::CellCount; ++cell)
            QVERIFY(board.placeChip(cell));
        const QList<qint64> all = board.andarList().amounts() + board.baharList().amounts() + board.doubleList().amounts();
        // Comparing the joined lists checks their combined length as well: a cell left out or
        // listed twice would change it.
        QCOMPARE(all, QList<qint64>(DoubleChTable::CellCount, 1));
    }

    void theTicketMinimum_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("meets");
        QTest::newRow("empty") << 0LL << false;
        QTest::newRow("one point") << 1LL << false;
        QTest::newRow("two points") << 2LL << true;
    }
    void theTicketMinimum()
    {
        QFETCH(qint64, total);
        DoubleChBoard board;
        open(board, 100);
        // A total of 0 places no chip, which gives the empty board of the first row. The minimum
        // of 2 applies to the whole ticket: the cell accepts a single point.
        stake(board, number(5), total);
        QTEST(board.meetsMinimum(), "meets");
    }

    void aBoardEmptiedUnboughtGivesItsStakesBack()
    {
        // A board of one point at the closing second is not bought (below the minimum) and is then emptied:
        // that point never went to the server and comes back.
        DoubleChBoard board;
        open(board, 100);
        board.selectChip(Chip1);
        board.placeChip(number(12));
        QVERIFY(!board.meetsMinimum());
        board.setBettingOpen(false);
        board.clearAllWithoutRefund();
        QCOMPARE(board.totalBet(), 0);
        QCOMPARE(board.balance(), Money::fromPoints(100));

        // A bought board emptied gives nothing back.
        open(board, 100);
        stake(board, number(12), 10);
        // This mark makes the difference to the first half: stakes marked as sent are not returned
        // when the board is emptied, so the balance stays at 90.
        board.markSent();
        board.clearAllWithoutRefund();
        QCOMPARE(board.balance(), Money::fromPoints(90));
    }

    void clearWithAnEmptyBoardDoesNothing()
    {
        DoubleChBoard board;
        open(board, 100);
        QSignalSpy cues(&board, &BetBoard::cue);
        QVERIFY(!board.clearAll());
        QCOMPARE(cues.count(), 0);
        QCOMPARE(board.balance(), Money::fromPoints(100));
        // After the empty case, a board with 12 points on it is cleared. The call now reports
        // success, and the balance goes from 88 back to 100.
        stake(board, andar(1), 12);
        QVERIFY(board.clearAll());
        QCOMPARE(board.balance(), Money::fromPoints(100));
    }

    void closedBettingRefusesTheLines()
    {
        DoubleChBoard board;
        // The board is set up without the open helper, so betting stays closed. The 100 points
        // would cover a full line of chip 2, so the refusals can only come from the closed
        // betting.
        board.reset(Money::fromPoints(100));
        QVERIFY(!board.startRow(1));
        QVERIFY(!board.startColumn(1));
        QCOMPARE(board.placeOnRow(1), 0);
        QCOMPARE(board.totalBet(), 0);
    }
};

QTEST_GUILESS_MAIN(DoubleChBoardTest)
#include "DoubleChBoardTest.moc"
