/*
 * Checks the arithmetic that turns wall-clock times into draw numbers and back, using fixed
 * QDateTime values so that the real clock plays no part. Draws last 120 s and are numbered in
 * sequence; the long period joins two of them and closes on the even one. The tests call DrawClock
 * directly and share no state, so their order does not matter.
 */
#include "DrawClock.h"

#include <QTest>

class DrawClockTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawsAreTwoMinutesAndCountUpAcrossMidnight()
    {
        // 23:59:30 lies in the draw from 23:58:00 to 00:00:00, so 90 s have run; forty seconds
        // later the next draw has run 10 s.
        const QDateTime lastOfDay(QDate(2027, 1, 1), QTime(23, 59, 30));
        const QDateTime firstOfNext(QDate(2027, 1, 2), QTime(0, 0, 10));
        const qint64 late = DrawClock::drawAt(lastOfDay);
        QCOMPARE(DrawClock::drawAt(firstOfNext), late + 1);
        QCOMPARE(DrawClock::drawEnd(late), QDateTime(QDate(2027, 1, 2), QTime(0, 0)));
        QCOMPARE(DrawClock::drawStart(late + 1), QDateTime(QDate(2027, 1, 2), QTime(0, 0)));
        QCOMPARE(DrawClock::secondsRun(lastOfDay), 90);
        QCOMPARE(DrawClock::secondsRun(firstOfNext), 10);
        for (qint64 n = late - 3; n <= late + 3; ++n)
            QCOMPARE(DrawClock::drawAt(DrawClock::drawStart(n)), n);
    }

    // The terminal adds 120 s to a long-period entry when the draw number is odd: the even draws must be the
    // ones that end on a multiple of 240 s.
    void evenDrawsEndTheLongPeriod()
    {
        // Five draws from 10:00 on. The first ends at 10:02, second 36120 of the day, which leaves
        // 120 modulo 240, so its number is odd; the next ends at 36240, a multiple, and is even.
        for (int minute = 0; minute < 10; minute += 2) {
            const QDateTime t(QDate(2027, 3, 7), QTime(10, minute, 5));
            const qint64 n = DrawClock::drawAt(t);
            const int endSecond = DrawClock::drawEnd(n).time().msecsSinceStartOfDay() / 1000;
            QCOMPARE(n % 2 == 0, endSecond % 240 == 0);
            const qint64 longDraw = DrawClock::ticketDraw(t, true);
            QCOMPARE(longDraw % 2, 0);
            // A long-period ticket goes to the running draw when that is even, otherwise to the
            // one after.
            QVERIFY(longDraw == n || longDraw == n + 1);
        }
    }

    void endingDrawIsTheOneAboutToEndOrJustEnded_data()
    {
        QTest::addColumn<int>("secondsIntoDraw");
        QTest::addColumn<int>("offset"); // against the running draw
        QTest::newRow("5 s left: the running draw") << 115 << 0;
        QTest::newRow("half way: the running draw") << 60 << 0;
        QTest::newRow("3 s after the end: the previous draw") << 3 << -1;
    }
    void endingDrawIsTheOneAboutToEndOrJustEnded()
    {
        QFETCH(int, secondsIntoDraw);
        QFETCH(int, offset);
        const QDateTime start(QDate(2027, 1, 1), QTime(10, 0, 0));
        const QDateTime t = start.addSecs(secondsIntoDraw);
        QCOMPARE(DrawClock::endingDraw(t, false), DrawClock::drawAt(t) + offset);
    }

    void textsNameTheirDraw()
    {
        const QDateTime now(QDate(2027, 1, 1), QTime(13, 59, 0));
        const qint64 running = DrawClock::drawAt(now);
        const QString full = DrawClock::dateTimeText(DrawClock::drawEnd(running + 3));
        QCOMPARE(full.size(), 22);
        QCOMPARE(full, QStringLiteral("2027-01-01 02:06:00 PM"));
        QCOMPARE(DrawClock::drawForText(full, now).value_or(0), running + 3);
        // A time without a date is read relative to now: 13:59 falls in the draw ending at 14:00,
        // and 01:58 pm, in lower case, names the one before.
        QCOMPARE(DrawClock::drawForText(QStringLiteral("02:00 PM"), now).value_or(0), running);
        QCOMPARE(DrawClock::drawForText(QStringLiteral("01:58 pm"), now).value_or(0), running - 1);
        QVERIFY(!DrawClock::drawForText(QStringLiteral("2027-01-01 02:05:00 PM"), now)); // off the grid
        QVERIFY(!DrawClock::drawForText(QStringLiteral("garbage"), now));
    }
};

QTEST_GUILESS_MAIN(DrawClockTest)
#include "DrawClockTest.moc"
