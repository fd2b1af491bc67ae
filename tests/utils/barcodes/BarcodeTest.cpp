/*
 * Tests the Barcode graphics item from its properties to its pixels. Geometry is compared with
 * rectangles derived separately from the encoders' module strings or matrix, and painted output is
 * checked by single pixels or read back with ZXing. A property write redraws at once, so the tests
 * look at bars, size and readable text straight after a setter. Bars are in item coordinates, with
 * a height of 50 by default; the display height only scales the item in its scene.
 */
#include "utils/barcodes/Barcode.h"

#include "utils/barcodes/Code128.h"
#include "utils/barcodes/Code39.h"
#include "utils/barcodes/Datamatrix.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace {

// The dark runs of a module string as rectangles, the way the component must join them.
QList<QRectF> expectedBars(const QString &modules, qreal thickness, qreal height, int offsetModules = 0)
{
    QList<QRectF> bars;
    // The loop has no step of its own, as both branches move i. For "1101" with thickness 2 and
    // height 10 it yields one bar at 0 of width 4 and one at 6 of width 2.
    for (qsizetype i = 0; i < modules.size();) {
        if (modules.at(i) == u'0') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < modules.size() && modules.at(end) == u'1')
            ++end;
        bars.append(QRectF((offsetModules + i) * thickness, 0, (end - i) * thickness, height));
        i = end;
    }
    return bars;
}

QImage paintOnWhite(const Barcode &barcode, const QRectF &target, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before any pixel is compared.
    image.fill(Qt::white);
    QPainter painter(&image);
    barcode.paintTo(painter, target);
    // Ends painting before the image is handed out, since the painter is still attached to it
    // until then.
    painter.end();
    return image;
}

// Returns an empty string when no valid symbol of the given format is found.
QString decode(const QImage &rgb, ZXing::BarcodeFormat format)
{
    // The luminance view below expects one byte per pixel. This copy has to stay alive while ZXing
    // reads, because the view only points into it.
    const QImage grey = rgb.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryDownscale(false);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace

class BarcodeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionDrawsTheDefaults();
    void constructionTakesItsArgumentsInOrder();
    void humanReadableText_data();
    void humanReadableText();
    void everyWriteRedrawsEvenWithTheSameValue();
    void darkModulesJoinIntoBars();
    void quietZoneShiftsTheBars();
    void barThicknessScalesTheSymbol();
    void datamatrixDrawsSquareModules();
    void nothingIsDrawnForUnencodableInput_data();
    void nothingIsDrawnForUnencodableInput();
    void printedTicketSequence();
    void paintsInTheBarcodeColour();
    void paintedTicketIdDecodes();
    void paintedDatamatrixDecodes();
    void sceneRenderingShowsTheScaledSymbol();
};

void BarcodeTest::constructionDrawsTheDefaults()
{
    Barcode barcode;
    QCOMPARE(barcode.barcodeText(), QStringLiteral("1234567890"));
    QCOMPARE(barcode.barcodeType(), QStringLiteral("code39"));
    QCOMPARE(barcode.barHeight(), 50.0);
    QCOMPARE(barcode.barcodeColor(), 0u);
    QCOMPARE(barcode.barThickness(), 1.0);
    QCOMPARE(barcode.addQuietZone(), false);
    QCOMPARE(barcode.barcodeTextHRI(), QStringLiteral("1234567890"));
    QCOMPARE(barcode.bars(), expectedBars(Code39::getDigit(QStringLiteral("1234567890")), 1, 50));
    // Ten digits plus start and stop are 12 characters of 13 modules, the last module being the
    // gap to the next character. The final gap is dropped, which gives 155.
    QCOMPARE(barcode.drawingSize(), QSizeF(13 * 12 - 1, 50));
    QCOMPARE(barcode.boundingRect(), QRectF(0, 0, 155, 50));
    // The property system sees the same names the holders use.
    QCOMPARE(barcode.property("type").toString(), QStringLiteral("code39"));
    // A property without a setter makes setProperty return false. The comparison after it shows
    // that the text has kept its value.
    QVERIFY(!barcode.setProperty("barcodeTextHRI", QStringLiteral("forged")));
    QCOMPARE(barcode.barcodeTextHRI(), QStringLiteral("1234567890"));
}

