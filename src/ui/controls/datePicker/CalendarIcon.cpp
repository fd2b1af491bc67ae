/*
 * Paints a calendar picture from plain shapes, back to front: the page, its band, the binder rings
 * and a grid of day squares. The hover state changes only the colour of the band.
 */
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
    // The page is 26 by 24 units, with 3 units free at the sides and below and 5 above, where the
    // rings stick out.
    const QRectF page(3, 5, Size - 6, Size - 8);
    constexpr qreal BandHeight = 7;
    const QColor band = isHovered() ? style::GoldHover : style::Gold;

    // Page with its top band.
    painter->setPen(QPen(style::GoldDark, 1));
    painter->setBrush(style::PopupFill);
    painter->drawRoundedRect(page, 3, 3);
    QPainterPath top;
    top.addRoundedRect(QRectF(page.left(), page.top(), page.width(), BandHeight), 3, 3);
    top.addRect(QRectF(page.left(), page.top() + 4, page.width(), BandHeight - 4));
    painter->setPen(Qt::NoPen);
    painter->setBrush(band);
    painter->drawPath(top.simplified());

    // The two binder rings.
    painter->setPen(QPen(style::Navy, 2, Qt::SolidLine, Qt::RoundCap));
    // Each ring runs from y 2.5 to 7.5 and so straddles the page's top edge at y 5.
    painter->drawLine(QPointF(10, 2.5), QPointF(10, 7.5));
    painter->drawLine(QPointF(Size - 10, 2.5), QPointF(Size - 10, 7.5));

    // A small grid of days with one day marked, kept inside the page below the band.
    painter->setPen(Qt::NoPen);
    constexpr int Columns = 4;
    constexpr int Rows = 3;
    constexpr qreal Square = 3;
    constexpr qreal Margin = 4;
    // Comes to 18 by 11.5 units: 26 less two margins of 4, and 24 less the band of 7, 2.5 above
    // and 3 below.
    const QRectF grid(page.left() + Margin, page.top() + BandHeight + 2.5, page.width() - 2 * Margin,
                      page.height() - BandHeight - 2.5 - 3);
    // The space left over is shared among the gaps, (18 - 12) / 3 = 2 across and (11.5 - 9) / 2 =
    // 1.25 down, so the outer squares end flush with the grid.
    const qreal gapX = (grid.width() - Columns * Square) / (Columns - 1);
    const qreal gapY = (grid.height() - Rows * Square) / (Rows - 1);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const bool marked = row == 1 && column == 2;
            painter->setBrush(marked ? style::SelectedFill : style::Navy);
            painter->drawRect(QRectF(grid.left() + column * (Square + gapX), grid.top() + row * (Square + gapY),
                                     Square, Square));
        }
    }
}

} // namespace datePicker
