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
    paintHalo(p, radius);
    paintRays(p, radius, frame, false);
}

void WinGlowItem::paintHalo(QPainter *p, qreal radius)
{
    QRadialGradient halo(QPointF(0, 0), radius);
    halo.setColorAt(0.6, QColor(255, 214, 90, 190));
    halo.setColorAt(1.0, QColor(255, 190, 40, 0));
    p->setPen(Qt::NoPen);
    p->setBrush(halo);
    p->drawEllipse(QPointF(0, 0), radius, radius);
}

void WinGlowItem::paintRays(QPainter *p, qreal radius, int frame, bool upperRightOnly)
{
    // A full turn of the rays takes the clip's whole run; one ray step repeats, so it loops clean.
    const qreal turn = (frame - 1) * (360.0 / Rays) / FrameCount;
    p->save();
    p->rotate(turn);
    QRadialGradient ray(QPointF(0, 0), radius);
    ray.setColorAt(0.55, QColor(255, 244, 180, 230));
    ray.setColorAt(1.0, QColor(255, 220, 120, 0));
    p->setPen(Qt::NoPen);
    p->setBrush(ray);
    const qreal half = 360.0 / Rays / 4;
    for (int i = 0; i < Rays; ++i) {
        const qreal a = i * 360.0 / Rays;
        if (upperRightOnly) {
            // The arc's angles run counter-clockwise from 3 o'clock, the turn clockwise: on the screen the ray
            // spans [from, from + 2 half]. Only a ray that reaches into 0..90 puts anything in the upper right
            // quarter; the others have no area there at all (a degree of margin for the rounding).
            const qreal from = std::remainder(a - half - turn, 360.0);
            const auto reaches = [&](qreal lo) { return lo + 2 * half > -1 && lo < 91; };
            if (!reaches(from) && !reaches(from + 360) && !reaches(from - 360))
                continue;
        }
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
        if (grid.local != m_pictureTransform)
            m_quarterHalo = QImage();
        m_pictureFrame = frame();
        m_pictureTransform = grid.local;
        const QPainter::RenderHints hints = painter->renderHints() | QPainter::Antialiasing;
        const auto draw = [&] {
            if (!drawByQuarters(grid, hints))
                grid.redraw(m_picture, hints, [&](QPainter *p) { paintFrame(p, m_radius, m_pictureFrame); });
        };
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

bool WinGlowItem::drawByQuarters(const DevicePicture &grid, QPainter::RenderHints hints)
{
    // Sixteen rays evenly spaced, and a round halo: a quarter turn about the centre leaves a frame as it was. Where
    // the centre falls on a corner of the picture's pixels (an unscaled or evenly scaled view, the glows' usual
    // place), a quarter turn also maps the pixels onto pixels, so the upper right quarter is drawn and the other
    // three are its exact quarter turns: a quarter of the rays' antialiased edges, which are most of a frame's cost.
    const QTransform &local = grid.local;
    const QPointF centre = local.map(QPointF(0, 0));
    const qreal cx = std::round(centre.x());
    const qreal cy = std::round(centre.y());
    if (local.type() > QTransform::TxScale || local.m11() <= 0 || local.m11() != local.m22()
        || std::abs(centre.x() - cx) > 1e-6 || std::abs(centre.y() - cy) > 1e-6)
        return false;
    const int n = int(std::ceil(m_radius * local.m11())) + 1; // the quarter's side, with the edge's last pixel
    const QTransform toQuarter = local * QTransform::fromTranslate(-cx, n - cy);
    if (m_quarterHalo.isNull()) {
        m_quarterHalo = QImage(n, n, QImage::Format_ARGB32_Premultiplied);
        m_quarterHalo.fill(Qt::transparent);
        QPainter p(&m_quarterHalo);
        p.setRenderHints(hints);
        p.setTransform(toQuarter);
        paintHalo(&p, m_radius);
    }
    QImage quarter = m_quarterHalo.copy();
    {
        QPainter p(&quarter);
        p.setRenderHints(hints);
        p.setTransform(toQuarter);
        paintRays(&p, m_radius, m_pictureFrame, true);
    }
    const QSize size = grid.target.size().expandedTo(QSize(1, 1));
    if (m_picture.size() != size || m_picture.format() != QImage::Format_ARGB32_Premultiplied)
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_picture.setDevicePixelRatio(1);
    m_picture.fill(Qt::transparent);
    {
        QPainter p(&m_picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const int x = int(cx);
        const int y = int(cy);
        p.drawImage(x, y - n, quarter);
        p.drawImage(x, y, quarter.transformed(QTransform().rotate(90)));
        p.drawImage(x - n, y, quarter.transformed(QTransform().rotate(180)));
        p.drawImage(x - n, y - n, quarter.transformed(QTransform().rotate(270)));
    }
    m_picture.setDevicePixelRatio(grid.pixelRatio);
    return true;
}

QVariant WinGlowItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A picture of the whole box is worth keeping only while the glow shows.
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        m_picture = QImage();
        m_quarterHalo = QImage();
    }
    return ClipItem::itemChange(change, value);
}
