#include "app/TerminalGames.h"

#include "games/placeholder/PlaceholderGame.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "terminal/TerminalApp.h"

TerminalGames::TerminalGames(TerminalApp &terminal) : m_card12(terminal)
{
    // Until theirs are built, the other three games are plain screens.
    m_card16 = PlaceholderGame::standIn(terminal, Screen::CARD16_SCREEN);

    m_doubleCh = PlaceholderGame::standIn(terminal, Screen::DOUBLE_CHANCE_SCREEN);

    m_singleCh = std::make_unique<SingleChScreen>(terminal);

    for (GameModule *game : std::initializer_list<GameModule *>{&m_card12, m_card16.get(), m_doubleCh.get(),
                                                                 m_singleCh.get()})
        terminal.registerGame(game);
}

TerminalGames::~TerminalGames() = default;
