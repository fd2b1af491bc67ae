/*
 * Checks the barcode encoders by a round trip: a text is encoded, drawn to an image, read back by
 * an independent decoder and compared with the text a scanner should report. ZXing reads the
 * linear symbols and the smaller Data Matrix ones, while libdmtx reads the 144 x 144 size plus two
 * small ones. Both helpers treat the image as one byte per pixel and return a marker text on
 * failure, so a failed comparison shows what went wrong. The test slots get their rows from the
 * function of the same name ending in _data.
 */
#include "utils/barcodes/BarcodeEncoder.h"
#include "utils/barcodes/BarcodeType.h"

#include "utils/barcodes/SymbolImage.h"

#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <dmtx.h>

namespace {

// A fixed pseudo-random text over `alphabet`, so every run decodes the same symbols.
QString pseudoRandomText(int length, const QString &alphabet, quint32 seed)
{
    QString text;
    quint32 state = seed;
    for (int i = 0; i < length; ++i) {
        // Unsigned overflow wraps modulo 2^32, so the sequence is the same on all platforms.
        state = state * 1664525u + 1013904223u;
        // The high half is used because the low bits of such a generator repeat quickly. The
        // alphabet must not be empty, since its size is the divisor.
        text.append(alphabet.at((state >> 16) % alphabet.size()));
    }
    return text;
}

QString printableAscii()
{
    QString all;
    for (char16_t c = 32; c < 127; ++c)
        all.append(QChar(c));
    return all;
}

// Only the given format is searched, so a symbol that reads as another symbology counts as not
// found.
QString zxingDecode(const QImage &image, ZXing::BarcodeFormat format)
{
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    // ZXing 1.4 asserts inside its downscaled pass on large linear symbols.
    hints.setTryDownscale(false);
    hints.setTryHarder(true);
    // The view refers to the pixels without copying them, so the image must outlive the read. The
    // row stride is passed because QImage pads rows to a multiple of four bytes.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return QStringLiteral("<no symbol found>");
    return QString::fromStdString(result.text());
}

QString dmtxDecode(const QImage &image)
{
    // libdmtx wants a writable buffer and keeps the pointer, so this copy has to live until the
    // image handle is destroyed.
    QImage copy = image.copy();
    DmtxImage *img = dmtxImageCreate(copy.bits(), copy.width(), copy.height(), DmtxPack8bppK);
    if (!img)
        return QStringLiteral("<no image>");
    // Tells libdmtx how many bytes to skip after each row: a width of 50 has 52 bytes per line,
    // hence 2. Without it the rows would shear.
    dmtxImageSetProp(img, DmtxPropRowPadBytes, int(copy.bytesPerLine()) - copy.width());
    DmtxDecode *dec = dmtxDecodeCreate(img, 1);
    QString text = QStringLiteral("<no symbol found>");
    // The null timeout lets the search run without a time limit. Only the first region found is
    // decoded.
    if (DmtxRegion *reg = dmtxRegionFindNext(dec, nullptr)) {
        if (DmtxMessage *msg = dmtxDecodeMatrixRegion(dec, reg, DmtxUndefined)) {
            // The explicit length keeps NUL bytes in the message, and Latin-1 maps each byte to
            // the character with the same code.
            text = QString::fromLatin1(reinterpret_cast<const char *>(msg->output), qsizetype(msg->outputIdx));
            dmtxMessageDestroy(&msg);
        }
        dmtxRegionDestroy(&reg);
    }
    // The decoder refers to the image, so it goes first.
    dmtxDecodeDestroy(&dec);
    dmtxImageDestroy(&img);
    return text;
}

QString lettersAndDigits(int length, quint32 seed)
{
    return pseudoRandomText(length, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghij .-"), seed);
}

} // namespace

// Lets the enum travel through the test table as a column type.
Q_DECLARE_METATYPE(ZXing::BarcodeFormat)

class BarcodeDecodeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linearSymbolsDecode_data();
    void linearSymbolsDecode();
    void datamatrixDecodes_data();
    void datamatrixDecodes();
    void largestDatamatrixDecodesWithLibdmtx_data();
    void largestDatamatrixDecodesWithLibdmtx();
};

