#include "games/card16/Card16Tickets.h"
#include "games/singleCh/SingleChTickets.h"
#include "print/PrintJob.h"

#include "print/PdfReadBack.h"

#include <QTest>

namespace {

// 288 / 72 points to the inch gives the 4 pixels, so a tolerance of 0.5 unit on a measured bar
// means 2 pixels.
constexpr int Dpi = 288; // four pixels to a page unit, four to a barcode module

const Money Win150 = Money::fromPoints(150);

// The slicing test looks for this id and win literally, so changing them here means changing them
// there. Only the user name varies, for the markup test.
PrintedPage card16Claim(const QString &gameUser = QStringLiteral("demo"))
{
    return Card16Tickets::claim({QStringLiteral("123456789012"), Win150, QStringLiteral("2027-01-01 12:30:00"),
                                 QStringLiteral("2027-01-01 12:28:11"), gameUser});
}

PrintedPage card16Cancel()
{
    // The times go in by position as draw, cancel, ticket. All are plain strings, so a swapped
    // pair would still compile.
    return Card16Tickets::cancel({QStringLiteral("123456789013"), QStringLiteral("2027-01-01 12:30:00"),
                                  QStringLiteral("2027-01-01 12:29:02"), QStringLiteral("2027-01-01 12:28:11"),
                                  Money::fromPoints(40), QStringLiteral("demo")});
}

PrintedPage singleChPurchase()
{
    // The index is the digit staked on and the rest stay at the default amount. The three stakes
    // add up to the total of 17 and, two to a line, give two stake lines.
    QList<Money> stakes(10);
    stakes[1] = Money::fromPoints(2);
    stakes[4] = Money::fromPoints(5);
    stakes[7] = Money::fromPoints(10);
    return SingleChTickets::purchased({QStringLiteral("5550001"), stakes, QStringLiteral("2027-01-01 12:30:00"),
                                       QStringLiteral("2027-01-01 12:28:11"), Money::fromPoints(17),
                                       QStringLiteral("demo"), 412});
}

// Brings a ticket's lines into the form read back from the PDF, where only words survive:
// "\t1\t2\t4\t5" becomes "1 2 4 5". A blank line, such as the last of a cancel ticket, leaves no
// word on paper and is dropped.
QStringList wordsJoined(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        const QString words = QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
        if (!words.isEmpty())
            out.append(words);
    }
    return out;
}

} // namespace

// A real page: printed through QPrinter into a PDF by Qt's own engine, then read back by poppler and ZXing-C++.
class PrintedPagePdfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ticketReadsBack_data();
    void ticketReadsBack();
    void linesStandTenUnitsApart();
    void stakeLinesStandInTheItemColumns();
    void markupPrintsLiterally();
    void tallPageIsSlicedOntoPages();

private:
    QString print(const PrintedPage &page, const QString &name, const QSizeF &pagePoints = QSizeF(595, 842));
    QTemporaryDir m_dir;
};

// A failure here stops the whole run, as Qt Test calls no test function after a failed
// initTestCase.
void PrintedPagePdfTest::initTestCase()
{
    QVERIFY2(PdfReadBack::toolsInstalled(), "pdftotext and pdftoppm (poppler-utils) are needed");
    QVERIFY(m_dir.isValid());
}

// Returns the path of the PDF, or an empty string when the job did not end as printed; callers
// check that before reading the file. The default page is A4 in points.
QString PrintedPagePdfTest::print(const PrintedPage &page, const QString &name, const QSizeF &pagePoints)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
    const auto printer = PdfReadBack::pdfPrinter(path, pagePoints);
    if (PrintJob::run(page, *printer, {}) != PrintJob::Outcome::Printed)
        return {};
    return path;
}

