#pragma once

#include "ui/kit/ClipItem.h"

#include <QList>

class QGraphicsItem;

// A shower of gold coins falling through its box. Frame 1 is the rest (nothing drawn); playing from frame 2 runs
// the shower once, and the last frames are empty again, so it may stay shown after it ends.
//
// Each coin is an item of its own that the frame moves and turns, so a frame repaints the coins' own small
// squares, not the whole box: over a full-screen box the shower costs about what its coins cover.
class CoinShowerItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 108 };

    explicit CoinShowerItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    static constexpr int FrameCount = 90;
    void playShower();

    int type() const override { return Type; }

private:
    void placeCoins(int frame);

    QList<QGraphicsItem *> m_coins;
};
