#include "games/core/DrawTimer.h"

#include "utils/time/TimeSource.h"

#include <algorithm>

namespace {
constexpr int TickMs = 1000;
}

DrawTimer::DrawTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new Timer(this))
{
    m_timer->setInterval(TickMs);
    connect(m_timer, &Timer::timeout, this, &DrawTimer::tick);
}

DrawTimer::~DrawTimer() = default;

void DrawTimer::start(int ticks)
{
    m_timer->stop();
    ++m_run;
    m_runLength = std::max(1, ticks);
    m_ticks = 0;
    m_running = true;
    m_timer->start(TickMs);
}

void DrawTimer::stop()
{
    m_timer->stop();
    m_running = false;
    ++m_run;
}

void DrawTimer::tick()
{
    if (!m_running)
        return;
    const quint64 run = m_run;
    ++m_ticks;
    const bool last = m_ticks >= m_runLength;
    if (last) {
        m_timer->stop();
        m_running = false;
    }
    Q_EMIT ticked(secondsLeft());
    // The tick handler may have stopped this run or started the next one; then this run's completion is void.
    if (last && run == m_run)
        Q_EMIT completed();
}
