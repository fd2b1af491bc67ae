#include "terminal/server/AccountReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<AccountReply> AccountReply::fromJson(const QJsonObject &object, GameId)
{
    ReplyReader reader(object);
    AccountReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        reply.fromDate = reader.textOr(QStringLiteral("from_date"));
        reply.toDate = reader.textOr(QStringLiteral("to_date"));
        reply.playPoint = reader.moneyOr(QStringLiteral("play_point"));
        reply.winPoint = reader.moneyOr(QStringLiteral("win_point"));
        reply.commissionPoint = reader.moneyOr(QStringLiteral("commission_point"));
        reply.ntpPoint = reader.moneyOr(QStringLiteral("ntp_point"));
        reply.agentPoint = reader.moneyOr(QStringLiteral("agent_point"));
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
