#include "games/play/PurchaseDesk.h"

#include "games/play/Cues.h"
#include "games/play/GameScreen.h"
#include "terminal/GameShell.h"
#include "terminal/Settings.h"
#include "terminal/server/PlayBetReply.h"

PurchaseDesk::PurchaseDesk(GameScreen &screen) : m_screen(screen) {}

bool PurchaseDesk::buyBoard(bool automatic)
{
    if (m_screen.m_cycle.isPurchasePending())
        return false;
    const PurchaseRules &rules = m_screen.m_description.purchase;
    if (m_screen.m_board->totalBet() < rules.minimumTotal) {
        if (!rules.belowMinimumText.isEmpty())
            m_screen.showInfo(rules.belowMinimumText);
        return false;
    }
    PlayBetRequest request;
    request.autoClaim = m_screen.m_host.settings.autoClaim_enabled();
    const BetList list = m_screen.m_board->betList();
    for (qint64 amount : list.amounts())
        request.stakes << Money::fromPoints(amount);
    request.currentBalance = m_screen.m_board->balance();
    request.totalBet = Money::fromPoints(m_screen.m_board->totalBet());
    m_screen.fillPurchase(request);
    return send(request, automatic);
}

bool PurchaseDesk::send(PlayBetRequest request, bool automatic, Handlers handlers)
{
    if (!m_screen.m_cycle.startPurchase(automatic))
        return false;
    m_screen.showInfo(QString());
    m_screen.m_board->markSent();
    m_screen.m_requests.playBet(
        std::move(request), [this, handlers](const ServerResult<PlayBetReply> &result) { replied(result, handlers); });
    return true;
}

void PurchaseDesk::replied(const ServerResult<PlayBetReply> &result, const Handlers &handlers)
{
    const bool current = m_screen.isCurrent();
    if (!current || !result.isReply()) {
        // Off the screen the reply only settles the pending flag; on it a failure closes the game.
        if (current)
            m_screen.m_cycle.purchaseFailed();
        else
            m_screen.m_cycle.purchaseRefused();
        return;
    }
    const PlayBetReply &reply = *result.reply;
    const PurchaseRules &rules = m_screen.m_description.purchase;
    // The server keeps the credit: whatever the reply says of the ticket, a credit it carries is the balance,
    // less only the stakes on the board that no purchase has sent yet (even a reply that closes the game: the
    // lobby shows what the game leaves behind).
    if (reply.credit)
        m_screen.m_board->setCreditLessStakes(*reply.credit);
    if (reply.status == ReplyStatus::True) {
        m_screen.playCue(Cue::GotMyTicket);
        m_screen.showInfo(rules.acceptedText + reply.uniqueId);
        if (handlers.accepted) {
            handlers.accepted(reply);
            return;
        }
        m_screen.m_board->ticketAccepted(m_screen.m_cycle.purchaseKeepsBoard());
        m_screen.m_cycle.purchaseAccepted();
        m_screen.purchaseAccepted(reply);
        return;
    }
    if (reply.status != ReplyStatus::False) {
        m_screen.m_cycle.purchaseFailed();
        return;
    }
    switch (reply.refusal) {
    case PlayBetReply::Refusal::Expired:
        m_screen.closeGame();
        m_screen.m_host.shell.showScreen(Screen::LOGIN_SCREEN);
        return;
    case PlayBetReply::Refusal::BalanceError:
        refusalKeepsGame(reply, handlers);
        return;
    case PlayBetReply::Refusal::WinExists:
        if (!rules.closingRefusalText.isEmpty())
            m_screen.showInfo(rules.closingRefusalText);
        m_screen.m_cycle.purchaseFailed();
        return;
    default:
        if (rules.refusals == PurchaseRules::Refusals::AllButWinExistsKeep) {
            refusalKeepsGame(reply, handlers);
            return;
        }
        if (!rules.closingRefusalText.isEmpty())
            m_screen.showInfo(rules.closingRefusalText);
        m_screen.m_cycle.purchaseFailed();
        return;
    }
}

void PurchaseDesk::refusalKeepsGame(const PlayBetReply &reply, const Handlers &handlers)
{
    const PurchaseRules &rules = m_screen.m_description.purchase;
    if (rules.refusals == PurchaseRules::Refusals::OnlyBalanceErrorKeeps) {
        if (!rules.balanceRefusedText.isEmpty())
            m_screen.showInfo(rules.balanceRefusedText);
        // The refused ticket becomes the previous bet, as an accepted one would: what went out, even when the
        // board was emptied while the reply was on its way. The board empties unless auto bet keeps it.
        m_screen.m_board->rememberSentAsPrevious();
        if (m_screen.m_cycle.schedule().refusedPurchase != RefusedPurchase::ReopensInManualMode ||
            !m_screen.m_cycle.purchaseKeepsBoard())
            m_screen.m_board->clearAllWithoutRefund();
    }
    if (handlers.refused)
        handlers.refused(reply);
    else
        m_screen.purchaseRefused(reply);
    m_screen.m_cycle.purchaseRefused();
}
