#include "games/ui/ResultHighlightItem.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

ResultHighlightItem::ResultHighlightItem(qreal outerRadius, qreal innerRadius, qreal spanDegrees, QGraphicsItem *parent)
    : ClipItem(QRectF(-outerRadius - 8, -outerRadius - 8, 2 * outerRadius + 16, 2 * outerRadius + 16), FrameCount,
               [outerRadius, innerRadius, spanDegrees](QPainter *p, const QRectF &, int frame) {
                   const QRectF ob(-outerRadius, -outerRadius, 2 * outerRadius, 2 * outerRadius);
                   const QRectF ib(-innerRadius, -innerRadius, 2 * innerRadius, 2 * innerRadius);
                   const qreal start = 90 - spanDegrees / 2;
                   QPainterPath wedge;
                   wedge.arcMoveTo(ob, start);
                   wedge.arcTo(ob, start, spanDegrees);
                   wedge.arcTo(ib, start + spanDegrees, -spanDegrees);
                   wedge.closeSubpath();
                   // Brightness follows a slow sine, dimmest on frame 1.
                   const qreal k = 0.5 - 0.5 * std::cos(2 * M_PI * (frame - 1) / FrameCount);
                   p->setBrush(QColor(255, 236, 150, int(40 + 60 * k)));
                   for (int w = 5; w >= 1; --w) {
                       p->setPen(QPen(QColor(255, 210, 80, int((30 + 40 * k) / w)), w * 3.0, Qt::SolidLine,
                                      Qt::RoundCap, Qt::RoundJoin));
                       p->drawPath(wedge);
                       p->setBrush(Qt::NoBrush);
                   }
                   p->setPen(QPen(QColor(255, 246, 200, int(170 + 85 * k)), 3, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
                   p->drawPath(wedge);
               },
               parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}
