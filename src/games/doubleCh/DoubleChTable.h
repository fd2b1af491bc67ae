#pragma once

#include "games/core/BoardLayout.h"

#include <QList>
#include <QString>

#include <optional>

// The double chance board: a draw gives a two-digit number 00 to 99, its tens digit t and its units digit u. The
// board stakes on u (the ten andar cells), on t (the ten bahar cells) and on the number itself (the hundred
// double cells). Cells are numbered in the order the purchase sends its three lists: andar 0-9, bahar 0-9, then
// the double cells 00-99. Rows (one tens digit) and columns (one units digit) are not cells of their own: a
// press puts a chip on each of their ten double cells. Digits and numbers come from the server, so every lookup
// checks its range.
class DoubleChTable
{
public:
    enum class Kind
    {
        Andar,
        Bahar,
        Double,
    };

    static constexpr int DigitCount = 10;
    static constexpr int NumberCount = 100;
    static constexpr int FirstAndarCell = 0;
    static constexpr int FirstBaharCell = 10;
    static constexpr int FirstDoubleCell = 20;
    static constexpr int CellCount = 120;
    static constexpr qint64 DigitMaximum = 10000;
    static constexpr qint64 NumberMaximum = 1000;
    static constexpr qint64 DigitPayFactor = 9;
    static constexpr qint64 NumberPayFactor = 90;
    // A ticket of less than this is not sent ("Bet must be 2 or more !").
    static constexpr qint64 TicketMinimum = 2;
    static constexpr int DefaultChip = 1; // the chip of value 2
    static constexpr int HistorySlots = 10;

    static const BoardLayout &layout();

    static bool isDigit(int digit) { return digit >= 0 && digit < DigitCount; }
    static bool isNumber(int number) { return number >= 0 && number < NumberCount; }
    static bool isCell(int cell) { return cell >= 0 && cell < CellCount; }

    // -1 for a digit or number the board does not have.
    static int andarCell(int digit) { return isDigit(digit) ? FirstAndarCell + digit : -1; }
    static int baharCell(int digit) { return isDigit(digit) ? FirstBaharCell + digit : -1; }
    static int doubleCell(int number) { return isNumber(number) ? FirstDoubleCell + number : -1; }

    static std::optional<Kind> kindOf(int cell);
    // The digit of an andar or bahar cell, the number of a double cell; -1 for an unknown cell.
    static int numberOf(int cell);
    // The cell's number as shown: "0" to "9" on andar and bahar cells, "00" to "99" on double cells.
    static QString cellText(int cell);
    // "Asingle_3", "Bsingle_7", "point_42"; empty for an unknown cell.
    static QString cellName(int cell);
    static qint64 maximumOf(int cell);
    // What a cell holding an amount would win is the amount times this (0 for an unknown cell).
    static qint64 payFactorOf(int cell);

    // Row N: the double cells of tens digit N, numbers 10 N + 0 to 10 N + 9. Column N: those of units digit N,
    // numbers N, 10 + N, ..., 90 + N. Both in the order a press places on them; empty for N outside 0-9.
    static QList<int> rowCells(int row);
    static QList<int> columnCells(int column);

    // The three cells a drawn number wins: andar u, bahar t and the double cell 10 t + u; empty for a number
    // outside 00-99.
    static QList<int> winningCells(int number);

    // A number written with two digits, "07"; empty for a number outside 00-99.
    static QString twoDigits(int number);
};
