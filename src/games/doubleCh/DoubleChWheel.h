#pragma once

#include <optional>

// The two wheels' geometry, by digit. Both wheels carry the digits 36 degrees apart, so that a rotation of A(d)
// brings digit d under the wheel's marker (by growing angle 6, 0, 5, 1, 9, 2, 8, 3, 7, 4). The outer wheel brings
// the tens digit and turns with growing angle, three turns and a little onto its final angle 1080 + A(d) (digit 6:
// 1440); the inner wheel brings the units digit and turns the other way, onto A(d) − 1080. Each starts 1089 degrees
// before its final angle: the distance the spin turns (DoubleChSpin). Digits come from the server: every lookup
// checks the range.
class DoubleChWheel
{
public:
    static constexpr int DigitCount = 10;
    // The spin's whole turn, from start to final angle.
    static constexpr int SpinDegrees = 1089;

    static bool isDigit(int digit) { return digit >= 0 && digit < DigitCount; }
    static std::optional<int> restAngle(int digit);
    static std::optional<int> outerStart(int digit);
    static std::optional<int> outerFinal(int digit);
    static std::optional<int> innerStart(int digit);
    static std::optional<int> innerFinal(int digit);
    // The wheel segment (0 at the marker at rotation 0, counted clockwise) that carries a digit: the segment
    // that a rotation of restAngle(digit) brings under the marker; -1 for a digit the wheel does not have.
    static int segmentOf(int digit);
    // The digit on a segment; -1 for a segment the wheel does not have.
    static int digitOn(int segment);
};
