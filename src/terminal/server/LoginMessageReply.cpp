/*
 * Reads the message only under status True; any other status leaves it empty, and a message of the
 * wrong kind makes the result nullopt.
 */
#include "terminal/server/LoginMessageReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<LoginMessageReply> LoginMessageReply::fromJson(const QJsonObject &object)
{
    ReplyReader reader(object);
    LoginMessageReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True)
        reply.loginMessage = reader.textOr(QStringLiteral("login_message"));
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
