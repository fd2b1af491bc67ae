#pragma once

#include <QString>

#include <optional>

// The sixteen-card wheel's geometry: two rings, the outer one carrying the ranks and the inner one the suits,
// drawn so that at one and the same rotation both show the same card under the pointer. The cards stand 22.5
// degrees apart; each card's rotation is its rest angle, between -157.5 and 180. A draw turns the outer ring
// clockwise and the inner ring counter-clockwise, each by two and a half to four and a half turns, and both come
// to rest together on the drawn card. Card indexes come from the server, so every lookup checks them.
class Card16Wheel
{
public:
    static constexpr int CardCount = 16;
    static constexpr double Step = 22.5;
    static constexpr int OuterMs = 4000;
    static constexpr int InnerMs = 6000; // the inner ring's stop ends the spin

    static bool isCard(int card) { return card >= 0 && card < CardCount; }
    // The rotation at which both rings show the card.
    static std::optional<double> restAngle(int card);
    // The ring segment that carries a card (segment i is centred i × 22.5 degrees clockwise from the top).
    static std::optional<int> segmentOf(int card);
    // The card a ring segment carries; nothing for a segment the rings do not have.
    static std::optional<int> cardAt(int segment);

    // The tweens' targets: the outer ring ends three or four turns on, the inner three or four turns back.
    static double outerTarget(double restAngle) { return restAngle < 0 ? restAngle + 1440 : restAngle + 1080; }
    static double innerTarget(double restAngle) { return restAngle > 0 ? restAngle - 1440 : restAngle - 1080; }
    // A ring's rotation brought into (-180, 180], the same look: each tween starts from there, or a ring would
    // carry every earlier draw's turns into the next and turn further each time.
    static double normalised(double degrees);
};

// One draw's turn of the two rings, timed in milliseconds from its start: each ring eases out from its rotation
// at the start (normalised) to its target, the outer ring in 4 s and the inner ring in 6 s. The screen reads both
// angles on every display frame; a test reads them at any moment.
class Card16Spin
{
public:
    // Nothing for a card the wheel does not have.
    static std::optional<Card16Spin> toCard(int card, double outerNow, double innerNow);

    int card() const { return m_card; }
    double outerFrom() const { return m_outerFrom; }
    double innerFrom() const { return m_innerFrom; }
    double outerTo() const { return m_outerTo; }
    double innerTo() const { return m_innerTo; }

    double outerAt(int elapsedMs) const;
    double innerAt(int elapsedMs) const;
    bool isOuterDone(int elapsedMs) const { return elapsedMs >= Card16Wheel::OuterMs; }
    bool isFinished(int elapsedMs) const { return elapsedMs >= Card16Wheel::InnerMs; }

private:
    Card16Spin(int card, double outerFrom, double innerFrom, double rest);

    int m_card;
    double m_outerFrom;
    double m_innerFrom;
    double m_outerTo;
    double m_innerTo;
};
