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
        const qreal scale = qMax(qAbs(toDevice.m11()), qAbs(toDevice.m22()));
        if (scale != m_cacheScale) {
            m_frameCache.clear();
            m_cacheScale = scale;
        }
        QPixmap &pixmap = m_frameCache[m_frame];
        if (pixmap.isNull()) {
            const QSize size = (m_box.size() * scale).toSize().expandedTo(QSize(1, 1));
            pixmap = QPixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter framePainter(&pixmap);
            framePainter.setRenderHint(QPainter::Antialiasing);
            framePainter.scale(size.width() / m_box.width(), size.height() / m_box.height());
            framePainter.translate(-m_box.topLeft());
            m_painter(&framePainter, m_box, m_frame);
        }
        painter->drawPixmap(m_box, pixmap, QRectF(pixmap.rect()));
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    m_painter(painter, m_box, m_frame);
}
