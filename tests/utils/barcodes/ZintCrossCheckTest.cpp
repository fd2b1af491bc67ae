#include "utils/barcodes/BarcodeEncoder.h"
#include "utils/barcodes/BarcodeType.h"
#include "utils/barcodes/Code128.h"
#include "utils/barcodes/Datamatrix.h"
#include "utils/barcodes/MSI.h"

#include <QTest>
#include <QVariantMap>

#include <zint.h>

#include <memory>

namespace {

struct ZintDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

struct ZintOutput
{
    QString modules;     // the first row, for linear symbols
    QList<QString> rows; // every row
};

// zint's own encoding of the same data: an independent implementation of each symbology's tables.
ZintOutput zintEncode(int symbology, const QString &data, int option2 = 0)
{
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    symbol->symbology = symbology;
    symbol->option_2 = option2;
    const QByteArray bytes = data.toLatin1();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size())) >=
        ZINT_ERROR)
        return {};
    ZintOutput out;
    for (int r = 0; r < symbol->rows; ++r) {
        QString row;
        for (int c = 0; c < symbol->width; ++c)
            row.append((symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1 ? u'1' : u'0');
        out.rows.append(row);
    }
    if (!out.rows.isEmpty())
        out.modules = out.rows.first();
    return out;
}

// Bars and spaces as narrow (N) and wide (W) elements, bar first. zint draws 2 of 5 wide elements 3 modules
// wide where this terminal uses 2 (3 for the bars of standard 2 of 5 digits); the sequence of elements is what
// the symbology fixes.
QString elements(const QString &modules)
{
    QString out;
    for (qsizetype i = 0; i < modules.size();) {
        qsizetype end = i;
        while (end < modules.size() && modules.at(end) == modules.at(i))
            ++end;
        out.append(end - i > 1 ? u'W' : u'N');
        i = end;
    }
    return out;
}

// zint leaves one light module after a Codabar stop; the standard 2 of 5 stop here ends in one.
QString withoutTrailingLight(QString modules)
{
    while (modules.endsWith(u'0'))
        modules.chop(1);
    return modules;
}

QVariantMap msiChecks(const char *crc1, const char *crc2 = nullptr)
{
    QVariantMap checks{{QStringLiteral("crc1"), QString::fromLatin1(crc1)}};
    if (crc2)
        checks.insert(QStringLiteral("crc2"), QString::fromLatin1(crc2));
    return checks;
}

} // namespace

class ZintCrossCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linearModulesMatch_data();
    void linearModulesMatch();
    void msiOptionsMatch_data();
    void msiOptionsMatch();
    void code128DigitsMatch();
    void datamatrixMatches_data();
    void datamatrixMatches();
};

