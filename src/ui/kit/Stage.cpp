#include "ui/kit/Stage.h"

#include "ui/kit/ScreenItem.h"
#include "ui/kit/Theme.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {

const QColor Letterbox(0xff05080f);
// Without smooth picture sampling: most of what a repaint draws is pictures copied 1:1 (the screens' and items'
// caches, clip frames), and what turns or scales a picture asks for smooth sampling itself (PictureSampling).
constexpr QPainter::RenderHints ItemRenderHints = QPainter::Antialiasing | QPainter::TextAntialiasing;

bool isWholePixelShift(const QTransform &transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx())
           && transform.dy() == std::round(transform.dy());
}

} // namespace

Stage::Stage(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(0, 0, Theme::StageWidth, Theme::StageHeight, this))
{
    setScene(m_scene);
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Trelwick Terminal"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(ItemRenderHints);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setBackgroundBrush(QColor(Theme::Background));
    // drawBackground covers every pixel of the viewport, so the widget's own fill of each repainted region
    // before it would only be painted over.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    resize(int(Theme::StageWidth), int(Theme::StageHeight));
}

void Stage::prepareFirstFrame(const QRectF &area, std::function<void(QPainter *)> artwork)
{
    if (m_painted || m_preparedFrame.valid())
        return;
    // At the design's own size, the window's size at start; the backdrop and the artwork each on a worker.
    const QRectF stage = m_scene->sceneRect();
    std::future<QImage> backdrop = std::async(std::launch::async, [stage] {
        QImage frame(stage.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&frame);
        painter.translate(-stage.topLeft());
        Stage::paintBackdrop(&painter, stage);
        return frame;
    });
    m_preparedFrame = std::async(std::launch::async, [stage, area, artwork = std::move(artwork),
                                                      backdrop = std::move(backdrop)]() mutable {
        // Painted as a screen's cache is, into a picture of its own laid over the backdrop: the first frame shows
        // the very pixels of every later one. The picture starts where the cache does, as text turned at an angle
        // comes out a shade apart when shifted even by whole pixels.
        const QRect design = stage.toAlignedRect();
        const QRect box = QRect(design.topLeft(), area.toAlignedRect().bottomRight()) & design;
        QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter screen(&picture);
        screen.setRenderHints(ItemRenderHints);
        screen.translate(-box.topLeft());
        artwork(&screen);
        screen.end();
        QImage frame = backdrop.get();
        QPainter painter(&frame);
        painter.drawImage(0, 0, picture);
        painter.end();
        return frame;
    });
}

void Stage::setFirstScreen(QGraphicsObject *screen)
{
    m_firstScreen = screen;
}

bool Stage::holdsArtwork(const QGraphicsObject *screen, const QPaintDevice *device) const
{
    return m_artworkHeldOn && m_artworkHeldOn == device && screen == m_firstScreen.data();
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Not fitInView: it keeps a margin of two pixels, so a window of the design's own size would show the design
    // at 99.7 %, and every cached item would be resampled on every paint instead of copied.
    const QRectF design = m_scene->sceneRect();
    const QSizeF area = viewport()->size();
    if (design.isEmpty() || area.isEmpty())
        return;
    const qreal scale = qMin(area.width() / design.width(), area.height() / design.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(design.center());
}

void Stage::paintEvent(QPaintEvent *event)
{
    if (!m_painted || !paintEachRect(event->region()))
        QGraphicsView::paintEvent(event);
    m_artworkHeldOn = nullptr;
    if (!m_painted) {
        m_painted = true;
        m_preparedFrame = {};
        Q_EMIT firstFramePainted();
    }
}

bool Stage::paintEachRect(const QRegion &region)
{
    // Loops far apart on a screen (a chip's glow and a rolling strip) repaint a region of several rectangles. Under
    // a clip of one rectangle Qt copies a picture as one blit; under a region, span by span through its thread
    // pool, at ten to twenty times the cost of each picture the repaint copies. So each rectangle is painted on its
    // own, under its own clip: the same pixels, in one flush.
    if (region.rectCount() < 2 || region.rectCount() > MaxRectsPainted)
        return false;
    QPainter probe(viewport());
    QPaintEngine *engine = probe.paintEngine();
    const QRegion system = engine ? engine->systemClip() : QRegion();
    const QPoint offset = viewport()->mapTo(window(), QPoint(0, 0));
    probe.end();
    // The engine's clip is in the window's pixels; only where that is the region itself, moved, is each part's
    // clip known for sure (a screen of another pixel ratio is painted as one).
    if (!engine || system != region.translated(offset))
        return false;
    for (const QRect &part : region) {
        engine->setSystemClip(QRegion(part.translated(offset)));
        QPaintEvent partEvent(part);
        QGraphicsView::paintEvent(&partEvent);
        m_artworkHeldOn = nullptr;
    }
    engine->setSystemClip(system);
    return true;
}

void Stage::setScreen(ScreenItem *screen)
{
    m_screen = screen;
}

void Stage::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (drawPreparedFrame(painter, rect))
        return;
    // Letterbox outside the design area, the stage's own backdrop inside (opaque, so the letterbox's fill is
    // needed only where the region reaches past the design).
    const QRectF inside = rect & m_scene->sceneRect();
    if (inside != rect)
        painter->fillRect(rect, Letterbox);
    if (m_screen && m_screen->coversBackdrop() && m_screen->isVisible() && m_screen->opacity() >= 1.0) {
        // At a scale that puts the screen's edge inside a pixel, that pixel is partly the screen's, partly not.
        const qreal edge = 2 / qMax(transform().m11(), 0.01);
        if (m_screen->sceneBoundingRect().adjusted(edge, edge, -edge, -edge).contains(inside))
            return;
    }
    paintBackdrop(painter, inside);
}

void Stage::paintBackdrop(QPainter *painter, const QRectF &rect)
{
    // Laid on the design area, wherever the part painted lies in it.
    const QRectF stage(0, 0, Theme::StageWidth, Theme::StageHeight);
    QRadialGradient glow(stage.center(), stage.width() * 0.7);
    glow.setColorAt(0, QColor(0xff16213d));
    glow.setColorAt(1, QColor(Theme::Background));
    painter->fillRect(rect, glow);
}

bool Stage::drawPreparedFrame(QPainter *painter, const QRectF &rect)
{
    // Only pixel for pixel: a window scaled from the design gets everything worked out at its own scale. And
    // only under a screen drawn straight onto the window: one drawn into a cache would draw its artwork again.
    if (!m_preparedFrame.valid() || !isWholePixelShift(painter->deviceTransform()) || !m_firstScreen
        || !m_firstScreen->isVisible() || m_firstScreen->effectiveOpacity() < 1
        || m_firstScreen->cacheMode() != QGraphicsItem::NoCache || !m_firstScreen->sceneTransform().isIdentity())
        return false;
    const QImage frame = m_preparedFrame.get();
    const QRect stage = m_scene->sceneRect().toRect();
    if (frame.size() != stage.size())
        return false;
    for (const QRect &outside : QRegion(rect.toAlignedRect()).subtracted(stage))
        painter->fillRect(outside, Letterbox);
    const QRect inside = rect.toAlignedRect() & stage;
    painter->drawImage(inside.topLeft(), frame, inside.translated(-stage.topLeft()));
    m_artworkHeldOn = painter->device();
    return true;
}
