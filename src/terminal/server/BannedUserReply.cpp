#include "terminal/server/BannedUserReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<BannedUserReply> BannedUserReply::fromJson(const QJsonObject &object)
{
    BannedUserReply reply;
    reply.status = ReplyReader::statusOf(object);
    return reply;
}
