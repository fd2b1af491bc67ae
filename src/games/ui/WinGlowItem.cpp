#include "games/ui/WinGlowItem.h"

#include "ui/kit/DevicePicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>

#include <cmath>

namespace {
constexpr int Rays = 16;
} // namespace

void WinGlowItem::paintFrame(QPainter *p, qreal radius, int frame)
{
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
}

WinGlowItem::WinGlowItem(qreal radius, QGraphicsItem *parent)
    : ClipItem(QRectF(-radius, -radius, 2 * radius, 2 * radius), FrameCount,
               [radius](QPainter *p, const QRectF &, int frame) { paintFrame(p, radius, frame); }, parent)
    , m_radius(radius)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void WinGlowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (painter->worldTransform().type() > QTransform::TxScale) {
        ClipItem::paint(painter, option, widget); // a rotated view: straight from the gradients
        return;
    }
    const DevicePicture grid = DevicePicture::of(painter, boundingRect());
    if (m_picture.isNull() || m_pictureFrame != frame() || grid.local != m_pictureTransform) {
        m_pictureFrame = frame();
        m_pictureTransform = grid.local;
        const QPainter::RenderHints hints = painter->renderHints() | QPainter::Antialiasing;
        const auto draw = [&] { grid.redraw(m_picture, hints, [&](QPainter *p) { paintFrame(p, m_radius, m_pictureFrame); }); };
        // Qt's raster painter hands every fill of more than about a hundred spans to its thread pool and waits
        // for it, unless it runs on one of the pool's threads already. The rays' antialiased edges make hundreds
        // of such fills a frame, and each hand-off costs more than the fill: drawn here a frame took 7 ms, drawn
        // by one task on the pool 1.5 ms. So the frame is drawn on the pool, and here only when no thread of the
        // pool is free.
        QSemaphore drawn;
        if (QThreadPool::globalInstance()->tryStart([&] {
                draw();
                drawn.release();
            }))
            drawn.acquire();
        else
            draw();
    }
    grid.draw(painter, m_picture);
}

QVariant WinGlowItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A picture of the whole box is worth keeping only while the glow shows.
    if (change == ItemVisibleHasChanged && !value.toBool())
        m_picture = QImage();
    return ClipItem::itemChange(change, value);
}
