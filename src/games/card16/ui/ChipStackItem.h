#pragma once

#include "ui/kit/ClipItem.h"

// The chip stack a sixteen-card cell shows for its amount: frame 1 nothing, frames 2 to 7 a growing pile in the
// colours of the chips 2, 5, 10, 50, 100 and 500 (Card16Table::stackFrame picks the frame). It takes no mouse
// input: clicks go to the cell beneath.
class ChipStackItem : public ClipItem
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 7;

    explicit ChipStackItem(const QRectF &box, QGraphicsItem *parent = nullptr);
};
