#pragma once

#include "ui/kit/ClipItem.h"

// The win glow behind a wheel: rays of light that turn slowly while the clip plays. Centred on its origin.
class WinGlowItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 107 };

    explicit WinGlowItem(qreal radius, QGraphicsItem *parent = nullptr);

    static constexpr int FrameCount = 60;
    void playGlow() { play(30, true); }

    int type() const override { return Type; }
};
