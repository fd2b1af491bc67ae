#include "terminal/server/ClaimAllBetReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<ClaimAllBetReply> ClaimAllBetReply::fromJson(const QJsonObject &object, GameId)
{
    ReplyReader reader(object);
    ClaimAllBetReply reply;
    reply.status = ReplyReader::statusOf(object);
    reply.msg = reader.textOr(QStringLiteral("msg"));
    if (reply.status == ReplyStatus::True)
        reply.credit = reader.needMoney(QStringLiteral("credit"));
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
