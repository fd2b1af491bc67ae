/*
 * Turns a purchase reply into a record: an accepted ticket gives its id and credit, a refusal
 * gives its reason and credit. Two readers work on the same object. The first decides whether the
 * reply is readable at all, the second only whether the ticket can be printed.
 */
#include "terminal/server/PlayBetReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<PlayBetReply> PlayBetReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    PlayBetReply reply;
    const bool cardGame = game == GameId::CARD12 || game == GameId::CARD16;
    const QString creditKey = cardGame ? QStringLiteral("credit") : QStringLiteral("balance");
    reply.status = ReplyReader::statusOf(object);
    reply.msg = reader.textOr(QStringLiteral("msg"));

    if (reply.status == ReplyStatus::True) {
        reply.uniqueId = reader.needText(QStringLiteral("unique_id"));
        if (reader.has(creditKey))
            reply.credit = reader.needMoney(creditKey);
        if (game == GameId::SINGLE_CHANCE) {
            // These only print the ticket: a missing or malformed one means no printed ticket, and the accepted
            // ticket stands.
            ReplyReader ticket(object);
            const QList<Money> details = ticket.stakes(QStringLiteral("playdetails"), resultCount(game));
            reply.drawTime = ticket.textOr(QStringLiteral("drawtime"));
            reply.betTime = ticket.textOr(QStringLiteral("bettime"));
            reply.totalBet = ticket.moneyOr(QStringLiteral("totalbet"));
            // stakes() gives a full list of zeros for a missing key, so presence is checked apart;
            // without the key the list stays empty.
            if (ticket.ok() && reader.has(QStringLiteral("playdetails")))
                reply.playDetails = details;
            reply.printable = ticket.ok();
        }
    } else if (reply.status == ReplyStatus::False) {
        // The match is exact. In a card game "balance error" falls through to Other, which sets
        // the balance there.
        if (reply.msg == QLatin1String("Expired"))
            reply.refusal = Refusal::Expired;
        else if (reply.msg == QLatin1String("win_exists"))
            reply.refusal = Refusal::WinExists;
        else if (!cardGame && reply.msg == QLatin1String("balance error"))
            reply.refusal = Refusal::BalanceError;
        else
            reply.refusal = Refusal::Other;
        // The card games take the credit on any other refusal, the chance games only on the balance error.
        const bool setsBalance = cardGame ? reply.refusal == Refusal::Other : reply.refusal == Refusal::BalanceError;
        // A refusal that sets the balance must carry a readable credit: "balance error" without
        // `balance` in a chance game gives nullopt, while "Expired" without it is accepted.
        if (setsBalance)
            reply.credit = reader.needMoney(creditKey);
        else if (reader.has(creditKey))
            reply.credit = reader.moneyOr(creditKey);
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
