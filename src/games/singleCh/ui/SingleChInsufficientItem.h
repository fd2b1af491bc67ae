#pragma once

#include "ui/kit/ClipItem.h"

class ButtonItem;
class LayerItem;

// The insufficient-balance pop-up `insufficient_balance`: it rests at frame 1; shown, it grows in from frame 2
// and holds at frame 10; its OK button `ok_btn` (in its child `insuf`) plays it out from frame 11, and at frame 15
// it hides itself. Centred on its origin.
class SingleChInsufficientItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 402 };
    static constexpr int FrameCount = 15;
    static constexpr int HoldFrame = 10;
    static constexpr int OutFrame = 11;

    explicit SingleChInsufficientItem(const QSizeF &size, QGraphicsItem *parent = nullptr);

    LayerItem *insuf() const { return m_insuf; }
    ButtonItem *ok_btn() const { return m_ok; }

    void popUp();   // shown, played from frame 2
    void playOut(); // played from frame 11
    // Hidden at once, back at rest (set-up, betting closed).
    void hideNow();

    int type() const override { return Type; }

private:
    void onFrame(int frame);

    LayerItem *m_insuf;
    ButtonItem *m_ok;
};
