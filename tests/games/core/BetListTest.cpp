/*
 * Checks that BetList returns the amounts it was built from, adds them up, and reads 0 for a
 * position it does not hold.
 */
#include "games/core/BetList.h"

#include <QTest>

class BetListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The wire forms are the purchase request's (ServerRequestTest); the list holds the amounts and their total.
    void totals_data()
    {
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<qint64>("total");
        QTest::newRow("one stake") << QList<qint64>{0, 2, 0} << 2LL;
        QTest::newRow("every position") << QList<qint64>{1, 20000, 3} << 20004LL;
        // Zero stakes keep their positions: the list still compares equal to {0, 0}, which differs
        // from the empty list in the next row.
        QTest::newRow("empty board") << QList<qint64>{0, 0} << 0LL;
        QTest::newRow("no positions") << QList<qint64>{} << 0LL;
    }
    void totals()
    {
        QFETCH(QList<qint64>, amounts);
        QFETCH(qint64, total);
        const BetList list(amounts);
        QCOMPARE(list.amounts(), amounts);
        QCOMPARE(list.total(), total);
    }

    void outOfRangeReadsZero()
    {
        const BetList list({4, 5});
        QCOMPARE(list.at(1), 5LL);
        // With {4, 5} the valid positions are 0 and 1, so 2 is the first one past the end.
        QCOMPARE(list.at(2), 0LL);
        QCOMPARE(list.at(-1), 0LL);
    }
};

QTEST_GUILESS_MAIN(BetListTest)
#include "BetListTest.moc"
