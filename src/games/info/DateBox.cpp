/*
 * Pairs a painted label and field with a text item and a date picker. The date travels one way,
 * from the picker to the text through showDate; setText changes the text alone, so the two can
 * differ, and text() returns what is displayed.
 */
#include "games/info/DateBox.h"

#include "events/CalendarEvent.h"
#include "games/info/InfoTexts.h"
#include "ui/controls/DateRangePicker.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

DateBox::DateBox(const QString &label, const QString &textName, const QString &pickerName, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_label(label),
      m_text(new TextItem(QRectF(LabelWidth + 14, 0, FieldWidth - 20, Height), this)),
      m_picker(new DateRangePicker(parent))
{
    m_text->setObjectName(textName);
    m_text->setFont(Theme::font(18, QFont::DemiBold));
    m_picker->setObjectName(pickerName);
    m_picker->setDateFormat(QStringLiteral("D/M/Y"));
    m_picker->setDir(QStringLiteral("DOWN"));
    // Other calendar events leave the text as it is.
    connect(m_picker, &DateRangePicker::calendarEvent, this, [this](const CalendarEvent &event) {
        if (event.type() == CalendarEvent::APPLY || event.type() == CalendarEvent::DATE_RANGE_CHANGE)
            showDate();
    });
}

void DateBox::setPosition(const QPointF &pos)
{
    setPos(pos);
    // As a sibling the picker does not follow setPos, so it is placed here, 64 + 150 + 8 = 222
    // right of the box's origin. Moving the box by setPos alone would leave it behind.
    m_picker->setPos(pos + QPointF(LabelWidth + FieldWidth + 8, 2));
}

void DateBox::setUp(const QDate &today)
{
    m_picker->setDateFormat(QStringLiteral("D/M/Y"));
    m_picker->setDir(QStringLiteral("DOWN"));
    m_picker->setToday(today);
    m_picker->setStartDate(today);
    showDate();
}

QString DateBox::text() const
{
    return m_text->text();
}

void DateBox::setText(const QString &text)
{
    m_text->setText(text);
}

void DateBox::showDate()
{
    // Only the start of the picker's range is shown.
    m_text->setText(InfoTexts::dayText(m_picker->startDate().date()));
}

QRectF DateBox::boundingRect() const
{
    return QRectF(0, 0, LabelWidth + FieldWidth, Height);
}

void DateBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(Theme::font(15, QFont::Bold));
    painter->setPen(QColor(Theme::TextMuted));
    painter->drawText(QRectF(0, 0, LabelWidth - 6, Height), Qt::AlignRight | Qt::AlignVCenter, m_label);
    const QRectF field(LabelWidth, 1, FieldWidth, Height - 2);
    painter->setPen(QPen(QColor(0xff3a4a6e), 1.2));
    painter->setBrush(QColor(0xff0f1830));
    painter->drawRoundedRect(field, 8, 8);
}
