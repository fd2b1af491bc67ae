/*
 * Converts the JSON result of a draw into a DrawBetReply. The game picks a set of key names, the
 * reader pulls the values out under them, and DrawHistoryReader fills the history through that
 * same reader. Failures gather in the reader and are judged once at the end, so a caller gets a
 * whole reply or nullopt.
 */
#include "terminal/server/DrawBetReply.h"

#include "terminal/server/DateText.h"
#include "terminal/server/DrawHistoryReader.h"
#include "terminal/server/ReplyReader.h"

namespace {

// Both structs are filled by position: the history keys must stay in the order results, times,
// bonuses, andar, bahar, or lists would be read under each other's names.
struct ResultKeys
{
    QString nextDraw;
    DrawHistoryReader::Keys history;
};

// The keys are not those of the entry reply: the server names them differently here.
ResultKeys resultKeys(GameId game)
{
    switch (game) {
    case GameId::CARD12:
        return {QStringLiteral("tovakjokernext_draw"),
                {QStringLiteral("tovakjokerhistory"),
                 QStringLiteral("tovakjokerhistory_time"),
                 QStringLiteral("tovakjokerhistory_bonus"),
                 {},
                 {}}};
    case GameId::CARD16:
        return {QStringLiteral("next_draw"),
                {QStringLiteral("card16history"),
                 QStringLiteral("card16history_time"),
                 QStringLiteral("card16history_bonus"),
                 {},
                 {}}};
    // The one game with all five history keys; the empty andar and bahar keys of the others make
    // those lists stay empty.
    case GameId::DOUBLE_CHANCE:
        return {QStringLiteral("dczelnextdraw"),
                {QStringLiteral("dczelhistory"), QStringLiteral("dczel_history_time"),
                 QStringLiteral("dczel_history_bonus"), QStringLiteral("dczel_history_andar"),
                 QStringLiteral("dczel_history_bahar")}};
    case GameId::SINGLE_CHANCE:
        return {QStringLiteral("next_draw"),
                {QStringLiteral("singlezelhistory"),
                 QStringLiteral("singlezelhistory_time"),
                 QStringLiteral("singlezelhistory_bonus"),
                 {},
                 {}}};
    }
    // Reached only with a value outside the enum; all keys are then empty.
    return {};
}

} // namespace

std::optional<DrawBetReply> DrawBetReply::fromJson(const QJsonObject &object, GameId game)
{
    ReplyReader reader(object);
    DrawBetReply reply;
    reply.status = ReplyReader::statusOf(object, true);
    reply.msg = reader.textOr(QStringLiteral("msg"));
    if (reply.status == ReplyStatus::True) {
        const ResultKeys keys = resultKeys(game);
        reply.userCredit = reader.needMoney(QStringLiteral("usercredit"));
        // A true result without a result number cannot be spun to.
        const auto win = reader.needResult(QStringLiteral("win_number"), resultCount(game));
        if (!win)
            reader.fail();
        // The 0 is a mere placeholder: the reader has been failed by then, so it does not reach
        // the caller as a winning number.
        reply.winNumber = win.value_or(0);
        reply.drawNumber = reader.needInteger(QStringLiteral("gameplay"));
        reply.bonus = reader.numberOr(QStringLiteral("gamebonus"), 1.0);
        reply.winAmount = reader.needMoney(QStringLiteral("win_amount"));
        // The full text is kept beside its cut: "2024-03-05 09:30:00 PM" is shown as "09:30 PM"
        // for CARD12 and as "09:30" for the other games.
        reply.nextDraw = reader.needString(keys.nextDraw);
        reply.nextDrawTime =
            game == GameId::CARD12 ? DateText::clockWithMarker(reply.nextDraw) : DateText::clock(reply.nextDraw);
        reply.history = DrawHistoryReader::read(reader, game, keys.history);
        if (game == GameId::CARD12)
            reply.gameMessage = reader.textOr(QStringLiteral("game_message"));
    }
    // With a status other than True only status and msg were read, and the remaining fields keep
    // their defaults.
    if (!reader.ok())
        return std::nullopt;
    return reply;
}
