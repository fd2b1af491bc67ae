#include "games/card16/Card16Wheel.h"

#include <QEasingCurve>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// By card index (JH JS JD JC QH QS QD QC KH KS KD KC AH AS AD AC): the rotation at which both rings show it.
constexpr std::array<double, Card16Wheel::CardCount> RestAngles = {
    135,    -135,  -45,    45,    // J: heart, spade, diamond, club
    67.5,   -22.5, -112.5, 157.5, // Q
    0,      -90,   180,    90,    // K
    -157.5, 112.5, 22.5,   -67.5, // A
};

double eased(double from, double to, int elapsedMs, int durationMs)
{
    if (elapsedMs <= 0)
        return from;
    if (elapsedMs >= durationMs)
        return to;
    // The rings slow down to rest, as the tweens of the original artwork did (a quadratic ease-out).
    static const QEasingCurve curve(QEasingCurve::OutQuad);
    return from + (to - from) * curve.valueForProgress(double(elapsedMs) / durationMs);
}
} // namespace

std::optional<double> Card16Wheel::restAngle(int card)
{
    if (!isCard(card))
        return std::nullopt;
    return RestAngles[std::size_t(card)];
}

std::optional<int> Card16Wheel::segmentOf(int card)
{
    const std::optional<double> angle = restAngle(card);
    if (!angle)
        return std::nullopt;
    // A rotation of -i × 22.5 brings segment i under the pointer.
    const int steps = int(std::lround(-*angle / Step));
    return ((steps % CardCount) + CardCount) % CardCount;
}

std::optional<int> Card16Wheel::cardAt(int segment)
{
    for (int card = 0; card < CardCount; ++card) {
        if (segmentOf(card) == segment)
            return card;
    }
    return std::nullopt;
}

double Card16Wheel::normalised(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    double d = std::fmod(degrees, 360.0);
    if (d <= -180)
        d += 360;
    else if (d > 180)
        d -= 360;
    return d;
}

std::optional<Card16Spin> Card16Spin::toCard(int card, double outerNow, double innerNow)
{
    const std::optional<double> rest = Card16Wheel::restAngle(card);
    if (!rest)
        return std::nullopt;
    return Card16Spin(card, Card16Wheel::normalised(outerNow), Card16Wheel::normalised(innerNow), *rest);
}

Card16Spin::Card16Spin(int card, double outerFrom, double innerFrom, double rest)
    : m_card(card), m_outerFrom(outerFrom), m_innerFrom(innerFrom), m_outerTo(Card16Wheel::outerTarget(rest)),
      m_innerTo(Card16Wheel::innerTarget(rest))
{
}

double Card16Spin::outerAt(int elapsedMs) const
{
    return eased(m_outerFrom, m_outerTo, elapsedMs, Card16Wheel::OuterMs);
}

double Card16Spin::innerAt(int elapsedMs) const
{
    return eased(m_innerFrom, m_innerTo, elapsedMs, Card16Wheel::InnerMs);
}
