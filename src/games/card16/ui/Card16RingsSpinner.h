#pragma once

#include "games/card16/Card16Wheel.h"

#include <QObject>
#include <QPointer>

#include <optional>

class FrameTicker;
class WheelItem;

// Turns the two rings of the sixteen-card wheel to a drawn card on every display frame: from where they stand
// (normalised) the outer ring eases out clockwise over 4 s and the inner ring counter-clockwise over 6 s, on the
// terminal's clock, and the inner ring's stop ends the spin. stop() leaves both rings where they are and signals
// nothing more, so a closed game has no frame step left running.
class Card16RingsSpinner : public QObject
{
    Q_OBJECT
public:
    explicit Card16RingsSpinner(WheelItem *wheel = nullptr, QObject *parent = nullptr);
    ~Card16RingsSpinner() override;

    // The wheel of the screen just built (a spin in progress stops).
    void setWheel(WheelItem *wheel);

    // False, and nothing turns, for a card the wheel does not have.
    bool spinTo(int card);
    void stop();
    // Both rings at one rotation, at once (the wheel on entry).
    void restAt(double degrees);
    bool isSpinning() const { return m_spin.has_value(); }
    const std::optional<Card16Spin> &spin() const { return m_spin; }

Q_SIGNALS:
    void stopped(int card); // both rings at rest on the card

private:
    void frame();

    QPointer<WheelItem> m_wheel;
    FrameTicker *m_ticker;
    std::optional<Card16Spin> m_spin;
    qint64 m_startMs = 0;
};
