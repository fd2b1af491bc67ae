#include "games/core/WheelSpin.h"

WheelSpin::WheelSpin(double startAngle, double startSpeed, double deceleration, double stopSpeed)
    : m_startAngle(startAngle)
    , m_startSpeed(startSpeed)
    // A wheel that never slows would never stop: no deceleration is taken as the smallest useful one.
    , m_deceleration(deceleration > 0 ? deceleration : 0.5)
    , m_stopSpeed(stopSpeed)
    , m_angle(startAngle)
    , m_speed(startSpeed)
{
}

double WheelSpin::step()
{
    if (m_finished)
        return m_angle;
    ++m_frames;
    if (m_speed <= m_stopSpeed) {
        m_finished = true;
        return m_angle;
    }
    m_angle += m_speed;
    m_speed -= m_deceleration;
    ++m_moving;
    return m_angle;
}

double WheelSpin::endAngle() const
{
    double angle = m_startAngle;
    for (double speed = m_startSpeed; speed > m_stopSpeed; speed -= m_deceleration)
        angle += speed;
    return angle;
}
