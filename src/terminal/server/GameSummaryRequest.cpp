/*
 * Builds the request for a ticket history page, rewriting the two date fields through DateText on
 * the way, so "05/03/2024" is sent as "2024-03-05".
 */
#include "terminal/server/GameSummaryRequest.h"

#include "terminal/server/DateText.h"

ServerRequest GameSummaryRequest::toRequest() const
{
    ServerRequest request(QStringLiteral("gamesummary"), ServerRequest::Query::PageAndToken);
    request.setPage(page);
    request.add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dt1"), DateText::toDashDate(fromDate))
        .add(QStringLiteral("dt2"), DateText::toDashDate(toDate));
    if (game == GameId::DOUBLE_CHANCE)
        request.add(QStringLiteral("timeperiod"), timePeriodText(period));
    const bool hasAllBox = game == GameId::CARD12 || game == GameId::DOUBLE_CHANCE;
    // For games with the box, values other than 2 are sent as 1, so a stray 0 does not reach the
    // server.
    request.add(QStringLiteral("all"), hasAllBox ? (allBox == 2 ? 2 : 1) : 2)
        .add(QStringLiteral("unclaimed"), unclaimedTab ? 2 : 1);
    return request;
}
