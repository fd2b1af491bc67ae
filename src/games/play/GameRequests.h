#pragma once

#include "terminal/Screen.h"
#include "terminal/server/GameId.h"
#include "terminal/server/ServerClient.h"
#include "terminal/server/TimePeriod.h"

#include <QObject>

#include <functional>
#include <memory>

class Session;

// One game's requests, bound once to its game id, its gate (its screen: a reply is dropped once the screen is no
// longer current), the signed-in user and the visit. A visit is one stay on the screen: beginVisit() at entry and
// at close drops every reply still on its way for the visit that ended, since it belongs to a board and a draw
// that are gone.
class GameRequests
{
public:
    template <class R> using Done = ServerClient::Done<R>;

    // `period` is asked at every request that carries one.
    GameRequests(ServerClient &server, const Session &session, Screen screen, GameId game,
                 std::function<TimePeriod()> period);

    GameId game() const { return m_game; }
    int gate() const { return int(m_screen); }
    void beginVisit();
    // The context of the current visit, for a request of the game sent some other way.
    QObject *visit() const { return m_visit.get(); }

    void updateTime(Done<UpdateTimeReply> done);
    void bannedUser(Done<BannedUserReply> done);
    void drawBet(Done<DrawBetReply> done);
    // Fills in the user and the game. The reply comes whichever screen is current (the purchase's pending flag is
    // cleared in every case), as long as the visit lasts.
    void playBet(PlayBetRequest request, Done<PlayBetReply> done);
    void claimBet(const QString &ticketId, Done<ClaimBetReply> done);
    void claimAllBet(Done<ClaimAllBetReply> done);
    void deleteBet(const QString &ticketId, Done<DeleteBetReply> done);
    void printBet(const QString &ticketId, Done<PrintBetReply> done);
    void advanceDraw(Done<AdvanceDrawReply> done);

private:
    ServerClient &server() const;

    ServerClient &m_server;
    const Session &m_session;
    Screen m_screen;
    GameId m_game;
    std::function<TimePeriod()> m_period;
    std::unique_ptr<QObject> m_visit = std::make_unique<QObject>();
};
