/*
 * Checks the form-body codec and the amount parser with tables of input and expected output, plus
 * one round trip from encode to decode. Whole field lists are compared, so order and empty values
 * count.
 */
#include "FormCodec.h"

#include <QTest>

using Fields = QList<QPair<QString, QString>>;
// QFETCH and addColumn need a registered type; without the alias the macro would take the comma in
// the template for an argument separator.
Q_DECLARE_METATYPE(Fields)

class FormCodecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesFormText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Fields>("fields");
        // The plus must become a space before percent-decoding; in the other order %2B would turn
        // into a space as well.
        QTest::newRow("plus is a space, %2B a plus") << QByteArray("k=a+b%2Bc") << Fields{{"k", "a b+c"}};
        QTest::newRow("encoded & and = stay in the value")
            << QByteArray("v=a%26b%3Dc&w=1") << Fields{{"v", "a&b=c"}, {"w", "1"}};
        QTest::newRow("split at the first = only") << QByteArray("v=x=y") << Fields{{"v", "x=y"}};
        // %25 gives %, and the 20 after it stays as text: a second decoding pass would make a
        // space of it.
        QTest::newRow("a literal %20 sent encoded comes back as %20") << QByteArray("p=%2520") << Fields{{"p", "%20"}};
        QTest::newRow("UTF-8") << QByteArray("n=f%C3%BC%E2%82%AC") << Fields{{"n", QString::fromUtf8("fü€")}};
        QTest::newRow("empty value and bare key") << QByteArray("a=&b") << Fields{{"a", ""}, {"b", ""}};
        QTest::newRow("empty pairs skipped") << QByteArray("&&a=1&") << Fields{{"a", "1"}};
        QTest::newRow("hand-written body with a bare key and a stray %")
            << QByteArray("a&b=c+d%e f%C3%BC") << Fields{{"a", ""}, {"b", QString::fromUtf8("c d%e fü")}};
        QTest::newRow("a stray % is kept") << QByteArray("v=100%") << Fields{{"v", "100%"}};
    }
    void decodesFormText()
    {
        QFETCH(QByteArray, text);
        QFETCH(Fields, fields);
        QCOMPARE(FormCodec::decode(text), fields);
    }

    void encodeThenDecodeKeepsEveryCharacter()
    {
        // The key = shows why keys are encoded too: sent raw, the pair would be ===, which splits
        // at the first = into an empty key and ==.
        const Fields fields{{"a&b", QString::fromUtf8("c+d%e fü")}, {"x", "%20"}, {"=", "="}, {"e", ""}};
        QCOMPARE(FormCodec::decode(FormCodec::encode(fields)), fields);
    }

    void parsesAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused
        QTest::newRow("whole") << "12" << 1200LL;
        QTest::newRow("one decimal") << "12.5" << 1250LL;
        QTest::newRow("two decimals") << "0.05" << 5LL;
        QTest::newRow("zero") << "0" << 0LL;
        QTest::newRow("three decimals refused") << "1.005" << -1LL;
        QTest::newRow("sign refused") << "-1" << -1LL;
        QTest::newRow("blank refused") << " 1" << -1LL;
        QTest::newRow("empty refused") << "" << -1LL;
        QTest::newRow("dot alone refused") << "1." << -1LL;
        QTest::newRow("exponent refused") << "1e3" << -1LL;
        // Twenty digits do not fit in a qint64, whose largest value has nineteen.
        QTest::newRow("too long refused") << "99999999999999999999" << -1LL;
    }
    void parsesAmounts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        // An empty optional becomes -1, which cannot be mistaken for an amount because signs are
        // refused.
        const std::optional<qint64> parsed = FormCodec::parseCents(text);
        QCOMPARE(parsed.value_or(-1), cents);
    }
};

QTEST_GUILESS_MAIN(FormCodecTest)
#include "FormCodecTest.moc"
