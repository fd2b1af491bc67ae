#include "games/doubleCh/DoubleChWheel.h"

#include <array>

namespace {
// A(d): the artwork puts digit d where this rotation brings it under the marker.
constexpr std::array<int, DoubleChWheel::DigitCount> RestAngles = {36, 108, 180, 252, 324, 72, 0, 288, 216, 144};
constexpr int SegmentDegrees = 36;
constexpr int Turns = 1080;
} // namespace

std::optional<int> DoubleChWheel::restAngle(int digit)
{
    if (!isDigit(digit))
        return std::nullopt;
    return RestAngles[std::size_t(digit)];
}

std::optional<int> DoubleChWheel::outerFinal(int digit)
{
    const std::optional<int> rest = restAngle(digit);
    if (!rest)
        return std::nullopt;
    // Digit 6 rests at 0: a whole fourth turn keeps the outer wheel's final angle past its three turns.
    return Turns + (*rest == 0 ? 360 : *rest);
}

std::optional<int> DoubleChWheel::outerStart(int digit)
{
    const std::optional<int> final = outerFinal(digit);
    if (!final)
        return std::nullopt;
    return *final - SpinDegrees;
}

std::optional<int> DoubleChWheel::innerFinal(int digit)
{
    const std::optional<int> rest = restAngle(digit);
    if (!rest)
        return std::nullopt;
    return *rest - Turns;
}

std::optional<int> DoubleChWheel::innerStart(int digit)
{
    const std::optional<int> final = innerFinal(digit);
    if (!final)
        return std::nullopt;
    return *final + SpinDegrees;
}

int DoubleChWheel::segmentOf(int digit)
{
    const std::optional<int> rest = restAngle(digit);
    if (!rest)
        return -1;
    // A rotation of -36 i brings segment i under the marker.
    return (DigitCount - *rest / SegmentDegrees) % DigitCount;
}

int DoubleChWheel::digitOn(int segment)
{
    for (int digit = 0; digit < DigitCount; ++digit) {
        if (segmentOf(digit) == segment)
            return digit;
    }
    return -1;
}
