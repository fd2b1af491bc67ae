/*
 * Adds up the amounts afresh on each call; an empty list gives 0.
 */
#include "games/core/BetList.h"

qint64 BetList::total() const
{
    qint64 sum = 0;
    for (qint64 amount : m_amounts)
        sum += amount;
    return sum;
}
