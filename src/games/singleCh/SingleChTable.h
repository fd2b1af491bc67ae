#pragma once

#include "games/core/BoardLayout.h"
#include "games/core/HistoryStrip.h"

#include <QList>
#include <QString>

// The single chance board: one bet position per digit 0 to 9, in digit order, which is also the order of the
// bet list, of the draw result and of the history lists. Eight chips; no minimum per digit and no ticket
// maximum. Digits come from the server, so every lookup takes any integer.
class SingleChTable
{
public:
    static constexpr int DigitCount = 10;
    static constexpr qint64 DigitMaximum = 5000;
    static constexpr int DefaultChip = 1; // the chip of value 2
    static constexpr int HistorySlots = 10;

    static const BoardLayout &layout();

    static bool isDigit(int digit) { return digit >= 0 && digit < DigitCount; }
    // "s2w_bet0" ... "s2w_bet9"; empty for any other number.
    static QString positionName(int digit);
    // "s2w_coin_1" ... "s2w_coin_1000", by chip index; empty for any other index.
    static QString chipName(int chip);

    // The digits the odd and even buttons put one chip on, in the order they are tried.
    static QList<int> oddDigits() { return {1, 3, 5, 7, 9}; }
    static QList<int> evenDigits() { return {0, 2, 4, 6, 8}; }

    // The chip images a digit's amount is drawn with, bottom first: the amount split greedily into 500, 100, 50,
    // 10, 5, 2 and 1 (there is no image of 1000). Nothing for 0 or less.
    static QList<int> chipStack(qint64 amount);

    static std::optional<HistoryStrip::Face> historyFace(int digit);
    static HistoryStrip historyStrip() { return HistoryStrip(HistorySlots, &SingleChTable::historyFace); }
};
