#include "terminal/server/ClaimBetReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<ClaimBetReply> ClaimBetReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    // What only the printed claim ticket uses: a value of the wrong kind there costs the ticket, not the claim.
    ReplyReader ticket(object);
    ClaimBetReply reply;
    reply.status = ReplyReader::statusOf(object);
    reply.msg = reader.textOr(QStringLiteral("msg"));
    if (reply.status == ReplyStatus::True) {
        switch (game) {
        case GameId::CARD12:
            reply.credit = reader.needMoney(QStringLiteral("credit"));
            reply.totalWon = reader.moneyOr(QStringLiteral("total_won"));
            break;
        case GameId::CARD16:
            reply.credit = reader.needMoney(QStringLiteral("usercredit"));
            reply.uniqueId = ticket.textOr(QStringLiteral("unique_id"));
            reply.totalWon = ticket.moneyOr(QStringLiteral("totalwon"));
            reply.drawTime = ticket.textOr(QStringLiteral("drawtime"));
            reply.betTime = ticket.textOr(QStringLiteral("bettime"));
            break;
        case GameId::DOUBLE_CHANCE:
            reply.credit = reader.needMoney(QStringLiteral("usercredit"));
            reply.drawNumber = reader.needInteger(QStringLiteral("gameplay"));
            break;
        case GameId::SINGLE_CHANCE:
            reply.credit = reader.needMoney(QStringLiteral("credit"));
            reply.uniqueId = ticket.textOr(QStringLiteral("unique_id"));
            reply.totalWon = ticket.moneyOr(QStringLiteral("total_won"));
            reply.drawTime = ticket.textOr(QStringLiteral("draw_time"));
            reply.betTime = ticket.textOr(QStringLiteral("bet_time"));
            break;
        }
    } else if (game == GameId::CARD12) {
        reply.drawStatus = reader.textOr(QStringLiteral("drawstatus"));
        reply.totalWon = reader.moneyOr(QStringLiteral("totalwon"));
    }
    if (!reader.ok())
        return std::nullopt;
    reply.printable = ticket.ok();
    return reply;
}
