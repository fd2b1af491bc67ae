/*
 * Reads a day's draws from the reply's data array, giving every element its own reader. One
 * unreadable draw makes the whole day nullopt, so a caller does not get a list with silent gaps. A
 * status other than True gives a reply with no draws.
 */
#include "terminal/server/GameDrawsReply.h"

#include "terminal/server/ReplyReader.h"

#include <algorithm>

std::optional<GameDrawsReply> GameDrawsReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    GameDrawsReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        const QJsonArray draws = reader.arrayOr(QStringLiteral("data"));
        // The cap also bounds the memory reserved below, however long the sent array is.
        const qsizetype count = std::min<qsizetype>(draws.size(), MaxDraws);
        reply.draws.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QJsonValue element = draws.at(i);
            if (!element.isObject())
                return std::nullopt;
            const QJsonObject drawObject = element.toObject();
            ReplyReader row(drawObject);
            Draw draw;
            draw.drawTime = row.textOr(QStringLiteral("drawtime"));
            draw.result = row.resultOr(QStringLiteral("result"), resultCount(game));
            // A draw without a bonus may carry the empty text, as the history reply does: it means none, not an
            // unreadable day.
            const QJsonValue bonus = drawObject.value(QLatin1String("double_bonus"));
            // Both "" and " " leave the bonus at 1.0; other values go through the row's reader,
            // where a failure ends the parsing just below.
            if (!(bonus.isString() && bonus.toString().trimmed().isEmpty()))
                draw.bonus = row.numberOr(QStringLiteral("double_bonus"), 1.0);
            if (!row.ok())
                return std::nullopt;
            reply.draws.append(draw);
        }
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
