#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ServerRequest.h"
#include "terminal/server/TimePeriod.h"
#include "utils/money/Money.h"

#include <QList>
#include <QString>

// The purchase form. `stakes` is the BetList of the card games and the single chance game in wire order (12, 16
// or 10 amounts); the double chance game fills its three lists instead. Lists are sent with exactly the
// game's number of positions: missing ones go as 0, extra ones are not sent.
struct PlayBetRequest
{
    qint64 uid = 0;
    GameId game = GameId::CARD12;
    TimePeriod period = TimePeriod::Short; // double chance only
    bool autoClaim = false;                // `print_stat` 2 while the auto-claim toggle is on, else 1
    QList<Money> stakes;
    QList<Money> andar;   // double chance: 10, digits 0 to 9
    QList<Money> bahar;   // double chance: 10
    QList<Money> doubles; // double chance: 100, cells 00 to 99
    qint64 gamePlay = 0;  // double chance `game_play`
    Money currentBalance; // the balance after this ticket's stakes
    Money totalBet;
    // Twelve-card only: the draw the ticket is for, and whether it is an advance purchase (`advanceVarbl` 2).
    QString advanceDraw;
    bool advanceMode = false;

    // Every position of the BetList carries a stake.
    bool fullHouse() const;
    ServerRequest toRequest() const;
};
