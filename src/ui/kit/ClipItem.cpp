#include "ui/kit/ClipItem.h"

#include "ui/kit/AnimationClock.h"
#include "ui/kit/DevicePicture.h"
#include "utils/time/TimeSource.h"

#include <QGraphicsScene>
#include <QGraphicsView>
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

void ClipItem::prepareFrames()
{
    const QGraphicsView *view = scene() && !scene()->views().isEmpty() ? scene()->views().constFirst() : nullptr;
    if (!m_painter || !m_framesCached || !view || m_box.isEmpty())
        return;
    // What the view's painter will be given for this item: its transform to the view's widget.
    const QTransform world = deviceTransform(view->viewportTransform());
    if (world.type() > QTransform::TxScale)
        return;
    const DevicePicture grid = DevicePicture::of(world, view->viewport()->devicePixelRatio(), m_box);
    for (int frame = 1; frame <= m_frameCount; ++frame)
        cachedFrame(grid, view->renderHints(), frame);
}

QPixmap &ClipItem::cachedFrame(const DevicePicture &grid, QPainter::RenderHints hints, int frame)
{
    if (grid.local != m_cacheTransform) {
        m_frameCache.clear();
        m_cacheTransform = grid.local;
    }
    QPixmap &pixmap = m_frameCache[frame];
    if (pixmap.isNull())
        grid.redraw(pixmap, hints | QPainter::Antialiasing, [this, frame](QPainter *p) { m_painter(p, m_box, frame); });
    return pixmap;
}

void ClipItem::play(int framesPerSecond, bool loop)
{
    stop();
    m_loop = loop;
    framesPerSecond = qBound(1, framesPerSecond, 1000);
    if (AnimationClock::TicksPerSecond % framesPerSecond == 0) {
        m_clock = AnimationClock::of(this);
        if (m_clock) {
            m_ticksPerFrame = AnimationClock::TicksPerSecond / framesPerSecond;
            m_ticks = 0;
            m_clock->join(this, [this] { tick(); });
            return;
        }
    }
    m_timer->start(1000 / framesPerSecond);
}

void ClipItem::stop()
{
    m_timer->stop();
    if (m_clock) {
        m_clock->leave(this);
        m_clock = nullptr;
    }
}

bool ClipItem::isPlaying() const
{
    return m_timer->isActive() || (m_clock && m_clock->hasListener(this));
}

void ClipItem::tick()
{
    if (++m_ticks < m_ticksPerFrame)
        return;
    m_ticks = 0;
    step();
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
    stop();
    Q_EMIT finished();
}

void ClipItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_painter)
        return;
    if (m_framesCached && painter->worldTransform().type() <= QTransform::TxScale && !m_box.isEmpty()) {
        // Each frame is drawn on the device's own pixel grid and then copied 1:1. A pixmap scaled into the box
        // would be resampled on every paint.
        const DevicePicture grid = DevicePicture::of(painter, m_box);
        grid.draw(painter, cachedFrame(grid, painter->renderHints(), m_frame));
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    m_painter(painter, m_box, m_frame);
}