// Height, colour and thickness all differ from each other and from the defaults, so swapped or
// ignored arguments would show.
void BarcodeTest::constructionTakesItsArgumentsInOrder()
{
    Barcode barcode(QStringLiteral("42"), BarcodeType::CODE128, 30, 0x123456, 2);
    QCOMPARE(barcode.barcodeText(), QStringLiteral("42"));
    QCOMPARE(barcode.barcodeType(), QStringLiteral("code128"));
    QCOMPARE(barcode.barHeight(), 30.0);
    QCOMPARE(barcode.barcodeColor(), 0x123456u);
    QCOMPARE(barcode.barThickness(), 2.0);
    QCOMPARE(barcode.bars(), expectedBars(Code128::getDigit(QStringLiteral("42")), 2, 30));
}

// The readable text and the drawing are checked apart, because a refused input may still have a
// text: Code 39 and Code 128 keep the input as it is, whereas int25 gives an empty one.
void BarcodeTest::humanReadableText_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hri");
    QTest::addColumn<bool>("drawn");
    // Weights of 3 and 1 from the right give 15 + 4 + 9 + 2 + 3 = 33, so the check digit is 7.
    QTest::newRow("std25 adds its check") << "std25"
                                          << "12345"
                                          << "123457" << true;
    QTest::newRow("int25 adds zero and check") << "int25"
                                               << "123456"
                                               << "01234565" << true;
    QTest::newRow("int25 letter") << "int25"
                                  << "12A"
                                  << "" << false;
    QTest::newRow("code11 the text") << "code11"
                                     << "123-45"
                                     << "123-45" << true;
    QTest::newRow("code39 keeps lower case") << "code39"
                                             << "abc"
                                             << "abc" << true;
    // The asterisk is the start and stop character of Code 39 and cannot be data.
    QTest::newRow("code39 refused keeps the text") << "code39"
                                                   << "a*b"
                                                   << "a*b" << false;
    QTest::newRow("code93 the text") << "code93"
                                     << "TEST93"
                                     << "TEST93" << true;
    QTest::newRow("code128 the text") << "code128"
                                      << "ABC123456789"
                                      << "ABC123456789" << true;
    QTest::newRow("code128 refused keeps the text") << "code128"
                                                    << "tab\there"
                                                    << "tab\there" << false;
    QTest::newRow("codabar the text") << "codabar"
                                      << "40156"
                                      << "40156" << true;
    QTest::newRow("datamatrix the text") << "datamatrix"
                                         << "A"
                                         << "A" << true;
    QTest::newRow("datamatrix empty") << "datamatrix"
                                      << ""
                                      << "" << false;
    QTest::newRow("ean13 corrected check") << "ean13"
                                           << "5901234123450"
                                           << "5901234123457" << true;
    // The text is cut to seven digits before the check digit is computed, so the final 9 gives way
    // to a 4.
    QTest::newRow("ean8 cut and checked") << "ean8"
                                          << "96385079"
                                          << "96385074" << true;
    // The check digit is computed even for three digits: 27 + 6 + 9 = 42 leads to 8. Nothing is
    // drawn, because the symbol needs seven digits.
    QTest::newRow("ean8 too short still has a text") << "ean8"
                                                     << "963"
                                                     << "9638" << false;
    // Doubling every second digit from the right and adding up the digits gives 26, hence the
    // check 4.
    QTest::newRow("msi with its check") << "msi"
                                        << "1234567"
                                        << "12345674" << true;
    QTest::newRow("unknown type") << "qrcode"
                                  << "1234"
                                  << "" << false;
    // The type is matched with its case, so capitals count as an unknown type.
    QTest::newRow("keys are lower case") << "CODE128"
                                         << "1234"
                                         << "" << false;
}