// Values are streamed in column order, and the column names must match those fetched by the test.
// The constants are turned into QString because a streamed value must have its column's type.
void BarcodeDecodeTest::linearSymbolsDecode_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ZXing::BarcodeFormat>("format");
    QTest::addColumn<QString>("decoded");
    using F = ZXing::BarcodeFormat;
    const QString c128 = BarcodeType::CODE128;
    QTest::newRow("128 ticket id") << c128 << "123456789012" << F::Code128 << "123456789012";
    QTest::newRow("128 odd digits") << c128 << "123" << F::Code128 << "123";
    QTest::newRow("128 one digit") << c128 << "5" << F::Code128 << "5";
    QTest::newRow("128 B then C") << c128 << "AB1234" << F::Code128 << "AB1234";
    QTest::newRow("128 C then B") << c128 << "ABC123456789" << F::Code128 << "ABC123456789";
    QTest::newRow("128 five digits stay in B") << c128 << "X12345Y" << F::Code128 << "X12345Y";
    QTest::newRow("128 every printable character") << c128 << printableAscii() << F::Code128 << printableAscii();
    // Lengths run from 13 to 46. Digits fill 19 of the 26 alphabet places, so long digit runs and
    // changes between sets B and C are frequent.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const QString text = pseudoRandomText(10 + int(seed) * 3, QStringLiteral("0123456789012345678AZaz-~ "), seed);
        QTest::addRow("128 mixed %u", seed) << c128 << text << F::Code128 << text;
    }
    QTest::newRow("39") << QString(BarcodeType::CODE39) << "CODE39" << F::Code39 << "CODE39";
    QTest::newRow("39 full set") << QString(BarcodeType::CODE39) << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
                                 << F::Code39 << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    QTest::newRow("39 lower case reads as capitals")
        << QString(BarcodeType::CODE39) << "ticket 42" << F::Code39 << "TICKET 42";
    QTest::newRow("93") << QString(BarcodeType::CODE93) << "TEST93" << F::Code93 << "TEST93";
    QTest::newRow("93 full set") << QString(BarcodeType::CODE93) << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
                                 << F::Code93 << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    // At 37 characters the text is longer than the 20 and 15 positions after which the two check
    // character weights start again.
    QTest::newRow("93 long, weights wrap") << QString(BarcodeType::CODE93) << "THE QUICK BROWN FOX 0123456789 +-/$%."
                                           << F::Code93 << "THE QUICK BROWN FOX 0123456789 +-/$%.";
    QTest::newRow("codabar") << QString(BarcodeType::CODABAR) << "0123456789-$:/.+" << F::Codabar << "0123456789-$:/.+";
    QTest::newRow("ean13") << QString(BarcodeType::EAN13) << "590123412345" << F::EAN13 << "5901234123457";
    // The thirteenth digit is recomputed: the first twelve give a weighted sum of 89, so the check
    // is 1 and the 2 is replaced.
    QTest::newRow("ean13 wrong check corrected")
        << QString(BarcodeType::EAN13) << "4006381333932" << F::EAN13 << "4006381333931";
    // The first EAN-13 digit has no bars of its own but selects the parity pattern of the left
    // half, so ten rows cover all ten patterns.
    for (int lead = 0; lead <= 9; ++lead) {
        const QString text = QString::number(lead) + QStringLiteral("12345678901");
        QTest::addRow("ean13 leading %d", lead) << QString(BarcodeType::EAN13) << text << F::EAN13
                                                << BarcodeEncoder::encode(text, BarcodeType::EAN13).textHRI;
    }
    QTest::newRow("ean8") << QString(BarcodeType::EAN8) << "9638507" << F::EAN8 << "96385074";
    QTest::newRow("ean8 longer text cut") << QString(BarcodeType::EAN8) << "55123457999" << F::EAN8 << "55123457";
    QTest::newRow("int25 odd") << QString(BarcodeType::INT25) << "1234567" << F::ITF << "12345670";
    // Interleaving needs an even digit count. Six digits and a check make seven, so a zero goes in
    // front; with seven digits, as above, none is needed.
    QTest::newRow("int25 even") << QString(BarcodeType::INT25) << "123456" << F::ITF << "01234565";
    QTest::newRow("int25 long") << QString(BarcodeType::INT25) << "9876543210123" << F::ITF
                                << BarcodeEncoder::encode("9876543210123", BarcodeType::INT25).textHRI;
}

