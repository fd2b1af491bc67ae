#include "terminal/server/AdvanceDrawReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<AdvanceDrawReply> AdvanceDrawReply::fromJson(const QJsonObject &object, GameId)
{
    ReplyReader reader(object);
    AdvanceDrawReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        for (const QJsonValue &element : reader.needArray(QStringLiteral("advance_draw"))) {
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
