/*
 * Builds the playbet form from the record. Each stake list goes through fitted() both for the text
 * that is sent and for the full-house check, so the flag describes the same positions as the lists
 * on the wire. Double chance sends three lists, the other games one list in brackets.
 */
#include "terminal/server/PlayBetRequest.h"

#include <algorithm>

namespace {

QList<Money> fitted(const QList<Money> &list, int count)
{
    // mid() drops extra amounts and resize() pads with default ones: 3 stakes for a count of 10
    // become those 3 and seven zeros.
    QList<Money> out = list.mid(0, count);
    out.resize(count);
    return out;
}

QString joined(const QList<Money> &list)
{
    QStringList parts;
    parts.reserve(list.size());
    for (const Money &amount : list)
        parts.append(amount.toText());
    return parts.join(QLatin1Char(','));
}

bool allStaked(const QList<Money> &list)
{
    // An empty list would pass as fully staked, so callers hand in lists already fitted to the
    // board's size.
    return std::all_of(list.cbegin(), list.cend(), [](Money amount) { return amount > Money(); });
}

} // namespace

bool PlayBetRequest::fullHouse() const
{
    // Double chance needs a stake on all 120 positions; a single zero in one of the lists makes
    // this false.
    if (game == GameId::DOUBLE_CHANCE)
        return allStaked(fitted(andar, 10)) && allStaked(fitted(bahar, 10)) && allStaked(fitted(doubles, 100));
    return allStaked(fitted(stakes, resultCount(game)));
}

ServerRequest PlayBetRequest::toRequest() const
{
    ServerRequest request(QStringLiteral("playbet"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dev"), "2");
    if (game == GameId::DOUBLE_CHANCE)
        request.add(QStringLiteral("timeperiod"), timePeriodText(period));
    request.add(QStringLiteral("print_stat"), autoClaim ? 2 : 1);
    if (game == GameId::DOUBLE_CHANCE) {
        request.add(QStringLiteral("game_play"), gamePlay)
            .add(QStringLiteral("bet_andar"), joined(fitted(andar, 10)))
            .add(QStringLiteral("bet_bahar"), joined(fitted(bahar, 10)))
            .add(QStringLiteral("bet_double"), joined(fitted(doubles, 100)));
    } else {
        // The server reads the amounts by index: this order is part of the wire format.
        request.add(QStringLiteral("bet_values"),
                    QLatin1Char('[') + joined(fitted(stakes, resultCount(game))) + QLatin1Char(']'));
    }
    request.addFlag(QStringLiteral("house"), fullHouse())
        .add(QStringLiteral("current_balance"), currentBalance)
        .add(QStringLiteral("total_bet"), totalBet);
    if (game == GameId::CARD12) {
        request.add(QStringLiteral("advance_draw"), advanceDraw)
            .add(QStringLiteral("advanceVarbl"), advanceMode ? 2 : 1);
    }
    return request;
}
