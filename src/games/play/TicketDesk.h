#pragma once

#include <QString>

class GameScreen;
class TextEntryItem;
struct ClaimAllBetReply;
struct ClaimBetReply;
struct DeleteBetReply;
template <class R> struct ServerResult;

// A game's tickets after the purchase: the claim of one ticket (from the claim box or the history's selected row),
// the claim of all wins, and the cancel, with their texts and balance rules. A claim or claim of all wins keeps
// the history's CLAIM and ALL CLAIM deaf until its reply; a success sets the balance to the server's credit less
// the stakes still on the board and asks for the history page again, and gives the game its print hook. Only the
// history's buttons wait: a ticket id typed into the claim box is claimed at once, whatever is out (two claims of
// two tickets are two requests the server answers one by one).
//
// Failures: an unreadable reply closes the game, and so does a network failure of a claim or claim all; a
// cancel's network failure is ignored.
class TicketDesk
{
public:
    explicit TicketDesk(GameScreen &screen);

    // The claim box: its text is claimed and the box emptied; an empty box asks for an id.
    void claimFromBox(TextEntryItem *box);
    // The history's CLAIM and CANCEL: the page's message is emptied, then the selected row is claimed or
    // cancelled. CLAIM, like ALL CLAIM, does nothing while its button is deaf.
    void claimSelected();
    void cancelSelected();
    void claim(const QString &ticketId);
    void claimAll();
    void cancel(const QString &ticketId);

    // A claim went out and no reply has come back since: a page built now comes up with CLAIM and ALL CLAIM deaf.
    bool isClaimOut() const { return m_claimOut; }
    // A new visit: no claim is out.
    void reset();

private:
    void claimReplied(const ServerResult<ClaimBetReply> &result);
    void claimAllReplied(const ServerResult<ClaimAllBetReply> &result);
    void cancelReplied(const ServerResult<DeleteBetReply> &result);
    void claimsResponding(bool responding);
    bool claimButtonsDeaf() const;
    // A claim or claim of all wins keeps CLAIM and ALL CLAIM deaf while it is out; its reply, readable or not,
    // makes them answer again, and without a readable reply (a failure included) the game closes.
    void claimGoesOut();
    bool claimCameBack(bool readable);
    void reloadHistory();
    // A ticket's text goes to the page's message and, unless said otherwise, the info line.
    void say(const QString &text, bool alsoInfoLine = true);
    bool bettingOpen() const;

    GameScreen &m_screen;
    bool m_claimOut = false;
};
