#include "GameRules.h"

#include <algorithm>

namespace {
constexpr int Card12Factor = 11;
constexpr int Card16Factor = 15;
constexpr int DigitFactor = 9;
constexpr int DoubleFactor = 90;
} // namespace

std::optional<GameKind> GameRules::fromId(const QString &gameId)
{
    if (gameId == QLatin1String("14"))
        return GameKind::Card12;
    if (gameId == QLatin1String("15"))
        return GameKind::Card16;
    if (gameId == QLatin1String("28"))
        return GameKind::DoubleChance;
    if (gameId == QLatin1String("33"))
        return GameKind::SingleChance;
    return std::nullopt;
}

std::optional<GameKind> GameRules::fromEntryId(const QString &gameId)
{
    if (gameId == QLatin1String("5"))
        return GameKind::SingleChance;
    if (gameId == QLatin1String("33"))
        return std::nullopt;
    return fromId(gameId);
}

QString GameRules::id(GameKind game)
{
    switch (game) {
    case GameKind::Card12:
        return QStringLiteral("14");
    case GameKind::Card16:
        return QStringLiteral("15");
    case GameKind::DoubleChance:
        return QStringLiteral("28");
    case GameKind::SingleChance:
        return QStringLiteral("33");
    }
    return {};
}

QString GameRules::name(GameKind game)
{
    switch (game) {
    case GameKind::Card12:
        return QStringLiteral("twelve-card");
    case GameKind::Card16:
        return QStringLiteral("sixteen-card");
    case GameKind::DoubleChance:
        return QStringLiteral("double chance");
    case GameKind::SingleChance:
        return QStringLiteral("single chance");
    }
    return {};
}

int GameRules::resultCount(GameKind game)
{
    switch (game) {
    case GameKind::Card12:
        return 12;
    case GameKind::Card16:
        return 16;
    case GameKind::DoubleChance:
        return 100;
    case GameKind::SingleChance:
        return 10;
    }
    return 1;
}

int GameRules::stakeCount(GameKind game)
{
    return game == GameKind::DoubleChance ? 120 : resultCount(game);
}

QList<qint64> GameRules::doubleChanceParts(const QList<qint64> &stakes, int result)
{
    if (stakes.size() != 120 || result < 0 || result > 99)
        return {0, 0, 0};
    const int tens = result / 10;
    const int units = result % 10;
    return {stakes.at(units) * DigitFactor, stakes.at(10 + tens) * DigitFactor, stakes.at(20 + result) * DoubleFactor};
}

qint64 GameRules::win(GameKind game, const QList<qint64> &stakes, int result, int bonus)
{
    if (result < 0 || result >= resultCount(game) || stakes.size() != stakeCount(game))
        return 0;
    qint64 base = 0;
    switch (game) {
    case GameKind::Card12:
        base = stakes.at(result) * Card12Factor;
        break;
    case GameKind::Card16:
        base = stakes.at(result) * Card16Factor;
        break;
    case GameKind::SingleChance:
        base = stakes.at(result) * DigitFactor;
        break;
    case GameKind::DoubleChance:
        for (qint64 part : doubleChanceParts(stakes, result))
            base += part;
        break;
    }
    return base * std::max(1, bonus);
}

int GameRules::bonusForPick(int pick)
{
    if (pick < 80)
        return 1;
    if (pick < 90)
        return 2;
    if (pick < 95)
        return 3;
    if (pick < 98)
        return 4;
    return 5;
}

QList<GameKind> GameRules::all()
{
    return {GameKind::Card12, GameKind::Card16, GameKind::DoubleChance, GameKind::SingleChance};
}
