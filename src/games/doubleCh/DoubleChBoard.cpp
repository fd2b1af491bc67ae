/*
 * Adds whole-line presses, line take-backs and a numbers-only random pick to the shared board, and
 * cuts its amounts into the purchase lists.
 */
#include "games/doubleCh/DoubleChBoard.h"

DoubleChBoard::DoubleChBoard(QObject *parent) : BetBoard(DoubleChTable::layout(), parent) {}

bool DoubleChBoard::startLine(const QList<int> &cells)
{
    // An unknown row or column arrives here as an empty list. With a chip of 10, a balance of 10
    // is refused and 11 passes.
    if (!isBettingOpen() || cells.isEmpty() || balance() - Money::fromPoints(chipValue()) <= Money())
        return false;
    placeOnEach(cells);
    return true;
}

int DoubleChBoard::randomPickNumbers(int count)
{
    QList<int> numbers;
    for (int n = 0; n < DoubleChTable::NumberCount; ++n)
        numbers << DoubleChTable::doubleCell(n);
    return randomPickAmong(count, numbers);
}

int DoubleChBoard::takeBackEach(const QList<int> &cells)
{
    int taken = 0;
    for (int cell : cells) {
        if (takeBack(cell))
            ++taken;
    }
    return taken;
}

BetList DoubleChBoard::slice(int first, int count) const
{
    QList<qint64> amounts;
    amounts.reserve(count);
    for (int cell = first; cell < first + count; ++cell)
        amounts.append(value(cell));
    return BetList(std::move(amounts));
}
