/*
 * Copies the history lists of a reply into a DrawHistory through the caller's reader, so that the
 * caller's final check also covers these reads. Single bad elements are replaced rather than
 * dropped, which keeps positions aligned between the lists.
 */
#include "terminal/server/DrawHistoryReader.h"

#include "terminal/server/ReplyReader.h"

namespace {

QList<std::optional<int>> readResults(ReplyReader &reader, const QString &key, int count)
{
    QList<std::optional<int>> out;
    // An empty key means the game has no such list, so the reader is not asked for it.
    if (key.isEmpty())
        return out;
    const QJsonArray array = reader.arrayOr(key);
    for (qsizetype i = 0; i < array.size() && i < DrawHistory::MaxEntries; ++i)
        out.append(ReplyReader::resultOf(array.at(i), count).value_or(std::nullopt));
    return out;
}

} // namespace

DrawHistory DrawHistoryReader::read(ReplyReader &reader, GameId game, const Keys &keys)
{
    DrawHistory history;
    history.results = readResults(reader, keys.results, resultCount(game));
    history.andar = readResults(reader, keys.andar, 10);
    history.bahar = readResults(reader, keys.bahar, 10);
    history.times = reader.textList(keys.times, DrawHistory::MaxEntries);
    const QJsonArray bonuses = reader.arrayOr(keys.bonuses);
    // A bonus that is no number counts as 1.0, which means none, and still takes its place.
    for (qsizetype i = 0; i < bonuses.size() && i < DrawHistory::MaxEntries; ++i)
        history.bonuses.append(ReplyReader::numberOf(bonuses.at(i)).value_or(1.0));
    return history;
}
