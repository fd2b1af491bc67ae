#pragma once

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>

#include <functional>
#include <future>

class ScreenItem;

// The terminal's one window: frameless (every screen draws its own close and minimise controls), showing a
// scene laid out on the fixed design size and scaled to the window with its aspect kept. It keeps the context
// menu to itself.
class Stage : public QGraphicsView
{
    Q_OBJECT
public:
    explicit Stage(QWidget *parent = nullptr);

    QGraphicsScene *stageScene() const { return m_scene; }
    bool hasPainted() const { return m_painted; }

    // The screen now on the stage: where it holds the backdrop in its own picture, none is drawn under it.
    void setScreen(ScreenItem *screen);
    // The stage's backdrop over `rect` (scene coordinates): a soft radial glow from the middle of the stage.
    static void paintBackdrop(QPainter *painter, const QRectF &rect);
    // Works the first frame's fixed part out ahead, while the first screen's controls are still being built:
    // worker threads paint the backdrop and, over it, `artwork`, the picture the first screen paints first thing
    // in its paint(), in scene coordinates within `area` (with nothing but a QPainter on an image: it runs off the
    // GUI thread).
    void prepareFirstFrame(const QRectF &area, std::function<void(QPainter *)> artwork);
    // The screen, once built, whose artwork that is. The first paint then copies the prepared frame where the
    // window shows the design pixel for pixel and the screen is drawn straight onto it (not through a cache), and
    // the screen skips its picture (holdsArtwork); otherwise the first frame is painted as any other.
    void setFirstScreen(QGraphicsObject *screen);
    // Whether the frame now being painted on `device` already holds `screen`'s artwork.
    bool holdsArtwork(const QGraphicsObject *screen, const QPaintDevice *device) const;

Q_SIGNALS:
    void firstFramePainted();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // Beyond this many, each rectangle's own walk of the scene costs more than the blits it saves.
    static constexpr int MaxRectsPainted = 4;

    bool drawPreparedFrame(QPainter *painter, const QRectF &rect);
    // Paints a region of a few rectangles one rectangle at a time; false where it painted nothing.
    bool paintEachRect(const QRegion &region);

    QGraphicsScene *m_scene;
    bool m_painted = false;
    QPointer<ScreenItem> m_screen;
    // The first frame's backdrop and first screen's artwork, painted by a worker; dropped after the first paint.
    std::future<QImage> m_preparedFrame;
    QPointer<QGraphicsObject> m_firstScreen;
    const QPaintDevice *m_artworkHeldOn = nullptr;
};
