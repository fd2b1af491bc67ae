/*
 * Checks the linear barcode encoders against module strings, symbol lengths and check digits
 * worked out by hand. A symbol is a QString of '1' for a dark module and '0' for a light one, and
 * refused input shows up as an empty string. The compute tests look at the text with its check
 * digits, while the module tests look at the drawn symbol, so a failure in just one of them points
 * to the step at fault. Tables of rows feed the data-driven tests, and the helpers in the
 * anonymous namespace build expected patterns or MSI options.
 */
#include "utils/barcodes/BarcodeI25.h"
#include "utils/barcodes/Codabar.h"
#include "utils/barcodes/Code11.h"
#include "utils/barcodes/Code39.h"
#include "utils/barcodes/Code93.h"
#include "utils/barcodes/EAN.h"
#include "utils/barcodes/MSI.h"

#include <QTest>
#include <QVariantMap>

namespace {

// The Code 11 patterns as the symbology defines them; value 10 is "-".
const char *const Code11Patterns[] = {"101011",  "1101011", "1001011", "1100101", "1011011", "1101101",
                                      "1001101", "1010011", "1101001", "110101",  "101101"};
const QString Code11StartStop = QStringLiteral("1011001");

// Draws start, values and stop with one light module between neighbours. The values must already
// include the check characters and lie in 0 to 10, because they index the pattern table without a
// bounds check.
QString code11Expected(const QList<int> &values)
{
    QString out = Code11StartStop + u'0';
    for (int v : values)
        out += QLatin1String(Code11Patterns[v]) + u'0';
    return out + Code11StartStop;
}

// One Code 93 character's 9 modules, taken from a one-character symbol without checks.
QString code93Pattern(const QString &character)
{
    // Modules 0 to 8 are the start character, so the data character sits at 9 to 17. This relies
    // on checks being off; a refused character would give an empty string here.
    return Code93::getDigit(character, false).mid(9, 9);
}

// An empty argument leaves its key out of the map instead of storing an empty value, which lets a
// row ask for crc2 without crc1.
QVariantMap msiChecks(const QString &crc1, const QString &crc2 = QString())
{
    QVariantMap checks;
    if (!crc1.isEmpty())
        checks.insert(QStringLiteral("crc1"), crc1);
    if (!crc2.isEmpty())
        checks.insert(QStringLiteral("crc2"), crc2);
    return checks;
}

} // namespace

// Qt Test runs each private slot as a test, calling a slot with the _data suffix first to supply
// rows for its namesake. Renaming one of a pair breaks the link, and column names must match the
// QFETCH names and types.
class LinearSymbologiesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void code39();
    void code39Refuses_data();
    void code39Refuses();
    void code93Checks();
    void code93Refuses();
    void code11Checks_data();
    void code11Checks();
    void code11Refuses();
    void codabar();
    void eanCompute_data();
    void eanCompute();
    void eanModules();
    void i25Compute_data();
    void i25Compute();
    void i25Modules();
    void msiCompute_data();
    void msiCompute();
    void msiModules();
};

void LinearSymbologiesTest::code39()
{
    // Eight characters with the two stars, 12 modules each plus 7 gaps: 8 * 13 - 1 = 103. Empty
    // text leaves just the stars, 2 * 13 - 1 = 25.
    QCOMPARE(Code39::getDigit(QStringLiteral("CODE39")).size(), 103);
    QCOMPARE(Code39::getDigit(QString()).size(), 25);
    QCOMPARE(Code39::getDigit(QStringLiteral("code39")), Code39::getDigit(QStringLiteral("CODE39")));
    // "*" framing and the single light module between characters.
    const QString star = QStringLiteral("100101101101");
    QCOMPARE(Code39::getDigit(QString()), star + u'0' + star);
    const QString all = Code39::getDigit(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"));
    // The text holds 43 characters and the framing adds two; no gap follows the last one, hence
    // the - 1.
    QCOMPARE(all.size(), 13 * 45 - 1);
}

void LinearSymbologiesTest::code39Refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("star inside") << "AB*C";
    QTest::newRow("underscore") << "A_B";
    QTest::newRow("accented letter") << QString::fromUtf8("\u00e9");
    // Guards the order of checking and case folding: U+0131 upper-cases to a plain I, so a test
    // made only after folding would let it through.
    QTest::newRow("dotless i would upper-case to I") << QString::fromUtf8("\u0131");
    QTest::newRow("control character") << "A\nB";
}

void LinearSymbologiesTest::code39Refuses()
{
    QFETCH(QString, text);
    // A null and an empty QString compare equal, so this accepts either as a refusal.
    QCOMPARE(Code39::getDigit(text), QString());
}

