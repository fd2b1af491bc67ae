#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ServerRequest.h"
#include "terminal/server/TimePeriod.h"

#include <QString>

// One page of the ticket history between two dates (the page's DD/MM/YYYY field texts).
struct GameSummaryRequest
{
    int page = 1;
    GameId game = GameId::CARD12;
    QString fromDate;
    QString toDate;
    TimePeriod period = TimePeriod::Short; // double chance only
    int allBox = 1;            // the ALL box state, 1 or 2; the sixteen-card and single chance games always send 2
    bool unclaimedTab = false; // `unclaimed` 2 on UNCLAIMED TICKETS, 1 on GAME HISTORY

    ServerRequest toRequest() const;
};
