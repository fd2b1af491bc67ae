/*
 * Moves points between the shown balance and the unsent count, which caps every refund.
 */
#include "games/core/BoardBalance.h"

#include <algorithm>

void BoardBalance::replace(Money credit)
{
    m_shown = credit;
    m_unsent = 0;
}

void BoardBalance::replaceLessUnsent(Money credit)
{
    // With 30 unsent, a credit of 100 points shows 70, and those 30 can still come back.
    m_shown = credit - Money::fromPoints(m_unsent);
}

void BoardBalance::deduct(qint64 points)
{
    if (points <= 0)
        return;
    m_shown -= Money::fromPoints(points);
    m_unsent += points;
}

qint64 BoardBalance::giveBack(qint64 points)
{
    // After markSent the cap is 0, so asking for 50 returns 0.
    const qint64 back = std::clamp<qint64>(points, 0, m_unsent);
    m_shown += Money::fromPoints(back);
    m_unsent -= back;
    return back;
}
