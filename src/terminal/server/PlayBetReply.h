#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The purchase reply. The credit after a refusal comes as `credit` in the card games and as `balance` in the
// chance games; the record holds it as `credit` either way.
struct PlayBetReply
{
    enum class Refusal
    {
        None,         // status true
        Expired,      // the sign-in is no longer valid
        WinExists,    // "win_exists"
        BalanceError, // "balance error": the ticket was refused and `credit` holds the user's credit
        Other,        // any other text
    };

    ReplyStatus status = ReplyStatus::Other;
    QString msg;
    Refusal refusal = Refusal::None;
    QString uniqueId; // the new ticket's id
    // Needed on a refusal whose handling sets the balance from it; on an accepted twelve-card ticket it is read when
    // present (the advance purchase chain takes it) and nullopt otherwise.
    std::optional<Money> credit;

    // Single chance, accepted: what its printed ticket shows. These are read leniently: one of them missing the
    // mark makes `printable` false (no ticket is printed), never the reply unreadable.
    bool printable = true;
    QList<Money> playDetails; // ten stakes, digits 0 to 9; empty when the reply has no readable list
    QString drawTime;
    QString betTime;
    Money totalBet;

    static std::optional<PlayBetReply> fromJson(const QJsonObject &object, GameId game);
};
