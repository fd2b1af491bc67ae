#pragma once

#include "games/core/DrawHistory.h"
#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The entry reply of a game: the state of its current draw. The keys differ by game; the record holds them under
// one set of names. Everything that sets the balance, the countdown, the draw number, the last result or is cut
// by position is needed on true; the history lists and the message strip are only shown.
struct StartGameReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString message; // the refusal text: "Game blocked", "User blocked" or the server's own

    Money userCredit;
    // The last result: a card index, the double chance game's two-digit number (see lastTens/lastUnits) or a
    // digit; nullopt when the server sends the empty text (no result yet).
    std::optional<int> lastResult;
    DrawHistory history;
    QString nextDraw;      // the next draw's date-time text as sent
    QString nextDrawTime;  // its clock cut: hh:mm, in the twelve-card game followed by a blank and AM/PM
    qint64 drawNumber = 0; // `gameplay`
    int gameTime = 0;      // seconds already run of the current draw
    QString gameMessage;   // twelve-card only

    std::optional<int> lastTens() const { return lastResult ? std::optional<int>(*lastResult / 10) : std::nullopt; }
    std::optional<int> lastUnits() const { return lastResult ? std::optional<int>(*lastResult % 10) : std::nullopt; }
    bool gameBlocked() const { return status == ReplyStatus::False && message == QLatin1String("Game blocked"); }
    bool userBlocked() const { return status == ReplyStatus::False && message == QLatin1String("User blocked"); }

    static std::optional<StartGameReply> fromJson(const QJsonObject &object, GameId game);
};
