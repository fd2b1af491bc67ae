/*
 * Keeps a month grid in step with the selected date, the shown month and today. A change to any of
 * these ends in updateDate(), which refills all the cells and settles which one holds the
 * selection; pointer signals from the cells arrive through handleCellEvent(). Months run from 0 to
 * 11 in month(), monthLength() and monthName() but from 1 to 12 in QDate, hence the + 1 where a
 * date is built. The selection may lie outside the shown month, and then no cell is the selected
 * one.
 */
#include "ui/controls/datePicker/Calendar.h"

#include "ui/controls/datePicker/ArrowButton.h"
#include "ui/controls/datePicker/Cell.h"
#include "ui/controls/datePicker/Header.h"
#include "utils/time/TimeSource.h"

#include <QGraphicsScene>
#include <QPainter>

namespace datePicker {

Calendar::Calendar(QGraphicsItem *parent) : QGraphicsObject(parent), m_header(new Header(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < CellCount; ++i) {
        auto *cell = new Cell(i, this);
        // Cell 9 lands in column 2 of row 1, at x 2 + 2 * 21 = 44 and y 40 + 21 = 61.
        cell->setPos(CellsX + (i % Columns) * CellPitch, CellsY + (i / Columns) * CellPitch);
        connect(cell, &Cell::pointerOver, this, [this, cell] { handleCellEvent(cell, CellEvent::Over); });
        connect(cell, &Cell::pointerOut, this, [this, cell] { handleCellEvent(cell, CellEvent::Out); });
        connect(cell, &Cell::clicked, this, [this, cell] { handleCellEvent(cell, CellEvent::Click); });
        m_cells[i] = cell;
    }
    connect(m_header->prev(), &ArrowButton::clicked, this, &Calendar::showPreviousMonth);
    connect(m_header->next(), &ArrowButton::clicked, this, &Calendar::showNextMonth);

    const QDateTime now = TimeSource::instance().now();
    m_selected = now;
    m_backbupDate = now;
    // Kept on day 1 because updateDate() takes the weekday of the month's start from it, and so
    // that addMonths() never meets a day the next month lacks.
    m_shown = QDate(now.date().year(), now.date().month(), 1);
    m_today = now.date();
    m_rangeEnd = now.date();
    updateDate();
}

void Calendar::setSelectedDate(const QDateTime &date)
{
    if (!date.isValid())
        return;
    m_selected = date;
    m_shown = QDate(date.date().year(), date.date().month(), 1);
    if (m_selectedCell)
        m_selectedCell->restoreFill();
    updateDate();
}

void Calendar::apply()
{
    m_backbupDate = m_selected;
}

void Calendar::setToday(const QDate &today)
{
    if (!today.isValid())
        return;
    m_today = today;
    m_rangeEnd = today;
    updateDate();
}

Cell *Calendar::cell(int index) const
{
    return index >= 0 && index < CellCount ? m_cells[index] : nullptr;
}

bool Calendar::isLeapYear(int year)
{
    // Century years count only when 400 divides them: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Calendar::monthLength(int month, int year)
{
    static constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 0 || month > 11)
        return 0;
    return month == 1 && isLeapYear(year) ? 29 : lengths[month];
}

QString Calendar::monthName(int month)
{
    static const std::array<QString, 12> names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return month >= 0 && month < 12 ? names[month] : QString();
}

void Calendar::showPreviousMonth()
{
    // Only the view moves. If the selected day is not in the new month, updateDate() sets
    // m_selectedCell to null, and the day is marked again when its month comes back.
    m_shown = m_shown.addMonths(-1);
    updateDate();
}

void Calendar::showNextMonth()
{
    m_shown = m_shown.addMonths(1);
    updateDate();
}

void Calendar::handleCellEvent(Cell *cell, CellEvent event)
{
    // The selected day keeps its look under the pointer, and a click on it is no change at all.
    if (!cell->isActive() || cell == m_selectedCell)
        return;
    switch (event) {
    case CellEvent::Over:
        cell->setColor(style::SelectedFill);
        break;
    case CellEvent::Out:
        cell->restoreFill();
        break;
    case CellEvent::Click:
        if (m_selectedCell) {
            m_selectedCell->restoreFill();
            m_selectedCell->setHitted(false);
        }
        cell->setHitted(true);
        m_selectedCell = cell;
        m_selected.setDate(QDate(year(), month() + 1, cell->day())); // keeps the time of day and its zone
        // The tint starts on the day after the selection, so a click changes more cells than the
        // two touched above.
        updateDate();
        // Sent last, so a listener that reads selectedDate() gets the new day.
        Q_EMIT changed();
        break;
    }
}

void Calendar::updateDate()
{
    const int w = m_shown.dayOfWeek() % 7; // Qt counts Monday 1 to Sunday 7; the grid starts on Sunday
    const int length = monthLength(month(), year());
    m_header->setTitle(monthName(month()) + QLatin1Char(' ') + QString::number(year()));

    const QDate selectedDay = m_selected.date();
    for (int i = 0; i < CellCount; ++i) {
        Cell *cell = m_cells[i];
        // In a month that starts on Wednesday w is 3, so cell 3 shows day 1 and cell 33 day 31.
        // The latest possible end, 31 days from a Saturday, is cell 36, so 42 cells are enough.
        const int d = i - w + 1;
        if (i < w || d > length) {
            cell->clear();
            if (cell == m_selectedCell)
                m_selectedCell = nullptr;
            continue;
        }
        const QDate date(year(), month() + 1, d);
        // This resets the fill, so it has to come before the selection fill is set; it also drops
        // a preview left in the cell.
        cell->setToday(date == m_today);
        cell->setActive(true);
        cell->setHitted(date == selectedDay);
        if (cell->hitted()) {
            cell->setColor(style::SelectedFill);
            m_selectedCell = cell;
        } else {
            // With the 10th selected and the range ending on the 14th, days 11 to 14 are tinted; a
            // selection on or after the range end tints nothing.
            cell->setRange(date > selectedDay && date <= m_rangeEnd);
            // An earlier cell in this loop may already have become the selected one, so the
            // pointer is cleared only while it still names this cell.
            if (cell == m_selectedCell)
                m_selectedCell = nullptr;
        }
        cell->setDay(d);
    }
}

QVariant Calendar::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The pop-up can be taken away while the pointer previews a day (a page closes it with RemoveCalendar); no
    // pointer-out follows, so drop the preview here rather than show it when the pop-up opens again.
    if (change == ItemSceneHasChanged && !value.value<QGraphicsScene *>()) {
        for (Cell *cell : m_cells) {
            // A previewed cell is known by its fill alone: it has the selection colour without
            // being the selected cell.
            if (cell->isActive() && cell != m_selectedCell && cell->fill() == style::SelectedFill)
                cell->restoreFill();
        }
    }
    return QGraphicsObject::itemChange(change, value);
}

QRectF Calendar::boundingRect() const
{
    return QRectF(0, 0, GridWidth, GridTop + GridHeight);
}

void Calendar::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(style::GridOutline, 1));
    painter->setBrush(style::PlainFill);
    painter->drawRect(QRectF(0.5, GridTop + 0.5, GridWidth - 1, GridHeight - 1));
}

} // namespace datePicker
