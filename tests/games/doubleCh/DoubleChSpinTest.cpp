/*
 * Checks the fixed course of a double chance spin and the angle tables it runs between. The table
 * test ties the start, final and rest angles of all ten digits to the segments of the wheel; the
 * spin tests then step a spin frame by frame and hold its angles, kept in tenths of a degree,
 * against those tables. A spin moves only when step() is called, so no timer or window takes part
 * and each frame can be examined between two steps.
 */
#include "games/doubleCh/DoubleChSpin.h"
#include "games/doubleCh/DoubleChWheel.h"

#include <QTest>

namespace {
// C++ keeps the sign in a remainder, so the added 360 is for negative angles: -1044 gives -324,
// then 36, the same as 1116.
int modulo360(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}
} // namespace

class DoubleChSpinTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theAngleTables_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("outerStart");
        QTest::addColumn<int>("outerFinal");
        QTest::addColumn<int>("innerStart");
        QTest::addColumn<int>("innerFinal");
        // Each final angle lies 1089 degrees from its start, forwards for the outer wheel and
        // backwards for the inner: 27 + 1089 = 1116 and 45 - 1089 = -1044.
        const int outerStart[] = {27, 99, 171, 243, 315, 63, 351, 279, 207, 135};
        const int outerFinal[] = {1116, 1188, 1260, 1332, 1404, 1152, 1440, 1368, 1296, 1224};
        const int innerStart[] = {45, 117, 189, 261, 333, 81, 9, 297, 225, 153};
        const int innerFinal[] = {-1044, -972, -900, -828, -756, -1008, -1080, -792, -864, -936};
        for (int d = 0; d < 10; ++d) {
            QTest::addRow("digit %d", d) << d << outerStart[d] << outerFinal[d] << innerStart[d] << innerFinal[d];
        }
    }
    void theAngleTables()
    {
        QFETCH(int, digit);
        QTEST(*DoubleChWheel::outerStart(digit), "outerStart");
        QTEST(*DoubleChWheel::outerFinal(digit), "outerFinal");
        QTEST(*DoubleChWheel::innerStart(digit), "innerStart");
        QTEST(*DoubleChWheel::innerFinal(digit), "innerFinal");
        // Both final angles bring the digit under its marker: the rest angle, modulo 360.
        const int rest = *DoubleChWheel::restAngle(digit);
        QCOMPARE(modulo360(*DoubleChWheel::outerFinal(digit)), rest);
        QCOMPARE(modulo360(*DoubleChWheel::innerFinal(digit)), rest);
        // The wheel's artwork carries the digit on the segment that this rotation brings under the marker.
        const int segment = DoubleChWheel::segmentOf(digit);
        // Ten segments of 36 degrees: digit 0 rests at 36, which is -36 * 9 modulo 360, so it sits
        // on segment 9.
        QCOMPARE(modulo360(-36 * segment), rest);
        QCOMPARE(DoubleChWheel::digitOn(segment), digit);
    }

    void digitsOffTheWheelGiveNothing_data()
    {
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::newRow("no result yet") << -1 << -1;
        QTest::newRow("tens past 9") << 10 << 0;
        QTest::newRow("units below 0") << 3 << -1;
        QTest::newRow("units past 9") << 3 << 10;
    }
    void digitsOffTheWheelGiveNothing()
    {
        QFETCH(int, tens);
        QFETCH(int, units);
        QVERIFY(!DoubleChSpin::to(tens, units));
        // One bad digit is enough for a row: with 3 and -1 the outer angle exists and the inner
        // does not.
        QVERIFY(!DoubleChWheel::outerFinal(tens) || !DoubleChWheel::innerFinal(units));
        QCOMPARE(DoubleChWheel::digitOn(10), -1);
    }

    // The course is fixed: the inner wheel's first run ends at frame 31, the outer stops at 121, the inner at 151.
    void theStopFramesAndEndAngles_data()
    {
        QTest::addColumn<int>("result");
        for (int result : {0, 7, 19, 42, 45, 66, 70, 83, 99})
            QTest::addRow("%02d", result) << result;
    }
    void theStopFramesAndEndAngles()
    {
        QFETCH(int, result);
        const int t = result / 10;
        const int u = result % 10;
        std::optional<DoubleChSpin> spin = DoubleChSpin::to(t, u);
        QVERIFY(spin);
        QCOMPARE(spin->outerTenths(), *DoubleChWheel::outerStart(t) * 10);
        QCOMPARE(spin->innerTenths(), *DoubleChWheel::innerStart(u) * 10);

        int secondRunFrom = 0, outerStop = 0, innerStop = 0, outerEvents = 0;
        int outerAtStop = 0, innerBeforeSetting = 0;
        // The limit of 1000 turns a spin that never ends into failed comparisons below, not a
        // hanging test.
        while (!spin->isFinished() && spin->frames() < 1000) {
            // Taken before step(), which changes them; the switch of runs and the last move show
            // only against the old values.
            const bool wasSecondRun = spin->isInnerSecondRun();
            const int innerSpeed = spin->innerSpeedTenths();
            const int innerBefore = spin->innerTenths();
            const DoubleChSpin::Event event = spin->step();
            if (!wasSecondRun && spin->isInnerSecondRun()) {
                secondRunFrom = spin->frames();
                // It jumps back to its start angle and runs again from 15.
                QCOMPARE(spin->innerTenths(), *DoubleChWheel::innerStart(u) * 10);
                // Frame 31 is the last of the first run: from 18.0, thirty drops of 0.1 leave
                // 15.0.
                QCOMPARE(innerSpeed, 150);
            }
            if (event == DoubleChSpin::Event::OuterStopped) {
                ++outerEvents;
                outerStop = spin->frames();
                outerAtStop = spin->outerTenths();
            }
            if (event == DoubleChSpin::Event::InnerStopped) {
                innerStop = spin->frames();
                // The last step puts the final angle in place of the moved one, so the angle
                // reached by moving alone is worked out from the values before it.
                innerBeforeSetting = innerBefore - innerSpeed;
            }
            // The inner wheel runs 30 frames longer, and the outer must not move in them.
            if (spin->isOuterStopped())
                QCOMPARE(spin->outerTenths(), *DoubleChWheel::outerFinal(t) * 10);
        }
        QCOMPARE(secondRunFrom, 31);
        QCOMPARE(outerStop, 121);
        QCOMPARE(outerEvents, 1);
        QCOMPARE(innerStop, 151);
        // 15 + 14.9 + ... + 3.0 = 1089: the outer wheel lands exactly on its final angle.
        QCOMPARE(outerAtStop, *DoubleChWheel::outerFinal(t) * 10);
        // 14.9 + ... + 3.0 = 1074 in the second run: 15 degrees short, then set onto the final angle.
        QCOMPARE(innerBeforeSetting, (*DoubleChWheel::innerFinal(u) + 15) * 10);
        QCOMPARE(spin->innerTenths(), *DoubleChWheel::innerFinal(u) * 10);
        QCOMPARE(spin->outerAngle(), double(*DoubleChWheel::outerFinal(t)));
        QCOMPARE(spin->innerAngle(), double(*DoubleChWheel::innerFinal(u)));
        // A finished spin stays.
        QCOMPARE(spin->step(), DoubleChSpin::Event::None);
        QCOMPARE(spin->frames(), 151);
    }

    void theWheelsTurnOppositeWays()
    {
        DoubleChSpin spin = *DoubleChSpin::to(0, 7);
        spin.step();
        QCOMPARE(spin.outerAngle(), 27 + 15.0);
        QCOMPARE(spin.innerAngle(), 297 - 18.0);
        spin.step();
        QCOMPARE(spin.outerAngle(), 27 + 15 + 14.9);
        QCOMPARE(spin.innerAngle(), 297 - 18 - 17.9);
        // Speeds are in tenths of a degree per frame and lose one a step: 150 and 180 are 148 and
        // 178 after two.
        QCOMPARE(spin.outerSpeedTenths(), 148);
        QCOMPARE(spin.innerSpeedTenths(), 178);
    }

    void result07And66()
    {
        // 07: the outer wheel rests at 1116 (36 modulo 360), the inner at -792 (288 modulo 360).
        DoubleChSpin seven = *DoubleChSpin::to(0, 7);
        while (!seven.isFinished())
            seven.step();
        // Literal angles, not table lookups, so an error shared by the tables and the spin still
        // shows.
        QCOMPARE(seven.outerTenths(), 11160);
        QCOMPARE(seven.innerTenths(), -7920);
        // 66: the outer starts at 351 and ends at 1440; the inner starts at 9 and ends at -1080.
        DoubleChSpin sixes = *DoubleChSpin::to(6, 6);
        QCOMPARE(sixes.outerAngle(), 351.0);
        QCOMPARE(sixes.innerAngle(), 9.0);
        while (!sixes.isFinished())
            sixes.step();
        QCOMPARE(sixes.outerAngle(), 1440.0);
        QCOMPARE(sixes.innerAngle(), -1080.0);
    }
};

// The guiless main starts a QCoreApplication, enough here since nothing is drawn.
QTEST_GUILESS_MAIN(DoubleChSpinTest)
#include "DoubleChSpinTest.moc"
