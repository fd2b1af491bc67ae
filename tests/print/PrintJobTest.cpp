/*
 * Checks when a print job counts as started, using a callback that must run once for a started job
 * and not at all otherwise. Tickets go through PrintJob::run with a PDF-writing QPrinter, through
 * the system printer with no default set, and through RecordingPrinter, which takes over
 * TicketPrinter::current() while it lives. The slicing of long content and the job title are
 * tested as plain functions. main sets the environment before the application object exists, and
 * the PDF tests share one temporary directory.
 */
#include "print/PrintJob.h"
#include "games/card16/Card16Tickets.h"
#include "print/RecordingPrinter.h"
#include "print/SystemPrinter.h"

#include "print/PdfReadBack.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

// The ticket has 7 counted lines, a number the failure rows repeat. Its 150 points come back as
// the last line in recordingPrinterIsTheSeam, so these change together.
PrintedPage claimTicket(const QString &ticketId = QStringLiteral("123456789012"))
{
    return Card16Tickets::claim({ticketId, Money::fromPoints(150), QStringLiteral("2027-01-01 12:30:00"),
                                 QStringLiteral("2027-01-01 12:28:11"), QStringLiteral("demo")});
}

} // namespace

class PrintJobTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void slices_data();
    void slices();
    void timeFixOnceTheJobHasStarted();
    void failuresPrintNothingAndSendNoTimeFix_data();
    void failuresPrintNothingAndSendNoTimeFix();
    void noSystemPrinterPrintsNothingAndShowsNothing();
    void jobTitleTakesOnlyTheIdsLettersAndDigits_data();
    void jobTitleTakesOnlyTheIdsLettersAndDigits();
    void recordingPrinterIsTheSeam();
    void refusingRecorderSendsNoTimeFix();

private:
    // Holds the PDFs and removes them with itself when the test object is destroyed.
    QTemporaryDir m_dir;
};

void PrintJobTest::initTestCase()
{
    // A failure in initTestCase stops Qt Test from running the other tests, so none of them works
    // with an unusable directory.
    QVERIFY(m_dir.isValid());
}

void PrintJobTest::slices_data()
{
    QTest::addColumn<qreal>("contentBottom");
    QTest::addColumn<qreal>("pageHeight");
    QTest::addColumn<QList<qreal>>("tops");

    // The second slice starts at 100 and carries the remaining 30 units.
    QTest::newRow("content 130 high on a page 100 high: two slices") << 130.0 << 100.0 << QList<qreal>{0, 100};
    // The boundary case: content ending exactly at the page's end must not add an empty second
    // slice at 100.
    QTest::newRow("content that fits is sent whole") << 100.0 << 100.0 << QList<qreal>{0};
    QTest::newRow("three pages and a bit") << 301.0 << 100.0 << QList<qreal>{0, 100, 200, 300};
    // A claim ticket's drawing runs from about 52 to 172: 120 high, which "fits" a page 130 high by its height,
    // but its lower 42 units would fall off that page. Slices reach down to the lowest drawn point.
    QTest::newRow("a ticket on a page shorter than its bottom") << 172.0 << 130.0 << QList<qreal>{0, 130};
    // Stepping by a height of 0 would never reach the bottom, so such a page gets a single slice.
    QTest::newRow("a page height of 0 prints whole") << 172.0 << 0.0 << QList<qreal>{0};
    QTest::newRow("a negative page height prints whole") << 172.0 << -5.0 << QList<qreal>{0};
    // NaN compares false with every number, so a plain test for "not above 0" written as height <=
    // 0 would let it through.
    QTest::newRow("a page height that is not a number prints whole") << 172.0 << qQNaN() << QList<qreal>{0};
    // Taken literally, this height would cut 172 units into 172000 slices.
    QTest::newRow("a page too small for any ticket prints whole") << 172.0 << 0.001 << QList<qreal>{0};
}

