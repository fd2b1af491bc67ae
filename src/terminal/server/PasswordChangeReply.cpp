/*
 * Reads the text only when the status is not True; a text of the wrong kind makes the whole result
 * nullopt.
 */
#include "terminal/server/PasswordChangeReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<PasswordChangeReply> PasswordChangeReply::fromJson(const QJsonObject &object)
{
    ReplyReader reader(object);
    PasswordChangeReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status != ReplyStatus::True)
        reply.msg = reader.textOr(QStringLiteral("msg"));
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