void BarcodeTest::humanReadableText()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QString, hri);
    QFETCH(bool, drawn);
    Barcode barcode(text, type);
    QCOMPARE(barcode.barcodeTextHRI(), hri);
    QCOMPARE(!barcode.bars().isEmpty(), drawn);
}

void BarcodeTest::everyWriteRedrawsEvenWithTheSameValue()
{
    Barcode barcode(QStringLiteral("1234"), BarcodeType::CODE128);
    // The spy is attached after construction, so drawing done by the constructor is not counted.
    QSignalSpy spy(&barcode, &Barcode::drawn);
    barcode.setBarcodeText(barcode.barcodeText());
    barcode.setType(barcode.barcodeType());
    barcode.setBarcodeColor(barcode.barcodeColor());
    barcode.setBarThickness(barcode.barThickness());
    barcode.setAddQuietZone(barcode.addQuietZone());
    barcode.draw();
    // Five setters and one direct draw, each emitting the signal once although no value changed.
    QCOMPARE(spy.count(), 6);
    // A write through the property system has to reach the same setter and redraw as well.
    QVERIFY(barcode.setProperty("barcodeText", QStringLiteral("1234")));
    QCOMPARE(spy.count(), 7);

    // A redraw follows the stored properties, not the previous drawing.
    barcode.setBarcodeText(QStringLiteral("\t"));
    QVERIFY(barcode.bars().isEmpty());
    // Code 128 refuses the tab but Data Matrix can carry it. The symbol appears without setting
    // the text again, so the refused text must have been kept.
    barcode.setType(BarcodeType::DATAMATRIX);
    QVERIFY(!barcode.bars().isEmpty());
}

void BarcodeTest::darkModulesJoinIntoBars()
{
    Barcode barcode(QStringLiteral("AB1234"), BarcodeType::CODE128, 40);
    const QString modules = Code128::getDigit(QStringLiteral("AB1234"));
    QCOMPARE(barcode.bars(), expectedBars(modules, 1, 40));
    // The widths must add up to the number of dark modules, so no module is lost or covered twice
    // by the joining.
    qreal dark = 0;
    for (const QRectF &bar : barcode.bars())
        dark += bar.width();
    QCOMPARE(dark, qreal(modules.count(u'1')));
    // The comparison is strict: two bars that merely touch belong to one run and should have been
    // joined.
    for (qsizetype i = 1; i < barcode.bars().size(); ++i)
        QVERIFY(barcode.bars().at(i).left() > barcode.bars().at(i - 1).right());
}

// The quiet zone is 10 modules on both sides. It moves the bars to the right without changing
// their number or width.
void BarcodeTest::quietZoneShiftsTheBars()
{
    Barcode barcode(QStringLiteral("123456789012"), BarcodeType::CODE128);
    const QList<QRectF> plain = barcode.bars();
    barcode.setAddQuietZone(true);
    QCOMPARE(barcode.bars().size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i)
        QCOMPARE(barcode.bars().at(i), plain.at(i).translated(10, 0));
    // The plain symbol has 101 modules: eight characters of 11 and a stop of 13. The zones add 20.
    QCOMPARE(barcode.drawingSize(), QSizeF(101 + 20, 50));
    barcode.setBarThickness(3);
    // The quiet zone is counted in modules, so it grows with the thickness, from 10 to 30.
    QCOMPARE(barcode.bars().first().left(), 30 + plain.first().left() * 3);
}

