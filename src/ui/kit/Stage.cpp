#include "ui/kit/Stage.h"

#include "ui/kit/ScreenItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QResizeEvent>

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
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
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
    QGraphicsView::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        Q_EMIT firstFramePainted();
    }
}

void Stage::setScreen(ScreenItem *screen)
{
    m_screen = screen;
}

void Stage::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Letterbox outside the design area, the stage's own backdrop inside (opaque, so the letterbox's fill is
    // needed only where the region reaches past the design).
    const QRectF inside = rect & m_scene->sceneRect();
    if (inside != rect)
        painter->fillRect(rect, QColor(0xff05080f));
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
