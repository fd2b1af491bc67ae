#include "print/SystemPrinter.h"

#include "print/PrintJob.h"
#include "print/document/PrintedPage.h"

#include <QPrinter>
#include <QPrinterInfo>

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
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    // The job's title names it in the queue (and a PDF queue's file); it sets no page option.
    printer.setDocName(jobTitle(page.ticketId()));
    PrintJob::run(page, printer, jobStarted);
}
