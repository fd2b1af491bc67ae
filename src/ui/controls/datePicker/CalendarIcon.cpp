#include "ui/controls/datePicker/CalendarIcon.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>

namespace datePicker {

CalendarIcon::CalendarIcon(QGraphicsItem *parent) : PointerItem(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QRectF CalendarIcon::boundingRect() const
{
    return QRectF(0, 0, Size, Size);
}

void CalendarIcon::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF page(3, 6, Size - 6, Size - 9);
    const QColor band = isHovered() ? style::GoldHover : style::Gold;

    // Page with its top band.
    painter->setPen(QPen(style::GoldDark, 1));
    painter->setBrush(style::PopupFill);
    painter->drawRoundedRect(page, 3, 3);
    QPainterPath top;
    top.addRoundedRect(QRectF(page.left(), page.top(), page.width(), 7), 3, 3);
    top.addRect(QRectF(page.left(), page.top() + 4, page.width(), 3));
    painter->setPen(Qt::NoPen);
    painter->setBrush(band);
    painter->drawPath(top.simplified());

    // The two binder rings.
    painter->setPen(QPen(style::Navy, 2, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(QPointF(10, 3.5), QPointF(10, 9));
    painter->drawLine(QPointF(Size - 10, 3.5), QPointF(Size - 10, 9));

    // A small grid of days with one day marked.
    painter->setPen(Qt::NoPen);
    constexpr int Columns = 4;
    constexpr int Rows = 3;
    const qreal cell = 3.2;
    const qreal gapX = (page.width() - 6 - Columns * cell) / (Columns - 1);
    const qreal gapY = 2.2;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const bool marked = row == 1 && column == 2;
            painter->setBrush(marked ? style::SelectedFill : style::Navy);
            const qreal x = page.left() + 3 + column * (cell + gapX);
            const qreal y = page.top() + 10 + row * (cell + gapY);
            painter->drawRect(QRectF(x, y, cell, cell));
        }
    }
}

} // namespace datePicker
