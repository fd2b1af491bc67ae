// What printing a ticket costs the terminal's one thread: a print runs inside the reply handler of the claim,
// cancel or purchase, so its time is time the screen stands still. Lays out a claim ticket, prints it through
// Qt's PDF engine (the painter path of the system printer) at the printer resolution the terminal asks for, and
// takes the path of a terminal with no printer (CUPS pointed at a scheduler that is not there).

#include "games/card16/Card16Tickets.h"
#include "games/singleCh/SingleChTickets.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"
#include "print/SystemPrinter.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

PrintedPage claimTicket()
{
    return Card16Tickets::claim({QStringLiteral("123456789012"), Money::fromPoints(150),
                                 QStringLiteral("2027-01-01 12:30:00"), QStringLiteral("2027-01-01 12:28:11"),
                                 QStringLiteral("demo")});
}

PrintedPage fullPurchase()
{
    return SingleChTickets::purchased({QStringLiteral("123456789012"), QList<Money>(10, Money::fromPoints(5)),
                                       QStringLiteral("2027-01-01 12:30:00"), QStringLiteral("2027-01-01 12:28:11"),
                                       Money::fromPoints(50), QStringLiteral("demo"), 412});
}

void layOut(benchmark::State &state, PrintedPage (*document)())
{
    const PrintedPage page = document();
    for (auto _ : state)
        benchmark::DoNotOptimize(PageLayout::of(page));
}

void printToPdf(benchmark::State &state, PrintedPage (*document)())
{
    const PrintedPage page = document();
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("ticket.pdf")));
        benchmark::DoNotOptimize(PrintJob::run(page, printer, {}));
    }
}

void noPrinter(benchmark::State &state)
{
    const PrintedPage page = claimTicket();
    SystemPrinter printer;
    for (auto _ : state)
        printer.print(page, {});
}

BENCHMARK_CAPTURE(layOut, claim_ticket, &claimTicket)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layOut, purchased_ticket_ten_stakes, &fullPurchase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(printToPdf, claim_ticket, &claimTicket)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printToPdf, purchased_ticket_ten_stakes, &fullPurchase)->Unit(benchmark::kMillisecond);
BENCHMARK(noPrinter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    qputenv("CUPS_SERVER", QByteArray("/nonexistent/trelwick-print-bench/cups.sock"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
