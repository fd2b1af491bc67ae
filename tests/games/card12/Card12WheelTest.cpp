/*
 * Runs the wheel of a twelve-card game frame by frame and checks where each card's spin starts,
 * how it slows and where it stops. A data table feeds card, start and end to the spin test, which
 * also compares the end with the card's rest angle. Indexes outside 0 to 11 must give nothing.
 */
#include "games/card12/Card12Wheel.h"

#include <QTest>

#include <cmath>

class Card12WheelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aSpinTurns810DegreesIn40Frames_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        const char *names[] = {"JS", "JH", "JC", "JD", "QS", "QH", "QC", "QD", "KS", "KH", "KC", "KD"};
        const double starts[] = {91, 361, 151, 271, 211, 241, 31, 61, 331, 121, 301, 181};
        const double ends[] = {901, 1171, 961, 1081, 1021, 1051, 841, 871, 1141, 931, 1111, 991};
        // Each end is its start plus 810, as 271 to 1081 for JD; angles are not folded back into 0
        // to 360.
        for (int card = 0; card < 12; ++card)
            QTest::newRow(names[card]) << card << starts[card] << ends[card];
    }
    void aSpinTurns810DegreesIn40Frames()
    {
        QFETCH(int, card);
        QFETCH(double, start);
        QFETCH(double, end);
        std::optional<WheelSpin> spin = Card12Wheel::spin(card);
        QVERIFY(spin);
        QCOMPARE(spin->angle(), start);
        QCOMPARE(spin->endAngle(), end);

        QList<double> angles;
        // The bound of 100 ends the loop even if the spin never finishes.
        while (!spin->isFinished() && angles.size() < 100)
            angles << spin->step();
        // The turning frames run at 30, 29.5 and so on down to 10.5: 40 frames averaging 20.25, so
        // 810 degrees.
        QCOMPARE(spin->movingFrames(), 40);
        QCOMPARE(spin->frames(), 41); // the frame that finds the speed at 10 stops the wheel without turning it
        QCOMPARE(angles.first(), start + 30);
        QCOMPARE(angles.at(39), end);
        QCOMPARE(angles.last(), end);
        QCOMPARE(spin->step(), end); // a stopped wheel stays

        // It comes to rest on its card: the rest angle, modulo 360, within 2 degrees.
        const double rest = *Card12Wheel::restAngle(card);
        // fmod keeps the sign of a negative difference, so 360 is added and the remainder taken
        // again: -1 becomes 359, which passes.
        const double apart = std::fmod(std::fmod(end - rest, 360.0) + 360.0, 360.0);
        QVERIFY2(apart <= 2.0 || apart >= 358.0, qPrintable(QString::number(apart)));
    }

    void theSpeedDropsHalfADegreeAFrame()
    {
        WheelSpin spin = *Card12Wheel::spin(3);
        QCOMPARE(spin.step(), 301.0);
        QCOMPARE(spin.speed(), 29.5);
        QCOMPARE(spin.step(), 330.5);
        QCOMPARE(spin.speed(), 29.0);
    }

    void anIndexOffTheWheelGivesNothing_data()
    {
        QTest::addColumn<int>("card");
        QTest::newRow("below") << -1;
        QTest::newRow("one past the last card") << 12;
        QTest::newRow("far off") << 1000;
    }
    void anIndexOffTheWheelGivesNothing()
    {
        QFETCH(int, card);
        QVERIFY(!Card12Wheel::spin(card));
        QVERIFY(!Card12Wheel::restAngle(card));
        QVERIFY(!Card12Wheel::startAngle(card));
    }
};

QTEST_GUILESS_MAIN(Card12WheelTest)
#include "Card12WheelTest.moc"
