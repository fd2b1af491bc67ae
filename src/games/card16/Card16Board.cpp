/*
 * Hands the shared board rules the sixteen-card table's layout.
 */
#include "games/card16/Card16Board.h"

Card16Board::Card16Board(QObject *parent) : BetBoard(Card16Table::layout(), parent) {}
