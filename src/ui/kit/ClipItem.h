#pragma once

#include <QGraphicsObject>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTransform>

#include <functional>

class AnimationClock;
class Timer;
struct DevicePicture;

// A prepared animated clip: numbered frames (1-based) with optional labels, drawn by code. It can be sent to a
// frame by number or label, or played at a frame rate on the terminal's clock (once or looping). A rate that
// divides the screen's animation beat (24, 12, 8, 6, 4... frames a second) steps on the screen's AnimationClock,
// together with its other loops; any other rate on a timer of its own.
class ClipItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(int frame READ frame WRITE gotoFrame NOTIFY frameChanged)
public:
    enum { Type = UserType + 3 };
    using Painter = std::function<void(QPainter *, const QRectF &, int frame)>;

    ClipItem(const QRectF &box, int frameCount, Painter painter, QGraphicsItem *parent = nullptr);

    int frame() const { return m_frame; }
    int frameCount() const { return m_frameCount; }
    void gotoFrame(int frame);
    void gotoLabel(const QString &label);
    void setLabel(int frame, const QString &label);
    QString currentLabel() const { return m_labels.key(m_frame); }

    // Draws each frame once into a pixmap on the view's pixels and then only copies it. Only for a clip whose
    // painter depends on nothing but the box and the frame number, shown unrotated: a loop that runs all day
    // would otherwise rasterise the same gradients twenty-four times a second. A rotated clip is painted as it
    // is; a moved or rescaled one draws its frames again.
    void setFramesCached(bool cached);
    // Draws every frame of a cached clip now, for the place it has in the scene's view, so that a clip about to
    // be shown and played copies its frames from the first one on instead of drawing each on its first showing
    // (and loading its fonts then). Nothing for a clip that is not cached, not on a view or shown rotated there.
    void prepareFrames();

    void play(int framesPerSecond, bool loop);
    void stop();
    // Stopped on its first frame and hidden: how a display put away waits for its next show.
    void rewindAndHide()
    {
        stop();
        gotoFrame(1);
        hide();
    }
    bool isPlaying() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void frameChanged(int frame);
    void finished();

private:
    void step();
    void tick();
    // The frames kept, for the place `grid` gives; those drawn for another place are dropped.
    QPixmap &cachedFrame(const DevicePicture &grid, QPainter::RenderHints hints, int frame);

    QRectF m_box;
    int m_frameCount;
    int m_frame = 1;
    Painter m_painter;
    QHash<QString, int> m_labels;
    Timer *m_timer = nullptr;
    QPointer<AnimationClock> m_clock; // while it plays on the screen's beat
    int m_ticksPerFrame = 1;
    int m_ticks = 0;
    bool m_loop = false;
    bool m_framesCached = false;
    QTransform m_cacheTransform; // item to cache pixels: the scale and the fraction of a pixel the frames have
    QHash<int, QPixmap> m_frameCache;
};
