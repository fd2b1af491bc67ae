/*
 * Fills in the draw cycle for either period; the period length and its flag differ, while the
 * steps and waits are shared.
 */
#include "games/doubleCh/DoubleChSchedule.h"

DrawSchedule DoubleChSchedule::schedule(bool longPeriod)
{
    DrawSchedule s;
    s.period = longPeriod ? 2 * DRAW_PERIOD : DRAW_PERIOD;
    s.longPeriod = longPeriod;
    // Times are seconds left, so the list runs downwards. At 11 the closing of betting is listed
    // before the automatic purchase, then the notice.
    s.steps = {
        {80, DrawStep::TimeFix}, {80, DrawStep::BlockedCheck},
        {50, DrawStep::TimeFix}, {50, DrawStep::BlockedCheck},
        {25, DrawStep::TimeFix}, {25, DrawStep::BlockedCheck},
        {20, DrawStep::LastChance},
        {15, DrawStep::TimeFix},
        {11, DrawStep::CloseBetting}, {11, DrawStep::AutoBuy}, {11, DrawStep::NoMoreBetsNotice},
        {5, DrawStep::ResultRequest},
    };
    s.reopenAbove = 11;
    // This game buys whatever lies on the board when betting closes, with or without auto bet.
    s.autoBuyAlways = true;
    // Set one second higher than reopenAbove, so the two limits differ at 12 seconds left.
    s.purchaseReopenAbove = 12;
    s.purchaseResultAtOrBelow = -1;
    s.refusedPurchase = RefusedPurchase::ReopensInManualMode;
    s.resultTries = 10;
    s.resultWaitMs = 2000;
    s.resultRefusalCloses = true;
    s.timeFixRestartsWhenEqual = true;
    s.closeWhenAheadMoreThan = 9; // 10 s or more ahead closes
    s.resultDelayMs = 0;
    s.winPopupDelayMs = 0;
    s.resultShownWithWinMs = 5000;
    s.resultShownWithoutWinMs = 5000;
    return s;
}