void PrintedPagePdfTest::ticketReadsBack_data()
{
    QTest::addColumn<PrintedPage>("page");
    QTest::addColumn<qreal>("barcodeTop");

    // The expected top is 60 + 10 * lines: 7 lines give 130, 9 give 150 and 11 give 170. The blank
    // last line of a cancel ticket counts too.
    QTest::newRow("sixteen-card claim ticket") << card16Claim() << 130.0;
    QTest::newRow("sixteen-card cancel ticket") << card16Cancel() << 150.0;
    QTest::newRow("single chance purchased ticket, 11 lines") << singleChPurchase() << 170.0;
    QTest::newRow("single chance claim ticket")
        << SingleChTickets::claim({QStringLiteral("5550001"), Money::fromPoints(18), QStringLiteral("D"),
                                   QStringLiteral("T"), QStringLiteral("demo")})
        << 130.0;
    QTest::newRow("single chance cancel ticket")
        << SingleChTickets::cancel({QStringLiteral("ABC123456789"), QStringLiteral("D"), QStringLiteral("C"),
                                    QStringLiteral("T"), Money::fromPoints(3), QStringLiteral("demo")})
        << 150.0;
}

void PrintedPagePdfTest::ticketReadsBack()
{
    QFETCH(PrintedPage, page);
    QFETCH(qreal, barcodeTop);

    // The file name is the first 20 characters of the row's name. They tell the present rows
    // apart; a new row must differ within them, or it writes over another row's file.
    const QString pdf = print(page, QString::fromLatin1(QTest::currentDataTag()).left(20));
    QVERIFY(!pdf.isEmpty());
    const QList<PdfReadBack::Word> words = PdfReadBack::words(pdf);

    // The printed lines, then the id under the barcode.
    QCOMPARE(PdfReadBack::lines(words, 1), wordsJoined(page.lines().value()) << page.ticketId());

    // The barcode reads back as the ticket id, and its bars run from the line after the last one, 25 units down.
    const QImage raster = PdfReadBack::raster(pdf, 1, Dpi, 300, 250);
    QCOMPARE(PdfReadBack::decodeCode128(raster), page.ticketId());
    // The column at x 10.5 has to run through a bar, not a gap. Code 128 opens with a bar two
    // modules wide, which leaves room for half a unit from the left edge at 10.
    const auto firstBar = PdfReadBack::darkRunDown(raster, 10.5, Dpi);
    QVERIFY2(qAbs(firstBar.first - barcodeTop) <= 0.5, qPrintable(QString::number(firstBar.first)));
    QVERIFY2(qAbs(firstBar.second - (barcodeTop + 25)) <= 0.5, qPrintable(QString::number(firstBar.second)));

    // The id's text stands 30 units under the barcode's top, at x 10.
    const PdfReadBack::Word id = words.constLast();
    QCOMPARE(id.text, page.ticketId());
    QVERIFY2(qAbs(id.box.left() - 10) < 0.5, qPrintable(QString::number(id.box.left())));
    QVERIFY2(qAbs(id.box.top() - (barcodeTop + 30)) < 2, qPrintable(QString::number(id.box.top())));
}

void PrintedPagePdfTest::linesStandTenUnitsApart()
{
    const QString pdf = print(card16Claim(), QStringLiteral("pitch"));
    QVERIFY(!pdf.isEmpty());
    QList<qreal> tops;
    for (const PdfReadBack::Word &word : PdfReadBack::words(pdf)) {
        // Words of one line share nearly the same top, so only a top more than 1 unit below the
        // last one opens a new line.
        if (tops.isEmpty() || word.box.top() - tops.constLast() > 1)
            tops.append(word.box.top());
    }
    QCOMPARE(tops.size(), 8); // seven lines and the id
    QVERIFY2(tops.constFirst() < 60 && tops.constFirst() > 50, qPrintable(QString::number(tops.constFirst())));
    // Stops before index 7, the id, which stands under the barcode and not at the line pitch.
    for (int i = 1; i < 7; ++i)
        QVERIFY2(qAbs(tops.at(i) - tops.at(i - 1) - 10) < 0.05, qPrintable(QString::number(tops.at(i))));
    // Line 1 starts four blanks in, line 2 at x 20 itself.
    const QList<PdfReadBack::Word> words = PdfReadBack::words(pdf);
    QCOMPARE(words.at(2).text, QStringLiteral("For"));
    QVERIFY2(qAbs(words.at(2).box.left() - 20) < 0.05, qPrintable(QString::number(words.at(2).box.left())));
    QVERIFY(words.at(0).box.left() > 25);
}

