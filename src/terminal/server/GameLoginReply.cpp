/*
 * Reads the sign-in reply: the status decides whether the account data or the refusal text is
 * taken. The needed and optional reads share one reader, and its state at the end decides between
 * a filled reply and nullopt.
 */
#include "terminal/server/GameLoginReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<GameLoginReply> GameLoginReply::fromJson(const QJsonObject &object)
{
    ReplyReader reader(object);
    GameLoginReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        reply.gameVersion = reader.needText(QStringLiteral("gameversion"));
        reply.userId = reader.needInteger(QStringLiteral("userid"));
        reply.userCredit = reader.needMoney(QStringLiteral("usercredit"));
        reply.apiToken = reader.needText(QStringLiteral("api_token"));
        reply.userName = reader.textOr(QStringLiteral("username"));
        reply.welcomeMessage = reader.textOr(QStringLiteral("welcome_message"));
    } else {
        // Status Other lands here too, so its message is kept as well.
        reply.message = reader.textOr(QStringLiteral("message"));
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
