#pragma once

// A wheel that turns a little less every display frame until it is slow enough to stop. Each frame first looks at
// the speed: at or below the stop speed the spin is over and the wheel stays where it is; otherwise it turns by
// the speed, and the speed drops. The screen calls step() from its frame timer and reports the end to the draw
// cycle; a test steps it by hand.
//
// Speeds and decelerations that are multiples of 0.5 keep every angle exact.
class WheelSpin
{
public:
    WheelSpin(double startAngle, double startSpeed, double deceleration, double stopSpeed);

    // One display frame: the wheel's angle after it.
    double step();

    bool isFinished() const { return m_finished; }
    double angle() const { return m_angle; }
    double speed() const { return m_speed; }
    int frames() const { return m_frames; }        // step() calls so far, the stopping frame included
    int movingFrames() const { return m_moving; }  // frames on which the wheel turned
    // Where the wheel stops, worked out without turning it.
    double endAngle() const;

private:
    double m_startAngle;
    double m_startSpeed;
    double m_deceleration;
    double m_stopSpeed;
    double m_angle;
    double m_speed;
    int m_frames = 0;
    int m_moving = 0;
    bool m_finished = false;
};
