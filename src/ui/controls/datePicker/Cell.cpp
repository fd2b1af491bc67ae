/*
 * Stores the flags and fill of one day square and paints them. Some setters reset the fill and
 * others leave it alone, so the order in which the calendar calls them decides the final look.
 */
#include "ui/controls/datePicker/Cell.h"

#include <QPainter>

namespace datePicker {

Cell::Cell(int index, QGraphicsItem *parent) : PointerItem(parent), m_index(index) {}

void Cell::setDay(int day)
{
    m_day = day;
    // Day 0 stands for an empty square, which is inactive and draws no number.
    m_active = day != 0;
    update();
}

void Cell::setActive(bool active)
{
    m_active = active;
    if (!active)
        m_range = false;
}

void Cell::setRange(bool range)
{
    m_range = range;
    // Drops a hover or selection fill, so a caller that wants one must set it afterwards.
    restoreFill();
}

void Cell::setToday(bool today)
{
    m_today = today;
    restoreFill();
}

void Cell::setColor(const QColor &fill)
{
    m_fill = fill;
    update();
}

void Cell::restoreFill()
{
    setColor(m_range ? style::RangeFill : style::PlainFill);
}

void Cell::clear()
{
    m_range = false;
    m_active = false;
    m_today = false;
    m_hitted = false;
    m_day = 0;
    setColor(style::PlainFill);
}

QRectF Cell::boundingRect() const
{
    return QRectF(0, 0, Size, Size);
}

void Cell::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->fillRect(boundingRect(), m_fill);
    if (m_today) {
        painter->setPen(QPen(style::TodayOutline, 1));
        painter->setBrush(Qt::NoBrush);
        // The half-unit inset keeps the 1-unit outline inside the bounding rectangle.
        painter->drawRect(QRectF(0.5, 0.5, Size - 1, Size - 1));
    }
    if (m_day != 0) {
        painter->setPen(style::DayText);
        painter->setFont(style::font(11));
        painter->drawText(boundingRect(), Qt::AlignCenter, QString::number(m_day));
    }
}

} // namespace datePicker