// Thickness scales positions and widths along the symbol but leaves the bar height at 50.
void BarcodeTest::barThicknessScalesTheSymbol()
{
    Barcode barcode(QStringLiteral("TEST93"), BarcodeType::CODE93);
    const QList<QRectF> single = barcode.bars();
    const QSizeF size = barcode.drawingSize();
    barcode.setBarThickness(2);
    QCOMPARE(barcode.drawingSize(), QSizeF(size.width() * 2, size.height()));
    for (qsizetype i = 0; i < single.size(); ++i) {
        QCOMPARE(barcode.bars().at(i).left(), single.at(i).left() * 2);
        QCOMPARE(barcode.bars().at(i).width(), single.at(i).width() * 2);
        QCOMPARE(barcode.bars().at(i).height(), 50.0);
    }
    // Zero, negative and NaN thickness all leave no bars. The readable text does not depend on the
    // thickness and stays.
    barcode.setBarThickness(0);
    QVERIFY(barcode.bars().isEmpty());
    barcode.setBarThickness(-1);
    QVERIFY(barcode.bars().isEmpty());
    barcode.setBarThickness(qQNaN());
    QVERIFY(barcode.bars().isEmpty());
    QCOMPARE(barcode.barcodeTextHRI(), QStringLiteral("TEST93"));
}

void BarcodeTest::datamatrixDrawsSquareModules()
{
    // The height of 50 has no effect here, because the modules are squares with the thickness as
    // their side.
    Barcode barcode(QStringLiteral("123456"), BarcodeType::DATAMATRIX, 50, 0, 3);
    barcode.setAddQuietZone(true); // no part in Data Matrix
    const ModuleMatrix matrix = Datamatrix::getDigit(QStringLiteral("123456"), false);
    QList<QRectF> squares;
    // Dark modules are not joined but drawn one by one. The lists are compared in order, so the
    // loops must go row by row, left to right.
    for (int r = 0; r < matrix.rows(); ++r) {
        for (int c = 0; c < matrix.cols(); ++c) {
            if (matrix.at(r, c))
                squares.append(QRectF(c * 3, r * 3, 3, 3));
        }
    }
    QCOMPARE(barcode.bars(), squares);
    // The 10 x 10 symbol has a light border of one module on each side, which makes 12 modules of
    // 3 units.
    QCOMPARE(barcode.drawingSize(), QSizeF(12 * 3, 12 * 3));
}

void BarcodeTest::nothingIsDrawnForUnencodableInput_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("codabar letter") << "codabar"
                                    << "12A";
    QTest::newRow("ean too short") << "ean13"
                                   << "123";
    // The euro sign lies beyond the 255 character codes that the encoder can carry.
    QTest::newRow("datamatrix above 255") << "datamatrix" << QString::fromUtf8("\u20ac");
    QTest::newRow("msi letter") << "msi"
                                << "12x";
    QTest::newRow("empty type") << ""
                                << "123";
}

void BarcodeTest::nothingIsDrawnForUnencodableInput()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    Barcode barcode(text, type);
    QVERIFY(barcode.bars().isEmpty());
    QVERIFY(barcode.boundingRect().isEmpty());
    // Painting an empty symbol must leave the target as it was, although there is no size to scale
    // from.
    QImage image = paintOnWhite(barcode, QRectF(0, 0, 50, 50), QSize(50, 50));
    QCOMPARE(image.pixel(25, 25), qRgb(255, 255, 255));
}

void BarcodeTest::printedTicketSequence()
{
    QGraphicsScene scene;
    // The scene takes ownership in addItem, so the item is not deleted here.
    auto *barcode = new Barcode;
    scene.addItem(barcode);
    barcode->setPos(10, 130);
    // Set before the text, type and thickness, so the later redraws have to keep the scale of 25 /
    // 50.
    barcode->setDisplayHeight(25);
    barcode->setBarcodeText(QString::number(123456789012LL));
    barcode->setType(BarcodeType::CODE128);
    barcode->setBarThickness(1);

    // Bars stay 50 tall in item coordinates. Only the scene rectangle below shows the reduced
    // height, and its width remains 101.
    QCOMPARE(barcode->bars(), expectedBars(Code128::getDigit(QStringLiteral("123456789012")), 1, 50));
    QCOMPARE(barcode->barcodeTextHRI(), QStringLiteral("123456789012"));
    // Drawn 50 tall, shown 25 tall: the half scale outlives the redraws.
    QCOMPARE(barcode->sceneBoundingRect(), QRectF(10, 130, 101, 25));
    QCOMPARE(barcode->bars().first().left(), 0.0);
}

