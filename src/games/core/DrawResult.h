#pragma once

#include "games/core/DrawHistory.h"
#include "utils/money/Money.h"

#include <QString>
#include <QtGlobal>

// The result of the draw that is ending, as the draw result reply brings it: the one record of it. The cycle holds
// it from its arrival until the wheel has turned to it and hands it back when the spin starts and when the result
// is shown, recent results and message included, so the display draws what the cycle shows.
struct DrawResult
{
    int winNumber = 0;      // the game's result index: card, digit or two-digit number
    int bonus = 1;          // bonus multiplier; 1 (or less) is none
    Money winAmount;        // the user's win in this draw
    Money credit;           // the user's credit after the draw
    qint64 drawNumber = 0;  // the draw number to show from now on
    QString nextDrawTime;
    QString message;        // the message strip's text (twelve-card)
    DrawHistory history;    // the recent results the display shows once the wheel has stopped

    bool hasWin() const { return winAmount > Money(); }
    bool hasBonus() const { return bonus > 1; }
    int winTens() const { return winNumber / 10; } // double chance: the outer wheel
    int winUnits() const { return winNumber % 10; }
};
