#pragma once

#include <optional>

// The digit wheel and its spin. Digit d stands at the pointer at rotation 144 − 36 d, read back into (−180, 180]
// as a rotation property keeps it. A spin starts 170 degrees past the drawn digit and every display frame turns
// the wheel by its speed, then lowers the speed by a tenth of a degree while it is above 2; the frame that finds
// it at 2 is the last. From 20, that is the 181st frame, after 180 reductions and 1991 degrees: one degree past
// the digit, where the wheel is set back exactly onto it.
//
// Angles and speeds are kept as whole tenths of a degree. In binary floating point twenty minus 180 steps of 0.1
// is not exactly 2, and the stop frame, and with it the wheel's end, would depend on the rounding.
class SingleChWheel
{
public:
    static constexpr int DigitCount = 10;
    static constexpr int StartPastDigit = 170; // degrees
    static constexpr int StartSpeedTenths = 200;
    static constexpr int SpeedStepTenths = 1;
    static constexpr int StopSpeedTenths = 20;
    static constexpr int StopFrame = 181;

    static bool isDigit(int digit) { return digit >= 0 && digit < DigitCount; }
    // The rotation that puts the digit at the pointer, in (−180, 180]; nothing for a number that is no digit.
    static std::optional<int> angle(int digit);
    // Any rotation in tenths of a degree, taken into (−1800, 1800].
    static int normalizedTenths(long long tenths);
    // Any rotation in degrees, taken into (−180, 180].
    static double normalized(double degrees);

    // A spin to a digit; nothing for a number that is no digit.
    static std::optional<SingleChWheel> spin(int digit);

    // One display frame; returns true on the frame the wheel stops (and on every call after).
    bool step();
    bool isFinished() const { return m_finished; }
    int frames() const { return m_frames; }
    int digit() const { return m_digit; }
    // The wheel's rotation now, in (−180, 180].
    double rotation() const { return m_tenths / 10.0; }
    int rotationTenths() const { return m_tenths; }
    // The speed the next frame turns by, in degrees per frame.
    double speed() const { return m_speedTenths / 10.0; }
    int speedTenths() const { return m_speedTenths; }

private:
    explicit SingleChWheel(int digit);

    int m_digit;
    int m_tenths;
    int m_speedTenths = StartSpeedTenths;
    int m_frames = 0;
    bool m_finished = false;
};
