/*
 * Builds the description the play layer runs this game from: its identity, draw schedule,
 * information page, and the purchase and ticket texts. Each call returns a new value, and a field
 * not set here keeps GameDescription's default.
 */
#include "games/singleCh/SingleChDescription.h"

#include "games/singleCh/SingleChInfoPreset.h"
#include "games/singleCh/SingleChSchedule.h"

GameDescription SingleChDescription::make()
{
    GameDescription d;
    d.screen = Screen::SINGLE_CHANCE_SCREEN;
    d.game = GameId::SINGLE_CHANCE;
    // The time period is ignored: one schedule serves them all.
    d.schedule = [](TimePeriod) { return SingleChSchedule::schedule(); };
    d.infoPage = SingleChInfoPreset::config();
    d.storesSound = false;
    d.balanceShownWhenBoardEmptied = true;
    d.noMoreBetsText = QStringLiteral("No More Bets.");
    d.purchase.acceptedText = QStringLiteral("Your Bet has been Accepted with id : ");
    d.purchase.minimumTotal = 1;
    d.purchase.belowMinimumText = QStringLiteral("Bet must be 1 or more !");
    d.purchase.refusals = PurchaseRules::Refusals::OnlyBalanceErrorKeeps;
    d.purchase.balanceRefusedText = QStringLiteral("YOUR BET NOT ACCEPTED");
    // The reply is not read, so the text is the same whatever the claim paid.
    d.tickets.claimAccepted = [](const ClaimBetReply &) { return QStringLiteral("Win Added Successfully"); };
    d.tickets.claimAllAccepted = QStringLiteral("Win Added Successfully");
    d.tickets.claimAllOnInfoLine = false;
    d.tickets.cancelAccepted = QStringLiteral("Ticket Cancelled Successfully");
    d.tickets.cancelRefused = QStringLiteral("Ticket Cancel failed.");
    return d;
}
