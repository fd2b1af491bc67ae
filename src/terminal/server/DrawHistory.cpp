/*
 * Fills a draw history from the lists of a reply and turns its results and bonuses into display
 * values. The lists are read and capped separately, so their lengths can differ and an index valid
 * in one need not be valid in another.
 */
#include "terminal/server/DrawHistory.h"

#include "terminal/server/ReplyReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QList<std::optional<int>> readResults(ReplyReader &reader, const QString &key, int count)
{
    QList<std::optional<int>> out;
    if (key.isEmpty())
        return out;
    const QJsonArray array = reader.arrayOr(key);
    // An unreadable element and one without a result both become nullopt; keeping the slot leaves
    // later results at their own positions.
    for (qsizetype i = 0; i < array.size() && i < DrawHistory::MaxEntries; ++i)
        out.append(ReplyReader::resultOf(array.at(i), count).value_or(std::nullopt));
    return out;
}

} // namespace

DrawHistory DrawHistory::read(ReplyReader &reader, GameId game, const Keys &keys)
{
    DrawHistory history;
    history.results = readResults(reader, keys.results, resultCount(game));
    history.andar = readResults(reader, keys.andar, 10);
    history.bahar = readResults(reader, keys.bahar, 10);
    history.times = reader.textList(keys.times, MaxEntries);
    const QJsonArray bonuses = reader.arrayOr(keys.bonuses);
    for (qsizetype i = 0; i < bonuses.size() && i < MaxEntries; ++i)
        history.bonuses.append(ReplyReader::numberOf(bonuses.at(i)).value_or(1.0));
    return history;
}

QStringList DrawHistory::resultTexts() const
{
    QStringList texts;
    // An entry without a result gives an empty text, so the texts match the results index by
    // index.
    for (const std::optional<int> &result : results)
        texts << (result ? QString::number(*result) : QString());
    return texts;
}

QList<int> DrawHistory::bonusMultipliers() const
{
    QList<int> multipliers;
    for (double bonus : bonuses)
        multipliers << multiplierOf(bonus);
    return multipliers;
}

int DrawHistory::multiplierOf(double bonus)
{
    // NaN would pass through the clamp and has no int value, so it counts as no bonus.
    if (std::isnan(bonus))
        return 1;
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    // Clamping comes before the cast, since converting a double beyond int's range is undefined.
    // Halves round away from zero: 2.5 gives 3, and 1e12 gives 2147483647.
    return int(std::round(std::clamp(bonus, Lowest, Highest)));
}
