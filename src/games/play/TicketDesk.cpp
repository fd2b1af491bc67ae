/*
 * Sends a game's ticket claims, claim-alls and cancels to the server and applies each reply to the
 * board's credit, the information page and the info line. User actions are refused while betting
 * is closed. Both kinds of claim share one in-flight flag, set before the request and cleared by
 * its reply, and the page's claim buttons go deaf and come back with it. The information page may
 * not exist at any of these moments, so each use of it asks for it afresh and tests for null.
 */
#include "games/play/TicketDesk.h"

#include "games/info/InfoPage.h"
#include "games/play/GameScreen.h"
#include "terminal/server/ClaimAllBetReply.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/ServerResult.h"
#include "ui/kit/TextEntryItem.h"

TicketDesk::TicketDesk(GameScreen &screen) : m_screen(screen) {}

// Only the flag is cleared; the buttons of an existing page stay as they are.
void TicketDesk::reset()
{
    m_claimOut = false;
}

bool TicketDesk::bettingOpen() const
{
    return m_screen.board().isBettingOpen();
}

// Without a page, a text not meant for the info line too is shown nowhere.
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

bool TicketDesk::claimButtonsDeaf() const
{
    // The page's buttons say it once the page exists (opening a history tab gives them back); a page not yet
    // built would come up deaf while a claim is out.
    if (InfoPage *page = m_screen.infoPage())
        return !page->claimButtonsResponding();
    return m_claimOut;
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
    claim(ticket);
    box->setText(QString());
}

void TicketDesk::claimSelected()
{
    InfoPage *page = m_screen.infoPage();
    if (!page || !bettingOpen() || claimButtonsDeaf())
        return;
    page->setMessage(QString());
    // With no ticket selected nothing is sent, so the claim buttons keep responding.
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

void TicketDesk::claimGoesOut()
{
    m_claimOut = true;
    claimsResponding(false);
}

// False tells the caller to stop: the game has been closed and there is no reply to dereference.
// The flag and buttons are restored first, so an unreadable reply cannot leave them deaf.
bool TicketDesk::claimCameBack(bool readable)
{
    m_claimOut = false;
    claimsResponding(true);
    if (!readable)
        m_screen.closeGame();
    return readable;
}

void TicketDesk::claim(const QString &ticketId)
{
    // Marked before sending, so that even a reply handled at once would clear the flag after it
    // was set, not before.
    claimGoesOut();
    m_screen.requests().claimBet(ticketId, [this](const ServerResult<ClaimBetReply> &result) { claimReplied(result); });
}

void TicketDesk::claimReplied(const ServerResult<ClaimBetReply> &result)
{
    if (!claimCameBack(result.isReply()))
        return;
    const ClaimBetReply &reply = *result.reply;
    const TicketTexts &texts = m_screen.description().tickets;
    if (reply.status == ReplyStatus::True) {
        say(texts.claimAccepted(reply));
        // Stakes not yet sent are still on the board, so the server's credit is reduced by them: a
        // credit of 500 with 40 staked leaves 460.
        m_screen.board().setCreditLessStakes(reply.credit);
        reloadHistory();
        m_screen.ticketClaimed(reply);
        return;
    }
    // Only a refusal has a text; any other status just gives the buttons back.
    if (reply.status != ReplyStatus::False)
        return;
    // A game's own claimRefused, when set, replaces the server's message, and may return no text
    // to keep the refusal silent.
    const std::optional<QString> text = texts.claimRefused ? texts.claimRefused(reply) : reply.msg;
    if (text)
        say(*text);
}

void TicketDesk::claimAll()
{
    if (!bettingOpen() || claimButtonsDeaf())
        return;
    claimGoesOut();
    m_screen.requests().claimAllBet([this](const ServerResult<ClaimAllBetReply> &result) { claimAllReplied(result); });
}

void TicketDesk::claimAllReplied(const ServerResult<ClaimAllBetReply> &result)
{
    if (!claimCameBack(result.isReply()))
        return;
    const ClaimAllBetReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        const TicketTexts &texts = m_screen.description().tickets;
        say(texts.claimAllAccepted, texts.claimAllOnInfoLine);
        m_screen.board().setCreditLessStakes(reply.credit);
        reloadHistory();
        return;
    }
    if (reply.status == ReplyStatus::False)
        say(reply.msg);
}

void TicketDesk::cancel(const QString &ticketId)
{
    if (!bettingOpen())
        return;
    m_screen.requests().deleteBet(ticketId,
                                  [this](const ServerResult<DeleteBetReply> &result) { cancelReplied(result); });
}

// Unlike a claim, a failed request leaves the game open here; only an answer that is neither a
// failure nor a usable reply closes it.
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
    // Every status other than True ends here, not just False as with claims.
    say(texts.cancelRefused);
}
