/*
 * Each getter asks the variant for its own alternative and copies it out. The other alternative,
 * or an event built without data, gives none instead of an exception.
 */
#include "events/CalendarEvent.h"

CalendarEvent::CalendarEvent(const QString &type, Data data, bool bubbles, bool cancelable)
    : m_type(type), m_data(std::move(data)), m_bubbles(bubbles), m_cancelable(cancelable)
{
}

std::optional<QList<QDateTime>> CalendarEvent::selectedDateRange() const
{
    if (const auto *list = std::get_if<QList<QDateTime>>(&m_data))
        return *list;
    return std::nullopt;
}

std::optional<QDateTime> CalendarEvent::selectedDate() const
{
    if (const auto *date = std::get_if<QDateTime>(&m_data))
        return *date;
    return std::nullopt;
}
