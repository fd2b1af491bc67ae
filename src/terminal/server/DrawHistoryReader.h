#pragma once

#include "games/core/DrawHistory.h"
#include "terminal/server/GameId.h"

#include <QString>

class ReplyReader;

// Reads a game's latest results from an entry or a draw result reply, under the keys the server gives them in that
// reply for that game; at most DrawHistory::MaxEntries of each list.
struct DrawHistoryReader
{
    struct Keys
    {
        QString results;
        QString times;
        QString bonuses;
        QString andar; // double chance only: the units digits
        QString bahar; // double chance only: the tens digits
    };

    static DrawHistory read(ReplyReader &reader, GameId game, const Keys &keys);
};
