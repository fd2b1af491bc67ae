#pragma once

#include <optional>

// The two wheels' turn to a drawn number, frame by frame. Each display frame the outer wheel turns forward by its
// speed and the inner wheel back by its own; then both speeds drop by 0.1 degree. The inner wheel starts faster
// (18 against 15): when its speed is down to 15 (frame 31) it jumps back to its start angle and runs a second
// time from 15, alongside the outer wheel. A wheel stops on the first frame that leaves its speed below 3 and is
// set onto its final angle: the outer at frame 121, having turned exactly the 1089 degrees from start to final,
// the inner at frame 151, 15 degrees short of its final angle.
//
// Those frame numbers depend on counting the speed down exactly, which repeated subtraction of 0.1 in binary
// floating point does not: angles and speeds are kept as whole tenths of a degree.
class DoubleChSpin
{
public:
    static constexpr int OuterSpeed = 150;   // tenths of a degree per frame
    static constexpr int InnerSpeed = 180;
    static constexpr int InnerRestartSpeed = 150;
    static constexpr int Deceleration = 1;
    static constexpr int StopBelow = 30;

    // What a frame brought besides the motion.
    enum class Event
    {
        None,
        OuterStopped, // the first frame with the outer wheel at rest (the drum ends, a stop cue)
        InnerStopped, // the spin is over: both wheels at their final angles
    };

    // A spin to tens digit t and units digit u; nothing for a digit the wheels do not have.
    static std::optional<DoubleChSpin> to(int tens, int units);

    // One display frame. A finished spin stays where it is and reports nothing more.
    Event step();

    int tens() const { return m_tens; }
    int units() const { return m_units; }
    // The angles shown, in degrees (the display takes them modulo 360).
    double outerAngle() const { return m_outerShown / 10.0; }
    double innerAngle() const { return m_innerShown / 10.0; }
    int outerTenths() const { return m_outerShown; }
    int innerTenths() const { return m_innerShown; }
    int outerSpeedTenths() const { return m_outerSpeed; }
    int innerSpeedTenths() const { return m_innerSpeed; }
    int frames() const { return m_frames; }
    bool isInnerSecondRun() const { return m_secondRun; }
    bool isOuterStopped() const { return m_outerStopped; }
    bool isFinished() const { return m_finished; }

private:
    DoubleChSpin(int tens, int units);

    int m_tens;
    int m_units;
    int m_outerStart;
    int m_outerFinal;
    int m_innerStart;
    int m_innerFinal;
    int m_outer;       // the outer wheel's angle as it turns on, in tenths
    int m_inner;
    int m_outerShown;  // what the wheel shows: its angle, or its final angle once stopped
    int m_innerShown;
    int m_outerSpeed = OuterSpeed;
    int m_innerSpeed = InnerSpeed;
    int m_frames = 0;
    bool m_secondRun = false;
    bool m_outerStopped = false;
    bool m_finished = false;
};
