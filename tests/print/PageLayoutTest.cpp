/*
 * Lays out pages with PageLayout::of and compares the resulting rectangles with fixed coordinates.
 * The numbers follow one rule: n counted lines put the barcode's top at 60 + 10 n, and the id text
 * starts 30 below that. Hand-made pages cover the line count, a missing id and an id that cannot
 * be encoded, while tickets from Card16Tickets cover real line counts and extreme texts.
 */
#include "print/PageLayout.h"
#include "games/card16/Card16Tickets.h"
#include "utils/barcodes/Barcode.h"
#include "utils/barcodes/Code128.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

// Where a page puts its lines and its barcode, in page units, before any printer is involved.
class PageLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesStandOnTheirBaselines();
    // Qt Test pairs a slot with the one of the same name plus _data, and runs the test once for
    // each row that one adds. Renaming one without the other breaks the pair.
    void barcodeUnderTheLastCountedLine_data();
    void barcodeUnderTheLastCountedLine();
    void idThatCodeDoesNotTakeDrawsNoBarcode();
    void pageWithoutIdHasNeither();
    void serverTextsOfAnyShapeLayOut_data();
    void serverTextsOfAnyShapeLayOut();
};

void PageLayoutTest::linesStandOnTheirBaselines()
{
    // The text has four lines but a count of 3, so the last one must be left out of the layout.
    const auto layout = PageLayout::of(PrintedPage(QStringLiteral("first\nsecond\nthird\nnot counted"), 3));
    QVERIFY(layout);
    QCOMPARE(layout->lineCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QRectF line = layout->lineRect(i);
        QCOMPARE(line.left(), 20.0);
        // The baseline of line i is at 60 + 10 i: the line's top plus the font's ascent.
        QVERIFY2(line.top() < 60 + 10 * i && line.bottom() > 60 + 10 * i, qPrintable(QString::number(line.top())));
        QVERIFY(line.height() < 10); // Arial 8 fits its pitch
    }
    QCOMPARE(layout->lineRect(1).top() - layout->lineRect(0).top(), 10.0);
    // The third baseline is at 80 and a fourth would be at 90, so a bottom above 90 shows that the
    // uncounted line adds nothing to the content.
    QVERIFY(layout->contentRect().bottom() < 90);
}

void PageLayoutTest::barcodeUnderTheLastCountedLine_data()
{
    QTest::addColumn<PrintedPage>("page");
    QTest::addColumn<qreal>("barcodeTop");

    const Money win = Money::fromText(QStringLiteral("150.00")).value();
    QTest::newRow("sixteen-card claim ticket: 7 lines")
        << Card16Tickets::claim(
               {QStringLiteral("123456789012"), win, QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("demo")})
        << 130.0;
    // A blank line counts like any other: 60 + 9 * 10 = 150. Were it dropped, the barcode would
    // move up to 140.
    QTest::newRow("sixteen-card cancel ticket: 9 lines, the last blank")
        << Card16Tickets::cancel({QStringLiteral("123456789012"), QStringLiteral("D"), QStringLiteral("C"),
                                  QStringLiteral("T"), win, QStringLiteral("demo")})
        << 150.0;
}

void PageLayoutTest::barcodeUnderTheLastCountedLine()
{
    QFETCH(PrintedPage, page);
    QFETCH(qreal, barcodeTop);

    const auto layout = PageLayout::of(page);
    QVERIFY(layout);
    const qreal modules = Code128::getDigit(page.ticketId()).size();
    // The width is one page unit for each element getDigit returns, so it grows with the id, while
    // left edge and height stay at 10 and 25.
    QCOMPARE(layout->barcodeRect(), QRectF(10, barcodeTop, modules, 25));
    QCOMPARE(layout->barcode()->barcodeType(), QString(BarcodeType::CODE128));
    QCOMPARE(layout->barcode()->barcodeText(), page.ticketId());
    QCOMPARE(layout->barcode()->addQuietZone(), false);
    QCOMPARE(layout->idTextRect().left(), 10.0);
    // The bars are 25 high, which leaves a gap of 5 before the id text.
    QCOMPARE(layout->idTextRect().top(), barcodeTop + 30);
    QCOMPARE(layout->contentRect().top(), layout->lineRect(0).top());
    QCOMPARE(layout->contentRect().bottom(), layout->idTextRect().bottom());
}

void PageLayoutTest::idThatCodeDoesNotTakeDrawsNoBarcode()
{
    // A tab is outside Code 128's printable set: no bars, but the id still stands as text.
    const auto layout = PageLayout::of(PrintedPage(QStringLiteral("a"), 1, QStringLiteral("12\t34")));
    QVERIFY(layout);
    QVERIFY(layout->barcodeRect().isEmpty());
    // One counted line puts the barcode's place at 60 + 10 = 70. The id text still starts 30 below
    // it, so the empty barcode does not pull the text up.
    QCOMPARE(layout->idTextRect().top(), 70.0 + 30);
}

void PageLayoutTest::pageWithoutIdHasNeither()
{
    const auto layout = PageLayout::of(PrintedPage(QStringLiteral("a\nb"), 2));
    QVERIFY(layout);
    QVERIFY(!layout->barcode());
    QVERIFY(layout->barcodeRect().isEmpty());
    QVERIFY(layout->idTextRect().isEmpty());
    // With neither barcode nor id text, the content ends at the last counted line.
    QCOMPARE(layout->contentRect().bottom(), layout->lineRect(1).bottom());
}

void PageLayoutTest::serverTextsOfAnyShapeLayOut_data()
{
    QTest::addColumn<QString>("gameUser");
    QTest::addColumn<QString>("ticketId");

    QTest::newRow("a user name of 5000 characters") << QString(5000, QLatin1Char('W')) << "1";
    // The NUL stands between the two surrogates, so they do not form a pair. QString keeps its own
    // length, so the NUL does not end the text either.
    QTest::newRow("a lone surrogate and a NUL") << QString(QChar(0xD800)) + QChar(0) + QChar(0xDFFF) << "2";
    QTest::newRow("right-to-left text and combining marks") << QString::fromUtf8("مرحبا e\xcc\x81\xcc\x81") << "3";
    QTest::newRow("an id of 2000 digits") << "demo" << QString(2000, QLatin1Char('9'));
    QTest::newRow("an id of line feeds") << "demo"
                                         << "\n\n\n";
}

void PageLayoutTest::serverTextsOfAnyShapeLayOut()
{
    QFETCH(QString, gameUser);
    QFETCH(QString, ticketId);

    // The same text fills three fields at once, so one row tries it in several places of the
    // ticket.
    const PrintedPage page = Card16Tickets::claim({ticketId, Money(), gameUser, gameUser, gameUser});
    const auto layout = PageLayout::of(page);
    QVERIFY(layout);
    QCOMPARE(layout->lineCount(), 7);
    // Whatever the texts, the barcode keeps its place under the seventh line.
    if (!layout->barcodeRect().isEmpty())
        QCOMPARE(layout->barcodeRect().topLeft(), QPointF(10, 130));
    // 60 + 7 * 10 + 30 = 160, whether or not the id could be drawn as bars.
    QCOMPARE(layout->idTextRect().top(), 160.0);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Nothing is compared after this call: the row passes if painting gets through the text
    // without crashing.
    layout->paint(painter, layout->contentRect());
}

// Fonts need a GUI application object, so the tests cannot run without the one created here.
QTEST_MAIN(PageLayoutTest)
#include "PageLayoutTest.moc"
