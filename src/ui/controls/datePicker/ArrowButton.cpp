/*
 * Draws a triangle that darkens from black to gold under the pointer and tells the calendar to
 * step a month through the click signal of its base.
 */
#include "ui/controls/datePicker/ArrowButton.h"

#include <QCursor>
#include <QPainter>
#include <QPolygonF>

namespace datePicker {

ArrowButton::ArrowButton(Direction direction, QGraphicsItem *parent) : PointerItem(parent), m_direction(direction)
{
    setCursor(Qt::PointingHandCursor);
}

QRectF ArrowButton::boundingRect() const
{
    return QRectF(0, 0, Size, Size);
}

void ArrowButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->fillRect(boundingRect(), style::PopupFill);
    QPolygonF triangle{QPointF(5, 5), QPointF(15, 10), QPointF(5, 15)};
    if (m_direction == Direction::Previous) {
        // Mirrors the right-pointing triangle within the square: x 5 becomes 15 and 15 becomes 5,
        // so the tip points left.
        for (QPointF &p : triangle)
            p.setX(Size - p.x());
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(isHovered() ? style::GoldDark : QColor(Qt::black));
    painter->drawPolygon(triangle);
}

} // namespace datePicker
