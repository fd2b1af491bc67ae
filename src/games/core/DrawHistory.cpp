/*
 * Converts the stored lists element by element, so an unusable entry still keeps its position.
 */
#include "games/core/DrawHistory.h"

#include <algorithm>
#include <cmath>
#include <limits>

QStringList DrawHistory::resultTexts() const
{
    QStringList texts;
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
    // A NaN would pass the clamp unchanged, and casting it to int is undefined.
    if (std::isnan(bonus))
        return 1;
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    // Clamped before the cast, which int's range would not survive: 1e12 gives 2147483647.
    return int(std::round(std::clamp(bonus, Lowest, Highest)));
}
