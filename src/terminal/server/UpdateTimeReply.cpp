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
    // The draw number matters only to the double chance game's long period, which checks that it came; a short
    // period reply may leave it out.
    if (game == GameId::DOUBLE_CHANCE && object.contains(QLatin1String("game_play")))
        reply.drawNumber = reader.needInteger(QStringLiteral("game_play"));
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
