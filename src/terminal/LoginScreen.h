#pragma once

#include "ui/kit/ScreenItem.h"

class ButtonItem;
class MessageStripItem;
class TextEntryItem;
class TextItem;

// The sign-in screen's controls, laid out. The terminal's sign-in routines set and wire them.
class LoginScreen : public ScreenItem
{
    Q_OBJECT
public:
    explicit LoginScreen(QGraphicsItem *parent = nullptr);

    TextEntryItem *username_txt;
    TextEntryItem *password_txt;
    ButtonItem *loginRememberBtn;
    ButtonItem *LoginButton;
    TextItem *error_txt;
    MessageStripItem *loginMsgBox;
    ButtonItem *version_available;
    ButtonItem *loginCloseBtn;
    ButtonItem *loginMinimizeBtn;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The screen's own picture under its controls: the brand's emblem and name, all within ArtworkArea. It paints
    // with a QPainter alone, so the first frame's can be painted off the GUI thread (Stage::prepareFirstFrame).
    static void paintArtwork(QPainter *painter);
    static constexpr QRectF ArtworkArea{40, 140, 580, 490};
};
