#include "terminal/ExitBoxItem.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
const QRectF Card(390, 220, 500, 260);
}

const QString ExitBoxItem::QuitHeader = QStringLiteral("Confirmation");
const QString ExitBoxItem::QuitMessage = QStringLiteral("Are you sure you want quit this app?");
const QString ExitBoxItem::GameHeader = QStringLiteral("Exit to Lobby");
const QString ExitBoxItem::GameMessage = QStringLiteral("Are you sure you want to leave this game?");

ExitBoxItem::ExitBoxItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("Exit_Box"));
    // The backdrop covers the stage: nothing beneath responds while the box is up, and a press on it cancels.
    Base = new PanelItem(QRectF(0, 0, Theme::StageWidth, Theme::StageHeight), QString(), this);
    Base->setObjectName(QStringLiteral("Base"));
    Base->setFill(QColor(4, 7, 14, 170), QColor(4, 7, 14, 200));
    Base->setRadius(0);
    Base->setShadow(false);

    auto *card = new PanelItem(Card, QString(), this);
    card->setFill(QColor(0xff22325a), QColor(0xff141e35));

    header = new TextItem(QRectF(Card.left(), Card.top() + 20, Card.width(), 40), card);
    header->setObjectName(QStringLiteral("header"));
    header->setFont(Theme::font(28, QFont::Bold));
    header->setColor(QColor(Theme::Gold));
    header->setAlignment(Qt::AlignCenter);

    msg = new TextItem(QRectF(Card.left() + 30, Card.top() + 76, Card.width() - 60, 70), card);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setFont(Theme::font(20));
    msg->setAlignment(Qt::AlignCenter);
    msg->setWordWrap(true);

    Btn_Yes = new ButtonItem(QRectF(Card.left() + 60, Card.bottom() - 88, 170, 56), QStringLiteral("YES"), card);
    Btn_Yes->setObjectName(QStringLiteral("Btn_Yes"));
    Btn_Yes->setFrame(2);
    Btn_No = new ButtonItem(QRectF(Card.right() - 230, Card.bottom() - 88, 170, 56), QStringLiteral("NO"), card);
    Btn_No->setObjectName(QStringLiteral("Btn_No"));
    Btn_No->setLook(1, ButtonItem::greyLook());
    Btn_No->setFrame(1);
    Btn_No->setLabelFont(Theme::font(22, QFont::DemiBold));
    Btn_Yes->setLabelFont(Theme::font(22, QFont::DemiBold));

    setZValue(1000);
    hide();
}

QRectF ExitBoxItem::boundingRect() const
{
    return {};
}

void ExitBoxItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}
