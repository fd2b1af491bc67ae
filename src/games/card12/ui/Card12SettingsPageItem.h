#pragma once

#include "ui/kit/PanelItem.h"

class ButtonItem;

// The twelve-card settings page: sound, auto claim and auto bet switches (frame 1 off or muted, frame 2 on) and
// its close button. Controls are named as the screen names them; the screen sets their frames.
class Card12SettingsPageItem : public PanelItem
{
    Q_OBJECT
public:
    explicit Card12SettingsPageItem(QGraphicsItem *parent = nullptr);

    ButtonItem *close;
    ButtonItem *pelmarSoundBtn;
    ButtonItem *pelmarAutoClaimBtn;
    ButtonItem *pelmarAutoBetBtn;
};
