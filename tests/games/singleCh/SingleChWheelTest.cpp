#include "games/singleCh/SingleChWheel.h"

#include <QTest>

#include <limits>

class SingleChWheelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyDigitHasItsAngle_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("angle");
        const int angles[] = {144, 108, 72, 36, 0, -36, -72, -108, -144, 180};
        for (int digit = 0; digit < 10; ++digit)
            QTest::newRow(qPrintable(QString::number(digit))) << digit << angles[digit];
    }
    void everyDigitHasItsAngle()
    {
        QFETCH(int, digit);
        QFETCH(int, angle);
        QCOMPARE(SingleChWheel::angle(digit), std::optional<int>(angle));
    }

    void numbersThatAreNoDigitHaveNoAngleAndNoSpin_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
        QTest::newRow("large") << 1000000;
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }
    void numbersThatAreNoDigitHaveNoAngleAndNoSpin()
    {
        QFETCH(int, number);
        QCOMPARE(SingleChWheel::angle(number), std::nullopt);
        QVERIFY(!SingleChWheel::spin(number));
    }

    // Every frame: turn by the speed, then slow by a tenth while above 2. The 181st frame is the stop, and the
    // wheel rests exactly at the digit's angle.
    void theWheelStopsOnTheDigitOnThe181stFrame_data() { everyDigitHasItsAngle_data(); }
    void theWheelStopsOnTheDigitOnThe181stFrame()
    {
        QFETCH(int, digit);
        QFETCH(int, angle);
        std::optional<SingleChWheel> spin = SingleChWheel::spin(digit);
        QVERIFY(spin);
        QCOMPARE(spin->rotationTenths(), SingleChWheel::normalizedTenths(10LL * (angle + 170)));
        QCOMPARE(spin->speedTenths(), 200);

        long long travelled = 0;
        int frames = 0;
        int last = spin->rotationTenths();
        while (!spin->step()) {
            ++frames;
            const int now = spin->rotationTenths();
            travelled += ((now - last) % 3600 + 3600) % 3600;
            last = now;
            QVERIFY(now > -1800 && now <= 1800);
            QVERIFY(frames < 1000);
        }
        QCOMPARE(frames, 180); // 180 frames that turned and slowed
        QCOMPARE(spin->frames(), 181);
        QCOMPARE(spin->speedTenths(), 20);
        // 180 frames from 20 down to 2.1 degrees and the last at 2 turn it 1991 degrees, more than five turns
        // from 170 past the digit to one degree past it; the stop sets it back that degree.
        travelled += (((10 * angle) - last) % 3600 + 3600) % 3600;
        QCOMPARE(travelled, 19900LL);
        QCOMPARE(spin->rotation(), double(angle));
        QVERIFY(spin->isFinished());
        QVERIFY(spin->step());
        QCOMPARE(spin->frames(), 181);
        QCOMPARE(spin->rotation(), double(angle));
    }

    void anglesReadBackIntoTheHalfOpenRange_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("normalized");
        QTest::newRow("180 stays") << 180.0 << 180.0;
        QTest::newRow("-180 becomes 180") << -180.0 << 180.0;
        QTest::newRow("181") << 181.0 << -179.0;
        QTest::newRow("540") << 540.0 << 180.0;
        QTest::newRow("-181") << -181.0 << 179.0;
        QTest::newRow("digit 9 plus 170") << 350.0 << -10.0;
        QTest::newRow("tenths kept") << 359.9 << -0.1;
        QTest::newRow("many turns") << 2161.0 << 1.0;
    }
    void anglesReadBackIntoTheHalfOpenRange()
    {
        QFETCH(double, degrees);
        QFETCH(double, normalized);
        QCOMPARE(SingleChWheel::normalized(degrees), normalized);
    }
};

QTEST_APPLESS_MAIN(SingleChWheelTest)
#include "SingleChWheelTest.moc"
