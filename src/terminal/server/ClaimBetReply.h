#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The claim of one ticket. Each game names the keys its own way; the record holds them under one set of names.
struct ClaimBetReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString msg;

    Money credit;     // the user's credit after the claim (needed on true)
    Money totalWon;   // the ticket's win; on the twelve-card "Already Claimed" refusal, the win paid before
    // Sixteen-card and single chance: for the claim ticket, read leniently (the twelve-card win is shown, and
    // strict). One of them of the wrong kind makes `printable` false: no ticket, the claim stands.
    bool printable = true;
    QString uniqueId;
    QString drawTime;
    QString betTime;
    std::optional<qint64> drawNumber; // double chance: `gameplay`, kept for the next purchase's `game_play`
    QString drawStatus;               // twelve-card refusal: "Active" or "Cancel"

    bool alreadyClaimed() const { return status == ReplyStatus::False && msg == QLatin1String("Already Claimed"); }

    static std::optional<ClaimBetReply> fromJson(const QJsonObject &object, GameId game);
};
