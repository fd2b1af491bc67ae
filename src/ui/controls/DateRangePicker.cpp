/*
 * Joins the icon field on the page to a pop-up calendar that sits in the page only while open. The
 * icon toggles the pop-up, day clicks rewrite the field, Apply commits the selection and Close
 * restores the applied date. The dates themselves live in the calendar inside the pop-up, so once
 * the pop-up is gone the reads give an empty value and the writes do nothing. Close and Apply are
 * connected at construction, the icon and the day clicks only when the picker is first on a scene.
 */
#include "ui/controls/DateRangePicker.h"

#include "ui/controls/datePicker/Button.h"
#include "ui/controls/datePicker/Calendar.h"
#include "ui/controls/datePicker/CalendarIcon.h"
#include "ui/controls/datePicker/CalendarPopup.h"
#include "ui/controls/datePicker/DateField.h"
#include "ui/controls/datePicker/TextButton.h"

#include <QGraphicsScene>

#include <algorithm>

using namespace datePicker;

DateRangePicker::DateRangePicker(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_field(new DateField(this)), m_holder(new CalendarPopup)
{
    setAcceptedMouseButtons(Qt::NoButton);
    connect(m_holder->closeButton(), &TextButton::clicked, this, &DateRangePicker::close);
    connect(m_holder->applyButton(), &Button::clicked, this, &DateRangePicker::apply);
    // Made straight into a page that is already on the stage: itemChange() could not see that placement.
    if (scene())
        wire();
}

DateRangePicker::~DateRangePicker()
{
    // An open pop-up sits in the page, not in the picker: take it along rather than leave it stranded there.
    delete m_holder.data();
}

CalendarPopup *DateRangePicker::holder() const
{
    return m_holder.data();
}

Calendar *DateRangePicker::calendar() const
{
    return m_holder ? m_holder->calendar() : nullptr;
}

QDateTime DateRangePicker::startDate() const
{
    return m_holder ? m_holder->calendar()->selectedDate() : QDateTime();
}

void DateRangePicker::setStartDate(const QDateTime &date)
{
    if (!date.isValid() || !m_holder)
        return;
    // The selection has to be set first: the field text is read back from the calendar, and
    // apply() copies the selection into the applied date.
    m_holder->calendar()->setSelectedDate(date);
    setDateField();
    m_holder->calendar()->apply();
}

void DateRangePicker::setStartDate(const QDate &date)
{
    if (date.isValid())
        setStartDate(date.startOfDay());
}

void DateRangePicker::setToday(const QDate &today)
{
    if (m_holder)
        m_holder->calendar()->setToday(today);
}

bool DateRangePicker::isOpen() const
{
    return m_holder && m_holder->scene() != nullptr;
}

void DateRangePicker::RemoveCalendar()
{
    removeHolder();
}

void DateRangePicker::toggleCalendar()
{
    if (isOpen())
        removeHolder();
    else
        showHolder();
}

void DateRangePicker::apply()
{
    if (!m_holder)
        return;
    m_holder->calendar()->apply();
    // The pop-up leaves before the signal goes out, so a handler finds isOpen() false and may open
    // it again.
    removeHolder();
    Q_EMIT calendarEvent(CalendarEvent(CalendarEvent::APPLY, QList<QDateTime>{startDate()}));
}

void DateRangePicker::close()
{
    if (!m_holder)
        return;
    // Going through setStartDate also turns the calendar back to the applied date's month and
    // rewrites the field, which undoes the day clicks made since the last Apply.
    setStartDate(m_holder->calendar()->backbupDate());
    removeHolder();
    Q_EMIT closed();
}

void DateRangePicker::handleChange()
{
    setDateField();
    Q_EMIT calendarEvent(CalendarEvent(CalendarEvent::DATE_RANGE_CHANGE, QList<QDateTime>{startDate()}));
}

void DateRangePicker::setDateField()
{
    const QDate date = startDate().date();
    // With "D/M/Y" the 5th of March 2024 becomes "5/3/2024", without zero padding. A piece that is
    // not exactly D, M or Y stays as it is, so "DD" would show as "DD".
    QStringList pieces = m_dateFormat.split(QLatin1Char('/'));
    for (QString &piece : pieces) {
        if (piece == QLatin1String("D"))
            piece = QString::number(date.day());
        else if (piece == QLatin1String("M"))
            piece = QString::number(date.month());
        else if (piece == QLatin1String("Y"))
            piece = QString::number(date.year());
    }
    m_field->setText(QString());
    m_field->appendText(pieces.join(QLatin1Char('/')));
}

void DateRangePicker::showHolder()
{
    QGraphicsScene *page = scene();
    if (!m_holder || !page)
        return;
    // A picker at y 300 opens the pop-up at 350 for "DOWN" and at 40 otherwise, in the parent's
    // coordinates.
    const qreal y = m_dir == QLatin1String("DOWN") ? pos().y() + DropBelow : pos().y() - RiseAbove;
    m_holder->setPos(pos().x(), y);

    // Above every sibling, whatever z-values the page gave them.
    QGraphicsItem *parent = parentItem();
    // The scene's list also holds nested items, so the loop below keeps only those that share the
    // picker's parent; z-values order siblings alone.
    const QList<QGraphicsItem *> siblings = parent ? parent->childItems() : page->items();
    qreal top = zValue();
    for (const QGraphicsItem *sibling : siblings) {
        if (sibling->parentItem() == parent)
            top = std::max(top, sibling->zValue());
    }
    m_holder->setZValue(top + 1);
    if (parent)
        m_holder->setParentItem(parent);
    else
        page->addItem(m_holder);
}

void DateRangePicker::removeHolder()
{
    if (!isOpen())
        return;
    // Dropping the parent leaves the pop-up a top-level item of the same scene; removeItem() then
    // takes it out and gives ownership back to the picker.
    m_holder->setParentItem(nullptr);
    if (QGraphicsScene *page = m_holder->scene())
        page->removeItem(m_holder);
}

void DateRangePicker::wire()
{
    if (m_wired)
        return;
    // Guards against a second connection when the picker moves to another scene: one icon click
    // would then toggle twice and leave the pop-up as it was.
    m_wired = true;
    connect(m_field->icon(), &CalendarIcon::clicked, this, &DateRangePicker::toggleCalendar);
    connect(m_holder->calendar(), &Calendar::changed, this, &DateRangePicker::handleChange);
}

QVariant DateRangePicker::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The picker starts to answer its icon and its calendar once it is first on a page, and only once.
    if (change == ItemSceneHasChanged && value.value<QGraphicsScene *>() && m_holder)
        wire();
    return QGraphicsObject::itemChange(change, value);
}

QRectF DateRangePicker::boundingRect() const
{
    return QRectF();
}

void DateRangePicker::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}
