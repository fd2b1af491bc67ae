#include "ui/controls/datePicker/Header.h"

#include "ui/controls/datePicker/ArrowButton.h"
#include "ui/controls/datePicker/Cell.h"

#include <QPainter>

namespace datePicker {

namespace {
constexpr qreal WeekdayRowWidth = 148;
constexpr qreal FirstColumnCentre = 2 + Cell::Size / 2.0; // the grid starts 2 units in
constexpr qreal ColumnPitch = Cell::Size + 1;
} // namespace

Header::Header(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_prev(new ArrowButton(ArrowButton::Direction::Previous, this)),
      m_next(new ArrowButton(ArrowButton::Direction::Next, this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_prev->setObjectName(QStringLiteral("prev"));
    m_next->setObjectName(QStringLiteral("next"));
    m_prev->setPos(0, 0);
    m_next->setPos(WeekdayRowWidth - ArrowButton::Size, 0);
}

void Header::setTitle(const QString &title)
{
    m_title = title;
    update();
}

QRectF Header::boundingRect() const
{
    return QRectF(0, 0, WeekdayRowWidth + 6, Height);
}

void Header::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(style::Navy);
    painter->setFont(style::font(11, true));
    painter->drawText(QRectF(0, 0, TitleWidth, ArrowButton::Size), Qt::AlignCenter, m_title);

    // Each letter is centred over its column of day cells rather than spaced as running text, so the letters line
    // up with the grid whatever font stands in for Tahoma.
    static const QString letters = QStringLiteral("SMTWTFS");
    painter->setPen(style::WeekdayText);
    painter->setFont(style::font(10, true));
    for (int column = 0; column < letters.size(); ++column) {
        const qreal centre = FirstColumnCentre + column * ColumnPitch;
        painter->drawText(QRectF(centre - ColumnPitch / 2, LettersY, ColumnPitch, Height - LettersY),
                          Qt::AlignHCenter | Qt::AlignVCenter, letters.at(column));
    }
}

} // namespace datePicker
