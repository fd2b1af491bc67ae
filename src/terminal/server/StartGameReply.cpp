#include "terminal/server/StartGameReply.h"

#include "terminal/server/DateText.h"
#include "terminal/server/DrawHistoryReader.h"
#include "terminal/server/ReplyReader.h"

namespace {

struct EntryKeys
{
    QString lastResult;
    QString nextDraw;
    DrawHistoryReader::Keys history;
};

EntryKeys entryKeys(GameId game)
{
    switch (game) {
    case GameId::CARD12:
        return {QStringLiteral("tovakjokerwinposition"),
                QStringLiteral("tovakjokernextdraw"),
                {QStringLiteral("tovakjokerhistory"),
                 QStringLiteral("tovakjokertime_history"),
                 QStringLiteral("tovakjokerbonus_history"),
                 {},
                 {}}};
    case GameId::CARD16:
        return {QStringLiteral("card16winposition"),
                QStringLiteral("card16nextdraw"),
                {QStringLiteral("card16history"),
                 QStringLiteral("card16_history_time"),
                 QStringLiteral("card16bonus_history"),
                 {},
                 {}}};
    case GameId::DOUBLE_CHANCE:
        return {QStringLiteral("dczelwinposition"),
                QStringLiteral("dczelnextdraw"),
                {QStringLiteral("dczel_history"), QStringLiteral("dczelhistory_time"),
                 QStringLiteral("dczelhistory_bonus"), QStringLiteral("dczelhistory_andar"),
                 QStringLiteral("dczelhistory_bahar")}};
    case GameId::SINGLE_CHANCE:
        return {QStringLiteral("singlezelwinposition"),
                QStringLiteral("singlezelnextdraw"),
                {QStringLiteral("singlezelhistory"),
                 QStringLiteral("singlezel_history_time"),
                 QStringLiteral("singlezelbonus_history"),
                 {},
                 {}}};
    }
    return {};
}

} // namespace

std::optional<StartGameReply> StartGameReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    StartGameReply reply;
    reply.status = ReplyReader::statusOf(object);
    if (reply.status == ReplyStatus::True) {
        const EntryKeys keys = entryKeys(game);
        reply.userCredit = reader.needMoney(QStringLiteral("usercredit"));
        if (game == GameId::CARD16 || game == GameId::DOUBLE_CHANCE) {
            // These games enter with a last result off their board as with none (the double chance server says
            // "no result yet" with -1): the wheel then rests where it stands, rather than the whole entry failing,
            // and signing out, for one number that is only shown. A value that is no whole number still fails.
            const auto number = ReplyReader::integerOf(object.value(keys.lastResult));
            if (number && (*number < 0 || *number >= resultCount(game)))
                reply.lastResult.reset();
            else
                reply.lastResult = reader.needResult(keys.lastResult, resultCount(game));
        } else {
            reply.lastResult = reader.needResult(keys.lastResult, resultCount(game));
        }
        reply.history = DrawHistoryReader::read(reader, game, keys.history);
        reply.nextDraw = reader.needString(keys.nextDraw);
        reply.nextDrawTime =
            game == GameId::CARD12 ? DateText::clockWithMarker(reply.nextDraw) : DateText::clock(reply.nextDraw);
        reply.drawNumber = reader.needInteger(QStringLiteral("gameplay"));
        const qint64 gameTime = reader.needInteger(QStringLiteral("gametime"));
        // Seconds run of a 120-second draw; anything outside a day is no clock reading.
        if (gameTime < -86400 || gameTime > 86400)
            reader.fail();
        reply.gameTime = int(gameTime);
        if (game == GameId::CARD12)
            reply.gameMessage = reader.textOr(QStringLiteral("game_message"));
    } else {
        reply.message = reader.textOr(QStringLiteral("message"));
    }
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