void BarcodeDecodeTest::linearSymbolsDecode()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(ZXing::BarcodeFormat, format);
    QFETCH(QString, decoded);
    const BarcodeSymbol symbol = BarcodeEncoder::encode(text, type);
    // Catches a refused text here instead of as a decoder failure.
    QVERIFY(!symbol.modules.isEmpty());
    QString result = zxingDecode(SymbolImage::fromModules(symbol.modules), format);
    // Codabar readers differ on whether they report the start and stop characters.
    if (format == ZXing::BarcodeFormat::Codabar && result.size() >= 2 && result.startsWith(u'A') &&
        result.endsWith(u'A'))
        result = result.mid(1, result.size() - 2);
    QCOMPARE(result, decoded);
}

void BarcodeDecodeTest::datamatrixDecodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("10 x 10 digits") << "123456";
    QTest::newRow("10 x 10 one letter") << "A";
    QTest::newRow("12 x 12, fixed corner") << "ABCDE";
    // Nine codewords: seven characters and the pairs 00 and 01. That is one more than 14 x 14
    // holds.
    QTest::newRow("16 x 16, fixed corner") << "TICKET-0001";
    QTest::newRow("22 x 22 with pads") << "ABCDEFGHIJKLMNOPQRSTUVWXY";
    QTest::newRow("Latin-1 by upper shift") << QString::fromUtf8("Caf\u00e9 \u00fcber \u00a9 \u00ff");
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc\x01");
    QTest::newRow("digits mixed with letters") << "12a345b6789012c";
    // Adjacent digits share a codeword, so the codeword count can be below the text length. A
    // change of length or seed may move a row to another symbol size than its name says.
    QTest::newRow("52 x 52, two blocks") << lettersAndDigits(190, 1);
    QTest::newRow("64 x 64, two blocks") << lettersAndDigits(260, 2);
    QTest::newRow("72 x 72, four blocks") << lettersAndDigits(300, 3);
    QTest::newRow("96 x 96, four blocks") << lettersAndDigits(690, 4);
    QTest::newRow("104 x 104, six blocks") << lettersAndDigits(800, 5);
    QTest::newRow("120 x 120, six blocks") << lettersAndDigits(1000, 6);
    QTest::newRow("132 x 132, eight blocks") << lettersAndDigits(1300, 7);
    for (int n = 1; n <= 40; ++n)
        QTest::addRow("every printable character, length %d", n) << pseudoRandomText(n, printableAscii(), quint32(n));
}

void BarcodeDecodeTest::datamatrixDecodes()
{
    QFETCH(QString, text);
    const BarcodeSymbol symbol = BarcodeEncoder::encode(text, BarcodeType::DATAMATRIX);
    QVERIFY(symbol.matrix.hasDark());
    // The matrix has a light border one module wide, so 146 rows would mean the 144 x 144 symbol,
    // which the libdmtx test covers.
    QVERIFY(symbol.matrix.rows() < 146);
    QCOMPARE(zxingDecode(SymbolImage::fromMatrix(symbol.matrix), ZXing::BarcodeFormat::DataMatrix), text);
}

void BarcodeDecodeTest::largestDatamatrixDecodesWithLibdmtx_data()
{
    QTest::addColumn<QString>("text");
    // The smaller sizes first, to show the harness reads what ZXing reads.
    QTest::newRow("10 x 10") << "123456";
    QTest::newRow("52 x 52") << lettersAndDigits(190, 1);
    // After digit pairs merge, the text must still need more than the 1304 codewords that 132 x
    // 132 holds.
    QTest::newRow("144 x 144, ten blocks of unequal length") << lettersAndDigits(1500, 8);
    // 3116 digits make 1558 codewords, the full capacity, so there is no padding.
    QTest::newRow("144 x 144, exactly full") << QString(3116, QChar(u'4'));
}

void BarcodeDecodeTest::largestDatamatrixDecodesWithLibdmtx()
{
    QFETCH(QString, text);
    const BarcodeSymbol symbol = BarcodeEncoder::encode(text, BarcodeType::DATAMATRIX);
    QVERIFY(symbol.matrix.hasDark());
    QCOMPARE(dmtxDecode(SymbolImage::fromMatrix(symbol.matrix)), text);
}

QTEST_APPLESS_MAIN(BarcodeDecodeTest)
#include "BarcodeDecodeTest.moc"
