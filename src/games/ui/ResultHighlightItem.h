#pragma once

#include "ui/kit/ClipItem.h"

// The result highlight of a wheel: a glowing frame round the segment under the pointer, pulsing while it plays.
// Frame 1 is its resting glow. Place it as a child of the wheel, between the rings and the rim.
class ResultHighlightItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 106 };

    ResultHighlightItem(qreal outerRadius, qreal innerRadius, qreal spanDegrees, QGraphicsItem *parent = nullptr);

    static constexpr int FrameCount = 24;
    void playPulse() { play(24, true); }

    int type() const override { return Type; }
};
