/*
 * Fills in the draw cycle as steps keyed by the seconds left, followed by the limits for
 * reopening, asking for the result and showing it.
 */
#include "games/card12/Card12Schedule.h"

DrawSchedule Card12Schedule::schedule()
{
    DrawSchedule s;
    // Listed from the most seconds left to the fewest. AutoBuy at 12 comes ahead of CloseBetting
    // at 10, so the automatic purchase has two seconds while betting is still open.
    s.steps = {
        {90, DrawStep::BlockedCheck}, {90, DrawStep::TimeFix},
        {60, DrawStep::BlockedCheck},
        {50, DrawStep::TimeFix},
        {30, DrawStep::BlockedCheck},
        {20, DrawStep::TimeFix},
        {15, DrawStep::BlockedCheck}, {15, DrawStep::LastChance},
        {12, DrawStep::AutoBuy},
        {10, DrawStep::CloseBetting}, {10, DrawStep::NoMoreBetsNotice},
        {5, DrawStep::SceneReset}, {5, DrawStep::ResultRequest},
    };
    s.reopenAbove = 10;
    s.purchaseReopenAbove = 10;
    s.purchaseResultAtOrBelow = 5;
    s.refusedPurchase = RefusedPurchase::KeepsBettingClosed;
    s.resultTries = 5;
    s.resultWaitMs = 1000;
    s.closeWhenAheadMoreThan = 10;
    s.resultDelayMs = 0;
    s.winPopupDelayMs = 1200;
    s.resultShownWithWinMs = 5000;
    s.resultShownWithoutWinMs = 4000;
    return s;
}
