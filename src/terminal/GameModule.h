#pragma once

#include "terminal/Screen.h"
#include "terminal/server/GameId.h"

#include <QString>

class ScreenItem;
class StartGameReply;

// What a game plugs into the terminal: its identity, its laid-out screen, its set-up and close routines, the
// fields its entry reply fills and its draw countdown. The countdown's tick and completion handlers are the game's
// own, wired once inside the game; the terminal only starts a run at entry. It calls nothing else of a game, and
// knows no game by name: each module says which screen it is and which game the server knows it as.
class GameModule
{
public:
    virtual ~GameModule() = default;

    virtual Screen screen() const = 0;
    // The game as the server knows it: its entry request and every request of the game carry it.
    virtual GameId gameId() const = 0;
    // The laid-out controls of the game's screen, built fresh for every entry.
    virtual ScreenItem *createScreen() = 0;
    // The screen's set-up routine, run by showScreen on every entry.
    virtual void setUp() = 0;
    // The first run of the countdown, worked out from the entry reply by the game's own schedule.
    virtual int entryRunLength(const StartGameReply &reply) const = 0;
    // Stops the game's running countdown and starts a new run of `runLength` seconds (at least one tick).
    virtual void startCountdown(int runLength) = 0;
    // The close routine: stops everything of the game and shows the lobby.
    virtual void close() = 0;
    // The fields an entry reply fills, the draw number included; false when the reply lacks what the game needs
    // (the reply is unreadable).
    virtual bool storeEntry(const StartGameReply &reply) = 0;
    // Back to the state a sign-out leaves: nothing of the game keeps running.
    virtual void resetState() = 0;
};
