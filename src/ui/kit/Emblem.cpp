/*
 * Draws the emblem in layers around a given centre, rim and spokes first and the cards over them,
 * and leaves the painter's state as it was.
 */
#include "ui/kit/Emblem.h"

#include "ui/kit/Theme.h"

#include <QPainter>

#include <cmath>

void Emblem::paint(QPainter *p, const QPointF &c)
{
    p->save();
    p->setPen(QPen(QColor(Theme::GoldDeep), 3));
    p->setBrush(Qt::NoBrush);
    // The pen, 3 wide, reaches 1.5 past the radius, to 171.5; Radius in the header must stay at
    // least that.
    p->drawEllipse(c, 170, 170);
    p->setPen(QPen(QColor::fromRgba(0x55f2b33d), 1.5));
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        p->drawLine(c + QPointF(std::cos(a) * 150, std::sin(a) * 150), c + QPointF(std::cos(a) * 170, std::sin(a) * 170));
    }
    const char *ranks[] = {"J", "Q", "K"};
    const QRgb colors[] = {Theme::CardBlack, Theme::CardRed, Theme::CardBlack};
    for (int i = 0; i < 3; ++i) {
        p->save();
        // The origin moves below the card's lower edge before the turn, so the cards spread like a
        // held hand; the last drawn lies on top.
        p->translate(c + QPointF((i - 1) * 34, 70));
        p->rotate(-24 + i * 24);
        const QRectF card(-52, -170, 104, 150);
        p->setPen(QPen(QColor(0xffd9dde6), 1));
        p->setBrush(Theme::verticalGradient(card, QColor(0xffffffff), QColor(0xffe8ebf2)));
        p->drawRoundedRect(card, 10, 10);
        p->setPen(QColor(colors[i]));
        p->setFont(Theme::font(64, QFont::Bold));
        p->drawText(card, Qt::AlignCenter, QString::fromLatin1(ranks[i]));
        p->restore();
    }
    p->restore();
}
