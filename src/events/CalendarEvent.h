#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <variant>

// What a date picker tells its page: a type text and one data value. The picker's own events carry a list of
// one date, the calendar's selected date; pages read the picker's startDate rather than the data.
class CalendarEvent
{
public:
    inline static const QString DATE_CHANGE = QStringLiteral("dateChange");
    inline static const QString DATE_RANGE_CHANGE = QStringLiteral("dateRangeChange");
    inline static const QString APPLY = QStringLiteral("apply");

    using Data = std::variant<std::monostate, QDateTime, QList<QDateTime>>;

    CalendarEvent() = default;
    explicit CalendarEvent(const QString &type, Data data = {}, bool bubbles = false, bool cancelable = false);

    QString type() const { return m_type; }
    const Data &data() const { return m_data; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    // The data if it is a list of dates, else none.
    std::optional<QList<QDateTime>> selectedDateRange() const;
    // The data if it is a single date, else none (always none for the picker's own events).
    std::optional<QDateTime> selectedDate() const;

private:
    QString m_type;
    Data m_data;
    bool m_bubbles = false;
    bool m_cancelable = false;
};

Q_DECLARE_METATYPE(CalendarEvent)
