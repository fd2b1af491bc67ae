#pragma once

#include <QString>

// The date and date-time texts the server and the pages exchange. Every conversion only moves characters by
// position, without validation, and a text shorter than expected gives what is there (never a crash).
// Date fields read DD/MM/YYYY; the server's date-times read "YYYY-MM-DD hh:mm:ss AM" (22 characters).
class DateText
{
public:
    // DD/MM/YYYY -> YYYY/MM/DD, the results-of-a-day field `dt`.
    static QString toSlashDate(const QString &fieldText);
    // DD/MM/YYYY -> YYYY-MM-DD, the range fields `dt1` and `dt2`.
    static QString toDashDate(const QString &fieldText);
    // hh:mm of a date-time (the next draw's time of three of the games).
    static QString clock(const QString &dateTime);
    // hh:mm, a blank and the AM/PM marker (the twelve-card game's next draw time).
    static QString clockWithMarker(const QString &dateTime);
    // The two halves of a date-time in a history row: the date, and the time with its marker.
    static QString historyDate(const QString &dateTime);
    static QString historyTime(const QString &dateTime);
    // An advance draw's row text: hh:mm followed by a blank and the marker.
    static QString advanceDrawText(const QString &dateTime);
    // A report date YYYY-MM-DD... rewritten as DD/MM/YYYY, followed by whatever stood after the date (at most
    // ten characters).
    static QString reportDate(const QString &serverDate);
};
