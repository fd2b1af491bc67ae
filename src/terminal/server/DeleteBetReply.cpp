/*
 * Turns the cancel's JSON reply into a DeleteBetReply, with two readers over the same object so
 * that their failures stay apart. The first decides whether there is a reply at all; the second
 * decides only whether a ticket can be printed.
 */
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
            // Only the printed cancel ticket uses these: a value of the wrong kind costs the ticket, not the cancel.
            ReplyReader ticket(object);
            reply.uniqueId = ticket.textOr(QStringLiteral("unique_id"));
            reply.drawTime = ticket.textOr(QStringLiteral("drawtime"));
            reply.cancelTime = ticket.textOr(QStringLiteral("canceltime"));
            reply.ticketTime = ticket.textOr(QStringLiteral("tickettime"));
            reply.totalBet = ticket.moneyOr(QStringLiteral("totalbet"));
            reply.printable = ticket.ok();
        }
    }
    // A refusal passes here with its status and the default values, so callers must look at the
    // status before using newCredit.
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
