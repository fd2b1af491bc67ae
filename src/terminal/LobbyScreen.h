#pragma once

#include "ui/kit/ScreenItem.h"

class ButtonItem;
class MessageStripItem;
class PanelItem;
class TextEntryItem;
class TextItem;

// The lobby's controls, laid out: the user's name and balance, the welcome strip, nine game icons, the
// change-password and settings panels and the window controls.
class LobbyScreen : public ScreenItem
{
    Q_OBJECT
public:
    explicit LobbyScreen(QGraphicsItem *parent = nullptr);

    MessageStripItem *welcomeMsgBox;
    TextItem *user_nameText;
    TextItem *user_balanceText;
    TextItem *error_txt;

    ButtonItem *jokerGameIcon;
    ButtonItem *card16GameIcon;
    ButtonItem *doubleChanceGameIcon;
    ButtonItem *spin2winGameIcon;
    ButtonItem *tripleChanceGameIcon;
    ButtonItem *nonPrintGameIcon;
    ButtonItem *rouletteGameIcon;
    ButtonItem *cards52GameIcon;
    ButtonItem *tovakJokerGameIcon;

    ButtonItem *changePwd;
    ButtonItem *lobbySettingsBtn;
    ButtonItem *lobbyCloseBtn;
    ButtonItem *lobbyMinimizeBtn;

    // The change-password panel.
    PanelItem *changePwd_bg;
    TextEntryItem *currentPwd;
    TextEntryItem *newpassword;
    TextEntryItem *confirmpassword;
    TextItem *passwordmessage;
    ButtonItem *changepassword_btn;
    ButtonItem *passwordClose;

    // The settings panel.
    PanelItem *lobbySettingsPage;
    ButtonItem *auotBetSwitchBtn;
    ButtonItem *shortTimeSwitchBtn;
    ButtonItem *longTimeSwitchBtn;
    ButtonItem *closeBtn;

    QList<ButtonItem *> gameIcons() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
