#pragma once

#include "ui/kit/ClipItem.h"

// A bonus multiplier shown as a clip whose frame is the multiplier: frame 1 is "no bonus" and draws nothing,
// frame n draws a star badge "nX". Multipliers past the last frame show the last frame's number rather than a
// wrong one, so the frame count is generous.
class BonusBadgeItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 109 };
    static constexpr int MaxMultiplier = 100;

    explicit BonusBadgeItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    int multiplier() const { return frame(); }

    int type() const override { return Type; }
};
