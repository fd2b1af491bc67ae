#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <type_traits>

// Sets how a painter samples the pictures it draws, for one scope. The stage copies pictures with plain sampling:
// a copy 1:1 onto whole pixels comes out the same either way, but Qt blends a smooth-sampled one span by span (and
// hands the spans to its thread pool), 10 to 20 times the cost of a plain blit. What draws a picture turned,
// scaled or shifted by a fraction of a pixel asks for smooth sampling here, and the painter is put back after: the
// view does not save the painter's state around an item's paint.
class PictureSampling
{
public:
    PictureSampling(QPainter *painter, bool smooth)
        : m_painter(painter)
        , m_wasSmooth(painter->testRenderHint(QPainter::SmoothPixmapTransform))
    {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }
    ~PictureSampling() { m_painter->setRenderHint(QPainter::SmoothPixmapTransform, m_wasSmooth); }
    PictureSampling(const PictureSampling &) = delete;
    PictureSampling &operator=(const PictureSampling &) = delete;

private:
    QPainter *m_painter;
    bool m_wasSmooth;
};

// Where a picture an item keeps of itself lies on the device's own pixel grid: the same scale, the same fraction
// of a pixel and the same device pixel ratio as painting the item directly, so the picture is copied 1:1 and
// nothing is resampled, and a high-density screen shows it as sharp as a direct paint.
struct DevicePicture
{
    qreal pixelRatio = 1;
    QTransform toDevice; // item coordinates to device pixels
    QRect target;        // the picture's place, in device pixels
    QTransform local;    // item coordinates to the picture's pixels

    // Only for an unrotated item (worldTransform() no more than a scale and a shift).
    static DevicePicture of(const QPainter *painter, const QRectF &box)
    {
        return of(painter->worldTransform(), painter->device() ? painter->device()->devicePixelRatio() : 1.0, box);
    }

    // The same for an item not being painted: `world` is what the painter's world transform will be when it is
    // (the item's transform to the view's widget), `pixelRatio` that of the widget it will be painted on.
    static DevicePicture of(const QTransform &world, qreal pixelRatio, const QRectF &box)
    {
        DevicePicture d;
        d.pixelRatio = pixelRatio;
        d.toDevice = world * QTransform::fromScale(d.pixelRatio, d.pixelRatio);
        d.target = d.toDevice.mapRect(box).toAlignedRect();
        d.local = d.toDevice * QTransform::fromTranslate(-d.target.left(), -d.target.top());
        return d;
    }

    // Draws `picture` (a QPixmap, or a QImage, which may be drawn on another thread) again with `paint`, which is
    // given item coordinates; the picture is reused when its size still fits.
    template <typename Picture, typename Paint> void redraw(Picture &picture, QPainter::RenderHints hints, Paint paint) const
    {
        const QSize size = target.size().expandedTo(QSize(1, 1));
        if constexpr (std::is_same_v<Picture, QImage>) {
            if (picture.size() != size || picture.format() != QImage::Format_ARGB32_Premultiplied)
                picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        } else if (picture.size() != size) {
            picture = Picture(size);
        }
        // Painted in device pixels; the ratio is set after, so that QPainter does not scale the picture again.
        picture.setDevicePixelRatio(1);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHints(hints);
            p.setTransform(local);
            paint(&p);
        }
        picture.setDevicePixelRatio(pixelRatio);
    }

    // Copies the picture to its place; the painter's transform goes back as it was (the view does not save the
    // painter's state around an item's paint).
    template <typename Picture> void draw(QPainter *painter, const Picture &picture) const
    {
        const QTransform world = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        const PictureSampling plain(painter, false);
        if constexpr (std::is_same_v<Picture, QImage>)
            painter->drawImage(QPointF(target.topLeft()) / pixelRatio, picture);
        else
            painter->drawPixmap(QPointF(target.topLeft()) / pixelRatio, picture);
        painter->setWorldTransform(world);
    }
};
