#include "games/core/BetList.h"

#include <QTest>

class BetListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // clang-format off
    void wireForms_data()
    {
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("house");
        QTest::addColumn<qint64>("total");
        QTest::newRow("one stake") << QList<qint64>{0, 2, 0} << "[0,2,0]" << "0,2,0" << "false" << 2LL;
        QTest::newRow("full house") << QList<qint64>{1, 20000, 3} << "[1,20000,3]" << "1,20000,3" << "true" << 20004LL;
        QTest::newRow("empty board") << QList<qint64>{0, 0} << "[0,0]" << "0,0" << "false" << 0LL;
        QTest::newRow("no positions is no full house") << QList<qint64>{} << "[]" << "" << "false" << 0LL;
    }
    // clang-format on
    void wireForms()
    {
        QFETCH(QList<qint64>, amounts);
        QFETCH(QString, json);
        QFETCH(QString, comma);
        QFETCH(QString, house);
        QFETCH(qint64, total);
        const BetList list(amounts);
        QCOMPARE(list.toJsonArrayText(), json);
        QCOMPARE(list.toCommaText(), comma);
        QCOMPARE(list.houseText(), house);
        QCOMPARE(list.total(), total);
    }

    void outOfRangeReadsZero()
    {
        const BetList list({4, 5});
        QCOMPARE(list.at(1), 5LL);
        QCOMPARE(list.at(2), 0LL);
        QCOMPARE(list.at(-1), 0LL);
    }
};

QTEST_GUILESS_MAIN(BetListTest)
#include "BetListTest.moc"
