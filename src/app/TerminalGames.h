#pragma once

#include "terminal/Screen.h"

#include <array>
#include <memory>

class GameModule;
class TerminalApp;

// The terminal's four games, made and registered with it: the twelve-card, sixteen-card, double chance and single
// chance games. Each game says which screen and which game it is, so adding one is
// making it here; the terminal learns of it by its registration alone. Lives no longer than the terminal.
class TerminalGames
{
public:
    explicit TerminalGames(TerminalApp &terminal);
    ~TerminalGames();

    // The game of that screen (null for a screen that is no game).
    GameModule *game(Screen screen);

private:
    std::array<GameModule *, 4> all();

    std::unique_ptr<GameModule> m_card12;
    std::unique_ptr<GameModule> m_card16;
    std::unique_ptr<GameModule> m_doubleCh;
    std::unique_ptr<GameModule> m_singleCh;
};
