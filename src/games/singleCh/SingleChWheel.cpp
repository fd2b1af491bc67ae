#include "games/singleCh/SingleChWheel.h"

#include <QtGlobal>

std::optional<int> SingleChWheel::angle(int digit)
{
    if (!isDigit(digit))
        return std::nullopt;
    return normalizedTenths(10LL * (144 - 36 * digit)) / 10;
}

int SingleChWheel::normalizedTenths(long long tenths)
{
    long long t = tenths % 3600;
    if (t <= -1800)
        t += 3600;
    else if (t > 1800)
        t -= 3600;
    return int(t);
}

double SingleChWheel::normalized(double degrees)
{
    // Rotations on screen are whole tenths: round, then take the range exactly.
    return normalizedTenths(qRound64(degrees * 10.0)) / 10.0;
}

std::optional<SingleChWheel> SingleChWheel::spin(int digit)
{
    if (!isDigit(digit))
        return std::nullopt;
    return SingleChWheel(digit);
}

SingleChWheel::SingleChWheel(int digit)
    : m_digit(digit), m_tenths(normalizedTenths(10LL * (*angle(digit) + StartPastDigit)))
{
}

bool SingleChWheel::step()
{
    if (m_finished)
        return true;
    ++m_frames;
    m_tenths = normalizedTenths(static_cast<long long>(m_tenths) + m_speedTenths);
    if (m_speedTenths > StopSpeedTenths) {
        m_speedTenths -= SpeedStepTenths;
        return false;
    }
    // At rest the wheel stands a degree past its digit: set it exactly onto it.
    m_finished = true;
    m_tenths = 10 * *angle(m_digit);
    return true;
}
