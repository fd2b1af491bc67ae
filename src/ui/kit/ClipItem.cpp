#include "ui/kit/ClipItem.h"

#include "utils/time/TimeSource.h"

#include <QPainter>

ClipItem::ClipItem(const QRectF &box, int frameCount, Painter painter, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_frameCount(qMax(1, frameCount))
    , m_painter(std::move(painter))
    , m_timer(new Timer(this))
{
    connect(m_timer, &Timer::timeout, this, &ClipItem::step);
}

void ClipItem::gotoFrame(int frame)
{
    // Frames outside the clip are clamped: a server number used as a frame must never draw garbage.
    frame = qBound(1, frame, m_frameCount);
    if (frame == m_frame)
        return;
    m_frame = frame;
    // A clip without a painter draws nothing itself (its children show the frame): nothing of it to repaint.
    if (m_painter)
        update();
    Q_EMIT frameChanged(frame);
}

void ClipItem::gotoLabel(const QString &label)
{
    const auto it = m_labels.constFind(label);
    if (it != m_labels.constEnd())
        gotoFrame(*it);
}

void ClipItem::setLabel(int frame, const QString &label)
{
    m_labels.insert(label, frame);
}

void ClipItem::setFramesCached(bool cached)
{
    m_framesCached = cached;
    m_frameCache.clear();
    update();
}

void ClipItem::play(int framesPerSecond, bool loop)
{
    m_loop = loop;
    m_timer->start(1000 / qMax(1, framesPerSecond));
}

void ClipItem::stop()
{
    m_timer->stop();
}

bool ClipItem::isPlaying() const
{
    return m_timer->isActive();
}

void ClipItem::step()
{
    if (m_frame < m_frameCount) {
        gotoFrame(m_frame + 1);
        return;
    }
    if (m_loop) {
        gotoFrame(1);
        return;
    }
    m_timer->stop();
    Q_EMIT finished();
}

void ClipItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_painter)
        return;
    const QTransform toDevice = painter->worldTransform();
    if (m_framesCached && toDevice.type() <= QTransform::TxScale && !m_box.isEmpty()) {
        // Each frame is drawn on the device's own pixel grid: the same scale and the same fraction of a pixel as
        // painting directly, then copied 1:1. A pixmap scaled into the box would be resampled on every paint.
        const QRect target = toDevice.mapRect(m_box).toAlignedRect();
        const QTransform local = toDevice * QTransform::fromTranslate(-target.left(), -target.top());
        if (local != m_cacheTransform) {
            m_frameCache.clear();
            m_cacheTransform = local;
        }
        QPixmap &pixmap = m_frameCache[m_frame];
        if (pixmap.isNull()) {
            pixmap = QPixmap(target.size().expandedTo(QSize(1, 1)));
            pixmap.fill(Qt::transparent);
            QPainter framePainter(&pixmap);
            framePainter.setRenderHints(painter->renderHints() | QPainter::Antialiasing);
            framePainter.setTransform(local);
            m_painter(&framePainter, m_box, m_frame);
        }
        // The view does not save the painter's state around an item's paint: the transform goes back as it was.
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(target.topLeft(), pixmap);
        painter->setWorldTransform(toDevice);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    m_painter(painter, m_box, m_frame);
}
