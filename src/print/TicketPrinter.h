#pragma once

#include <functional>

class PrintedPage;

// Where the games' tickets go: the printer seam. The terminal prints on the system's default printer
// (SystemPrinter); a test installs a printer of its own that records each job instead. A game prints with
//
//     TicketPrinter::current().print(Card16Tickets::claim({...}), [this] { card16_timeFix_fn(); });
//
// print() never shows anything and never reaches the caller's reply handling: the claim, cancel or purchase that
// asked for the ticket stands whatever the printer does.
class TicketPrinter
{
public:
    virtual ~TicketPrinter();

    // Prints the page as one job. `jobStarted` (the game's time fix) is called once the job has started, and not
    // at all when the page cannot be printed or the job does not start.
    void print(const PrintedPage &page, const std::function<void()> &jobStarted);

    // The printer the games print on: the one installed last, or else the system printer.
    static TicketPrinter &current();
    // Makes `printer` the current one until it is uninstalled (or destroyed); nullptr is not installed.
    static void install(TicketPrinter *printer);
    static void uninstall(TicketPrinter *printer);

protected:
    // A page that can be laid out: start the job, call `jobStarted` once it has started, print and send it.
    virtual void printPage(const PrintedPage &page, const std::function<void()> &jobStarted) = 0;
};
