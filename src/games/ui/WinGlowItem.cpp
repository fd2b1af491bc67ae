#include "games/ui/WinGlowItem.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int Rays = 16;
}

WinGlowItem::WinGlowItem(qreal radius, QGraphicsItem *parent)
    : ClipItem(QRectF(-radius, -radius, 2 * radius, 2 * radius), FrameCount,
               [radius](QPainter *p, const QRectF &, int frame) {
                   QRadialGradient halo(QPointF(0, 0), radius);
                   halo.setColorAt(0.6, QColor(255, 214, 90, 190));
                   halo.setColorAt(1.0, QColor(255, 190, 40, 0));
                   p->setPen(Qt::NoPen);
                   p->setBrush(halo);
                   p->drawEllipse(QPointF(0, 0), radius, radius);
                   // A full turn of the rays takes the clip's whole run; one ray step repeats, so it loops clean.
                   p->save();
                   p->rotate((frame - 1) * (360.0 / Rays) / FrameCount);
                   QRadialGradient ray(QPointF(0, 0), radius);
                   ray.setColorAt(0.55, QColor(255, 244, 180, 230));
                   ray.setColorAt(1.0, QColor(255, 220, 120, 0));
                   p->setBrush(ray);
                   const qreal half = 360.0 / Rays / 4;
                   for (int i = 0; i < Rays; ++i) {
                       const qreal a = i * 360.0 / Rays;
                       QPainterPath wedge;
                       wedge.moveTo(0, 0);
                       wedge.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), a - half, 2 * half);
                       wedge.closeSubpath();
                       p->drawPath(wedge);
                   }
                   p->restore();
               },
               parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}
