#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The cancel. Every status other than true is a refusal; the server sends no failure text worth reading.
struct DeleteBetReply
{
    ReplyStatus status = ReplyStatus::Other;
    Money newCredit; // the user's credit after the stake came back (needed on true)
    // Sixteen-card and single chance: for the printed cancel ticket, read leniently. One of them of the wrong kind
    // makes `printable` false: no ticket, the cancel stands.
    bool printable = true;
    QString uniqueId;
    QString drawTime;
    QString cancelTime;
    QString ticketTime;
    Money totalBet;

    static std::optional<DeleteBetReply> fromJson(const QJsonObject &object, GameId game);
};
