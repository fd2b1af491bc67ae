#include "games/card16/Card16Schedule.h"

DrawSchedule Card16Schedule::schedule()
{
    DrawSchedule s;
    s.steps = {
        {80, DrawStep::TimeFix}, {80, DrawStep::BlockedCheck},
        {50, DrawStep::TimeFix}, {50, DrawStep::BlockedCheck},
        {25, DrawStep::TimeFix}, {25, DrawStep::BlockedCheck},
        {20, DrawStep::LastChance},
        // Bought after the closing, in the same second; the board's unbought stakes go back after the purchase.
        {11, DrawStep::CloseBetting}, {11, DrawStep::AutoBuy}, {11, DrawStep::NoMoreBetsNotice},
        {11, DrawStep::SceneReset},
        {5, DrawStep::ResultRequest},
    };
    s.refundsUnboughtAtClosing = true;
    s.reopenAbove = 11;
    s.purchaseReopenAbove = 11;
    s.purchaseResultAtOrBelow = 5;
    s.refusedPurchase = RefusedPurchase::KeepsBettingClosed;
    s.resultTries = 10;
    s.resultWaitMs = 2000;
    s.closeWhenAheadMoreThan = 7;
    // The rings stop, the bonus shows, and the result follows 1.2 s later with the WinPopup at once.
    s.resultDelayMs = 1200;
    s.winPopupDelayMs = 0;
    s.resultShownWithWinMs = 5000;
    s.resultShownWithoutWinMs = 4000;
    return s;
}
