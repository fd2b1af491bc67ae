#pragma once

#include "terminal/server/PlayBetRequest.h"

#include <functional>

class GameScreen;
struct PlayBetReply;
template <class R> struct ServerResult;

// A game's purchase: the board bought for the current draw (nothing below the game's minimum, nothing while a
// purchase is out), its reply's credit, and what the game's purchase rules make of an accepted ticket and of each
// refusal: the ones that keep the game, the ones that close it, and the expired session that signs out.
class PurchaseDesk
{
public:
    explicit PurchaseDesk(GameScreen &screen);

    // What replaces the standard handling of an accepted ticket, or of a refusal that keeps the game (optional).
    struct Handlers
    {
        std::function<void(const PlayBetReply &)> accepted;
        std::function<void(const PlayBetReply &)> refused;
    };

    // `automatic` is the auto-buy step's purchase. Each returns whether the ticket went out.
    bool buyBoard(bool automatic);
    bool send(PlayBetRequest request, bool automatic, Handlers handlers = {});

private:
    void replied(const ServerResult<PlayBetReply> &result, const Handlers &handlers);
    void refusalKeepsGame(const PlayBetReply &reply, const Handlers &handlers);

    GameScreen &m_screen;
};
