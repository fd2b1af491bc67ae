#pragma once

#include "utils/time/TimeSource.h"

#include <QHash>

#include <functional>

class QGraphicsItem;

// The beat the looping animations of one screen step on: a tick every TickMs on the terminal's clock, 24 a
// second (a clip's own frame rate). Loops that step on the same tick change the screen together, so the stage
// repaints once a tick for all of them, where loops on timers of their own each cost a repaint of their own at
// moments of their own. The clock is a child of the screen's root object and runs only while a loop listens.
class AnimationClock : public Timer
{
    Q_OBJECT
public:
    static constexpr int TicksPerSecond = 24;
    static constexpr int TickMs = 1000 / TicksPerSecond;

    // The clock of the screen `item` stands on: the one of its topmost object, made on first use.
    static AnimationClock *of(QGraphicsItem *item);

    // `step` runs on every tick, in `listener`'s context, until leave(listener) or the listener's end. The first
    // tick comes no sooner than half a tick after joining, so a loop's first step never follows its start at once.
    void join(QObject *listener, std::function<void()> step);
    void leave(QObject *listener);
    bool hasListener(const QObject *listener) const { return m_listeners.contains(listener); }

private:
    explicit AnimationClock(QObject *owner);
    void tick();

    struct Listener
    {
        std::function<void()> step;
        qint64 joinedAt = 0;
        QMetaObject::Connection gone;
    };
    QHash<const QObject *, Listener> m_listeners;
};
