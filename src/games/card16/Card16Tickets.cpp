#include "games/card16/Card16Tickets.h"

#include "print/document/TicketText.h"

// The texts are the sixteen-card tickets' printed form, blanks and all: each line feed but the first is followed
// by a blank that starts the next line, the claim ticket's labels carry no colon before the time, and the cancel
// ticket ends with a blank line. Do not tidy them.

namespace {

// Lines 1 to 4, the same on both tickets, and the blank that starts line 5.
QString heading(const QString &gameUser)
{
    return QStringLiteral("    VELDRA GAMES \n") + QStringLiteral("For Amusement Only \n ") +
           QStringLiteral("User      : ") + TicketText::oneLine(gameUser) + QStringLiteral("\n ") +
           QStringLiteral("Game Name : Tovak 16 Card \n ");
}

} // namespace

PrintedPage Card16Tickets::claim(const ClaimTicket &ticket)
{
    using TicketText::oneLine;
    const QString text = heading(ticket.gameUser) + QStringLiteral("Draw Time:") + oneLine(ticket.drawTime) +
                         QStringLiteral("\n ") + QStringLiteral("Ticket Time:") + oneLine(ticket.ticketTime) +
                         QStringLiteral("\n ") + QStringLiteral("Win Point") + ticket.win.toText() +
                         QStringLiteral("\n ");
    return PrintedPage(text, ClaimLineCount, ticket.ticketId);
}

PrintedPage Card16Tickets::cancel(const CancelTicket &ticket)
{
    using TicketText::oneLine;
    const QString text = heading(ticket.gameUser) + QStringLiteral("Draw Time : ") + oneLine(ticket.drawTime) +
                         QStringLiteral("\n ") + QStringLiteral("Ticket Time : ") + oneLine(ticket.ticketTime) +
                         QStringLiteral("\n ") + QStringLiteral("Total Point : ") + ticket.total.toText() +
                         QStringLiteral("\n ") + QStringLiteral("Cancel Time ") + oneLine(ticket.cancelTime) +
                         QStringLiteral("\n ");
    return PrintedPage(text, CancelLineCount, ticket.ticketId);
}
