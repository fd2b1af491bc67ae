#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QList>

#include <optional>

// One ticket's stakes per position and its win, for the details window. Stake lists always hold exactly one
// entry per board position (missing ones are 0), so a short list from the server is never read past its end.
struct PrintBetReply
{
    ReplyStatus status = ReplyStatus::Other;
    QList<Money> stakes;            // card games and single chance, in wire order
    std::optional<int> winPosition; // the drawn index; nullopt while the draw has no result
    Money winAmount;
    // Double chance: the drawn number and the three lists with their wins.
    QList<Money> andarStakes;  // 10
    QList<Money> baharStakes;  // 10
    QList<Money> doubleStakes; // 100
    Money andarWon;
    Money baharWon;
    Money doubleWon;

    static std::optional<PrintBetReply> fromJson(const QJsonObject &object, GameId game);
};
