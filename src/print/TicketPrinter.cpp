#include "print/TicketPrinter.h"

#include "print/SystemPrinter.h"
#include "print/document/PrintedPage.h"

#include <QList>

namespace {

// Installed printers, the latest last. One thread: the games print from their reply handlers.
QList<TicketPrinter *> &installed()
{
    static QList<TicketPrinter *> printers;
    return printers;
}

} // namespace

TicketPrinter::~TicketPrinter()
{
    uninstall(this);
}

void TicketPrinter::print(const PrintedPage &page, const std::function<void()> &jobStarted)
{
    if (page.isPrintable())
        printPage(page, jobStarted);
}

TicketPrinter &TicketPrinter::current()
{
    if (!installed().isEmpty())
        return *installed().constLast();
    static SystemPrinter systemPrinter;
    return systemPrinter;
}

void TicketPrinter::install(TicketPrinter *printer)
{
    if (printer)
        installed().append(printer);
}

void TicketPrinter::uninstall(TicketPrinter *printer)
{
    installed().removeAll(printer);
}
