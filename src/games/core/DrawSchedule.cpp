#include "games/core/DrawSchedule.h"

DrawSchedule DrawSchedule::card12()
{
    DrawSchedule s;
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

DrawSchedule DrawSchedule::card16()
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

DrawSchedule DrawSchedule::doubleChance(bool longPeriod)
{
    DrawSchedule s;
    s.period = longPeriod ? 2 * DRAW_PERIOD : DRAW_PERIOD;
    s.longPeriod = longPeriod;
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

DrawSchedule DrawSchedule::singleChance()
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

QList<DrawStep> DrawSchedule::stepsAt(int second) const
{
    QList<DrawStep> out;
    for (const ScheduledStep &s : steps) {
        if (s.second == second)
            out.append(s.step);
    }
    return out;
}

int DrawSchedule::secondOf(DrawStep step) const
{
    int best = -1;
    for (const ScheduledStep &s : steps) {
        if (s.step == step && s.second > best)
            best = s.second;
    }
    return best;
}

int DrawSchedule::serverSecondsLeft(int secondsRun, std::optional<qint64> serverDrawNumber) const
{
    int left = DRAW_PERIOD - secondsRun;
    if (longPeriod && serverDrawNumber && (*serverDrawNumber % 2) != 0)
        left += DRAW_PERIOD;
    return left;
}

int DrawSchedule::entrySecondsLeft(int secondsRun, qint64 serverDrawNumber) const
{
    const int intoDraw = ((secondsRun % DRAW_PERIOD) + DRAW_PERIOD) % DRAW_PERIOD;
    return serverSecondsLeft(intoDraw, serverDrawNumber);
}
