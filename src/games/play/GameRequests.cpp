#include "games/play/GameRequests.h"

#include "terminal/TerminalApp.h"

GameRequests::GameRequests(TerminalApp &app, Screen screen, GameId game, std::function<TimePeriod()> period)
    : m_app(app), m_screen(screen), m_game(game), m_period(std::move(period))
{
}

ServerClient &GameRequests::server() const
{
    return m_app.server();
}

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
    server().drawBet(m_app.uid, m_game, m_period(), gate(), visit(), std::move(done));
}

void GameRequests::playBet(PlayBetRequest request, Done<PlayBetReply> done)
{
    request.uid = m_app.uid;
    request.game = m_game;
    request.period = m_period();
    server().playBet(request, 0, visit(), std::move(done));
}

void GameRequests::claimBet(const QString &ticketId, Done<ClaimBetReply> done)
{
    server().claimBet(m_app.uid, m_game, ticketId, gate(), visit(), std::move(done));
}

void GameRequests::claimAllBet(Done<ClaimAllBetReply> done)
{
    server().claimAllBet(m_app.uid, m_game, m_period(), gate(), visit(), std::move(done));
}

void GameRequests::deleteBet(const QString &ticketId, Done<DeleteBetReply> done)
{
    server().deleteBet(m_app.uid, m_game, ticketId, gate(), visit(), std::move(done));
}

void GameRequests::printBet(const QString &ticketId, Done<PrintBetReply> done)
{
    server().printBet(m_app.uid, m_game, ticketId, gate(), visit(), std::move(done));
}

void GameRequests::advanceDraw(Done<AdvanceDrawReply> done)
{
    server().advanceDraw(m_app.uid, m_game, gate(), visit(), std::move(done));
}
