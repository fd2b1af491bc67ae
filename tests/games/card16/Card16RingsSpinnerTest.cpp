/*
 * Drives the spinner of the two rings on a real screen item's wheel, with the clock advanced by
 * hand so that each frame is exact. One test follows a spin frame by frame to its rest and into
 * the next one, one stops a spin midway, and one asks for cards that do not exist. The clock is a
 * single shared instance, so time runs on from test to test and the checks rely on elapsed time
 * alone.
 */
#include "games/card16/ui/Card16RingsSpinner.h"
#include "games/card16/Card16Wheel.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/ui/FrameTicker.h"
#include "games/ui/WheelItem.h"
#include "utils/time/TimeSource.h"

#include <QSignalSpy>
#include <QTest>

class Card16RingsSpinnerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests: from here on time passes only through advance().
    void initTestCase() { TimeSource::instance().setManual(true); }

    void bothRingsTurnOnEveryFrameAndRestTogether()
    {
        Card16ScreenItem screen;
        // Declared after the screen, so it is destroyed before the wheel it turns.
        Card16RingsSpinner spinner(screen.card16_wheel);
        spinner.restAt(45);
        QSignalSpy stopped(&spinner, &Card16RingsSpinner::stopped);
        QVERIFY(spinner.spinTo(15)); // AC, -67.5
        double outer = screen.card16_wheel->wheelRotation();
        double inner = screen.card16_wheel->innerRotation();
        int frames = 0;
        // The cap ends the loop if the stopped signal never comes.
        while (stopped.isEmpty() && frames < 1000) {
            TimeSource::instance().advance(FrameTicker::FrameMs);
            ++frames;
            const double nextInner = screen.card16_wheel->innerRotation();
            QVERIFY2(nextInner < inner, qPrintable(QString::number(frames))); // the inner ring turns every frame
            // From OuterMs on the outer ring may already rest, so only the inner one must still
            // move.
            if (frames * FrameTicker::FrameMs < Card16Wheel::OuterMs)
                QVERIFY(screen.card16_wheel->wheelRotation() > outer);
            outer = screen.card16_wheel->wheelRotation();
            inner = nextInner;
        }
        // Six seconds at the display's frame rate.
        QCOMPARE(frames, (Card16Wheel::InnerMs + FrameTicker::FrameMs - 1) / FrameTicker::FrameMs);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.first().at(0).toInt(), 15);
        // Four turns forward less 67.5 (1440 - 67.5) and, for the inner ring, three turns back
        // less 67.5 (-1080 - 67.5): both show the same angle.
        QCOMPARE(screen.card16_wheel->wheelRotation(), 1372.5);
        QCOMPARE(screen.card16_wheel->innerRotation(), -1147.5);
        QVERIFY(!spinner.isSpinning());

        // The next draw starts from the same look, normalised: the turns do not add up.
        QVERIFY(spinner.spinTo(8));
        QCOMPARE(spinner.spin()->outerFrom(), -67.5);
        QCOMPARE(spinner.spin()->innerFrom(), -67.5);
        QCOMPARE(spinner.spin()->outerTo(), 1080.0);
        QCOMPARE(spinner.spin()->innerTo(), -1080.0);
        spinner.stop();
    }

    void aStoppedSpinTurnsNoMore()
    {
        Card16ScreenItem screen;
        Card16RingsSpinner spinner(screen.card16_wheel);
        QSignalSpy stopped(&spinner, &Card16RingsSpinner::stopped);
        QVERIFY(spinner.spinTo(3));
        TimeSource::instance().advance(2000);
        spinner.stop();
        const double outer = screen.card16_wheel->wheelRotation();
        const double inner = screen.card16_wheel->innerRotation();
        // Longer than the rest of the spin, so a late frame or stopped signal would show up here.
        TimeSource::instance().advance(10000);
        QCOMPARE(screen.card16_wheel->wheelRotation(), outer);
        QCOMPARE(screen.card16_wheel->innerRotation(), inner);
        QCOMPARE(stopped.count(), 0);
    }

    void aCardOffTheWheelTurnsNothing()
    {
        Card16ScreenItem screen;
        Card16RingsSpinner spinner(screen.card16_wheel);
        // A start other than 0 also reveals an unwanted reset.
        spinner.restAt(90);
        // Cards run from 0 to 15; these are the first index past each end.
        QVERIFY(!spinner.spinTo(16));
        QVERIFY(!spinner.spinTo(-1));
        TimeSource::instance().advance(7000);
        QCOMPARE(screen.card16_wheel->wheelRotation(), 90.0);
        QVERIFY(!spinner.isSpinning());
    }
};

QTEST_MAIN(Card16RingsSpinnerTest)
#include "Card16RingsSpinnerTest.moc"