void LinearSymbologiesTest::code93Checks()
{
    const QString modules = Code93::getDigit(QStringLiteral("TEST93"), true);
    // Start, six data characters, C, K and stop take 9 modules each, and the final bar adds one:
    // 91.
    QCOMPARE(modules.size(), 9 * (6 + 4) + 1);
    // Weights rise from 1 at the right: 3*1 + 9*2 + 29*3 + 28*4 + 14*5 + 29*6 = 464, and 464 mod
    // 47 = 41, the value of "+".
    QCOMPARE(modules.mid(9 * 7, 9), code93Pattern(QStringLiteral("+"))); // C = 41
    // K also covers C, which takes weight 1 and moves the data up by one: 617 mod 47 = 6.
    QCOMPARE(modules.mid(9 * 8, 9), code93Pattern(QStringLiteral("6"))); // K = 6
    QVERIFY(modules.endsWith(QLatin1String("1010111101")));

    const QString empty = Code93::getDigit(QString(), true);
    // Empty text still carries C and K, both 0, between start and stop: 4 * 9 + 1 = 37.
    QCOMPARE(empty.size(), 37);
    QCOMPARE(empty.mid(9, 9), code93Pattern(QStringLiteral("0")));
    QCOMPARE(empty.mid(18, 9), code93Pattern(QStringLiteral("0")));

    QCOMPARE(Code93::getDigit(QStringLiteral("test93"), true), modules);
    QCOMPARE(Code93::getDigit(QStringLiteral("TEST93"), false).size(), 9 * 8 + 1);
}

void LinearSymbologiesTest::code93Refuses()
{
    QCOMPARE(Code93::getDigit(QStringLiteral("A*B"), true), QString());
    QCOMPARE(Code93::getDigit(QStringLiteral("A_B"), true), QString());
    // Lower case alone is accepted, as "test93" shows, so the control character is what causes
    // this refusal.
    QCOMPARE(Code93::getDigit(QStringLiteral("a\x01"), true), QString());
}

void LinearSymbologiesTest::code11Checks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values");
    // The dash counts as 10: 5*1 + 4*2 + 10*3 + 3*4 + 2*5 + 1*6 = 71, and 71 mod 11 = 5.
    QTest::newRow("C only") << "123-45" << QList<int>{1, 2, 3, 10, 4, 5, 5};
    QTest::newRow("empty: C 0") << "" << QList<int>{0};
    QTest::newRow("nine characters get no K") << "123456789" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    // Pins the K weights, which go back to 1 after 9. With C = 0 at weight 1, the sum is 201 and
    // 201 mod 11 = 3; letting the digit 1 take weight 10 would give 210 and a K of 1.
    QTest::newRow("ten characters get K") << "0123456789" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 3};
    QTest::newRow("K of 10 drawn as dash") << "12345678901" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 4, 10};
}

void LinearSymbologiesTest::code11Checks()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    QCOMPARE(Code11::getDigit(text), code11Expected(values));
}

void LinearSymbologiesTest::code11Refuses()
{
    QCOMPARE(Code11::getDigit(QStringLiteral("12A")), QString());
    QCOMPARE(Code11::getDigit(QStringLiteral("1 2")), QString());
    QCOMPARE(Code11::getDigit(QString::fromUtf8("\u0663")), QString()); // an Arabic-Indic digit
    // Empty text is not refused: start 7, gap 1, the check character 0 with 6, gap 1 and stop 7
    // make 22.
    QCOMPARE(Code11::getDigit(QString()).size(), 22);
}

void LinearSymbologiesTest::codabar()
{
    QCOMPARE(Codabar::getDigit(QString()), QStringLiteral("1011001001"
                                                          "0"
                                                          "1011001001"));
    QCOMPARE(Codabar::getDigit(QStringLiteral("1")), QStringLiteral("1011001001"
                                                                    "0"
                                                                    "101011001"
                                                                    "0"
                                                                    "1011001001"));
    // A to D are Codabar's start and stop characters. The encoder adds its own framing, so they
    // are refused as data even at the end of the text.
    for (const char *letter : {"A", "B", "C", "D", "a"})
        QCOMPARE(Codabar::getDigit(QStringLiteral("12") + QLatin1String(letter)), QString());
    // Ten digits, "-" and "$" take 9 modules, while ":", "/", "." and "+" take 10. Each of the 16
    // characters adds a gap, and the empty symbol accounts for the other 21.
    QCOMPARE(Codabar::getDigit(QStringLiteral("0123456789-$:/.+")).size(), 12 * 9 + 4 * 10 + 16 + 21);
}

