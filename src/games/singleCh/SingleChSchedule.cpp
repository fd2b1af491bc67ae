#include "games/singleCh/SingleChSchedule.h"

DrawSchedule SingleChSchedule::schedule()
{
    DrawSchedule s;
    s.steps = {
        {90, DrawStep::BlockedCheck},
        {60, DrawStep::BlockedCheck},
        {30, DrawStep::BlockedCheck},
        {25, DrawStep::TimeFix},
        {20, DrawStep::LastChance},
        {15, DrawStep::BlockedCheck},
        {11, DrawStep::AutoBuy}, {11, DrawStep::CloseBetting},
        // The notice and the hiding of the information page come one second after the closing in this game.
        {10, DrawStep::NoMoreBetsNotice},
        {5, DrawStep::ResultRequest},
    };
    s.reopenAbove = 11;
    s.purchaseReopenAbove = 11;
    s.purchaseResultAtOrBelow = -1;
    s.refusedPurchase = RefusedPurchase::Reopens;
    s.resultTries = 10;
    s.resultWaitMs = 2000;
    s.closeWhenAheadMoreThan = std::nullopt;
    // The WinPopup comes two seconds after the stop and stays four; without a win the board empties at two.
    s.resultDelayMs = 0;
    s.winPopupDelayMs = 2000;
    s.resultShownWithWinMs = 6000;
    s.resultShownWithoutWinMs = 2000;
    return s;
}
