/*
 * Checks, without a window, the calculations behind two displays: the frame and colour layer of
 * the countdown bar for a number of seconds, and the texts that the ten places of the history
 * strip get from lists of results. The bar cases are table rows that QTest runs one by one; the
 * strip cases build their lists by hand. The functions are called without an object, so the tests
 * share no state.
 */
#include "games/doubleCh/DoubleChCountdownBar.h"
#include "games/doubleCh/DoubleChHistory.h"

#include <QTest>

using Layer = DoubleChCountdownBar::Layer;
Q_DECLARE_METATYPE(DoubleChCountdownBar::Layer)

class DoubleChDisplayTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theCountdownBar_data()
    {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<int>("frame");
        QTest::addColumn<Layer>("layer");
        QTest::newRow("long period, 239 left") << 239 << 1 << Layer::Green;
        QTest::newRow("long period, 120 left") << 120 << 1 << Layer::Green;
        QTest::newRow("119 left") << 119 << 1 << Layer::Green;
        // From 119 down the frame is 120 minus the seconds, here 120 - 21 = 99; above that it
        // stays at 1.
        QTest::newRow("21 left") << 21 << 99 << Layer::Green;
        QTest::newRow("20 left") << 20 << 100 << Layer::Yellow;
        QTest::newRow("11 left") << 11 << 109 << Layer::Yellow;
        QTest::newRow("10 left") << 10 << 110 << Layer::Red;
        QTest::newRow("0 left") << 0 << 120 << Layer::Red;
    }
    void theCountdownBar()
    {
        QFETCH(int, secondsLeft);
        QTEST(DoubleChCountdownBar::frame(secondsLeft), "frame");
        QTEST(DoubleChCountdownBar::layer(secondsLeft), "layer");
        QCOMPARE(DoubleChCountdownBar::remaining(1), 1.0);
        QCOMPARE(DoubleChCountdownBar::remaining(120), 0.0);
    }

    void theHistoryStrip()
    {
        using Slot = DoubleChHistory::Slot;
        const QList<std::optional<int>> andar = {7, 5, std::nullopt, 0};
        // Shorter than the andar list on purpose: index 3 has no bahar element and gets an empty
        // text, while a real 0 shows as "0".
        const QList<std::optional<int>> bahar = {0, 4, 9};
        const QList<std::optional<int>> numbers = {7, 45, 90, 0, 33};
        const QList<double> bonuses = {1, 2, 0};
        const QList<Slot> filled = DoubleChHistory::fill(andar, bahar, numbers, bonuses);
        QCOMPARE(filled.size(), 10);
        QCOMPARE(filled[0], (Slot{"K", "7", "0", "07"}));
        QCOMPARE(filled[1], (Slot{"2K", "5", "4", "45"}));
        // An unusable element leaves its own text empty; a bonus of 0 shows nothing.
        QCOMPARE(filled[2], (Slot{"", "", "9", "90"}));
        QCOMPARE(filled[3], (Slot{"", "0", "", "00"}));
        // The andar list decides how many filled are filled: the fifth number has no slot.
        for (int i = 4; i < 10; ++i)
            QCOMPARE(filled[i], Slot{});
    }

    void aLongListFillsTenSlots()
    {
        QList<std::optional<int>> digits;
        QList<std::optional<int>> numbers;
        for (int i = 0; i < 14; ++i) {
            digits << i % 10;
            numbers << (i * 7) % 100;
        }
        const QList<DoubleChHistory::Slot> filled = DoubleChHistory::fill(digits, digits, numbers, {});
        QCOMPARE(filled.size(), 10);
        // 9 * 7 = 63: the first ten elements are kept, in their order.
        QCOMPARE(filled[9].number, QStringLiteral("63"));
        QCOMPARE(filled[9].bonus, QString());
    }
};

QTEST_GUILESS_MAIN(DoubleChDisplayTest)
#include "DoubleChDisplayTest.moc"
