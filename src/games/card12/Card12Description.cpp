/*
 * Gathers what sets the twelve-card game apart into one GameDescription: its schedule, its
 * information page, its notices and its purchase and claim rules. The two claim functions are
 * stored in it and turn a server reply into the text for the user.
 */
#include "games/card12/Card12Description.h"

#include "games/card12/Card12InfoPreset.h"
#include "games/card12/Card12Schedule.h"
#include "terminal/server/ClaimBetReply.h"

namespace {

QString claimAccepted(const ClaimBetReply &reply)
{
    return reply.totalWon.toText() + QStringLiteral(" points Added Successfully");
}

// A refusal for any reason but an earlier claim passes on the server's own message. For an earlier
// claim the draw status picks the text, and a status other than Active or Cancel gives none.
std::optional<QString> claimRefused(const ClaimBetReply &reply)
{
    if (!reply.alreadyClaimed())
        return reply.msg;
    if (reply.drawStatus == QLatin1String("Active"))
        return reply.totalWon.toText() + QStringLiteral(" points are already claimed");
    if (reply.drawStatus == QLatin1String("Cancel"))
        return QStringLiteral("claim not possible with cancelled ticket");
    return std::nullopt;
}

} // namespace

GameDescription Card12Description::make()
{
    GameDescription d;
    d.screen = Screen::CARD12_SCREEN;
    d.game = GameId::CARD12;
    // The period is ignored: this game has one schedule for all of them.
    d.schedule = [](TimePeriod) { return Card12Schedule::schedule(); };
    d.infoPage = Card12InfoPreset::config();
    d.hidesExitBoxOnEntry = true;
    d.storesSound = true;
    d.muteStopsSounds = true;
    d.placeChipsText = QStringLiteral("Place Your Chips");
    d.noMoreBetsText = QStringLiteral("No More Bets.");
    d.purchase.acceptedText = QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :");
    d.purchase.minimumTotal = 1;
    d.purchase.refusals = PurchaseRules::Refusals::AllButWinExistsKeep;
    d.tickets.claimAccepted = claimAccepted;
    d.tickets.claimRefused = claimRefused;
    return d;
}
