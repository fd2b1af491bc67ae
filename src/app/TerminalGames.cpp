/*
 * Makes the game screens on the terminal's host, keeps ownership of them, and lends plain pointers
 * for registration and lookup.
 */
#include "app/TerminalGames.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card16/screen/Card16Screen.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "terminal/TerminalApp.h"

TerminalGames::TerminalGames(TerminalApp &terminal)
{
    m_card12 = std::make_unique<Card12Screen>(terminal.host());
    m_card16 = std::make_unique<Card16Screen>(terminal.host());
    m_doubleCh = std::make_unique<DoubleChScreen>(terminal.host());

    m_singleCh = std::make_unique<SingleChScreen>(terminal.host());

    // Runs after the last make_unique, since all() would otherwise hand registerGame a null
    // pointer.
    for (GameModule *game : all())
        terminal.registerGame(game);
}

// Defined here because unique_ptr needs the complete GameModule to delete it, and the header only
// forward-declares it.
TerminalGames::~TerminalGames() = default;

GameModule *TerminalGames::game(Screen screen)
{
    for (GameModule *game : all()) {
        if (game->screen() == screen)
            return game;
    }
    return nullptr;
}

std::array<GameModule *, 4> TerminalGames::all()
{
    return {m_card12.get(), m_card16.get(), m_doubleCh.get(), m_singleCh.get()};
}
