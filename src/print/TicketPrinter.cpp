#include "print/TicketPrinter.h"

#include "print/PrinterModule.h"
#include "print/document/PrintedPage.h"
#include "terminal/TerminalModule.h"

#include <QList>

namespace {

// Installed printers, the latest last. One thread: the games print from their reply handlers.
QList<TicketPrinter *> &installed()
{
    static QList<TicketPrinter *> printers;
    return printers;
}

// Where the print module is missing or does not load: no ticket comes out and no time fix is sent, as with a
// machine that has no default printer.
class NoPrinter : public TicketPrinter
{
protected:
    void printPage(const PrintedPage &, const std::function<void()> &) override {}
};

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
    // Loaded on the first print, not at start-up: the sign-in screen paints without Qt PrintSupport.
    static TicketPrinter *const systemPrinter = []() -> TicketPrinter * {
        auto *module = qobject_cast<PrinterModule *>(TerminalModule::load(QStringLiteral("trelwick-print")));
        return module ? &module->systemPrinter() : nullptr;
    }();
    static NoPrinter noPrinter;
    return systemPrinter ? *systemPrinter : noPrinter;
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
