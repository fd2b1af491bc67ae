/*
 * Turns the parallel arrays of a ticket history page into rows, taking element i of each column
 * for ticket i. The ticket ids set the number of rows, and the other columns may be shorter.
 * Unreadable ids, results and bonuses end the parsing at once, while bad texts and page numbers
 * are noted and judged at the end. In both cases the whole page becomes nullopt.
 */
#include "terminal/server/GameSummaryReply.h"

#include "terminal/server/ReplyReader.h"

#include <algorithm>

// The match is exact, case and blanks included: "Pending" gives Other. The row keeps the sent text
// beside the status, so an unknown one can still be shown.
GameSummaryReply::TicketStatus GameSummaryReply::ticketStatusOf(const QString &text)
{
    if (text == QLatin1String("PENDING"))
        return TicketStatus::Pending;
    if (text == QLatin1String("NO WIN"))
        return TicketStatus::NoWin;
    if (text == QLatin1String("DONE"))
        return TicketStatus::Done;
    if (text == QLatin1String("CANCELLED"))
        return TicketStatus::Cancelled;
    return TicketStatus::Other;
}

namespace {

// The paging numbers: small positive counts; anything beyond is no page number.
int pageNumber(ReplyReader &reader, const QString &key)
{
    const qint64 value = reader.needInteger(key);
    // The upper limit lies below int's maximum of 2147483647, so an accepted value survives the
    // cast. Zero is accepted.
    if (value < 0 || value > 1000000000)
        reader.fail();
    return int(value);
}

} // namespace

std::optional<GameSummaryReply> GameSummaryReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    GameSummaryReply reply;
    reply.status = ReplyReader::statusOf(object);
    // Leaves before the needed fields are read, so a refusal without arrays or page numbers still
    // gives a reply: no rows, page 1 of 1.
    if (reply.status != ReplyStatus::True)
        return reply;

    const QJsonArray ids = reader.needArray(QStringLiteral("game_id"));
    const auto column = [&](const char *key) { return reader.arrayOr(QString::fromLatin1(key)); };
    const QJsonArray drawNumbers = column("game_play");
    const QJsonArray startPoints = column("start_point");
    const QJsonArray plays = column("play");
    const QJsonArray wins = column("win");
    const QJsonArray ends = column("end");
    const QJsonArray endPoints = column("end_point");
    const QJsonArray statuses = column("ticket_status");
    const QJsonArray results = column("result");
    const QJsonArray bonuses = column("double_bonus");
    const QJsonArray drawTimes = column("draw_time");
    const QJsonArray ticketTimes = column("ticket_time");

    // textAt can't return from fromJson itself, so it records a bad element here and the check at
    // the end rejects the page.
    bool rowsOk = true;
    const auto textAt = [&rowsOk](const QJsonArray &array, qsizetype i) -> QString {
        // A missing or null element is no error: with three ids and two wins, the third row's win
        // is "".
        if (i >= array.size() || array.at(i).isNull())
            return {};
        const auto text = ReplyReader::textOf(array.at(i));
        if (!text)
            rowsOk = false;
        return text.value_or(QString());
    };

    const qsizetype count = std::min<qsizetype>(ids.size(), PageSize);
    reply.rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        Row row;
        const auto id = ReplyReader::textOf(ids.at(i));
        if (!id)
            return std::nullopt;
        row.ticketId = *id;
        row.drawNumber = textAt(drawNumbers, i);
        row.startPoint = textAt(startPoints, i);
        row.play = textAt(plays, i);
        row.win = textAt(wins, i);
        row.end = textAt(ends, i);
        row.endPoint = textAt(endPoints, i);
        row.ticketStatusText = textAt(statuses, i);
        row.ticketStatus = ticketStatusOf(row.ticketStatusText);
        // Two levels of optional: no outer value means the result is unreadable or out of range
        // and drops the page, while an empty inner one is a ticket without a result yet.
        if (i < results.size() && !results.at(i).isNull()) {
            const auto result = ReplyReader::resultOf(results.at(i), resultCount(game));
            if (!result)
                return std::nullopt;
            row.result = *result;
            // The text "07" gives result 7 and keeps "07" for show; the JSON number 7 gives "7".
            if (row.result)
                row.resultAsSent = results.at(i).isString() ? results.at(i).toString().trimmed()
                                                            : QString::number(*row.result);
        }
        // A ticket still waiting for its draw has no bonus yet: the server sends the empty text, which shows as none.
        const bool noBonus = i >= bonuses.size() || bonuses.at(i).isNull()
                             || (bonuses.at(i).isString() && bonuses.at(i).toString().isEmpty());
        // Without a bonus the row keeps its default of 1.0; a value that is present must read as a
        // number.
        if (!noBonus) {
            const auto bonus = ReplyReader::numberOf(bonuses.at(i));
            if (!bonus)
                return std::nullopt;
            row.bonus = *bonus;
        }
        row.drawTime = textAt(drawTimes, i);
        row.ticketTime = textAt(ticketTimes, i);
        reply.rows.append(row);
    }

    reply.currentPage = pageNumber(reader, QStringLiteral("current_page"));
    reply.totalPages = pageNumber(reader, QStringLiteral("total_pages"));
    reply.totalSummaryAct = pageNumber(reader, QStringLiteral("total_summary_act"));
    if (!reader.ok() || !rowsOk)
        return std::nullopt;
    return reply;
}
