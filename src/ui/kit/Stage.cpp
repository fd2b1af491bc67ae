#include "ui/kit/Stage.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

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

Stage::~Stage()
{
    // The scene's items go after this body, the holder of the backdrop among them: it must not find us then.
    disconnect(m_held.gone);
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

QBrush Stage::backdrop() const
{
    const QRectF stage = m_scene->sceneRect();
    QRadialGradient glow(stage.center(), stage.width() * 0.7);
    glow.setColorAt(0, QColor(0xff16213d));
    glow.setColorAt(1, QColor(Theme::Background));
    return glow;
}

void Stage::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Letterbox outside the design area, the stage's own backdrop inside.
    const QRectF stage = m_scene->sceneRect();
    if (!stage.contains(rect))
        painter->fillRect(rect, QColor(0xff05080f));
    const QRectF area = rect & stage;
    if (area.isEmpty())
        return;
    const QTransform world = painter->worldTransform();
    if (m_held.picture.isNull() || world != m_held.world || viewport()->devicePixelRatio() != m_held.pixelRatio) {
        painter->fillRect(area, backdrop());
        return;
    }
    // In the viewport's pixels: the held part is copied from its picture, the rest drawn. The gradient is given
    // the view's transform as its own, so each pixel gets the colour a direct paint gives it.
    const QRectF shown = world.mapRect(area);
    const QRect exposed = shown.toAlignedRect();
    const QRect copied = exposed & m_held.target;
    painter->setWorldTransform(QTransform());
    if (!copied.isEmpty()) {
        const qreal r = m_held.pixelRatio;
        const QRectF source((copied.topLeft() - m_held.target.topLeft()) * r, copied.size() * r);
        painter->drawImage(QRectF(copied), m_held.picture, source);
    }
    const QRegion drawn = QRegion(exposed) - QRegion(copied);
    if (!drawn.isEmpty()) {
        QBrush brush = backdrop();
        brush.setTransform(world);
        // A pixel the stage's edge only partly covers is blended, as a direct paint blends it.
        for (const QRect &part : drawn)
            painter->fillRect(QRectF(part) & shown, brush);
    }
    painter->setWorldTransform(world);
}

void Stage::holdBackdrop(QObject *holder, const QRectF &sceneRect)
{
    if (!holder)
        return;
    releaseBackdrop(m_held.holder);
    m_held.holder = holder;
    m_held.sceneRect = sceneRect & m_scene->sceneRect();
    m_held.gone = connect(holder, &QObject::destroyed, this, [this, holder] { releaseBackdrop(holder); });
    drawHeldPicture();
}

void Stage::releaseBackdrop(const QObject *holder)
{
    if (!holder || holder != m_held.holder)
        return;
    disconnect(m_held.gone);
    m_held = HeldBackdrop();
}

void Stage::drawHeldPicture()
{
    // For the view's transform as it stands; a later resize leaves the picture unused until the next hold.
    m_held.world = viewportTransform();
    m_held.pixelRatio = viewport()->devicePixelRatio();
    // Only whole pixels of the stage: one its edge covers in part is blended with the letterbox, not copied.
    const QRectF shown = m_held.world.mapRect(m_held.sceneRect);
    m_held.target = QRect(QPoint(int(std::ceil(shown.left())), int(std::ceil(shown.top()))),
                          QPoint(int(std::floor(shown.right())) - 1, int(std::floor(shown.bottom())) - 1));
    m_held.picture = QImage();
    if (m_held.target.isEmpty())
        return;
    const qreal r = m_held.pixelRatio;
    m_held.picture = QImage((QSizeF(m_held.target.size()) * r).toSize(), QImage::Format_RGB32);
    QPainter p(&m_held.picture);
    QBrush brush = backdrop();
    brush.setTransform(m_held.world * QTransform::fromTranslate(-m_held.target.left(), -m_held.target.top())
                       * QTransform::fromScale(r, r));
    p.fillRect(m_held.picture.rect(), brush);
}
