#pragma once

#include "ui/kit/ClipItem.h"

// A shower of gold coins falling through its box. Frame 1 is the rest (nothing drawn); playing from frame 2 runs
// the shower once, and the last frames are empty again, so it may stay shown after it ends.
class CoinShowerItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 108 };

    explicit CoinShowerItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    static constexpr int FrameCount = 90;
    void playShower();

    int type() const override { return Type; }
};
