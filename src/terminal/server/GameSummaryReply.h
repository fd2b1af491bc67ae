#pragma once

#include "terminal/server/GameId.h"
#include "terminal/server/ReplyStatus.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One page of the ticket history. The server sends parallel arrays, one element per ticket; the rows are counted
// from the ticket ids, and an element missing from a shorter array shows as "".
struct GameSummaryReply
{
    // The server pages the history by 50 tickets; rows beyond a page are not read.
    static constexpr int PageSize = 50;

    enum class TicketStatus
    {
        Pending,
        NoWin,
        Done,
        Cancelled,
        Other,
    };

    struct Row
    {
        QString ticketId;   // `game_id`: goes into the claim, cancel and details requests
        QString drawNumber; // `game_play`
        // Amounts as the server sends them; the page only shows them.
        QString startPoint;
        QString play;
        QString win;
        QString end;
        QString endPoint;
        QString ticketStatusText;
        TicketStatus ticketStatus = TicketStatus::Other;
        std::optional<int> result; // nullopt while the draw has no result
        QString resultAsSent;      // the result's own writing ("07" stays "07"); empty with no result
        double bonus = 1.0;
        QString drawTime;
        QString ticketTime;
    };

    ReplyStatus status = ReplyStatus::Other;
    QList<Row> rows;
    int currentPage = 1;
    int totalPages = 1;
    int totalSummaryAct = 0;

    static TicketStatus ticketStatusOf(const QString &text);
    static std::optional<GameSummaryReply> fromJson(const QJsonObject &object, GameId game);
};
