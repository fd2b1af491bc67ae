#include "utils/money/Money.h"

#include <QTest>

class MoneyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readAndShown_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << QJsonValue(250) << "250";
        QTest::newRow("one decimal") << QJsonValue(12.5) << "12.5";
        QTest::newRow("numeric text") << QJsonValue("100.10") << "100.1";
        QTest::newRow("float noise rounds away") << QJsonValue(0.30000000000000004) << "0.3";
        QTest::newRow("small") << QJsonValue(0.05) << "0.05";
        QTest::newRow("negative") << QJsonValue(-3.25) << "-3.25";
        QTest::newRow("large, no exponent") << QJsonValue(12345678901.0) << "12345678901";
    }
    void readAndShown()
    {
        QFETCH(QJsonValue, json);
        QFETCH(QString, text);
        const auto money = Money::fromJson(json);
        QVERIFY(money);
        QCOMPARE(money->toText(), text);
    }

    void unreadableValues_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::newRow("text") << QJsonValue("abc");
        QTest::newRow("empty text") << QJsonValue("");
        QTest::newRow("bool") << QJsonValue(true);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("huge") << QJsonValue(1e300);
    }
    void unreadableValues()
    {
        QFETCH(QJsonValue, json);
        QVERIFY(!Money::fromJson(json));
    }

    void arithmeticIsExact()
    {
        // 100.1 less a chip of 100 is 0.1, not 0.09999999999999432.
        const Money credit = *Money::fromDouble(100.1);
        QCOMPARE((credit - Money::fromPoints(100)).toText(), QStringLiteral("0.1"));
        QCOMPARE(Money::fromHundredths(1250).toFixed2(), QStringLiteral("12.50"));
        QCOMPARE((-Money::fromHundredths(5)).toFixed2(), QStringLiteral("-0.05"));
    }
};

QTEST_GUILESS_MAIN(MoneyTest)
#include "MoneyTest.moc"