void LinearSymbologiesTest::eanCompute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("computed");
    QTest::newRow("EAN-13") << "590123412345"
                            << "ean13"
                            << "5901234123457";
    QTest::newRow("EAN-8") << "9638507"
                           << "ean8"
                           << "96385074";
    // The thirteenth digit given is left out of the sum: 17 + 3 * 22 = 83, so 7 takes its place.
    QTest::newRow("wrong check digit replaced") << "5901234123450"
                                                << "ean13"
                                                << "5901234123457";
    QTest::newRow("unknown key means EAN-13") << "590123412345"
                                              << "upc"
                                              << "5901234123457";
    // The X stays in the returned text although it adds nothing to the sum of 86, which gives 4.
    // Drawing is stricter: eanModules expects a letter to be refused.
    QTest::newRow("non-digit counts as zero")
        << "96385X7"
        << "ean8"
        << "96385X7" + QString::number((10 - (9 * 3 + 6 + 3 * 3 + 8 + 5 * 3 + 0 + 7 * 3) % 10) % 10);
    QTest::newRow("short text") << "123"
                                << "ean8"
                                << "1236";
}

void LinearSymbologiesTest::eanCompute()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, computed);
    QCOMPARE(EAN::compute(text, key), computed);
}

void LinearSymbologiesTest::eanModules()
{
    const QString ean13 = EAN::getDigit(QStringLiteral("590123412345"), QStringLiteral("ean13"));
    // Guards of 3, six digits of 7 on each side and a centre of 5: 3 + 42 + 5 + 42 + 3. The centre
    // therefore starts at 45. EAN-8 has four digits a side, which gives 67.
    QCOMPARE(ean13.size(), 95);
    QVERIFY(ean13.startsWith(QLatin1String("101")) && ean13.endsWith(QLatin1String("101")));
    QCOMPARE(ean13.mid(45, 5), QStringLiteral("01010"));
    QCOMPARE(EAN::getDigit(QStringLiteral("5901234123450"), QStringLiteral("ean13")), ean13);
    QCOMPARE(EAN::getDigit(QStringLiteral("9638507"), QStringLiteral("ean8")).size(), 67);
    // Leading digit 0 puts every left digit in set A: digit 1 of set A is 0011001.
    QCOMPARE(EAN::getDigit(QStringLiteral("011111111111"), QStringLiteral("ean13")).mid(3, 7),
             QStringLiteral("0011001"));
    // Leading digit 1 (AABABB): the third left digit is in set B, 0110011 for a 1.
    QCOMPARE(EAN::getDigit(QStringLiteral("111111111111"), QStringLiteral("ean13")).mid(3 + 14, 7),
             QStringLiteral("0110011"));
    QCOMPARE(EAN::getDigit(QStringLiteral("12345678901"), QStringLiteral("ean13")), QString());
    QCOMPARE(EAN::getDigit(QStringLiteral("1234567890X2"), QStringLiteral("ean13")), QString());
    QCOMPARE(EAN::getDigit(QString(), QStringLiteral("ean8")), QString());
}

void LinearSymbologiesTest::i25Compute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checks");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("computed");
    QTest::newRow("int25 odd with check") << "1234567" << true << "int25"
                                          << "12345670";
    // Interleaved digits are drawn in pairs, so the total with the check must be even. Six digits
    // plus a check make seven, hence the leading zero, which leaves the sum at 45 and the check at
    // 5.
    QTest::newRow("int25 even gets a leading zero") << "123456" << true << "int25"
                                                    << "01234565";
    // Weights alternate 3, 1 from the right: 15 + 4 + 9 + 2 + 3 = 33, so the check is 7. Standard
    // 2 of 5 draws digits singly and gets no padding here.
    QTest::newRow("std25 with check") << "12345" << true << "std25"
                                      << "123457";
    QTest::newRow("int25 empty") << "" << true << "int25"
                                 << "00";
    QTest::newRow("std25 empty") << "" << true << "std25"
                                 << "0";
    QTest::newRow("no check pads odd for either key") << "123" << false << "std25"
                                                      << "0123";
    QTest::newRow("letter") << "12A4" << true << "int25"
                            << "";
}

void LinearSymbologiesTest::i25Compute()
{
    QFETCH(QString, text);
    QFETCH(bool, checks);
    QFETCH(QString, key);
    QFETCH(QString, computed);
    QCOMPARE(BarcodeI25::compute(text, checks, key), computed);
}

