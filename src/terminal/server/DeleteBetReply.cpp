#include "terminal/server/DeleteBetReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<DeleteBetReply> DeleteBetReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    DeleteBetReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        reply.newCredit = reader.needMoney(QStringLiteral("newcredit"));
        if (game == GameId::CARD16 || game == GameId::SINGLE_CHANCE) {
            reply.uniqueId = reader.textOr(QStringLiteral("unique_id"));
            reply.drawTime = reader.textOr(QStringLiteral("drawtime"));
            reply.cancelTime = reader.textOr(QStringLiteral("canceltime"));
            reply.ticketTime = reader.textOr(QStringLiteral("tickettime"));
            reply.totalBet = reader.moneyOr(QStringLiteral("totalbet"));
        }
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
