#include "app/TerminalGames.h"

#include "games/card16/screen/Card16Screen.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/placeholder/PlaceholderGame.h"
#include "terminal/TerminalApp.h"

TerminalGames::TerminalGames(TerminalApp &terminal) : m_card12(terminal)
{
    m_card16 = std::make_unique<Card16Screen>(terminal);
    m_doubleCh = std::make_unique<DoubleChScreen>(terminal);

    // Until its own is built, the single chance game is a plain screen.
    m_singleCh = PlaceholderGame::standIn(terminal, Screen::SINGLE_CHANCE_SCREEN);

    for (GameModule *game : std::initializer_list<GameModule *>{&m_card12, m_card16.get(), m_doubleCh.get(),
                                                                 m_singleCh.get()})
        terminal.registerGame(game);
}

TerminalGames::~TerminalGames() = default;
