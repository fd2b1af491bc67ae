#include "games/card12/Card12Board.h"

Card12Board::Card12Board(QObject *parent) : BetBoard(Card12Table::layout(), parent) {}
