#pragma once

#include "ui/controls/datePicker/PickerStyle.h"

#include <QDate>
#include <QDateTime>
#include <QGraphicsObject>

#include <array>

namespace datePicker {

class Cell;
class Header;

// The month view of the date picker: a header and 42 day cells, Sunday first. It holds the selected date (with
// its time of day), the applied date, the shown month, today and the end of the tinted range, previews the day
// under the pointer and reports each day clicked.
class Calendar : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = style::CalendarType };
    static constexpr int CellCount = 42;
    static constexpr int Columns = 7;
    static constexpr qreal GridTop = 38;
    static constexpr qreal GridWidth = 149;
    static constexpr qreal GridHeight = 129;
    static constexpr qreal CellsX = 2;
    static constexpr qreal CellsY = 40;
    static constexpr qreal CellPitch = 21;

    explicit Calendar(QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    QDateTime selectedDate() const { return m_selected; }
    void setSelectedDate(const QDateTime &date);
    void apply();
    QDateTime backbupDate() const { return m_backbupDate; }

    int month() const { return m_shown.month() - 1; }
    int year() const { return m_shown.year(); }

    // Today and the range end are fixed when the calendar is made; a page that keeps its own "today" sets it here.
    QDate today() const { return m_today; }
    QDate rangeEnd() const { return m_rangeEnd; }
    void setToday(const QDate &today);

    Header *header() const { return m_header; }
    Cell *cell(int index) const;
    Cell *selectedCell() const { return m_selectedCell; }

    static bool isLeapYear(int year);
    static int monthLength(int month, int year); // month 0 to 11
    static QString monthName(int month);         // month 0 to 11

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    // After each day clicked; writes of the selection and the arrows send nothing.
    void changed();

public Q_SLOTS:
    void showPreviousMonth();
    void showNextMonth();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    enum class CellEvent { Over, Out, Click };
    void handleCellEvent(Cell *cell, CellEvent event);
    void updateDate();

    Header *m_header;
    std::array<Cell *, CellCount> m_cells{};
    Cell *m_selectedCell = nullptr;
    QDateTime m_selected;
    QDateTime m_backbupDate;
    QDate m_shown; // the first of the shown month
    QDate m_today;
    QDate m_rangeEnd;
};

} // namespace datePicker
