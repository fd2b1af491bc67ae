#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The draws of one day, in the server's order.
struct GameDrawsReply
{
    // A day holds at most 720 two-minute draws; further elements are not read.
    static constexpr int MaxDraws = 720;

    struct Draw
    {
        QString drawTime;          // as sent
        std::optional<int> result; // nullopt: the empty text, a draw without a result
        double bonus = 1.0;        // 1 = none
    };

    ReplyStatus status = ReplyStatus::Other;
    QList<Draw> draws;

    static std::optional<GameDrawsReply> fromJson(const QJsonObject &object, GameId game);
};