void BarcodeTest::paintsInTheBarcodeColour()
{
    Barcode barcode(QStringLiteral("1"), BarcodeType::CODE128, 10, 0xFF3366CC, 4);
    // The top byte of the colour is dropped, leaving the RGB part.
    QCOMPARE(barcode.barcodeColor(), 0x3366CCu);
    // The target has the size of the drawing, so one unit is one pixel and a module is 4 pixels
    // wide.
    const QImage image = paintOnWhite(barcode, QRectF(QPointF(0, 0), barcode.drawingSize()), QSize(200, 20));
    // The start character's first bar is 2 modules wide.
    QCOMPARE(image.pixel(2, 5), qRgb(0x33, 0x66, 0xCC));
    // Row 15 lies below the 10-unit bars, and column 9 in the space that follows the first bar,
    // from 8 to 12.
    QCOMPARE(image.pixel(2, 15), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(9, 5), qRgb(255, 255, 255));
    barcode.setBarcodeColor(0x00FF00);
    QCOMPARE(paintOnWhite(barcode, QRectF(QPointF(0, 0), barcode.drawingSize()), QSize(200, 20)).pixel(2, 5),
             qRgb(0, 255, 0));
}

void BarcodeTest::paintedTicketIdDecodes()
{
    Barcode barcode(QStringLiteral("123456789012"), BarcodeType::CODE128);
    barcode.setAddQuietZone(true);
    // The size is 121 x 50 with quiet zones, so the target of 363 x 75 stretches it three times
    // across but 1.5 times down.
    const QSizeF size = barcode.drawingSize();
    // Three pixels a module, stretched to a 25-unit-tall strip as on a ticket.
    const QImage image = paintOnWhite(barcode, QRectF(0, 5, size.width() * 3, 75), QSize(int(size.width() * 3), 85));
    QCOMPARE(decode(image, ZXing::BarcodeFormat::Code128), QStringLiteral("123456789012"));
}

void BarcodeTest::paintedDatamatrixDecodes()
{
    const QString text = QStringLiteral("Ticket 000123456789, 2027-01-01");
    Barcode barcode(text, BarcodeType::DATAMATRIX, 50, 0, 4);
    const QSizeF size = barcode.drawingSize();
    // A margin of 16 pixels, or four modules, is left white around the symbol.
    const QImage image = paintOnWhite(barcode, QRectF(QPointF(16, 16), size), (size + QSizeF(32, 32)).toSize());
    QCOMPARE(decode(image, ZXing::BarcodeFormat::DataMatrix), text);
}

void BarcodeTest::sceneRenderingShowsTheScaledSymbol()
{
    QGraphicsScene scene(0, 0, 200, 200);
    auto *barcode = new Barcode(QStringLiteral("123456789012"), BarcodeType::CODE128);
    scene.addItem(barcode);
    barcode->setPos(10, 130);
    barcode->setAddQuietZone(true);
    barcode->setDisplayHeight(25);

    // Three pixels per scene unit, as a coarse printer would.
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Maps 200 scene units to 600 pixels, so pixel coordinates below are scene coordinates times
    // three.
    scene.render(&painter, QRectF(0, 0, 600, 600), QRectF(0, 0, 200, 200));
    painter.end();
    // Start C begins with a 2-module bar at x 10 + 10 quiet modules; the bars end 25 units down.
    QCOMPARE(image.pixel(3 * 20 + 1, 3 * 140), qRgb(0, 0, 0));
    // The bars span 130 to 155 in the scene, so 156 is just below them. Column 19 in the next
    // check is the last unit of the quiet zone.
    QCOMPARE(image.pixel(3 * 20 + 1, 3 * 156), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(3 * 19 + 1, 3 * 140), qRgb(255, 255, 255));
    QCOMPARE(decode(image, ZXing::BarcodeFormat::Code128), QStringLiteral("123456789012"));
}

// Creates an application object before the tests run, which the graphics scene tests need.
QTEST_MAIN(BarcodeTest)
#include "BarcodeTest.moc"
