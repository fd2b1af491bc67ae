/*
 * Repeats a held target on a timer, with -1 meaning that nothing is held.
 */
#include "games/doubleCh/DoubleChHold.h"

#include "utils/time/TimeSource.h"

DoubleChHold::DoubleChHold(QObject *parent) : QObject(parent), m_timer(new Timer(this))
{
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &Timer::timeout, this, [this] {
        if (m_target >= 0)
            Q_EMIT repeated(m_target);
    });
}

void DoubleChHold::start(int target)
{
    // Stopping first means a negative target also ends a hold that was already running.
    m_timer->stop();
    m_target = target;
    if (target >= 0)
        m_timer->start();
}

void DoubleChHold::stop()
{
    m_timer->stop();
    m_target = -1;
}

bool DoubleChHold::isHeld() const
{
    return m_timer->isActive();
}
