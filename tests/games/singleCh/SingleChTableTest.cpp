/*
 * Checks the table's fixed rules without a screen or server: the odd and even digits, the chips a
 * stake is drawn with, and the digits that have a history face. The stake test runs once per data
 * row.
 */
#include "games/singleCh/SingleChTable.h"

#include <QTest>

class SingleChTableTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oddAndEvenDigitsInTheirOrder()
    {
        QCOMPARE(SingleChTable::oddDigits(), (QList<int>{1, 3, 5, 7, 9}));
        QCOMPARE(SingleChTable::evenDigits(), (QList<int>{0, 2, 4, 6, 8}));
    }

    void aStakeIsDrawnInChipsFromTheLargest_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QList<int>>("images");
        QTest::newRow("nothing for 0") << qint64(0) << QList<int>{};
        QTest::newRow("nothing below 0") << qint64(-5) << QList<int>{};
        QTest::newRow("one chip") << qint64(2) << QList<int>{2};
        QTest::newRow("1000 has no image of its own") << qint64(1000) << QList<int>{500, 500};
        // Largest first: 500 leaves 213, two of 100 leave 13, then 10, 2 and 1.
        QTest::newRow("713") << qint64(713) << QList<int>{500, 100, 100, 10, 2, 1};
        QTest::newRow("every image") << qint64(668) << QList<int>{500, 100, 50, 10, 5, 2, 1};
        // Parentheses make this ten copies of 500; braces would make a list of 10 and 500.
        QTest::newRow("the limit") << qint64(5000) << QList<int>(10, 500);
    }
    void aStakeIsDrawnInChipsFromTheLargest()
    {
        QFETCH(qint64, amount);
        QFETCH(QList<int>, images);
        QCOMPARE(SingleChTable::chipStack(amount), images);
    }

    void historyFacesAreDigitsOnly()
    {
        QCOMPARE(SingleChTable::historyFace(7)->name, QStringLiteral("7"));
        QCOMPARE(SingleChTable::historyFace(0)->name, QStringLiteral("0"));
        // Outside 0 to 9 the result tests false, so callers must check before dereferencing.
        QVERIFY(!SingleChTable::historyFace(10));
        QVERIFY(!SingleChTable::historyFace(-1));
    }
};

QTEST_APPLESS_MAIN(SingleChTableTest)
#include "SingleChTableTest.moc"
