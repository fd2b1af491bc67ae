/*
 * Makes a list row tell a click from a scroll drag. Press stores the start point and the pane's
 * scroll position, a move becomes a drag once the threshold is reached, and release emits clicked
 * only if no drag took place.
 */
#include "games/info/ListRowItem.h"

#include "ui/kit/ScrollPaneItem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

ListRowItem::ListRowItem(const QSizeF &size, ScrollPaneItem *pane, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_size(size), m_pane(pane)
{
    setCacheMode(DeviceCoordinateCache);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ListRowItem::setClickable(bool clickable)
{
    setAcceptHoverEvents(clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ListRowItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // Scene coordinates, because the row itself moves under the pointer while the pane scrolls.
    m_pressY = event->scenePos().y();
    m_pressScroll = m_pane ? m_pane->scrollPosition() : 0;
    m_dragging = false;
}

void ListRowItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const qreal dy = event->scenePos().y() - m_pressY;
    if (!m_dragging && qAbs(dy) >= DragThreshold)
        m_dragging = true;
    // Pressed at y 300 with the scroll at 100, a move to y 280 gives dy -20 and scrolls to 120.
    if (m_dragging && m_pane)
        m_pane->scrollTo(m_pressScroll - dy);
}

void ListRowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    if (boundingRect().contains(event->pos()))
        Q_EMIT clicked();
}

void ListRowItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = true;
    update();
}

void ListRowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = false;
    update();
}
