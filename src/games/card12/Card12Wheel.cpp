/*
 * Looks up a card's start and rest angles in two tables sharing one index, and builds its spin
 * from the start angle.
 */
#include "games/card12/Card12Wheel.h"

#include <array>

namespace {
constexpr std::array<double, Card12Wheel::CardCount> StartAngles = {91, 361, 151, 271, 211, 241,
                                                                    31, 61,  331, 121, 301, 181};
// Compare with the start angles modulo 360: card 0 starts at 91, 91 + 810 = 901 leaves 181, and
// -181 is 179, 2 degrees off.
constexpr std::array<double, Card12Wheel::CardCount> RestAngles = {-181, 91, -119, 0,   -61, -31,
                                                                   120,  -210, 59, -149, 31,  -89};
} // namespace

std::optional<double> Card12Wheel::startAngle(int card)
{
    if (!isCard(card))
        return std::nullopt;
    return StartAngles[std::size_t(card)];
}

std::optional<double> Card12Wheel::restAngle(int card)
{
    if (!isCard(card))
        return std::nullopt;
    return RestAngles[std::size_t(card)];
}

std::optional<WheelSpin> Card12Wheel::spin(int card)
{
    const std::optional<double> start = startAngle(card);
    if (!start)
        return std::nullopt;
    return WheelSpin(*start, StartSpeed, Deceleration, StopSpeed);
}
