#pragma once

#include "print/TicketPrinter.h"

#include <QString>

// The system's default printer, as the terminal prints on it: no dialog, no page options, the printer's own
// paper (its queue's default). With no default printer, or a queue that refuses jobs, nothing is printed and the
// time fix is not sent.
class SystemPrinter : public TicketPrinter
{
public:
    // The name of the printer a job would go to now; empty when the system has no default printer.
    static QString defaultPrinterName();
    // The job's title in the queue: "Ticket" and the id. The id is the server's text, and spoolers make file names
    // of titles, so only its ASCII letters and digits go in.
    static QString jobTitle(const QString &ticketId);

protected:
    void printPage(const PrintedPage &page, const std::function<void()> &jobStarted) override;
};
