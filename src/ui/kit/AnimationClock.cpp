#include "ui/kit/AnimationClock.h"

#include <QGraphicsObject>

AnimationClock::AnimationClock(QObject *owner)
    : Timer(owner)
{
    setObjectName(QStringLiteral("animationClock"));
    setInterval(TickMs);
    connect(this, &Timer::timeout, this, &AnimationClock::tick);
}

AnimationClock *AnimationClock::of(QGraphicsItem *item)
{
    // The topmost object of the item's tree: the screen's root item on a stage, the item itself on its own.
    QGraphicsObject *root = nullptr;
    for (QGraphicsItem *it = item; it; it = it->parentItem()) {
        if (QGraphicsObject *object = it->toGraphicsObject())
            root = object;
    }
    if (!root)
        return nullptr;
    if (auto *clock = root->findChild<AnimationClock *>(QString(), Qt::FindDirectChildrenOnly))
        return clock;
    return new AnimationClock(root);
}

void AnimationClock::join(QObject *listener, std::function<void()> step)
{
    leave(listener);
    Listener entry;
    entry.step = std::move(step);
    entry.joinedAt = TimeSource::instance().elapsedMs();
    // A listener that ends without leaving is dropped, so the clock never ticks for nothing.
    entry.gone = connect(listener, &QObject::destroyed, this, [this, listener] { leave(listener); });
    m_listeners.insert(listener, std::move(entry));
    if (!isActive())
        start();
}

void AnimationClock::leave(QObject *listener)
{
    const auto it = m_listeners.find(listener);
    if (it == m_listeners.end())
        return;
    disconnect(it->gone);
    m_listeners.erase(it);
    if (m_listeners.isEmpty())
        stop();
}

void AnimationClock::tick()
{
    if (m_listeners.isEmpty()) {
        stop();
        return;
    }
    const qint64 now = TimeSource::instance().elapsedMs();
    // A step may start or stop loops (a clip that ends starts the next): the listeners of this tick are the ones
    // there were when it came, each still listening when its turn comes.
    const QList<const QObject *> listeners = m_listeners.keys();
    for (const QObject *listener : listeners) {
        const auto it = m_listeners.constFind(listener);
        if (it == m_listeners.constEnd() || now - it->joinedAt < TickMs / 2)
            continue;
        const std::function<void()> step = it->step;
        step();
    }
}
