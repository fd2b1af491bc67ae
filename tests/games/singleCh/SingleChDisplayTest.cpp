/*
 * Checks the functions that turn the countdown and the result history into what the screen draws:
 * the text and colour of the clock, the place of the timer bar and the boxes of the history strip.
 * No display object is built; the tests feed in plain values and compare what comes back.
 */
#include "games/singleCh/SingleChDisplay.h"

#include <QTest>

using Box = SingleChDisplay::HistoryBox;

class SingleChDisplayTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theClockShowsMinutesAndSeconds_data()
    {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::newRow("first tick of a run") << 119 << QStringLiteral("01 : 59") << false;
        QTest::newRow("a full minute") << 60 << QStringLiteral("01 : 00") << false;
        QTest::newRow("59") << 59 << QStringLiteral("00 : 59") << false;
        QTest::newRow("10 is still black") << 10 << QStringLiteral("00 : 10") << false;
        QTest::newRow("9 is red") << 9 << QStringLiteral("00 : 09") << true;
        QTest::newRow("5") << 5 << QStringLiteral("00 : 05") << true;
        QTest::newRow("0") << 0 << QStringLiteral("00 : 00") << true;
        // From a full period of 120 s upwards there is no text at all.
        QTest::newRow("never 120") << 120 << QString() << false;
        QTest::newRow("nor more") << 240 << QString() << false;
    }
    void theClockShowsMinutesAndSeconds()
    {
        QFETCH(int, secondsLeft);
        QFETCH(QString, text);
        QFETCH(bool, red);
        QCOMPARE(SingleChDisplay::clockText(secondsLeft), text);
        QCOMPARE(SingleChDisplay::clockIsRed(secondsLeft), red);
    }

    // 192 over 120 s is 1.6 for each second. Below 0 the bar stays at its end. QCOMPARE allows
    // doubles a small tolerance, which such sums need.
    void theTimerBarTravels192OverADraw()
    {
        QCOMPARE(SingleChDisplay::timerBarPosition(120), 1007.95);
        QCOMPARE(SingleChDisplay::timerBarPosition(119), 1007.95 + 1.6);
        QCOMPARE(SingleChDisplay::timerBarPosition(0), 1007.95 + 192.0);
        QCOMPARE(SingleChDisplay::timerBarPosition(-3), 1007.95 + 192.0);
        QCOMPARE(SingleChDisplay::timerBarShare(60), 0.5);
    }

    // The three lists run in step by index. The number in a box is the digit + 1, so 0 gives 1 and
    // 9 gives 10.
    void theStripShowsEachDigitWithItsBonus()
    {
        // Eight digits but only seven times are given, so the last digit, 3, has none.
        const QList<Box> boxes = SingleChDisplay::historyBoxes(
            {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral(""),
             QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("3")},
            {QStringLiteral("10:42"), QStringLiteral("10:40"), QStringLiteral("10:38"), QStringLiteral("10:36"),
             QStringLiteral("10:34"), QStringLiteral("10:32"), QStringLiteral("10:30")},
            {1, 3, 1, 2, 1, 1, 1, 40});
        // Eight entries still give ten boxes; the two without an entry stay empty.
        QCOMPARE(boxes.size(), 10);
        QCOMPARE(boxes[0], (Box{true, 6, QStringLiteral("10:42"), QStringLiteral("5"), QString(), 1}));
        // With a bonus the digit moves to the bonus text and the mark shows the multiplier.
        QCOMPARE(boxes[1], (Box{true, 1, QStringLiteral("10:40"), QString(), QStringLiteral("0"), 3}));
        QCOMPARE(boxes[2], (Box{true, 10, QStringLiteral("10:38"), QStringLiteral("9"), QString(), 1}));
        // Entries that are no digit leave their box empty and the rest of the strip is still drawn.
        for (int i : {3, 4, 5, 6})
            QCOMPARE(boxes[i], Box{});
        // A missing time is empty; the mark shows the multiplier itself, however large.
        QCOMPARE(boxes[7], (Box{true, 4, QString(), QString(), QStringLiteral("3"), 40}));
        QCOMPARE(boxes[8], Box{});
        QCOMPARE(boxes[9], Box{});
    }
};

// These are plain calculations, so no application object is needed.
QTEST_APPLESS_MAIN(SingleChDisplayTest)
#include "SingleChDisplayTest.moc"
