/*
 * Rearranges date texts by fixed character positions, without parsing them. The field conversions
 * and the report date cut three pieces and glue them with joinParts, while the draw and history
 * methods return plain cuts of a date-time. QString's mid and left clip at the end of the text, so
 * a short input gives shorter or empty pieces.
 */
#include "terminal/server/DateText.h"

namespace {

QString joinParts(QChar separator, const QString &a, const QString &b, const QString &c)
{
    return a + separator + b + separator + c;
}

} // namespace

QString DateText::toSlashDate(const QString &fieldText)
{
    // Without this an empty field would come out as "//", because joinParts adds both separators
    // whatever the pieces hold.
    if (fieldText.isEmpty())
        return {};
    return joinParts(QLatin1Char('/'), fieldText.mid(6, 4), fieldText.mid(3, 2), fieldText.mid(0, 2));
}

QString DateText::toDashDate(const QString &fieldText)
{
    if (fieldText.isEmpty())
        return {};
    return joinParts(QLatin1Char('-'), fieldText.mid(6, 4), fieldText.mid(3, 2), fieldText.mid(0, 2));
}

QString DateText::clock(const QString &dateTime)
{
    return dateTime.mid(11, 5);
}

QString DateText::clockWithMarker(const QString &dateTime)
{
    // In "2024-03-05 09:30:00 PM" the marker starts at 20 and only two characters remain, so the
    // result is "09:30 PM".
    return clock(dateTime) + QLatin1Char(' ') + dateTime.mid(20, 3);
}

QString DateText::historyDate(const QString &dateTime)
{
    return dateTime.left(10);
}

QString DateText::historyTime(const QString &dateTime)
{
    return dateTime.mid(11, 11);
}

QString DateText::advanceDrawText(const QString &dateTime)
{
    // The second cut starts at the blank before the marker.
    return dateTime.mid(11, 5) + dateTime.mid(19, 3);
}

QString DateText::reportDate(const QString &serverDate)
{
    if (serverDate.isEmpty())
        return {};
    // "2024-03-05 09:30:00" becomes "05/03/2024 09:30:00": the last cut starts at the blank after
    // the date, so no separator is added.
    return joinParts(QLatin1Char('/'), serverDate.mid(8, 2), serverDate.mid(5, 2), serverDate.mid(0, 4)) +
           serverDate.mid(10, 10);
}
