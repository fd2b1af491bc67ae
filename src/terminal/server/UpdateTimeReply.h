#pragma once

#include "terminal/server/GameId.h"

#include <QJsonObject>

#include <optional>

// The time fix. Its status is not read: the seconds run are the whole answer.
struct UpdateTimeReply
{
    int seconds = 0;                  // seconds already run of the current draw
    std::optional<qint64> drawNumber; // double chance only (`game_play`) when sent; its long period needs it

    static std::optional<UpdateTimeReply> fromJson(const QJsonObject &object, GameId game);
};
