#include "print/SystemPrinter.h"

#include "print/PrintJob.h"
#include "print/document/PrintedPage.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// Whether a queue takes jobs, asked of the CUPS scheduler: Qt says nothing of it. On a queue that refuses jobs
// (cupsreject) QPainter::begin() and end() both succeed, and the spooler's refusal is lost inside Qt.
// False only when the scheduler says the queue refuses jobs; a queue it cannot tell about is tried.
bool queueAcceptsJobs(const QString &queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return true;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return !refuses;
}

} // namespace

QString SystemPrinter::jobTitle(const QString &ticketId)
{
    constexpr qsizetype MaxIdLength = 40;
    QString id;
    for (const QChar c : ticketId) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            id.append(c);
    }
    id.truncate(MaxIdLength);
    return id.isEmpty() ? QStringLiteral("Ticket") : QStringLiteral("Ticket %1").arg(id);
}

QString SystemPrinter::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinter().printerName();
}

void SystemPrinter::printPage(const PrintedPage &page, const std::function<void()> &jobStarted)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    // A QPrinter with no printer behind it would fall back to writing a PDF nowhere; ask for none.
    if (printerInfo.isNull())
        return;
    // A queue that refuses jobs would take the job's start and drop the job at its end: it has not started, and
    // asks for no time fix.
    if (!queueAcceptsJobs(printerInfo.printerName()))
        return;
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    // The job's title names it in the queue (and a PDF queue's file); it sets no page option.
    printer.setDocName(jobTitle(page.ticketId()));
    // Qt starts every job on the locale's paper (A4), whatever the queue's default; the ticket goes on the
    // printer's own paper, and continues on the next page where that paper is shorter than the ticket.
    const QPageSize paper = printerInfo.defaultPageSize();
    if (paper.isValid())
        printer.setPageSize(paper);
    PrintJob::run(page, printer, jobStarted);
}
