#pragma once

#include "events/CalendarEvent.h"
#include "ui/controls/datePicker/PickerStyle.h"

#include <QDateTime>
#include <QGraphicsObject>
#include <QPointer>

namespace datePicker {
class Calendar;
class CalendarPopup;
class DateField;
} // namespace datePicker

// The date control of the information pages. On the page it is only a calendar icon; the icon opens a pop-up
// month calendar with Close and Apply. The pop-up is placed in the picker's parent item (on top of its siblings),
// so the page's layout decides nothing about it but the picker's own position.
//
// Two dates are kept: the selected date, which follows each day clicked and is what startDate reads, and the
// applied date, which moves only on Apply or a write of startDate. Close goes back to the applied date.
class DateRangePicker : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(QString Dir READ Dir WRITE setDir)
    Q_PROPERTY(QDateTime startDate READ startDate WRITE setStartDate)
public:
    enum { Type = datePicker::style::DateRangePickerType };
    // The pop-up's top relative to the picker's: below it for "DOWN", above it otherwise.
    static constexpr qreal DropBelow = 50;
    static constexpr qreal RiseAbove = 260;

    explicit DateRangePicker(QGraphicsItem *parent = nullptr);
    ~DateRangePicker() override;
    int type() const override { return Type; }

    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format) { m_dateFormat = format; }

    QString Dir() const { return m_dir; }
    void setDir(const QString &dir) { m_dir = dir; }

    QDateTime startDate() const;
    // Selects and applies the date and shows its month; an invalid date is ignored. Sends nothing.
    void setStartDate(const QDateTime &date);
    void setStartDate(const QDate &date);

    // The "today" the calendar marks and tints up to; it is the time source's date unless a page sets its own.
    void setToday(const QDate &today);

    bool isOpen() const;

    datePicker::DateField *field() const { return m_field; }
    datePicker::CalendarPopup *holder() const;
    datePicker::Calendar *calendar() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    // DATE_RANGE_CHANGE after each day clicked, APPLY after Apply once the pop-up has closed.
    void calendarEvent(const CalendarEvent &event);
    // After Close; carries nothing.
    void closed();

public Q_SLOTS:
    void RemoveCalendar();
    void toggleCalendar();
    void apply();
    void close();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void handleChange();
    void setDateField();
    void showHolder();
    void removeHolder();
    void wire();

    QString m_dateFormat = QStringLiteral("D/M/Y");
    QString m_dir = QStringLiteral("DOWN");
    datePicker::DateField *m_field;
    // Lives in the page while open and belongs to the picker while closed; the page may delete it with itself.
    QPointer<datePicker::CalendarPopup> m_holder;
    bool m_wired = false;
};
