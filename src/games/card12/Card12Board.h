#pragma once

#include "games/card12/Card12Table.h"
#include "games/core/BetBoard.h"

// The twelve-card game's board: the shared board rules on the twelve-card table.
class Card12Board : public BetBoard
{
    Q_OBJECT
public:
    explicit Card12Board(QObject *parent = nullptr);
};
