/*
 * Reads one ticket's stakes and win under status True; under another status the record keeps its
 * defaults. The games spell their keys differently, so each has its own case. A failed read does
 * not stop the ones after it; the reader remembers it and the result becomes nullopt at the end.
 */
#include "terminal/server/PrintBetReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<PrintBetReply> PrintBetReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    PrintBetReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        // The same number sizes the stake list and bounds the drawn index.
        const int count = resultCount(game);
        switch (game) {
        case GameId::CARD12:
            // The key is `play_details` here but `playdetails` for CARD16. A misspelt key reads as
            // a missing one and gives zero stakes without failing.
            reply.stakes = reader.stakes(QStringLiteral("play_details"), count);
            reply.winPosition = reader.shownResult(QStringLiteral("winposition"), count);
            reply.winAmount = reader.moneyOr(QStringLiteral("winamount"));
            break;
        case GameId::CARD16:
            reply.stakes = reader.stakes(QStringLiteral("playdetails"), count);
            reply.winPosition = reader.shownResult(QStringLiteral("winposition"), count);
            reply.winAmount = reader.moneyOr(QStringLiteral("winamount"));
            break;
        case GameId::DOUBLE_CHANCE:
            // Only the drawn number is bounded by count; the three lists have fixed lengths of 10,
            // 10 and 100.
            reply.winPosition = reader.shownResult(QStringLiteral("dczelwinposition"), count);
            reply.andarStakes = reader.stakes(QStringLiteral("dczelsingle_bets_andar"), 10);
            reply.baharStakes = reader.stakes(QStringLiteral("dczelsingle_bets_bahar"), 10);
            reply.doubleStakes = reader.stakes(QStringLiteral("dczeldouble_bets"), 100);
            reply.andarWon = reader.moneyOr(QStringLiteral("dczelandar_won"));
            reply.baharWon = reader.moneyOr(QStringLiteral("dczelbahar_won"));
            reply.doubleWon = reader.moneyOr(QStringLiteral("dczeldouble_won"));
            break;
        case GameId::SINGLE_CHANCE:
            reply.stakes = reader.stakes(QStringLiteral("play_details"), count);
            reply.winPosition = reader.shownResult(QStringLiteral("win_position"), count);
            reply.winAmount = reader.moneyOr(QStringLiteral("win_amount"));
            break;
        }
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
