#include "utils/time/TimeSource.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TimeSourceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        TimeSource::instance().setManual(false);
        TimeSource::instance().setSpeed(1.0);
    }

    void manualModeFiresDueTimersInOrder()
    {
        TimeSource &source = TimeSource::instance();
        source.setManual(true);
        QStringList fired;
        Timer second;
        second.setInterval(1000);
        connect(&second, &Timer::timeout, this, [&] { fired << QStringLiteral("s"); });
        second.start();
        Timer::singleShot(2500, this, [&] { fired << QStringLiteral("once"); });

        source.advance(999);
        QCOMPARE(fired, QStringList());
        source.advance(1);
        QCOMPARE(fired, QStringList({"s"}));
        source.advance(2000);
        QCOMPARE(fired, QStringList({"s", "s", "once", "s"}));
        second.stop();
        source.advance(5000);
        QCOMPARE(fired.size(), 4);
    }

    void timeAdvancesWithTheClock()
    {
        TimeSource &source = TimeSource::instance();
        source.setManual(true);
        const QDateTime before = source.now();
        source.advance(90 * 1000);
        QCOMPARE(before.secsTo(source.now()), 90);
    }

    void stoppedInsideItsOwnTimeoutNeverFiresAgain()
    {
        TimeSource::instance().setManual(true);
        Timer t;
        t.setInterval(10);
        int count = 0;
        connect(&t, &Timer::timeout, this, [&] {
            if (++count == 3)
                t.stop();
        });
        t.start();
        TimeSource::instance().advance(1000);
        QCOMPARE(count, 3);
        QVERIFY(!t.isActive());
    }

    void speedShortensRealIntervals()
    {
        // At speed 20 a nominal 2-second timer fires after about 100 ms of wall time.
        TimeSource::instance().setSpeed(20.0);
        Timer t;
        t.setSingleShot(true);
        QSignalSpy spy(&t, &Timer::timeout);
        QElapsedTimer wall;
        wall.start();
        t.start(2000);
        QVERIFY(spy.wait(1500));
        QVERIFY2(wall.elapsed() < 1000, qPrintable(QString::number(wall.elapsed())));
        QCOMPARE(TimeSource::instance().realInterval(2000), 100);
    }

    void singleShotDroppedWithItsContext()
    {
        TimeSource::instance().setManual(true);
        bool called = false;
        {
            QObject context;
            Timer::singleShot(100, &context, [&] { called = true; });
        }
        TimeSource::instance().advance(1000);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TimeSourceTest)
#include "TimeSourceTest.moc"
