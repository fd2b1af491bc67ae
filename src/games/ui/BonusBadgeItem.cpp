/*
 * Draws a star badge with a number on it, through a painter callback given to ClipItem, where the
 * clip's frame is the multiplier itself. The callback reads only its rectangle and the frame, so a
 * kept picture of a frame stays right for that frame.
 */
#include "games/ui/BonusBadgeItem.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

BonusBadgeItem::BonusBadgeItem(const QRectF &box, QGraphicsItem *parent)
    : ClipItem(box, MaxMultiplier,
               [](QPainter *p, const QRectF &r, int frame) {
                   if (frame <= 1)
                       return;
                   const QPointF c = r.center();
                   const qreal outer = qMin(r.width(), r.height()) / 2;
                   const qreal inner = outer * 0.78;
                   QPainterPath star;
                   const int points = 14;
                   for (int i = 0; i < 2 * points; ++i) {
                       // Angle 0 points straight up, since x takes the sine and y the negated
                       // cosine. Corners step by pi / 14, even ones on the outer radius and odd
                       // ones on the inner, so the 28 corners give 14 tips.
                       const qreal a = M_PI * i / points;
                       const qreal rr = i % 2 ? inner : outer;
                       const QPointF at = c + QPointF(std::sin(a) * rr, -std::cos(a) * rr);
                       i == 0 ? star.moveTo(at) : star.lineTo(at);
                   }
                   star.closeSubpath();
                   QRadialGradient g(c - QPointF(outer * 0.3, outer * 0.3), outer * 1.4);
                   g.setColorAt(0, QColor(0xffff8a65));
                   g.setColorAt(0.55, QColor(0xffe53935));
                   g.setColorAt(1, QColor(0xff8e1010));
                   p->setPen(QPen(QColor(0xffffd54a), qMax<qreal>(1.2, outer * 0.07)));
                   p->setBrush(g);
                   p->drawPath(star);
                   p->setPen(QColor(0xffffffff));
                   const QString text = QString::number(frame) + QLatin1Char('X');
                   // Two characters, as in "9X", take the larger font; from "10X" on the smaller
                   // one keeps the text inside the star.
                   p->setFont(Theme::font(outer * (text.size() > 2 ? 0.62 : 0.8), QFont::Black));
                   p->drawText(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), Qt::AlignCenter, text);
               },
               parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Its look depends on the multiplier alone; a loop that pulses over it (the latest result's highlight)
    // repaints it on every step, so it is copied from a picture instead of drawing the star's path again.
    setFramesCached(true);
}
