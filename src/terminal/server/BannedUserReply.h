#pragma once

#include "terminal/server/ReplyStatus.h"

#include <QJsonObject>

#include <optional>

// The blocked check: status false means the user may not play this game now.
struct BannedUserReply
{
    ReplyStatus status = ReplyStatus::Other;

    bool blocked() const { return status == ReplyStatus::False; }
    static std::optional<BannedUserReply> fromJson(const QJsonObject &object);
};
