/*
 * Steps two wheels towards a drawn number in whole tenths of a degree. The running angles are kept
 * apart from the shown ones, so a stopped wheel can rest on its final angle while the counting
 * goes on.
 */
#include "games/doubleCh/DoubleChSpin.h"

#include "games/doubleCh/DoubleChWheel.h"

std::optional<DoubleChSpin> DoubleChSpin::to(int tens, int units)
{
    // The constructor dereferences the wheel lookups, so both digits are checked before it runs.
    if (!DoubleChWheel::isDigit(tens) || !DoubleChWheel::isDigit(units))
        return std::nullopt;
    return DoubleChSpin(tens, units);
}

DoubleChSpin::DoubleChSpin(int tens, int units)
    : m_tens(tens)
    , m_units(units)
    , m_outerStart(*DoubleChWheel::outerStart(tens) * 10)
    , m_outerFinal(*DoubleChWheel::outerFinal(tens) * 10)
    , m_innerStart(*DoubleChWheel::innerStart(units) * 10)
    , m_innerFinal(*DoubleChWheel::innerFinal(units) * 10)
    , m_outer(m_outerStart)
    , m_inner(m_innerStart)
    , m_outerShown(m_outerStart)
    , m_innerShown(m_innerStart)
{
}

DoubleChSpin::Event DoubleChSpin::step()
{
    if (m_finished)
        return Event::None;
    ++m_frames;
    m_outer += m_outerSpeed;
    m_inner -= m_innerSpeed;
    // The flag limits the restart to one. On frame 31 the start angle replaces the move just made,
    // and the speed then drops to 149, the first turn of the second run.
    if (!m_secondRun && m_innerSpeed <= InnerRestartSpeed) {
        m_secondRun = true;
        m_innerSpeed = InnerRestartSpeed;
        m_inner = m_innerStart;
    }
    m_outerSpeed -= Deceleration;
    m_innerSpeed -= Deceleration;
    m_outerShown = m_outer;
    m_innerShown = m_inner;

    Event event = Event::None;
    if (m_outerSpeed < StopBelow) {
        // The outer wheel's angle runs on under the hood; what it shows from now on is its final angle.
        m_outerShown = m_outerFinal;
        // The speed stays below the limit on later frames, so this flag keeps the stop from being
        // reported again.
        if (!m_outerStopped) {
            m_outerStopped = true;
            event = Event::OuterStopped;
        }
    }
    if (m_innerSpeed < StopBelow) {
        m_finished = true;
        m_outerShown = m_outerFinal;
        m_innerShown = m_innerFinal;
        event = Event::InnerStopped;
    }
    return event;
}
