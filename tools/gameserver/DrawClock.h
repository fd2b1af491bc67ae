#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The draw calendar shared by the four games. A draw lasts 120 seconds and draws are aligned to local midnight,
// so any clock that agrees on the wall time agrees on the draw. Numbers count up across days: draw n of the
// calendar is slot (n - 1) % 720 of day (n - 1) / 720 after the epoch. A day has an even number of slots, so the
// even-numbered draws are exactly those that end on a multiple of 240 seconds: the long period of the double
// chance game is the pair (odd draw, following even draw) and is decided by the even one.
//
// Betting on a draw closes CloseLeadMs before its end and its result is fixed at that moment. The terminals buy
// at 12 or 11 seconds left and ask for the result at 5, so a clock that is in step sees an open draw when it buys
// and a ready result when it asks.
class DrawClock
{
public:
    static constexpr int PeriodMs = 120 * 1000;
    static constexpr int SlotsPerDay = 720;
    static constexpr int CloseLeadMs = 8 * 1000;

    static qint64 drawAt(const QDateTime &t);
    static QDateTime drawStart(qint64 draw);
    static QDateTime drawEnd(qint64 draw);
    static QDateTime closeTime(qint64 draw) { return drawEnd(draw).addMSecs(-CloseLeadMs); }
    // Whole seconds already run of the draw in progress, 0 to 119.
    static int secondsRun(const QDateTime &t);
    // The draw a ticket bought at t is for: the running draw, or in the long period the even draw that ends the
    // running pair.
    static qint64 ticketDraw(const QDateTime &t, bool longPeriod);
    // The draw whose result a terminal asks for at t: in the second half of a period the one that is about to
    // end, in the first half the one that has just ended (a terminal waiting for a late result).
    static qint64 endingDraw(const QDateTime &t, bool longPeriod);

    // "YYYY-MM-DD hh:mm:ss AM", 22 characters, the form of every date-time text in the replies.
    static QString dateTimeText(const QDateTime &t);
    // "hh:mm AM", the time texts of the recent results.
    static QString shortTimeText(const QDateTime &t);
    // The draw that a ticket's draw text names: a full date-time text of a draw's end, or "hh:mm AM" for one
    // of the next draws after `now`.
    static std::optional<qint64> drawForText(const QString &text, const QDateTime &now);
};
