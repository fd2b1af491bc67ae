#include "games/ui/FrameTicker.h"

#include "utils/time/TimeSource.h"

FrameTicker::FrameTicker(QObject *parent)
    : QObject(parent)
    , m_timer(new Timer(this))
{
    m_timer->setInterval(FrameMs);
    connect(m_timer, &Timer::timeout, this, &FrameTicker::frame);
}

void FrameTicker::start()
{
    // Starting twice must not double the spin's speed: a running ticker just keeps running.
    if (!m_timer->isActive())
        m_timer->start();
}

void FrameTicker::stop()
{
    m_timer->stop();
}

bool FrameTicker::isRunning() const
{
    return m_timer->isActive();
}
