#pragma once

#include "games/core/WheelSpin.h"

#include <optional>

// The twelve-card wheel's geometry, by card index (JS, JH, JC, JD, QS, QH, QC, QD, KS, KH, KC, KD). A spin starts
// at the card's start angle, turns 40 frames from speed 30 down by 0.5 a frame, 810 degrees in all, and stops
// within 2 degrees of the card's rest angle (modulo 360; the cards are 30 degrees apart). The card index comes
// from the server, so every lookup checks it.
class Card12Wheel
{
public:
    static constexpr int CardCount = 12;
    static constexpr double StartSpeed = 30.0;
    static constexpr double Deceleration = 0.5;
    static constexpr double StopSpeed = 10.0;

    static bool isCard(int card) { return card >= 0 && card < CardCount; }
    static std::optional<double> startAngle(int card);
    // The wheel at rest on a card, as on entry.
    static std::optional<double> restAngle(int card);
    static std::optional<WheelSpin> spin(int card);
};
