#include "games/play/TicketDesk.h"

#include "games/info/InfoPage.h"
#include "games/play/GameScreen.h"
#include "terminal/server/ClaimAllBetReply.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/ServerResult.h"
#include "ui/kit/TextEntryItem.h"

TicketDesk::TicketDesk(GameScreen &screen) : m_screen(screen) {}

void TicketDesk::reset()
{
    m_claimOut = false;
}

bool TicketDesk::bettingOpen() const
{
    return m_screen.board().isBettingOpen();
}

void TicketDesk::say(const QString &text, bool alsoInfoLine)
{
    if (InfoPage *page = m_screen.infoPage())
        page->setMessage(text);
    if (alsoInfoLine)
        m_screen.showInfo(text);
}

void TicketDesk::claimsResponding(bool responding)
{
    if (InfoPage *page = m_screen.infoPage())
        page->setClaimButtonsResponding(responding);
}

void TicketDesk::reloadHistory()
{
    if (InfoPage *page = m_screen.infoPage())
        page->reloadCurrentPage();
}

void TicketDesk::claimFromBox(TextEntryItem *box)
{
    if (!box || !bettingOpen())
        return;
    const QString ticket = box->text();
    if (ticket.isEmpty()) {
        m_screen.showInfo(m_screen.description().tickets.specifyTicket);
        return;
    }
    if (claim(ticket))
        box->setText(QString());
}

void TicketDesk::claimSelected()
{
    InfoPage *page = m_screen.infoPage();
    if (!page || !bettingOpen())
        return;
    page->setMessage(QString());
    if (const std::optional<QString> ticket = page->selectedTicket())
        claim(*ticket);
}

void TicketDesk::cancelSelected()
{
    InfoPage *page = m_screen.infoPage();
    if (!page || !bettingOpen())
        return;
    page->setMessage(QString());
    if (const std::optional<QString> ticket = page->selectedTicket())
        cancel(*ticket);
}

bool TicketDesk::claim(const QString &ticketId)
{
    if (m_claimOut)
        return false;
    m_claimOut = true;
    claimsResponding(false);
    m_screen.requests().claimBet(ticketId, [this](const ServerResult<ClaimBetReply> &result) { claimReplied(result); });
    return true;
}

void TicketDesk::claimReplied(const ServerResult<ClaimBetReply> &result)
{
    m_claimOut = false;
    claimsResponding(true);
    if (!result.isReply()) {
        m_screen.closeGame();
        return;
    }
    const ClaimBetReply &reply = *result.reply;
    const TicketTexts &texts = m_screen.description().tickets;
    if (reply.status == ReplyStatus::True) {
        say(texts.claimAccepted(reply));
        m_screen.board().setCreditLessStakes(reply.credit);
        reloadHistory();
        m_screen.ticketClaimed(reply);
        return;
    }
    const QString text = texts.claimRefused ? texts.claimRefused(reply) : reply.msg;
    if (!text.isEmpty())
        say(text);
}

void TicketDesk::claimAll()
{
    if (m_claimOut || !bettingOpen())
        return;
    m_claimOut = true;
    claimsResponding(false);
    m_screen.requests().claimAllBet([this](const ServerResult<ClaimAllBetReply> &result) { claimAllReplied(result); });
}

void TicketDesk::claimAllReplied(const ServerResult<ClaimAllBetReply> &result)
{
    m_claimOut = false;
    claimsResponding(true);
    if (!result.isReply()) {
        m_screen.closeGame();
        return;
    }
    const ClaimAllBetReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        const TicketTexts &texts = m_screen.description().tickets;
        say(texts.claimAllAccepted, texts.claimAllOnInfoLine);
        m_screen.board().setCreditLessStakes(reply.credit);
        reloadHistory();
        return;
    }
    say(reply.msg);
}

void TicketDesk::cancel(const QString &ticketId)
{
    if (!bettingOpen())
        return;
    m_screen.requests().deleteBet(ticketId,
                                  [this](const ServerResult<DeleteBetReply> &result) { cancelReplied(result); });
}

void TicketDesk::cancelReplied(const ServerResult<DeleteBetReply> &result)
{
    // A cancel that did not reach the server changed nothing there: nothing to say, nothing to close.
    if (result.isFailure())
        return;
    if (!result.isReply()) {
        m_screen.closeGame();
        return;
    }
    const TicketTexts &texts = m_screen.description().tickets;
    if (result.reply->status == ReplyStatus::True) {
        say(texts.cancelAccepted, false);
        m_screen.board().setCreditLessStakes(result.reply->newCredit);
        reloadHistory();
        m_screen.ticketCancelled(*result.reply);
        return;
    }
    say(texts.cancelRefused);
}
