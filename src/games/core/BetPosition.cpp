/*
 * Changes value and bet_array together, so value stays the sum of the entries.
 */
#include "games/core/BetPosition.h"

void BetPosition::add(qint64 amount)
{
    // A zero entry would use up a right click without lowering value.
    if (amount <= 0)
        return;
    value += amount;
    bet_array.append(amount);
}

qint64 BetPosition::takeAt(qsizetype k)
{
    if (k < 0 || k >= bet_array.size())
        return 0;
    const qint64 amount = bet_array.takeAt(k);
    value -= amount;
    return amount;
}

void BetPosition::empty()
{
    value = 0;
    bet_array.clear();
}
