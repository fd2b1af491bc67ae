#include "games/ui/WinPopupItem.h"

#include "games/ui/BonusBadgeItem.h"
#include "ui/kit/DevicePicture.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "utils/time/TimeSource.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int GrowFrames = 12;
constexpr int GrowStepMs = 16;
} // namespace

WinPopupItem::WinPopupItem(const QSizeF &size, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(-size.width() / 2, -size.height() / 2, size.width(), size.height())
    , m_headline(QStringLiteral("YOU WIN"))
    , m_winText(new TextItem(QRectF(), this))
    , m_grow(new Timer(this))
{
    // Hovering, it is the item under the pointer, so a hidden cell neither lights up nor shows its hand.
    setAcceptHoverEvents(true);
    setCursor(Qt::ArrowCursor);
    m_winText->setObjectName(QStringLiteral("win_txt"));
    m_winText->setBox(QRectF(m_box.left() + 20, m_box.top() + m_box.height() * 0.42, m_box.width() - 40,
                             m_box.height() * 0.34));
    m_winText->setAlignment(Qt::AlignCenter);
    m_winText->setFont(Theme::font(m_box.height() * 0.26, QFont::Black));
    m_winText->setColor(QColor(0xffffe27a));
    const qreal b = m_box.height() * 0.42;
    m_bonus = new BonusBadgeItem(QRectF(m_box.right() - b * 0.7, m_box.top() - b * 0.3, b, b), this);
    m_bonus->setObjectName(QStringLiteral("win_bonus"));
    m_bonus->setZValue(2);
    m_grow->setInterval(GrowStepMs);
    connect(m_grow, &Timer::timeout, this, &WinPopupItem::growStep);
    hide();
}

void WinPopupItem::setWin(const QString &amount)
{
    m_winText->setText(amount);
}

void WinPopupItem::setBonus(int multiplier)
{
    m_bonus->gotoFrame(multiplier);
}

void WinPopupItem::setHeadline(const QString &headline)
{
    m_headline = headline;
    m_picture = QPixmap();
    update();
}

void WinPopupItem::popUp()
{
    m_growFrame = 0;
    setScale(0.6);
    show();
    m_grow->start();
}

void WinPopupItem::dismiss()
{
    m_grow->stop();
    hide();
    setScale(1);
    m_winText->setText(QString());
    m_bonus->gotoFrame(1);
}

void WinPopupItem::growStep()
{
    ++m_growFrame;
    // Ease out with a small overshoot, so the window lands with a bounce.
    const qreal t = qMin<qreal>(1, qreal(m_growFrame) / GrowFrames);
    const qreal s = 1 + 2.2 * std::pow(t - 1, 3) + 1.2 * std::pow(t - 1, 2);
    setScale(0.6 + 0.4 * s);
    if (m_growFrame >= GrowFrames) {
        setScale(1);
        m_grow->stop();
    }
}

QRectF WinPopupItem::boundingRect() const
{
    return m_box.adjusted(-16, -16, 16, 22);
}

void WinPopupItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The window stays up for seconds while the glow and the coins move around and over it: it is drawn once
    // on the device's pixels at its full size and copied on every repaint after that. The grow-in's steps
    // show that same picture scaled, rather than drawing the window again at each step's size.
    const qreal s = scale();
    if (painter->worldTransform().type() > QTransform::TxScale || s <= 0) {
        paintWindow(painter);
        return;
    }
    const QTransform world = painter->worldTransform();
    const QTransform full = s == 1 ? world : QTransform::fromScale(1 / s, 1 / s) * world;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const DevicePicture grid = DevicePicture::of(full, ratio, boundingRect());
    if (m_picture.isNull() || grid.local != m_pictureTransform) {
        m_pictureTransform = grid.local;
        grid.redraw(m_picture, painter->renderHints(), [this](QPainter *p) { paintWindow(p); });
    }
    if (s == 1) {
        grid.draw(painter, m_picture);
        return;
    }
    // The picture's pixel (i, j) is drawn at (i, j) / ratio; back through the picture's own transform to the
    // item's coordinates, then through the painter's, which holds this step's scale.
    const PictureSampling smooth(painter, true);
    painter->setWorldTransform(QTransform::fromScale(ratio, ratio) * grid.local.inverted() * world);
    painter->drawPixmap(QPointF(0, 0), m_picture);
    painter->setWorldTransform(world);
}

void WinPopupItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void WinPopupItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void WinPopupItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

QVariant WinPopupItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemVisibleHasChanged && !value.toBool())
        m_picture = QPixmap();
    return QGraphicsObject::itemChange(change, value);
}

void WinPopupItem::paintWindow(QPainter *p) const
{
    p->setRenderHint(QPainter::Antialiasing);
    const qreal radius = 22;
    p->setPen(Qt::NoPen);
    for (int i = 5; i >= 1; --i) {
        p->setBrush(QColor(0, 0, 0, 22));
        const qreal d = i * 2.5;
        p->drawRoundedRect(m_box.adjusted(-d, -d + 5, d, d + 7), radius + d, radius + d);
    }
    // Gold frame round a deep red velvet panel.
    QLinearGradient gold(m_box.topLeft(), m_box.bottomRight());
    gold.setColorAt(0, QColor(0xffffe08a));
    gold.setColorAt(0.5, QColor(0xffc98a16));
    gold.setColorAt(1, QColor(0xffffd36b));
    p->setBrush(gold);
    p->drawRoundedRect(m_box, radius, radius);
    const QRectF inner = m_box.adjusted(6, 6, -6, -6);
    QRadialGradient velvet(inner.center() - QPointF(0, inner.height() * 0.3), inner.width() * 0.7);
    velvet.setColorAt(0, QColor(0xff8c1a2b));
    velvet.setColorAt(1, QColor(0xff3a0710));
    p->setBrush(velvet);
    p->drawRoundedRect(inner, radius - 5, radius - 5);

    // Rays behind the headline.
    p->save();
    p->setClipRect(inner);
    const QPointF c(inner.center().x(), inner.top() + inner.height() * 0.28);
    p->setBrush(QColor(255, 220, 120, 26));
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        ray.moveTo(c);
        const qreal a = qDegreesToRadians(i * 30.0);
        const qreal b = qDegreesToRadians(i * 30.0 + 12);
        const qreal len = inner.width();
        ray.lineTo(c + QPointF(std::cos(a) * len, std::sin(a) * len));
        ray.lineTo(c + QPointF(std::cos(b) * len, std::sin(b) * len));
        ray.closeSubpath();
        p->drawPath(ray);
    }
    p->restore();

    const QRectF head(inner.left(), inner.top() + inner.height() * 0.08, inner.width(), inner.height() * 0.34);
    p->setFont(Theme::font(inner.height() * 0.24, QFont::Black));
    p->setPen(QColor(0xff3a2000));
    p->drawText(head.translated(0, 3), Qt::AlignCenter, m_headline);
    p->setPen(QColor(0xffffd54a));
    p->drawText(head, Qt::AlignCenter, m_headline);
    p->setPen(QPen(QColor(255, 213, 74, 140), 1.5));
    p->drawLine(QPointF(inner.left() + 40, head.bottom() + 2), QPointF(inner.right() - 40, head.bottom() + 2));
    p->setPen(QColor(0xffe8c9a0));
    p->setFont(Theme::font(inner.height() * 0.09, QFont::Bold));
    p->drawText(QRectF(inner.left(), inner.bottom() - inner.height() * 0.2, inner.width(), inner.height() * 0.14),
                Qt::AlignCenter, QStringLiteral("CONGRATULATIONS"));
}
