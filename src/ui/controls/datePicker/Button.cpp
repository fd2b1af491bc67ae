#include "ui/controls/datePicker/Button.h"

#include "ui/controls/datePicker/TextButton.h"

#include <QCursor>
#include <QPainter>

namespace datePicker {

Button::Button(const QString &text, QGraphicsItem *parent) : PointerItem(parent), m_label(new TextButton(text, this))
{
    setCursor(Qt::PointingHandCursor);
    // The label only draws; the box under it handles the pointer, so a click on the label is a click on the box.
    m_label->setAcceptedMouseButtons(Qt::NoButton);
    m_label->setAcceptHoverEvents(false);
    m_label->setColors(style::Navy, style::Navy);
    m_label->setMinimumHeight(Height - 2);
    m_label->setPos((Width - m_label->boundingRect().width()) / 2, 1);
}

QRectF Button::boundingRect() const
{
    return QRectF(0, 0, Width, Height);
}

void Button::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(style::GoldDark, 1));
    painter->setBrush(isHovered() ? style::GoldHover : style::Gold);
    painter->drawRoundedRect(QRectF(0.5, 0.5, Width - 1, Height - 1), 3, 3);
}

} // namespace datePicker
