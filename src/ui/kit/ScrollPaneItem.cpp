/*
 * Scrolls by moving one content item up inside a pane that clips its children. Wheel, drag and bar
 * all end in scrollTo(), which keeps the position in range, places the content and repaints the
 * bar. The bar's size and place are worked out from the content height and position whenever
 * needed, so the owner has to report the height through setContentHeight() before anything can
 * scroll.
 */
#include "ui/kit/ScrollPaneItem.h"

#include "ui/kit/Theme.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

namespace {
constexpr qreal BarWidth = 8;

class Content : public QGraphicsObject
{
public:
    using QGraphicsObject::QGraphicsObject;
    // Empty, as the content draws nothing itself; its children have their own bounds and paint
    // themselves.
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
} // namespace

ScrollPaneItem::ScrollPaneItem(const QRectF &box, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_content(new Content(this))
{
    setFlag(ItemClipsChildrenToShape);
    m_content->setPos(m_box.topLeft());
}

void ScrollPaneItem::setContentHeight(qreal height)
{
    m_contentHeight = qMax<qreal>(0, height);
    // Puts the position back in range when the content has become shorter.
    scrollTo(m_scroll);
    update();
}

qreal ScrollPaneItem::maxScroll() const
{
    return qMax<qreal>(0, m_contentHeight - m_box.height());
}

void ScrollPaneItem::scrollTo(qreal position)
{
    m_scroll = qBound<qreal>(0, position, maxScroll());
    m_content->setPos(m_box.left(), m_box.top() - m_scroll);
    // Stretched by the pane's height both ways, so the bar's old place is repainted along with the
    // new one.
    update(barRect().adjusted(-2, -m_box.height(), 2, m_box.height()));
}

QRectF ScrollPaneItem::barRect() const
{
    // Content that fits has no bar; returning here also keeps maxScroll() from being a zero
    // divisor below.
    if (m_contentHeight <= m_box.height())
        return {};
    // The bar's share of the pane is the pane's share of the content, but at least 30: a pane of
    // 400 over content of 1000 gives 160. At scroll 300 of 600 the bar starts 120 down, half of
    // its free 240.
    const qreal h = qMax<qreal>(30, m_box.height() * m_box.height() / m_contentHeight);
    const qreal y = m_box.top() + (m_box.height() - h) * (m_scroll / maxScroll());
    return QRectF(m_box.right() - BarWidth - 2, y, BarWidth, h);
}

QPainterPath ScrollPaneItem::shape() const
{
    QPainterPath path;
    path.addRect(m_box);
    return path;
}

void ScrollPaneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF bar = barRect();
    if (bar.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(0x40ffffff));
    painter->drawRoundedRect(QRectF(bar.left(), m_box.top(), BarWidth, m_box.height()), 4, 4);
    painter->setBrush(QColor(Theme::Gold));
    painter->drawRoundedRect(bar, 4, 4);
}

void ScrollPaneItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    scrollTo(m_scroll - event->delta() / 2.0);
    event->accept();
}

void ScrollPaneItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The grab area is 4 wider than the bar on each side. Moves are measured from this starting
    // point, so clamped steps add up to no drift.
    m_dragBar = barRect().adjusted(-4, 0, 4, 0).contains(event->pos());
    m_dragStartY = event->pos().y();
    m_dragStartScroll = m_scroll;
    event->accept();
}

void ScrollPaneItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const qreal dy = event->pos().y() - m_dragStartY;
    if (m_dragBar) {
        const qreal track = m_box.height() - barRect().height();
        // Scales the bar's travel to the content's: with 240 of track and 600 to scroll, one unit
        // of drag moves the content 2.5.
        if (track > 0)
            scrollTo(m_dragStartScroll + dy * maxScroll() / track);
    } else {
        // The content follows the pointer, so dragging down lowers the scroll position.
        scrollTo(m_dragStartScroll - dy);
    }
}
