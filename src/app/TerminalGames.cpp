#include "app/TerminalGames.h"

#include "terminal/TerminalApp.h"

TerminalGames::TerminalGames(TerminalApp &terminal)
    : m_card12(terminal)
    , m_card16(terminal, Screen::CARD16_SCREEN, QStringLiteral("SIXTEEN CARDS"))
    , m_doubleCh(terminal, Screen::DOUBLE_CHANCE_SCREEN, QStringLiteral("DOUBLE CHANCE"))
    , m_singleCh(terminal, Screen::SINGLE_CHANCE_SCREEN, QStringLiteral("SINGLE CHANCE"))
{
    for (GameModule *game : std::initializer_list<GameModule *>{&m_card12, &m_card16, &m_doubleCh, &m_singleCh})
        terminal.registerGame(game);
}
