/*
 * Drives a DrawTimer from a TimeSource switched to manual, so runs of up to two minutes are
 * checked without waiting. Qt Test calls init and cleanup around every test and data row, which
 * keeps the manual setting of the shared TimeSource inside this class. The tests start a run,
 * advance the clock, then compare what ticked and completed reported.
 */
#include "games/core/DrawTimer.h"

#include "utils/time/TimeSource.h"

#include <QSignalSpy>
#include <QTest>

class DrawTimerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TimeSource::instance().setManual(true); }
    void cleanup() { TimeSource::instance().setManual(false); }

    void countsDownOncePerSecondAndCompletesAfterTheLastTick_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("a run of three") << 3 << QList<int>{2, 1, 0};
        QTest::newRow("a run of one shows 0 at once") << 1 << QList<int>{0};
        QTest::newRow("a run of 0 is run as one tick") << 0 << QList<int>{0};
        QTest::newRow("a negative run is run as one tick") << -7 << QList<int>{0};
    }
    void countsDownOncePerSecondAndCompletesAfterTheLastTick()
    {
        QFETCH(int, ticks);
        QFETCH(QList<int>, shown);
        DrawTimer timer;
        QList<int> seen;
        QStringList order;
        connect(&timer, &DrawTimer::ticked, this, [&](int left) {
            seen << left;
            order << QStringLiteral("tick");
        });
        connect(&timer, &DrawTimer::completed, this, [&] { order << QStringLiteral("done"); });
        timer.start(ticks);

        TimeSource::instance().advance(999);
        QVERIFY(seen.isEmpty());
        // The 1 ms completes the first second. The ten further seconds reach well past the longest
        // run of 3, so a surplus tick or a second completion would show up below.
        TimeSource::instance().advance(1 + 1000 * 10);
        QCOMPARE(seen, shown);
        QCOMPARE(order.count(QStringLiteral("done")), 1);
        QCOMPARE(order.last(), QStringLiteral("done"));
        QVERIFY(!timer.isRunning());
    }

    void aFullDrawShows119FirstAndCompletesAfter120Seconds()
    {
        DrawTimer timer;
        QSignalSpy ticks(&timer, &DrawTimer::ticked);
        QSignalSpy done(&timer, &DrawTimer::completed);
        timer.start(DRAW_PERIOD);
        TimeSource::instance().advance(1000);
        QCOMPARE(ticks.first().first().toInt(), 119);
        TimeSource::instance().advance(118 * 1000);
        // 119 of the 120 seconds have passed here, so one tick is still due and completion must
        // wait for it.
        QCOMPARE(done.count(), 0);
        TimeSource::instance().advance(1000);
        QCOMPARE(done.count(), 1);
        QCOMPARE(timer.secondsLeft(), 0);
    }

    void aStoppedRunNeverTicksAgain()
    {
        DrawTimer timer;
        QSignalSpy ticks(&timer, &DrawTimer::ticked);
        QSignalSpy done(&timer, &DrawTimer::completed);
        timer.start(5);
        TimeSource::instance().advance(2000);
        timer.stop();
        // A direct call to tick() on a stopped timer must be ignored too: the count below stays at
        // the 2 ticks of the first 2000 ms.
        timer.tick();
        TimeSource::instance().advance(60 * 1000);
        QCOMPARE(ticks.count(), 2);
        QCOMPARE(done.count(), 0);
    }

    void everyStartIsANewRun()
    {
        DrawTimer timer;
        QList<int> seen;
        connect(&timer, &DrawTimer::ticked, this, [&](int left) { seen << left; });
        timer.start(5);
        // Stops halfway through the third second. If the restart kept that half second, the next
        // tick would come after 500 ms and break the check at 999 ms.
        TimeSource::instance().advance(2500);
        timer.start(3); // counted afresh, a full second after the restart
        TimeSource::instance().advance(999);
        QCOMPARE(seen, (QList<int>{4, 3}));
        TimeSource::instance().advance(1);
        QCOMPARE(seen, (QList<int>{4, 3, 2}));
        QCOMPARE(timer.runLength(), 3);
    }

    void aRunRestartedFromItsLastTickDoesNotComplete()
    {
        DrawTimer timer;
        QSignalSpy done(&timer, &DrawTimer::completed);
        QList<int> seen;
        connect(&timer, &DrawTimer::ticked, this, [&](int left) {
            seen << left;
            // The second tick is the 0 of the first run, so the restart happens inside its
            // handler, before completion is reported. Only the second run completes, hence one
            // completion for four ticks.
            if (seen.size() == 2)
                timer.start(2);
        });
        timer.start(2);
        TimeSource::instance().advance(10 * 1000);
        QCOMPARE(seen, (QList<int>{1, 0, 1, 0}));
        QCOMPARE(done.count(), 1);
    }

    void theCompletionHandlerMayStartTheNextRun()
    {
        DrawTimer timer;
        QList<int> seen;
        int completions = 0;
        connect(&timer, &DrawTimer::ticked, this, [&](int left) { seen << left; });
        connect(&timer, &DrawTimer::completed, this, [&] {
            // Only the first completion restarts the timer. The run of 1 shows 0, the run of 2
            // shows 1 and 0, and then it ends.
            if (++completions == 1)
                timer.start(2);
        });
        timer.start(1);
        TimeSource::instance().advance(10 * 1000);
        QCOMPARE(seen, (QList<int>{0, 1, 0}));
        QCOMPARE(completions, 2);
    }
};

QTEST_GUILESS_MAIN(DrawTimerTest)
#include "DrawTimerTest.moc"