void PrintedPagePdfTest::stakeLinesStandInTheItemColumns()
{
    const QString pdf = print(singleChPurchase(), QStringLiteral("columns"));
    QVERIFY(!pdf.isEmpty());
    const QList<PdfReadBack::Word> words = PdfReadBack::words(pdf);

    // The tab stops at 1, 31, 61 and 91 from the line's start at x 20.
    const QList<qreal> columns{21, 51, 81, 111};
    // Picks the words whose box straddles the baseline. Boxes start less than 10 units above their
    // own baseline, so the neighbouring lines are not caught.
    const auto wordsOfLine = [&words](qreal baseline) {
        QList<PdfReadBack::Word> line;
        for (const PdfReadBack::Word &word : words) {
            if (word.box.top() < baseline && word.box.bottom() > baseline)
                line.append(word);
        }
        return line;
    };
    // The header is the ninth line, at 60 + 8 * 10 = 140; the stake lines follow at 150 and 160.
    const QList<PdfReadBack::Word> header = wordsOfLine(140);
    QCOMPARE(header.size(), 4);
    QCOMPARE(header.at(0).text, QStringLiteral("Item"));
    // The header's first item follows its blank; the other three start on their stops.
    for (int c = 1; c < 4; ++c)
        QVERIFY2(qAbs(header.at(c).box.left() - columns.at(c)) < 0.05, qPrintable(header.at(c).text));

    const QList<QStringList> stakeLines{{"1", "2", "4", "5"}, {"7", "10"}};
    for (int l = 0; l < stakeLines.size(); ++l) {
        const QList<PdfReadBack::Word> line = wordsOfLine(150 + 10 * l);
        // Checked before the loop, which indexes the expected texts and the columns by the words
        // found.
        QCOMPARE(line.size(), stakeLines.at(l).size());
        for (int c = 0; c < line.size(); ++c) {
            QCOMPARE(line.at(c).text, stakeLines.at(l).at(c));
            QVERIFY2(qAbs(line.at(c).box.left() - columns.at(c)) < 0.05,
                     qPrintable(QStringLiteral("line %1 column %2 at %3").arg(l).arg(c).arg(line.at(c).box.left())));
        }
    }
}

void PrintedPagePdfTest::markupPrintsLiterally()
{
    // Read as rich text, the tags would vanish and &amp; would shrink to a single ampersand.
    const QString pdf = print(card16Claim(QStringLiteral("<b>Zoë</b> &amp; <br/>")), QStringLiteral("markup"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfReadBack::lines(PdfReadBack::words(pdf), 1).at(2), QStringLiteral("User : <b>Zoë</b> &amp; <br/>"));
}

void PrintedPagePdfTest::tallPageIsSlicedOntoPages()
{
    // A ticket printer whose page is 100 units high: the claim ticket reaches down to about 172, so it comes out
    // on two pages, the second holding the page from y 100 on.
    const QString pdf = print(card16Claim(), QStringLiteral("sliced"), QSizeF(300, 100));
    QVERIFY(!pdf.isEmpty());
    const QList<PdfReadBack::Word> words = PdfReadBack::words(pdf);
    int pages = 0;
    for (const PdfReadBack::Word &word : words)
        pages = std::max(pages, word.page);
    QCOMPARE(pages, 2);

    const QStringList first = PdfReadBack::lines(words, 1);
    QVERIFY(first.contains(QStringLiteral("VELDRA GAMES")));
    QVERIFY(!first.contains(QStringLiteral("Win Point150")));
    const QStringList second = PdfReadBack::lines(words, 2);
    QVERIFY(second.contains(QStringLiteral("Win Point150")));
    QCOMPARE(second.constLast(), QStringLiteral("123456789012"));

    // The second page holds the barcode 30 units from its top (130 on the page), and it still decodes.
    const QImage raster = PdfReadBack::raster(pdf, 2, Dpi, 300, 100);
    QCOMPARE(PdfReadBack::decodeCode128(raster), QStringLiteral("123456789012"));
    const auto firstBar = PdfReadBack::darkRunDown(raster, 10.5, Dpi);
    QVERIFY2(qAbs(firstBar.first - 30) <= 0.5, qPrintable(QString::number(firstBar.first)));
}

// Painting text needs fonts, and so a GUI application object, which this main creates.
QTEST_MAIN(PrintedPagePdfTest)
#include "PrintedPagePdfTest.moc"
