/*
 * Tests the Code 128 encoder at two levels: the list of symbol values and the string of modules
 * made from it. The list holds the start value, the data with its set changes and the check value,
 * but not the stop, which appears only in the module string. Expected values are worked out by
 * hand or recomputed from the checksum rule: start value plus each value times its position,
 * modulo 103.
 */
#include "utils/barcodes/Code128.h"

#include <QTest>

class Code128Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void symbolValues_data();
    void symbolValues();
    void refusesCharactersOutsidePrintableAscii_data();
    void refusesCharactersOutsidePrintableAscii();
    void moduleStringFramesTheSymbols();
    void ticketIdMatchesTheHandEncodedSymbol();
    void longTextsStayConsistent();
};

void Code128Test::symbolValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values");
    // An empty text is not refused: 104 modulo 103 leaves a check of 1.
    QTest::newRow("empty: start B and check only") << "" << QList<int>{104, 1};
    QTest::newRow("two digits start in set C") << "12" << QList<int>{105, 12, 14};
    // In set C a value is a digit pair, in set B the character code less 32. After 12 the value
    // 100 changes to set B, where 3 is 19; the sum 105 + 12 + 200 + 57 = 374 leaves 65.
    QTest::newRow("odd digit run ends in set B") << "123" << QList<int>{105, 12, 100, 19, 65};
    QTest::newRow("eight digits all in set C") << "12345678" << QList<int>{105, 12, 34, 56, 78, 47};
    QTest::newRow("letter then two digits stay in B") << "A12" << QList<int>{104, 33, 17, 18, 19};
    QTest::newRow("four digits reaching the end switch to C") << "AB1234" << QList<int>{104, 33, 34, 99, 12, 34, 102};
    QTest::newRow("nine digits: C then back to B for the last")
        << "ABC123456789" << QList<int>{104, 33, 34, 35, 99, 12, 34, 56, 78, 100, 25, 46};
    QTest::newRow("one digit starts in set B") << "5" << QList<int>{104, 21, 22};
    QTest::newRow("five digits inside the text stay in B")
        << "A12345B"
        << QList<int>{
               104, 33, 17, 18, 19, 20, 21, 34, (104 + 33 + 2 * 17 + 3 * 18 + 4 * 19 + 5 * 20 + 6 * 21 + 7 * 34) % 103};
    // A run inside the text needs a change to C and one back. Six digits then take five values
    // instead of six, while five digits would save nothing.
    QTest::newRow("six digits inside the text switch to C")
        << "A123456B" << QList<int>{104, 33, 99,
                                    12,  34, 56,
                                    100, 34, (104 + 33 + 2 * 99 + 3 * 12 + 4 * 34 + 5 * 56 + 6 * 100 + 7 * 34) % 103};
    QTest::newRow("two digits then a letter start in B")
        << "12A" << QList<int>{104, 17, 18, 33, (104 + 17 + 36 + 99) % 103};
    QTest::newRow("space and tilde are the ends of set B") << " ~" << QList<int>{104, 0, 94, (104 + 0 + 188) % 103};
}

void Code128Test::symbolValues()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    QCOMPARE(Code128::symbolValues(text), values);
    // Each value takes 11 modules and the stop 13, so the five values of "A12" give 68.
    QCOMPARE(Code128::getDigit(text).size(), 11 * values.size() + 13);
}

void Code128Test::refusesCharactersOutsidePrintableAscii_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tab") << "12\t34";
    QTest::newRow("accented letter") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("delete") << QString(QChar(127));
    // This is a string of one NUL character, not an empty one, which would be encoded.
    QTest::newRow("nul") << QString(QChar(0));
    QTest::newRow("above 255") << QString::fromUtf8("\u20ac5");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void Code128Test::refusesCharactersOutsidePrintableAscii()
{
    QFETCH(QString, text);
    // The comparison holds for a null or an empty string alike.
    QCOMPARE(Code128::getDigit(text), QString());
    QVERIFY(Code128::symbolValues(text).isEmpty());
}

void Code128Test::moduleStringFramesTheSymbols()
{
    const QString modules = Code128::getDigit(QStringLiteral("A12"));
    // Start B is 211214, the stop 2331112 with its final bar.
    QVERIFY(modules.startsWith(QLatin1String("11010010000")));
    QVERIFY(modules.endsWith(QLatin1String("1100011101011")));
    for (QChar c : modules)
        QVERIFY(c == u'0' || c == u'1');
    // Every symbol character starts with a bar and ends with a space.
    for (qsizetype i = 0; i + 13 < modules.size(); i += 11) {
        QCOMPARE(modules.at(i), QChar(u'1'));
        QCOMPARE(modules.at(i + 10), QChar(u'0'));
    }
}

void Code128Test::ticketIdMatchesTheHandEncodedSymbol()
{
    // Start C, 12 34 56 78 90 12, check 54, stop: 101 modules.
    QCOMPARE(Code128::symbolValues(QStringLiteral("123456789012")), (QList<int>{105, 12, 34, 56, 78, 90, 12, 54}));
    QCOMPARE(Code128::getDigit(QStringLiteral("123456789012")),
             QStringLiteral("1101001110010110011100100010110001110001011011000010100110111101101011001110011101011"
                            "0001100011101011"));
}

void Code128Test::longTextsStayConsistent()
{
    const QString text = QString(5000, QChar(u'Z')) + QString(5000, QChar(u'7'));
    const QList<int> values = Code128::symbolValues(text);
    // Start, 5000 letters, one change to set C, 2500 digit pairs and the check.
    QCOMPARE(values.size(), 1 + 5000 + 1 + 2500 + 1);
    // The weighted sum comes to about 1.93 thousand million, close to the 32-bit limit, so it is
    // kept in 64 bits.
    qint64 sum = values.first();
    for (qsizetype i = 1; i + 1 < values.size(); ++i)
        sum += qint64(values.at(i)) * i;
    QCOMPARE(values.last(), int(sum % 103));
}

QTEST_APPLESS_MAIN(Code128Test)
#include "Code128Test.moc"
