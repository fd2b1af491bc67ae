/*
 * Builds the icon and the hidden date text as child items and passes text reads and changes on to
 * the latter.
 */
#include "ui/controls/datePicker/DateField.h"

#include "ui/controls/datePicker/CalendarIcon.h"

#include <QBrush>
#include <QGraphicsSimpleTextItem>

namespace datePicker {

DateField::DateField(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_textField(new QGraphicsSimpleTextItem(QStringLiteral("Select Date"), this)),
      m_icon(new CalendarIcon(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_textField->setFont(style::font(11));
    m_textField->setBrush(Qt::black);
    // Hiding the item leaves its string intact, so text() and appendText() work on it as before.
    m_textField->setVisible(false);
    m_icon->setObjectName(QStringLiteral("icon"));
}

QString DateField::text() const
{
    return m_textField->text();
}

void DateField::setText(const QString &text)
{
    m_textField->setText(text);
}

void DateField::appendText(const QString &text)
{
    m_textField->setText(m_textField->text() + text);
}

QRectF DateField::boundingRect() const
{
    // Empty since paint() draws nothing; the children report bounds of their own.
    return QRectF();
}

void DateField::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

} // namespace datePicker
