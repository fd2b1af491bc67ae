/*
 * Defines the board's cell numbering and everything looked up from it. kindOf() checks the range
 * and splits the cells into three groups, and the texts, names, maximums and pay factors build on
 * it. Rows, columns and winning cells go the other way, from digits or numbers to cell indices.
 */
#include "games/doubleCh/DoubleChTable.h"

namespace {
BoardLayout makeLayout()
{
    BoardLayout layout;
    // Cards are appended in cell order, so a card's position in the list is its cell index.
    for (int cell = 0; cell < DoubleChTable::CellCount; ++cell)
        layout.cards.append({DoubleChTable::cellName(cell), 0, DoubleChTable::maximumOf(cell)});
    for (qint64 value : {1, 2, 5, 10, 20, 50, 100, 500, 1000})
        layout.chips.append(Chip{value});
    // This is an index into the chips above, not a value: index 1 is the chip of 2.
    layout.defaultChip = DoubleChTable::DefaultChip;
    layout.randomPicks = {5, 10, 15, 20, 25, 50, 75};
    // A refused chip says nothing on this board, and there is no ceiling on the ticket.
    layout.refusalTexts = false;
    // A press plays the coin cue itself, once for a whole row or column and even when the maximum refuses.
    layout.cueOnPlacement = false;
    // Double visits the digits pairwise (andar 0, bahar 0, andar 1, ...) before the numbers 00 to 99, each cell
    // doubling while it fits its maximum and the balance: with a short balance the early cells double.
    layout.doubleRule = BoardLayout::DoubleRule::EachCellInTurn;
    // Together the two loops list all 120 cells once: 20 digit cells, then 100 numbers.
    for (int digit = 0; digit < DoubleChTable::DigitCount; ++digit)
        layout.doubleOrder << DoubleChTable::andarCell(digit) << DoubleChTable::baharCell(digit);
    for (int number = 0; number < DoubleChTable::NumberCount; ++number)
        layout.doubleOrder << DoubleChTable::doubleCell(number);
    return layout;
}
} // namespace

const BoardLayout &DoubleChTable::layout()
{
    // The layout is built on the first call and then shared, so the returned reference stays valid
    // between calls.
    static const BoardLayout table = makeLayout();
    return table;
}

std::optional<DoubleChTable::Kind> DoubleChTable::kindOf(int cell)
{
    if (!isCell(cell))
        return std::nullopt;
    // The order of the tests matters: cell 12 is not below 10 but is below 20, so it is a bahar
    // cell.
    if (cell < FirstBaharCell)
        return Kind::Andar;
    if (cell < FirstDoubleCell)
        return Kind::Bahar;
    return Kind::Double;
}

int DoubleChTable::numberOf(int cell)
{
    const std::optional<Kind> kind = kindOf(cell);
    if (!kind)
        return -1;
    // Taking off the group's first cell leaves the digit or number: cell 62 gives 62 - 20 = 42.
    switch (*kind) {
    case Kind::Andar:
        return cell - FirstAndarCell;
    case Kind::Bahar:
        return cell - FirstBaharCell;
    case Kind::Double:
        return cell - FirstDoubleCell;
    }
    return -1;
}

QString DoubleChTable::cellText(int cell)
{
    const std::optional<Kind> kind = kindOf(cell);
    if (!kind)
        return {};
    return *kind == Kind::Double ? twoDigits(numberOf(cell)) : QString::number(numberOf(cell));
}

QString DoubleChTable::cellName(int cell)
{
    const std::optional<Kind> kind = kindOf(cell);
    if (!kind)
        return {};
    // Names carry no leading zero: cell 27 is "point_7", while cellText() shows it as "07".
    switch (*kind) {
    case Kind::Andar:
        return QStringLiteral("Asingle_") + QString::number(numberOf(cell));
    case Kind::Bahar:
        return QStringLiteral("Bsingle_") + QString::number(numberOf(cell));
    case Kind::Double:
        return QStringLiteral("point_") + QString::number(numberOf(cell));
    }
    return {};
}

qint64 DoubleChTable::maximumOf(int cell)
{
    const std::optional<Kind> kind = kindOf(cell);
    if (!kind)
        return 0;
    return *kind == Kind::Double ? NumberMaximum : DigitMaximum;
}

qint64 DoubleChTable::payFactorOf(int cell)
{
    const std::optional<Kind> kind = kindOf(cell);
    if (!kind)
        return 0;
    // A stake of 10 would win 900 on a number and 90 on a digit.
    return *kind == Kind::Double ? NumberPayFactor : DigitPayFactor;
}

QList<int> DoubleChTable::rowCells(int row)
{
    QList<int> cells;
    if (!isDigit(row))
        return cells;
    // Row 4 holds the numbers 40 to 49, which are cells 60 to 69.
    for (int units = 0; units < DigitCount; ++units)
        cells << doubleCell(10 * row + units);
    return cells;
}

QList<int> DoubleChTable::columnCells(int column)
{
    QList<int> cells;
    if (!isDigit(column))
        return cells;
    // Column 7 holds 07, 17 and so on to 97, which are cells 27, 37 and so on to 117.
    for (int tens = 0; tens < DigitCount; ++tens)
        cells << doubleCell(10 * tens + column);
    return cells;
}

QList<int> DoubleChTable::winningCells(int number)
{
    if (!isNumber(number))
        return {};
    // For 42 these are cell 2 (andar 2), cell 14 (bahar 4) and cell 62.
    return {andarCell(number % 10), baharCell(number / 10), doubleCell(number)};
}

QString DoubleChTable::twoDigits(int number)
{
    if (!isNumber(number))
        return {};
    // Width 2, base 10 and the fill character 0 turn 7 into "07".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
