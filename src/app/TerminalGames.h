#pragma once

#include "games/card12/screen/Card12Screen.h"
#include "games/placeholder/PlaceholderGame.h"

class TerminalApp;

// The terminal's four games, made and registered with it in the lobby's order: the twelve-card game and, until
// theirs are built, a plain screen for each of the other three. Lives no longer than the terminal.
class TerminalGames
{
public:
    explicit TerminalGames(TerminalApp &terminal);

    Card12Screen &card12() { return m_card12; }

private:
    Card12Screen m_card12;
    PlaceholderGame m_card16;
    PlaceholderGame m_doubleCh;
    PlaceholderGame m_singleCh;
};