void ZintCrossCheckTest::linearModulesMatch_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("zintData");
    QTest::addColumn<int>("option2");

    // zint's Code 11 takes the number of check digits: 1 for C only, 0 for C and K.
    for (const char *text : {"123-45", "0", "-", "123456789", "0123456789", "12345678901", "9-8-7-6-5-4-3-2-1-0"}) {
        const QString t = QString::fromLatin1(text);
        QTest::addRow("code11 %s", text) << QString(BarcodeType::CODE11) << t << BARCODE_CODE11 << t
                                         << (t.size() >= 10 ? 0 : 1);
    }
    // Standard 2 of 5 with its check digit (zint's option 1 adds it).
    for (const char *text : {"12345", "0", "1234567890", "9999"})
        QTest::addRow("std25 %s", text) << QString(BarcodeType::STD25) << QString::fromLatin1(text) << BARCODE_C25IND
                                        << QString::fromLatin1(text) << 1;
    for (const char *text : {"1234567", "123456", "42", "98765432109876"})
        QTest::addRow("int25 %s", text) << QString(BarcodeType::INT25) << QString::fromLatin1(text) << BARCODE_C25INTER
                                        << QString::fromLatin1(text) << 1;
    for (const char *text : {"CODE39", "A-1 $/+%.", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"})
        QTest::addRow("code39 %s", text) << QString(BarcodeType::CODE39) << QString::fromLatin1(text) << BARCODE_CODE39
                                         << QString::fromLatin1(text) << 0;
    for (const char *text : {"TEST93", "CODE 93", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"})
        QTest::addRow("code93 %s", text) << QString(BarcodeType::CODE93) << QString::fromLatin1(text) << BARCODE_CODE93
                                         << QString::fromLatin1(text) << 0;
    // zint wants the start and stop characters written out.
    for (const char *text : {"0123456789", "-$:/.+", "40156"})
        QTest::addRow("codabar %s", text)
            << QString(BarcodeType::CODABAR) << QString::fromLatin1(text) << BARCODE_CODABAR
            << QStringLiteral("A") + QString::fromLatin1(text) + u'A' << 0;
    for (const char *text : {"590123412345", "012345678905", "400638133393", "978020137962"})
        QTest::addRow("ean13 %s", text) << QString(BarcodeType::EAN13) << QString::fromLatin1(text) << BARCODE_EANX
                                        << QString::fromLatin1(text) << 0;
    for (const char *text : {"9638507", "5512345", "0000000"})
        QTest::addRow("ean8 %s", text) << QString(BarcodeType::EAN8) << QString::fromLatin1(text) << BARCODE_EANX
                                       << QString::fromLatin1(text) << 0;
    for (const char *text : {"1234567", "80523", "12", "0"})
        QTest::addRow("msi %s", text) << QString(BarcodeType::MSI) << QString::fromLatin1(text) << BARCODE_MSI_PLESSEY
                                      << QString::fromLatin1(text) << 1;
}

void ZintCrossCheckTest::linearModulesMatch()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(int, symbology);
    QFETCH(QString, zintData);
    QFETCH(int, option2);
    const QString ours = BarcodeEncoder::encode(text, type).modules;
    QVERIFY(!ours.isEmpty());
    const QString theirs = zintEncode(symbology, zintData, option2).modules;
    if (type == BarcodeType::INT25 || type == BarcodeType::STD25)
        QCOMPARE(elements(withoutTrailingLight(ours)), elements(theirs)); // our std25 stop ends in a space
    else if (type == BarcodeType::CODABAR)
        QCOMPARE(ours, withoutTrailingLight(theirs));
    else
        QCOMPARE(ours, theirs);
}

void ZintCrossCheckTest::msiOptionsMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("options");
    QTest::addColumn<int>("zintOption");
    // zint's MSI options: 1 modulo 10, 2 modulo 10 twice, 3 modulo 11, 4 modulo 11 then modulo 10.
    for (const char *text : {"1234567", "12", "6", "80523", "9999999999"}) {
        QTest::addRow("%s mod10", text) << QString::fromLatin1(text) << QVariant(true) << 1;
        QTest::addRow("%s mod10 mod10", text)
            << QString::fromLatin1(text) << QVariant(msiChecks("mod10", "mod10")) << 2;
        QTest::addRow("%s mod11", text) << QString::fromLatin1(text) << QVariant(msiChecks("mod11")) << 3;
        QTest::addRow("%s mod11 mod10", text)
            << QString::fromLatin1(text) << QVariant(msiChecks("mod11", "mod10")) << 4;
        QTest::addRow("%s none", text) << QString::fromLatin1(text) << QVariant(false) << 0;
    }
}

void ZintCrossCheckTest::msiOptionsMatch()
{
    QFETCH(QString, text);
    QFETCH(QVariant, options);
    QFETCH(int, zintOption);
    QCOMPARE(MSI::getDigit(text, options), zintEncode(BARCODE_MSI_PLESSEY, text, zintOption).modules);
}

void ZintCrossCheckTest::code128DigitsMatch()
{
    // All-digit texts of even length are set C from start to end in both encoders; other texts may legally be
    // encoded differently, and are checked by decoding instead.
    for (const char *text : {"12", "1234", "123456789012", "00000000000000000000", "98765432109876543210"})
        QCOMPARE(Code128::getDigit(QString::fromLatin1(text)),
                 zintEncode(BARCODE_CODE128, QString::fromLatin1(text)).modules);
}

void ZintCrossCheckTest::datamatrixMatches_data()
{
    QTest::addColumn<QString>("text");
    // Texts for which ASCII encodation is also zint's choice, so the two symbols are the same module for module.
    QTest::newRow("10 x 10") << "123456";
    QTest::newRow("12 x 12") << "1234567890";
    QTest::newRow("20 x 20") << "1234567890123456789012345678901234567890";
    QTest::newRow("24 x 24") << QString(72, QChar(u'1'));
    QTest::newRow("32 x 32") << QString(120, QChar(u'2'));
    QTest::newRow("52 x 52, two blocks") << QString(400, QChar(u'3'));
    QTest::newRow("88 x 88, four blocks") << QString(1150, QChar(u'5'));
    QTest::newRow("120 x 120, six blocks") << QString(2090, QChar(u'6'));
}

void ZintCrossCheckTest::datamatrixMatches()
{
    QFETCH(QString, text);
    const ModuleMatrix ours = Datamatrix::getDigit(text, false);
    const ZintOutput theirs = zintEncode(BARCODE_DATAMATRIX, text, 0);
    QCOMPARE(ours.rows(), theirs.rows.size() + 2);
    for (int r = 0; r < theirs.rows.size(); ++r)
        QCOMPARE(ours.rowText(r + 1).mid(1, ours.cols() - 2), theirs.rows.at(r));
}

QTEST_APPLESS_MAIN(ZintCrossCheckTest)
#include "ZintCrossCheckTest.moc"
