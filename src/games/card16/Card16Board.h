#pragma once

#include "games/card16/Card16Table.h"
#include "games/core/BetBoard.h"

// The sixteen-card game's board: the shared board rules on the sixteen-card table.
class Card16Board : public BetBoard
{
    Q_OBJECT
public:
    explicit Card16Board(QObject *parent = nullptr);
};
