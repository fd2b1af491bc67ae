#pragma once

#include "support/GameFixture.h"

class DoubleChScreen;
class DoubleChScreenItem;

// The game fixture with the double chance game, and what its tests read off its screen. The long period spans
// two of the server's draws: enterLongAt() enters on a draw of the parity that gives the countdown asked for.
class DoubleChFixture : public GameFixture
{
public:
    DoubleChFixture();
    explicit DoubleChFixture(const Setup &setup);

    DoubleChScreen &doubleCh();
    DoubleChScreenItem *view();

    // The lobby's period for the next entry.
    void choosePeriod(bool longPeriod);
    // Signs in if needed, chooses the long period and enters with `secondsLeft` (1 to 240) on the countdown: over
    // 120 on an odd server draw, else on an even one.
    void enterLongAt(int secondsLeft);

    QString info();
    QString status();
    QString balanceText();
    QString totalBetText();
};
