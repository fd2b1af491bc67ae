#pragma once

#include "games/core/BetBoard.h"
#include "games/core/BetList.h"
#include "games/doubleCh/DoubleChTable.h"

#include <QList>

// The double chance board: the shared board rules on the double chance table, with this game's rows and columns.
// A row or column press puts one chip on each of its ten double cells in turn, each under the placing rule, so a
// short balance fills the first cells of the line and not the rest; unlike a single cell, the press itself wants
// more balance than the chip (balance − chip above 0). Holding the header repeats the step without that test.
class DoubleChBoard : public BetBoard
{
    Q_OBJECT
public:
    explicit DoubleChBoard(QObject *parent = nullptr);

    // The press on a header: the balance test, then the first step. True starts the hold, even when the cells'
    // maximum refuses every chip; false (nothing placed) when betting is closed, the line is unknown or the
    // balance is not above the chip.
    bool startRow(int row) { return startLine(DoubleChTable::rowCells(row)); }
    bool startColumn(int column) { return startLine(DoubleChTable::columnCells(column)); }
    // A step of a held header; the chips placed.
    int placeOnRow(int row) { return placeOnEach(DoubleChTable::rowCells(row)); }
    int placeOnColumn(int column) { return placeOnEach(DoubleChTable::columnCells(column)); }
    // A right-button press on a header takes back the last entry of each of its cells that holds an amount;
    // returns the cells that gave one back.
    int takeBackRow(int row) { return takeBackEach(DoubleChTable::rowCells(row)); }
    int takeBackColumn(int column) { return takeBackEach(DoubleChTable::columnCells(column)); }

    // A random pick among the hundred numbers: their stakes come back first, the digits keep theirs.
    int randomPickNumbers(int count);

    // A ticket goes out only with at least the game's minimum on the board.
    bool meetsMinimum() const { return totalBet() >= DoubleChTable::TicketMinimum; }

    // The purchase's three lists, digits and numbers in order: bet_andar (10), bet_bahar (10), bet_double (100).
    BetList andarList() const { return slice(DoubleChTable::FirstAndarCell, DoubleChTable::DigitCount); }
    BetList baharList() const { return slice(DoubleChTable::FirstBaharCell, DoubleChTable::DigitCount); }
    BetList doubleList() const { return slice(DoubleChTable::FirstDoubleCell, DoubleChTable::NumberCount); }

private:
    bool startLine(const QList<int> &cells);
    int takeBackEach(const QList<int> &cells);
    BetList slice(int first, int count) const;
};
