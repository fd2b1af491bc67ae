#pragma once

#include "games/core/DrawStep.h"
#include "games/core/DrawTimer.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// What a refused purchase (the card games: any refusal but "Expired" and "win_exists"; the chance games: "balance
// error") does to betting.
enum class RefusedPurchase {
    KeepsBettingClosed,  // the refused board stays until the end of the result display
    ReopensInManualMode, // the board is emptied without auto bet; with it, it stays, and so does the closing
    Reopens,             // the board is always emptied
};

struct ScheduledStep
{
    int second = 0;
    DrawStep step = DrawStep::BlockedCheck;
};

// One game's draw cycle in numbers: which steps run at which second of the countdown, when betting reopens, how
// often and how fast the result is asked for, how far the countdown may drift from the server's, and how long the
// result stays on show. The four games run the same cycle, each with its own values (Card12Schedule and the
// others in the game folders).
struct DrawSchedule
{
    // The steps at one second, in the order they run.
    QList<DrawStep> stepsAt(int second) const;
    // The highest second at which the step runs, or -1 when the game has no such step.
    int secondOf(DrawStep step) const;
    // The server's seconds left in this game's countdown, from the seconds the server says have run in its draw.
    // In the long period the countdown spans two server draws and ends with the even-numbered one.
    int serverSecondsLeft(int secondsRun, std::optional<qint64> serverDrawNumber = std::nullopt) const;
    // The first run at game entry, from the entry reply's seconds run and draw number. A server that says a whole
    // draw or more (or fewer than none) has run is counted into the draw it is in, so a short-period run is
    // always 1 to 120 seconds long.
    int entrySecondsLeft(int secondsRun, qint64 serverDrawNumber) const;

    int period = DRAW_PERIOD;   // the length of every run started at a completion
    bool longPeriod = false;
    QList<ScheduledStep> steps; // highest second first; one second's steps in their order

    // Betting opens at entry and at the end of the result display only with more seconds left than this.
    int reopenAbove = 10;
    // The auto-buy step buys the board also without auto bet.
    bool autoBuyAlways = false;
    // Without auto bet, the stakes not bought by the closing second go back to the balance at the no-more-bets
    // notice; otherwise they stay on the board until it is emptied after the result (auto bet has bought them).
    bool refundsUnboughtAtClosing = false;

    // A purchase reply reopens betting with more seconds left than this (and never while auto bet keeps the
    // bought board on show).
    int purchaseReopenAbove = 10;
    // A purchase reply with at most this many seconds left asks for the result again (-1: never).
    int purchaseResultAtOrBelow = 5;
    RefusedPurchase refusedPurchase = RefusedPurchase::KeepsBettingClosed;

    // Entering the game with at most this many seconds left asks for the result at once.
    int entryResultAtOrBelow = 5;
    int resultTries = 5;
    int resultWaitMs = 1000;
    // A refusal of the result request other than "wait" closes the game (otherwise it counts as a try).
    bool resultRefusalCloses = false;

    // The time fix pulls a late countdown back to the server's seconds; with this set also one that is exactly on
    // time (a restart that changes nothing visible).
    bool timeFixRestartsWhenEqual = false;
    // The countdown may run this many seconds ahead of the server's; further closes the game. None: never closes.
    std::optional<int> closeWhenAheadMoreThan = 10;

    // From the wheel's stop to the result display.
    int resultDelayMs = 0;
    // From the result display to the WinPopup, on a win.
    int winPopupDelayMs = 1200;
    // From the result display until the board is emptied and betting may reopen.
    int resultShownWithWinMs = 5000;
    int resultShownWithoutWinMs = 4000;
};
