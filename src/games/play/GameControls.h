#pragma once

#include <QList>
#include <QPointer>

class ButtonItem;
class ChipItem;
class TextEntryItem;
class WinPopupItem;

// The controls every game's screen has, as its view built them: the game hands them to the layer once per visit
// (GameScreen::setControls in wireView) and the layer wires them and keeps their common behaviour. A control the
// view does not have stays null. Held weakly: the items go with the visit's screen.
struct GameControls
{
    QPointer<TextEntryItem> claimBox;
    QPointer<ButtonItem> claimButton;
    QPointer<ButtonItem> infoButton;
    QList<QPointer<ButtonItem>> closeButtons;
    QPointer<ButtonItem> minimizeButton;
    // The toggles show their state as the button's active look.
    QPointer<ButtonItem> soundToggle;
    // The sound toggle of a view that answers the press, not the click.
    bool soundTogglesOnPress = false;
    QPointer<ButtonItem> autoClaimToggle;
    QPointer<ButtonItem> printToggle;
    QList<QPointer<ChipItem>> chips;
    QPointer<WinPopupItem> winPopup;
};
