#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct ClaimAllBetReply
{
    ReplyStatus status = ReplyStatus::Other;
    Money credit; // the user's credit after all wins were added (needed on true)
    QString msg;

    static std::optional<ClaimAllBetReply> fromJson(const QJsonObject &object, GameId game);
};
