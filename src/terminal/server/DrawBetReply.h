#pragma once

#include "games/core/DrawHistory.h"
#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The result of the draw that is ending. Status True carries the result; Wait asks the game to try again; a
// False or Other status with `msg` "fail"/"Fail" closes the game.
struct DrawBetReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString msg;

    Money userCredit;
    int winNumber = 0;     // card index, two-digit number (double chance) or digit; range-checked for the game
    qint64 drawNumber = 0; // `gameplay`: the draw number shown from now on
    double bonus = 1.0;    // 1 = none
    Money winAmount;       // the user's win in this draw, 0 = none
    QString nextDraw;
    QString nextDrawTime; // clock cut as in the entry reply
    DrawHistory history;
    QString gameMessage; // twelve-card only

    bool failed() const
    {
        return status != ReplyStatus::True && status != ReplyStatus::Wait &&
               (msg == QLatin1String("fail") || msg == QLatin1String("Fail"));
    }
    int winTens() const { return winNumber / 10; }
    int winUnits() const { return winNumber % 10; }

    static std::optional<DrawBetReply> fromJson(const QJsonObject &object, GameId game);
};
