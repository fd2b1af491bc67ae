#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// The coming draws a twelve-card ticket can be bought for, in the server's order. Each text goes back to the
// server as a purchase's `advance_draw`, so every element must be a text.
struct AdvanceDrawReply
{
    // A day of two-minute draws: more than any page of coming draws lists. Further elements are not read.
    static constexpr int MaxDraws = 720;

    ReplyStatus status = ReplyStatus::Other;
    QStringList advanceDraws;
    Money userCredit;

    static std::optional<AdvanceDrawReply> fromJson(const QJsonObject &object, GameId game);
};
