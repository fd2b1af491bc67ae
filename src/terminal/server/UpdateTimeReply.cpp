#include "terminal/server/UpdateTimeReply.h"

#include "terminal/server/ReplyReader.h"

std::optional<UpdateTimeReply> UpdateTimeReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    UpdateTimeReply reply;
    const qint64 seconds = reader.needInteger(QStringLiteral("seconds"));
    if (seconds < -86400 || seconds > 86400)
        reader.fail();
    reply.seconds = int(seconds);
    if (game == GameId::DOUBLE_CHANCE)
        reply.drawNumber = reader.needInteger(QStringLiteral("game_play"));
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
