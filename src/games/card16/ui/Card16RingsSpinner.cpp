/*
 * Turns the wheel item's two rings along a Card16Spin, one step per ticker frame. spinTo() notes
 * the start time and starts the ticker; frame() works out both angles from the time elapsed, so a
 * dropped frame does not put the rings behind. Once the inner ring's time is up, it emits
 * stopped().
 */
#include "games/card16/ui/Card16RingsSpinner.h"

#include "games/ui/FrameTicker.h"
#include "games/ui/WheelItem.h"
#include "utils/time/TimeSource.h"

#include <algorithm>

Card16RingsSpinner::Card16RingsSpinner(WheelItem *wheel, QObject *parent)
    : QObject(parent), m_wheel(wheel), m_ticker(new FrameTicker(this))
{
    connect(m_ticker, &FrameTicker::frame, this, &Card16RingsSpinner::frame);
}

Card16RingsSpinner::~Card16RingsSpinner() = default;

void Card16RingsSpinner::setWheel(WheelItem *wheel)
{
    stop();
    m_wheel = wheel;
}

bool Card16RingsSpinner::spinTo(int card)
{
    if (!m_wheel)
        return false;
    std::optional<Card16Spin> spin = Card16Spin::toCard(card, m_wheel->wheelRotation(), m_wheel->innerRotation());
    if (!spin)
        return false;
    m_spin = spin;
    m_startMs = TimeSource::instance().elapsedMs();
    // The rings jump to their normalised angles, which look the same: the turns of earlier draws are dropped.
    m_wheel->setWheelRotation(m_spin->outerFrom());
    m_wheel->setInnerRotation(m_spin->innerFrom());
    m_ticker->start();
    return true;
}

void Card16RingsSpinner::stop()
{
    m_ticker->stop();
    m_spin.reset();
}

void Card16RingsSpinner::restAt(double degrees)
{
    stop();
    if (!m_wheel)
        return;
    m_wheel->setWheelRotation(degrees);
    m_wheel->setInnerRotation(degrees);
}

void Card16RingsSpinner::frame()
{
    if (!m_spin || !m_wheel) {
        m_ticker->stop();
        return;
    }
    const qint64 elapsed = TimeSource::instance().elapsedMs() - m_startMs;
    // A late frame, say at 6020 ms, counts as 6000 and puts both rings exactly on their targets;
    // the outer one has been there since 4000.
    const int ms = int(std::clamp<qint64>(elapsed, 0, Card16Wheel::InnerMs));
    m_wheel->setWheelRotation(m_spin->outerAt(ms));
    m_wheel->setInnerRotation(m_spin->innerAt(ms));
    if (!m_spin->isFinished(ms))
        return;
    // Read before stop() empties m_spin. The signal goes last, so that a slot may start a new
    // spin.
    const int card = m_spin->card();
    stop();
    Q_EMIT stopped(card);
}
