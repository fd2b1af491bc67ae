#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The account totals of a date range. The points are held to the hundredth, which is how the page shows them.
struct AccountReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString fromDate; // as sent, beginning with YYYY-MM-DD
    QString toDate;
    Money playPoint;
    Money winPoint;
    Money commissionPoint;
    Money ntpPoint;
    Money agentPoint;

    static std::optional<AccountReply> fromJson(const QJsonObject &object, GameId game);
};
