#pragma once

#include "ui/kit/ClipItem.h"

#include <QList>

class ChipItem;

// The glow that stands on the selected chip: a ring of light that turns slowly (a looping clip). It takes no
// mouse input, so a click on it reaches the chip beneath.
class ChipGlowItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 103 };

    explicit ChipGlowItem(qreal chipDiameter, QGraphicsItem *parent = nullptr);

    // Centres the glow on the chip (both must share a parent) and keeps it playing.
    void placeOn(const ChipItem *chip);
    // The board's chips show which one is selected, and the glow stands on it (none for an index out of range).
    void showSelection(const QList<ChipItem *> &chips, int selected);

    int type() const override { return Type; }
};
