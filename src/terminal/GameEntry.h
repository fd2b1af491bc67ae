#pragma once

#include "terminal/Screen.h"

#include <QList>
#include <QObject>

class GameModule;
class StartGameReply;
class TerminalApp;
template <class R> struct ServerResult;

// The registered games and their entry: a lobby icon sends the game's entry request, whose reply fills the
// signed-in state and the game's fields, starts its countdown and shows its screen while the lobby is current.
class GameEntry : public QObject
{
    Q_OBJECT
public:
    explicit GameEntry(TerminalApp &terminal);

    // Done once per game, before the first entry.
    void registerGame(GameModule *game);
    // The game of that screen, or null (a screen that is no game, a game not registered).
    GameModule *game(Screen screen) const;
    const QList<GameModule *> &games() const { return m_games; }

    void send(Screen screen);
    // A sign-out: no game keeps anything running, no entry reply still counts as out.
    void stopAll();

private:
    void replied(Screen screen, const ServerResult<StartGameReply> &result);

    TerminalApp &m_terminal;
    QList<GameModule *> m_games;
    // The games whose entry request is out: a second press on the icon meanwhile sends nothing.
    QList<Screen> m_entriesOut;
};
