/*
 * Tracks press and hover in two flags and reports them as signals. A press sets the down flag, and
 * the release that follows turns it into a click if the pointer is still inside.
 */
#include "ui/controls/datePicker/PointerItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace datePicker {

PointerItem::PointerItem(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting makes this item the mouse grabber, so the release arrives here even when the
    // pointer has left it.
    event->accept();
    m_down = true;
    Q_EMIT pressed();
}

void PointerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool wasDown = m_down;
    m_down = false;
    Q_EMIT released();
    // Both are in item coordinates: on a 40 by 18 item, a release at (45, 5) emits released()
    // alone.
    if (wasDown && boundingRect().contains(event->pos()))
        Q_EMIT clicked();
}

void PointerItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = true;
    update();
    Q_EMIT pointerOver();
}

void PointerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = false;
    update();
    Q_EMIT pointerOut();
}

QVariant PointerItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Taken off the stage under the pointer, the item gets no pointer-out; it is not under the pointer any more.
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>()) {
        m_down = false;
        m_hovered = false;
    }
    return QGraphicsObject::itemChange(change, value);
}

} // namespace datePicker