void LinearSymbologiesTest::i25Modules()
{
    // Eight digits with the check form four pairs of 14 modules, plus 4 for start and 4 for stop.
    // The std25 symbol below has six digits of 14 and 8 modules at each end.
    QCOMPARE(BarcodeI25::getDigit(QStringLiteral("1234567"), true, QStringLiteral("int25")).size(), 64);
    QCOMPARE(BarcodeI25::getDigit(QStringLiteral("12345"), true, QStringLiteral("std25")).size(), 100);
    // Digit 0 is narrow-narrow-wide-wide-narrow: bars of 1, 1, 3, 3, 1 modules, each followed by a space.
    QCOMPARE(BarcodeI25::getDigit(QString(), true, QStringLiteral("std25")), QStringLiteral("11011010"
                                                                                            "10101110111010"
                                                                                            "11010110"));
    // A pair 0,0 in int25: bars and spaces both N N W W N.
    QCOMPARE(BarcodeI25::getDigit(QString(), true, QStringLiteral("int25")), QStringLiteral("1010"
                                                                                            "10101100110010"
                                                                                            "1101"));
    QCOMPARE(BarcodeI25::getDigit(QStringLiteral("12A"), true, QStringLiteral("int25")), QString());
    QCOMPARE(BarcodeI25::getDigit(QStringLiteral("12A"), true, QStringLiteral("std25")), QString());
    // The text is all digits, so these two refusals come from the other arguments: an unknown key,
    // then the defaults.
    QCOMPARE(BarcodeI25::getDigit(QStringLiteral("1234"), true, QStringLiteral("i25")), QString());
    QCOMPARE(BarcodeI25::getDigit(QStringLiteral("1234")), QString());
}

void LinearSymbologiesTest::msiCompute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("options");
    QTest::addColumn<QString>("computed");
    QTest::newRow("true: modulo 10") << "1234567" << QVariant(true) << "12345674";
    QTest::newRow("mod10 record") << "1234567" << QVariant(msiChecks("mod10")) << "12345674";
    // Both methods give 4 for this text, so it cannot tell them apart. The "12" rows can: modulo
    // 10 gives 5, modulo 11 gives 4.
    QTest::newRow("mod11") << "1234567" << QVariant(msiChecks("mod11")) << "12345674";
    QTest::newRow("12 mod10") << "12" << QVariant(true) << "125";
    QTest::newRow("12 mod11") << "12" << QVariant(msiChecks("mod11")) << "124";
    QTest::newRow("80523 mod10") << "80523" << QVariant(true) << "805234";
    // 6 * 2 = 12 leaves 1 modulo 11, and 11 - 1 = 10 is written as two digits. A second check then
    // runs over both of them, as the "mod11 then mod10" row requires.
    QTest::newRow("mod11 of ten appends 10") << "6" << QVariant(msiChecks("mod11")) << "610";
    QTest::newRow("mod10 then mod10") << "12" << QVariant(msiChecks("mod10", "mod10")) << "1255";
    QTest::newRow("mod11 then mod10") << "6" << QVariant(msiChecks("mod11", "mod10"))
                                      << "610" + QString::number(MSI::mod10("610"));
    QTest::newRow("second check alone") << "12" << QVariant(msiChecks(QString(), "mod11")) << "124";
    QTest::newRow("unknown method") << "12" << QVariant(msiChecks("mod12")) << "12";
    QTest::newRow("false") << "12" << QVariant(false) << "12";
    // Options are judged by the variant's type, not by converting it: this string and the number 1
    // below would both convert to true, yet neither adds a check.
    QTest::newRow("the text true is not an option") << "12" << QVariant(QStringLiteral("true")) << "12";
    QTest::newRow("a number is not an option") << "12" << QVariant(1) << "12";
    QTest::newRow("empty with mod10") << "" << QVariant(true) << "0";
    QTest::newRow("non-digit") << "12a" << QVariant(true) << "";
}

void LinearSymbologiesTest::msiCompute()
{
    QFETCH(QString, text);
    QFETCH(QVariant, options);
    QFETCH(QString, computed);
    QCOMPARE(MSI::compute(text, options), computed);
}

void LinearSymbologiesTest::msiModules()
{
    // Start 3, eight digits of 12 modules and stop 4. Each digit is four bits, high bit first,
    // with 110 for a one and 100 for a zero, so 9 becomes 110 100 100 110.
    QCOMPARE(MSI::getDigit(QStringLiteral("1234567"), true).size(), 103);
    QCOMPARE(MSI::getDigit(QString(), true), QStringLiteral("110"
                                                            "100100100100"
                                                            "1001"));
    QCOMPARE(MSI::getDigit(QStringLiteral("9"), false), QStringLiteral("110"
                                                                       "110100100110"
                                                                       "1001"));
    QCOMPARE(MSI::getDigit(QStringLiteral("9x"), true), QString());
    // A long text needs no big numbers for its check.
    const QString longText = QString(10000, QChar(u'9'));
    QCOMPARE(MSI::compute(longText, true).size(), 10001);
    // Doubling 9 gives 18, whose digits add up to 9 again, so doubled and plain positions weigh
    // the same and the check is 0.
    QCOMPARE(MSI::mod10(longText), (10 - (5000 * 9 + 5000 * 9) % 10) % 10);
}

// Runs the tests without creating an application object, so nothing here may depend on one. The
// .moc include is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(LinearSymbologiesTest)
#include "LinearSymbologiesTest.moc"
