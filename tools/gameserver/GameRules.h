#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class GameKind
{
    Card12,
    Card16,
    DoubleChance,
    SingleChance
};

// What differs between the four games on the server side: ids, result ranges, the stake layout of a ticket and
// the pay table.
//
// Pay table (the win of a ticket, in points, before the draw's bonus multiplier, which multiplies it):
//   twelve-card:   the stake on the drawn card x 11
//   sixteen-card:  the stake on the drawn card x 15
//   single chance: the stake on the drawn digit x 9
//   double chance: the andar stake on the units digit x 9 + the bahar stake on the tens digit x 9
//                  + the stake on the drawn number x 90
// Bonus multipliers: 1 most of the time, then 2 to 5 ever more rarely.
class GameRules
{
public:
    static std::optional<GameKind> fromId(const QString &gameId);
    // The entry request sends "5" for the single chance game; every other request "33".
    static std::optional<GameKind> fromEntryId(const QString &gameId);
    static QString id(GameKind game);
    static QString name(GameKind game);
    static int resultCount(GameKind game); // 12, 16, 100, 10: results are 0 .. count - 1
    static int stakeCount(GameKind game);  // 12, 16, 120 (andar 10, bahar 10, doubles 100), 10
    static qint64 win(GameKind game, const QList<qint64> &stakes, int result, int bonus);
    // The three parts of a double chance win, before the bonus: andar, bahar, double.
    static QList<qint64> doubleChanceParts(const QList<qint64> &stakes, int result);
    // A bonus from a uniform pick 0..99.
    static int bonusForPick(int pick);
    static QList<GameKind> all();
};