void PrintJobTest::slices()
{
    QFETCH(qreal, contentBottom);
    QFETCH(qreal, pageHeight);
    QFETCH(QList<qreal>, tops);
    QCOMPARE(PrintJob::sliceTops(contentBottom, pageHeight), tops);
}

void PrintJobTest::timeFixOnceTheJobHasStarted()
{
    const QString path = m_dir.filePath(QStringLiteral("started.pdf"));
    const auto printer = PdfReadBack::pdfPrinter(path);
    int timeFixes = 0;
    // Starts as Idle, so Active can only have been stored by the callback while the job was under
    // way.
    QPrinter::PrinterState stateAtTimeFix = QPrinter::Idle;
    const PrintJob::Outcome outcome = PrintJob::run(claimTicket(), *printer, [&] {
        ++timeFixes;
        stateAtTimeFix = printer->printerState();
    });
    QCOMPARE(outcome, PrintJob::Outcome::Printed);
    QCOMPARE(timeFixes, 1);
    QCOMPARE(stateAtTimeFix, QPrinter::Active);
    // The printer object is still alive here, so the output must have reached the file by the time
    // run returns, not only when the printer is destroyed.
    QVERIFY(QFileInfo(path).size() > 0);
}

void PrintJobTest::failuresPrintNothingAndSendNoTimeFix_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<PrintJob::Outcome>("outcome");

    // 12 is more than the ticket's 7 lines, so the page is refused before the otherwise usable
    // output file is created.
    QTest::newRow("a line count larger than the text's lines") << "count.pdf" << 12 << PrintJob::Outcome::NotPrintable;
    QTest::newRow("a printer with nowhere to print (no printer)") << "" << 7 << PrintJob::Outcome::NotStarted;
    // The directories missing/dir are not created under m_dir, so the file cannot be opened.
    QTest::newRow("an output that cannot be opened") << "missing/dir/x.pdf" << 7 << PrintJob::Outcome::NotStarted;
}

void PrintJobTest::failuresPrintNothingAndSendNoTimeFix()
{
    QFETCH(QString, output);
    QFETCH(int, lineCount);
    QFETCH(PrintJob::Outcome, outcome);

    // filePath with an empty name would give the directory's own path, so the row without an
    // output keeps an empty string.
    const QString path = output.isEmpty() ? QString() : m_dir.filePath(output);
    const auto printer = PdfReadBack::pdfPrinter(path);
    const PrintedPage ticket = claimTicket();
    // Same text and id as the ticket; only the line count comes from the row.
    const PrintedPage page(ticket.text(), lineCount, ticket.ticketId());
    int timeFixes = 0;
    // An announced message that does not arrive fails the test, so this also checks that painting
    // was attempted. The NotPrintable row must stop earlier and therefore announces nothing.
    if (outcome == PrintJob::Outcome::NotStarted)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QCOMPARE(PrintJob::run(page, *printer, [&] { ++timeFixes; }), outcome);
    QCOMPARE(timeFixes, 0);
    if (!path.isEmpty())
        QVERIFY(!QFileInfo::exists(path));
}

void PrintJobTest::noSystemPrinterPrintsNothingAndShowsNothing()
{
    // main() points CUPS at a scheduler that is not there, so this machine's own printers stay out of the test.
    if (!SystemPrinter::defaultPrinterName().isEmpty())
        QSKIP("a default printer is set up in this environment");
    int timeFixes = 0;
    // No RecordingPrinter is alive in this test, so current() is the system printer.
    TicketPrinter::current().print(claimTicket(), [&] { ++timeFixes; });
    QCOMPARE(timeFixes, 0);
    // With no printer to use, the job has to end silently: an open dialog or message box would
    // show up in this list.
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
}

