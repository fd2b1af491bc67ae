/*
 * Gathers the double chance game's settings into one GameDescription: its schedule, information
 * page, texts and purchase rules. The numbers come from the game's own table and schedule, so the
 * board and the description share one minimum.
 */
#include "games/doubleCh/DoubleChDescription.h"

#include "games/doubleCh/DoubleChInfoPreset.h"
#include "games/doubleCh/DoubleChSchedule.h"
#include "games/doubleCh/DoubleChTable.h"
#include "games/play/Cues.h"

GameDescription DoubleChDescription::make()
{
    GameDescription d;
    d.screen = Screen::DOUBLE_CHANCE_SCREEN;
    d.game = GameId::DOUBLE_CHANCE;
    // The schedule is built when the function is called, because the period is known only then.
    d.schedule = [](TimePeriod period) { return DoubleChSchedule::schedule(period == TimePeriod::Long); };
    d.sendsPeriod = true;
    d.infoPage = DoubleChInfoPreset::config();
    d.placeChipsText = QStringLiteral("Place your bets.");
    d.noMoreBetsText = QStringLiteral("No more bets.");
    d.chipSelectCue = Cue::CoinClick;
    d.purchase.acceptedText = QStringLiteral("Your Bet has been Accepted with id:");
    d.purchase.minimumTotal = DoubleChTable::TicketMinimum;
    // The 2 is written out here, so a new TicketMinimum needs a new text too.
    d.purchase.belowMinimumText = QStringLiteral("Bet must be 2 or more !");
    d.purchase.refusals = PurchaseRules::Refusals::OnlyBalanceErrorKeeps;
    d.purchase.balanceRefusedText = QStringLiteral("YOUR BET NOT ACCEPTED");
    d.purchase.closingRefusalText = QStringLiteral("Your Bet not Accepted");
    return d;
}
