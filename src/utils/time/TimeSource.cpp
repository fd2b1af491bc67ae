/*
 * Runs timers on a clock that either scales wall time or stands still until it is advanced. In
 * scaled mode a Timer hands a converted interval to its QTimer; in manual mode it registers a due
 * time instead, and advance() fires it. Both routes end in Timer::fire(), which updates the
 * timer's state before emitting timeout.
 */
#include "utils/time/TimeSource.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

TimeSource &TimeSource::instance()
{
    static TimeSource source;
    return source;
}

TimeSource::TimeSource()
{
    m_wall.start();
    m_origin = QDateTime::currentDateTime();
    bool ok = false;
    const double envSpeed = qEnvironmentVariable("TRELWICK_TIME_SPEED").toDouble(&ok);
    if (ok && envSpeed > 0)
        m_speed = envSpeed;
}

void TimeSource::setSpeed(double speed)
{
    // Written as a negation so that NaN is refused too.
    if (!(speed > 0))
        return;
    const qint64 wallNow = m_wall.elapsed();
    // Must be read before the wall base and speed change, since it still needs the old ones. At
    // speed 1 for 1000 ms, then speed 10 for 100 ms, the clock reads 1000 + 1000 = 2000.
    m_scaledBase = elapsedMs();
    m_wallBase = wallNow;
    m_speed = speed;
}

qint64 TimeSource::elapsedMs() const
{
    if (m_manual)
        return m_manualNow;
    return m_scaledBase + qint64(std::llround(double(m_wall.elapsed() - m_wallBase) * m_speed));
}

QDateTime TimeSource::now() const
{
    return m_origin.addMSecs(elapsedMs());
}

int TimeSource::realInterval(int nominalMs) const
{
    if (nominalMs <= 0)
        return 0;
    // A short interval at high speed would round to 0; 5 ms at speed 20 gives 0.25 and is raised
    // to 1.
    return std::max(1, int(std::lround(nominalMs / m_speed)));
}

// Each switch carries the current reading over to the other mode, so the clock does not jump.
void TimeSource::setManual(bool manual)
{
    if (manual == m_manual)
        return;
    if (manual) {
        m_manualNow = elapsedMs();
    } else {
        m_scaledBase = m_manualNow;
        m_wallBase = m_wall.elapsed();
    }
    m_manual = manual;
}

void TimeSource::registerTimer(Timer *timer)
{
    if (!m_manualTimers.contains(timer))
        m_manualTimers.append(timer);
}

void TimeSource::unregisterTimer(Timer *timer)
{
    m_manualTimers.removeAll(timer);
}

void TimeSource::advance(qint64 ms)
{
    if (!m_manual)
        return;
    const qint64 target = m_manualNow + std::max<qint64>(0, ms);
    // The search restarts after every firing because a slot may start, stop or delete timers.
    // advance(100) from 0 with a repeating 30 ms timer fires at 30, 60 and 90, each time with the
    // clock at that moment, then ends at 100.
    for (;;) {
        // The earliest due timer; ties fire in the order they were started.
        Timer *next = nullptr;
        for (Timer *t : std::as_const(m_manualTimers)) {
            if (t->m_due <= target && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        m_manualNow = std::max(m_manualNow, next->m_due);
        next->fire();
    }
    m_manualNow = target;
}

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
    // The time source holds plain pointers, so a destroyed timer must leave its list.
    TimeSource::instance().unregisterTimer(this);
}

void Timer::start(int nominalMs)
{
    m_interval = nominalMs;
    start();
}

void Timer::start()
{
    TimeSource &source = TimeSource::instance();
    m_active = true;
    if (source.isManual()) {
        m_qtimer.stop();
        // Move to the end of the firing order, as a restarted QTimer would.
        source.unregisterTimer(this);
        m_due = source.elapsedMs() + std::max(0, m_interval);
        source.registerTimer(this);
    } else {
        source.unregisterTimer(this);
        m_qtimer.setSingleShot(m_singleShot);
        m_qtimer.start(source.realInterval(m_interval));
    }
}

void Timer::stop()
{
    m_active = false;
    m_qtimer.stop();
    TimeSource::instance().unregisterTimer(this);
}

void Timer::fire()
{
    if (!m_active)
        return;
    TimeSource &source = TimeSource::instance();
    if (m_singleShot) {
        m_active = false;
        source.unregisterTimer(this);
    } else if (source.isManual()) {
        // A zero interval would fire forever inside one advance(); a repeating timer moves on by at least 1 ms.
        m_due += std::max(1, m_interval);
    }
    // Emitted last, so a slot that calls start() or stop() has the final word on the timer's
    // state.
    Q_EMIT timeout();
}

Timer *Timer::singleShot(int nominalMs, QObject *context, std::function<void()> call)
{
    auto *timer = new Timer(context);
    timer->setSingleShot(true);
    connect(timer, &Timer::timeout, context, [timer, call = std::move(call)] {
        // Deletion waits for the event loop, so the timer still exists while the call runs.
        timer->deleteLater();
        call();
    });
    timer->start(nominalMs);
    return timer;
}
