/*
 * Gathers what sets the sixteen-card game apart into one description: its screen and game ids,
 * draw schedule, information page, sound behaviour, message texts and purchase rules.
 */
#include "games/card16/Card16Description.h"

#include "games/card16/Card16InfoPreset.h"
#include "games/card16/Card16Schedule.h"

GameDescription Card16Description::make()
{
    GameDescription d;
    d.screen = Screen::CARD16_SCREEN;
    d.game = GameId::CARD16;
    // The time period is ignored, so each period gets the same schedule.
    d.schedule = [](TimePeriod) { return Card16Schedule::schedule(); };
    d.infoPage = Card16InfoPreset::config();
    d.hidesExitBoxOnEntry = false;
    d.storesSound = false;
    d.muteStopsSounds = true;
    d.placeChipsText = QStringLiteral("PLACE YOUR CHIPS!");
    d.noMoreBetsText = QStringLiteral("No More Bets.");
    d.purchase.acceptedText = QStringLiteral("Bet Accepted with id: ");
    d.purchase.minimumTotal = 1;
    d.purchase.refusals = PurchaseRules::Refusals::AllButWinExistsKeep;
    return d;
}
