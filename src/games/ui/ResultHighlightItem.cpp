#include "games/ui/ResultHighlightItem.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// The segment under the pointer (at the top), between the two radii.
QPainterPath wedge(qreal outerRadius, qreal innerRadius, qreal spanDegrees)
{
    const QRectF ob(-outerRadius, -outerRadius, 2 * outerRadius, 2 * outerRadius);
    const QRectF ib(-innerRadius, -innerRadius, 2 * innerRadius, 2 * innerRadius);
    const qreal start = 90 - spanDegrees / 2;
    QPainterPath path;
    path.arcMoveTo(ob, start);
    path.arcTo(ob, start, spanDegrees);
    path.arcTo(ib, start + spanDegrees, -spanDegrees);
    path.closeSubpath();
    return path;
}
} // namespace

ResultHighlightItem::ResultHighlightItem(qreal outerRadius, qreal innerRadius, qreal spanDegrees, QGraphicsItem *parent)
    // Only the wedge's own box repaints while it pulses, not the whole wheel.
    : ClipItem(wedge(outerRadius, innerRadius, spanDegrees).boundingRect().adjusted(-16, -16, 16, 16), FrameCount,
               [path = wedge(outerRadius, innerRadius, spanDegrees)](QPainter *p, const QRectF &, int frame) {
                   // Brightness follows a slow sine, dimmest on frame 1.
                   const qreal k = 0.5 - 0.5 * std::cos(2 * M_PI * (frame - 1) / FrameCount);
                   p->setBrush(QColor(255, 236, 150, int(40 + 60 * k)));
                   for (int w = 5; w >= 1; --w) {
                       p->setPen(QPen(QColor(255, 210, 80, int((30 + 40 * k) / w)), w * 3.0, Qt::SolidLine,
                                      Qt::RoundCap, Qt::RoundJoin));
                       p->drawPath(path);
                       p->setBrush(Qt::NoBrush);
                   }
                   p->setPen(QPen(QColor(255, 246, 200, int(170 + 85 * k)), 3, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
                   p->drawPath(path);
               },
               parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // It pulses over the resting wheel through the whole result display; the wheel it stands on is not rotated
    // itself (only its ring turns), so its frames are drawn once and copied.
    setFramesCached(true);
}