void PrintJobTest::jobTitleTakesOnlyTheIdsLettersAndDigits_data()
{
    QTest::addColumn<QString>("ticketId");
    QTest::addColumn<QString>("title");

    QTest::newRow("a numeric id") << "123456789012"
                                  << "Ticket 123456789012";
    // Dots, slashes and the space are dropped and the rest closes up: etc, x and 1 become etcx1.
    QTest::newRow("a path in the id") << "../../etc/x 1"
                                      << "Ticket etcx1";
    // é is a letter too, yet it is dropped, so only unaccented ones pass. With nothing left, the
    // title also loses the space after "Ticket".
    QTest::newRow("nothing usable") << "\n/<>é"
                                    << "Ticket";
    QTest::newRow("no id") << ""
                           << "Ticket";
    // Of the 60 digits, 40 are kept; the word "Ticket" and the space do not count towards that
    // limit.
    QTest::newRow("a long id is cut") << QString(60, QLatin1Char('7')) << "Ticket " + QString(40, QLatin1Char('7'));
}

void PrintJobTest::jobTitleTakesOnlyTheIdsLettersAndDigits()
{
    QFETCH(QString, ticketId);
    QFETCH(QString, title);
    QCOMPARE(SystemPrinter::jobTitle(ticketId), title);
}

void PrintJobTest::recordingPrinterIsTheSeam()
{
    QVERIFY(dynamic_cast<SystemPrinter *>(&TicketPrinter::current()));
    {
        RecordingPrinter outer;
        QCOMPARE(&TicketPrinter::current(), &outer);
        {
            RecordingPrinter inner;
            // Constructing a recorder makes it the current printer, and destroying it brings back
            // the one before. Recorders must therefore end in reverse order of their creation,
            // which the nested blocks ensure.
            QCOMPARE(&TicketPrinter::current(), &inner);
            int timeFixes = 0;
            TicketPrinter::current().print(claimTicket(QStringLiteral("42")), [&] { ++timeFixes; });
            QCOMPARE(timeFixes, 1);
            QCOMPARE(inner.jobs().size(), 1);
            QCOMPARE(inner.jobs().constFirst().page.ticketId(), QStringLiteral("42"));
            QVERIFY(inner.jobs().constFirst().started);
            QCOMPARE(inner.lastLines().constLast(), QStringLiteral(" Win Point150"));
            // Only the innermost recorder receives the job; it is not passed on to the outer one.
            QVERIFY(outer.jobs().isEmpty());

            // A page that cannot be laid out never becomes a job, on any printer.
            TicketPrinter::current().print(PrintedPage(QStringLiteral("one line"), 2), [&] { ++timeFixes; });
            // The text has one line but a count of 2, so both numbers stay as the first ticket
            // left them.
            QCOMPARE(inner.jobs().size(), 1);
            QCOMPARE(timeFixes, 1);
        }
        QCOMPARE(&TicketPrinter::current(), &outer);
    }
    QVERIFY(dynamic_cast<SystemPrinter *>(&TicketPrinter::current()));
}

void PrintJobTest::refusingRecorderSendsNoTimeFix()
{
    RecordingPrinter printer;
    printer.setJobsStart(false);
    int timeFixes = 0;
    TicketPrinter::current().print(claimTicket(), [&] { ++timeFixes; });
    QCOMPARE(timeFixes, 0);
    // Unlike a page that cannot be laid out, a refused job is still recorded, only with started
    // left false.
    QCOMPARE(printer.jobs().size(), 1);
    QVERIFY(!printer.jobs().constFirst().started);
}

// Written out instead of using QTEST_MAIN because the environment has to be changed before the
// application object is created.
int main(int argc, char *argv[])
{
    // Keep the test away from any scheduler and default printer of the machine it runs on.
    qputenv("CUPS_SERVER", QByteArray("/nonexistent/trelwick-print-test/cups.sock"));
    // PRINTER and LPDEST can name a default printer for CUPS, which would make the test without a
    // system printer skip itself.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QGuiApplication app(argc, argv);
    PrintJobTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "PrintJobTest.moc"
