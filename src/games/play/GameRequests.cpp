/*
 * Sends one game's requests to the server, adding the game id, the gate and the visit's context,
 * and the user where the request needs one. The callbacks are moved through untouched, so reading
 * the outcome is left to the caller.
 */
#include "games/play/GameRequests.h"

#include "terminal/Session.h"

// The server and session are held by reference and must outlive this object. The period function
// must not be empty: drawBet(), playBet() and claimAllBet() call it.
GameRequests::GameRequests(ServerClient &server, const Session &session, Screen screen, GameId game,
                           std::function<TimePeriod()> period)
    : m_server(server), m_session(session), m_screen(screen), m_game(game), m_period(std::move(period))
{
}

ServerClient &GameRequests::server() const
{
    return m_server;
}

// A pointer taken from visit() earlier dangles after this call, so fetch it anew for each request.
void GameRequests::beginVisit()
{
    // Replacing the context drops every reply still on its way for the visit that ended.
    m_visit = std::make_unique<QObject>();
}

void GameRequests::updateTime(Done<UpdateTimeReply> done)
{
    server().updateTime(m_game, gate(), visit(), std::move(done));
}

void GameRequests::bannedUser(Done<BannedUserReply> done)
{
    server().bannedUser(m_game, gate(), visit(), std::move(done));
}

void GameRequests::drawBet(Done<DrawBetReply> done)
{
    server().drawBet(m_session.uid(), m_game, m_period(), gate(), visit(), std::move(done));
}

// Whatever the caller put in the user, game and period fields is overwritten; the rest of the
// request goes out as given.
void GameRequests::playBet(PlayBetRequest request, Done<PlayBetReply> done)
{
    request.uid = m_session.uid();
    request.game = m_game;
    request.period = m_period();
    server().playBet(request, 0, visit(), std::move(done));
}

// Names a single ticket, so no period is sent, unlike claimAllBet().
void GameRequests::claimBet(const QString &ticketId, Done<ClaimBetReply> done)
{
    server().claimBet(m_session.uid(), m_game, ticketId, gate(), visit(), std::move(done));
}

void GameRequests::claimAllBet(Done<ClaimAllBetReply> done)
{
    server().claimAllBet(m_session.uid(), m_game, m_period(), gate(), visit(), std::move(done));
}

void GameRequests::deleteBet(const QString &ticketId, Done<DeleteBetReply> done)
{
    server().deleteBet(m_session.uid(), m_game, ticketId, gate(), visit(), std::move(done));
}

void GameRequests::printBet(const QString &ticketId, Done<PrintBetReply> done)
{
    server().printBet(m_session.uid(), m_game, ticketId, gate(), visit(), std::move(done));
}

void GameRequests::advanceDraw(Done<AdvanceDrawReply> done)
{
    server().advanceDraw(m_session.uid(), m_game, gate(), visit(), std::move(done));
}
