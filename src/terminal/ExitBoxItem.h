#pragma once

#include <QGraphicsObject>

class ButtonItem;
class PanelItem;
class TextItem;

// The one confirmation box of the terminal, above every screen. It keeps its texts and whether it is shown
// across screen changes; what Yes does is decided by the screen current at the press, not by the texts.
class ExitBoxItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 20 };

    // The box's two pairs of texts: quitting, on the sign-in screen and the lobby; leaving a game, on its screen.
    static const QString QuitHeader;
    static const QString QuitMessage;
    static const QString GameHeader;
    static const QString GameMessage;

    explicit ExitBoxItem(QGraphicsItem *parent = nullptr);

    TextItem *header;
    TextItem *msg;
    ButtonItem *Btn_Yes;
    ButtonItem *Btn_No;
    PanelItem *Base;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
