#include "DrawClock.h"

#include <QLocale>
#include <QTime>

namespace {
constexpr qint64 EpochJulianDay = 2458850; // 2020-01-01
constexpr int ShortTextLookAhead = 30;     // an hour of draws: far enough for any current-draw purchase

QDateTime local(const QDateTime &t)
{
    return t.toLocalTime();
}
} // namespace

qint64 DrawClock::drawAt(const QDateTime &t)
{
    const QDateTime l = local(t);
    const qint64 day = l.date().toJulianDay() - EpochJulianDay;
    const qint64 slot = l.time().msecsSinceStartOfDay() / PeriodMs;
    return day * SlotsPerDay + slot + 1;
}

QDateTime DrawClock::drawStart(qint64 draw)
{
    const qint64 index = draw - 1;
    const qint64 day = index >= 0 ? index / SlotsPerDay : (index - SlotsPerDay + 1) / SlotsPerDay;
    const qint64 slot = index - day * SlotsPerDay;
    const QDate date = QDate::fromJulianDay(EpochJulianDay + day);
    return QDateTime(date, QTime(0, 0)).addMSecs(slot * PeriodMs);
}

QDateTime DrawClock::drawEnd(qint64 draw)
{
    return drawStart(draw).addMSecs(PeriodMs);
}

int DrawClock::secondsRun(const QDateTime &t)
{
    return int((local(t).time().msecsSinceStartOfDay() % PeriodMs) / 1000);
}

qint64 DrawClock::ticketDraw(const QDateTime &t, bool longPeriod)
{
    const qint64 n = drawAt(t);
    return (longPeriod && n % 2 != 0) ? n + 1 : n;
}

qint64 DrawClock::endingDraw(const QDateTime &t, bool longPeriod)
{
    const qint64 target = ticketDraw(t, longPeriod);
    const qint64 periodMs = longPeriod ? 2 * PeriodMs : PeriodMs;
    const qint64 leftMs = t.msecsTo(drawEnd(target));
    if (leftMs > periodMs / 2)
        return target - (longPeriod ? 2 : 1);
    return target;
}

QString DrawClock::dateTimeText(const QDateTime &t)
{
    return QLocale::c().toString(local(t), QStringLiteral("yyyy-MM-dd hh:mm:ss AP"));
}

QString DrawClock::shortTimeText(const QDateTime &t)
{
    return QLocale::c().toString(local(t), QStringLiteral("hh:mm AP"));
}

std::optional<qint64> DrawClock::drawForText(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    const QDateTime full = QLocale::c().toDateTime(trimmed, QStringLiteral("yyyy-MM-dd hh:mm:ss AP"));
    if (full.isValid()) {
        // A draw's end is the start of the next slot; anything off the grid names no draw.
        const qint64 draw = drawAt(full) - 1;
        if (drawEnd(draw) == full)
            return draw;
        return std::nullopt;
    }
    // From the draw that has just ended, so that a late purchase for it is told the draw is closed.
    const qint64 first = drawAt(now) - 1;
    for (qint64 draw = first; draw < first + ShortTextLookAhead; ++draw) {
        if (shortTimeText(drawEnd(draw)).compare(trimmed, Qt::CaseInsensitive) == 0)
            return draw;
    }
    return std::nullopt;
}
