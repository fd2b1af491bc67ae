#include "terminal/server/AdvanceDrawReply.h"

#include "terminal/server/ReplyReader.h"

#include <algorithm>

std::optional<AdvanceDrawReply> AdvanceDrawReply::fromJson(const QJsonObject &object, GameId)
{
    ReplyReader reader(object);
    AdvanceDrawReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        const QJsonArray draws = reader.needArray(QStringLiteral("advance_draw"));
        const qsizetype count = std::min<qsizetype>(draws.size(), MaxDraws);
        reply.advanceDraws.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QJsonValue element = draws.at(i);
            if (!element.isString())
                return std::nullopt;
            reply.advanceDraws.append(element.toString());
        }
        reply.userCredit = reader.needMoney(QStringLiteral("usercredit"));
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
