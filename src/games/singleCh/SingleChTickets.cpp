#include "games/singleCh/SingleChTickets.h"

#include "print/document/TicketText.h"

#include <QStringList>

#include <algorithm>

// The texts are the single chance tickets' printed form: every line from the third starts with a blank (the
// stake lines with their first tab), and the labels are padded to 12 characters before ": " (13 on the cancel
// ticket). Do not tidy them.

namespace {

QString linesOf(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

PrintedPage SingleChTickets::purchased(const PurchasedTicket &ticket)
{
    if (ticket.stakes.isEmpty())
        return PrintedPage();
    using TicketText::oneLine;
    QString text = linesOf({
        QStringLiteral("VG "),
        QStringLiteral("For Amusement Only "),
        QStringLiteral(" User        : ") + oneLine(ticket.gameUser),
        QStringLiteral(" Game ID     : ") + QString::number(ticket.gameCount),
        QStringLiteral(" Game Name   : Single Chance "),
        QStringLiteral(" Draw Time   : ") + oneLine(ticket.drawTime),
        QStringLiteral(" Ticket Time : ") + oneLine(ticket.ticketTime),
        QStringLiteral(" Total Point : ") + ticket.total.toText(),
        QStringLiteral(" Item\tPoint\tItem\tPoint"),
    });

    // Two stakes to a line, under the item list's columns; a stake of 0 is not printed. The last line is ended
    // after the walk, which leaves an empty line (not printed) when the count is even.
    int staked = 0;
    const int digits = int(std::min<qsizetype>(Digits, ticket.stakes.size()));
    for (int digit = 0; digit < digits; ++digit) {
        const Money stake = ticket.stakes.at(digit);
        if (stake == Money())
            continue;
        text += QLatin1Char('\t') + QString::number(digit) + QLatin1Char('\t') + stake.toText();
        if (++staked % StakesPerLine == 0)
            text += QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
    const int stakeLines = (staked + StakesPerLine - 1) / StakesPerLine;
    return PrintedPage(text, PurchasedHeaderLineCount + stakeLines, ticket.ticketId);
}

PrintedPage SingleChTickets::claim(const ClaimTicket &ticket)
{
    using TicketText::oneLine;
    const QString text = linesOf({
        QStringLiteral("    VG "),
        QStringLiteral("For Amusement Only "),
        QStringLiteral(" User        : ") + oneLine(ticket.gameUser),
        QStringLiteral(" Game Name   : Single Chance "),
        QStringLiteral(" Draw Time   : ") + oneLine(ticket.drawTime),
        QStringLiteral(" Ticket Time : ") + oneLine(ticket.ticketTime),
        QStringLiteral(" Win Point   : ") + ticket.win.toText(),
    });
    return PrintedPage(text, ClaimLineCount, ticket.ticketId);
}

PrintedPage SingleChTickets::cancel(const CancelTicket &ticket)
{
    using TicketText::oneLine;
    const QString text = linesOf({
        QStringLiteral("    VG "),
        QStringLiteral("For Amusement Only "),
        QStringLiteral(" User         : ") + oneLine(ticket.gameUser),
        QStringLiteral(" Game Name    : Single Chance "),
        QStringLiteral(" Draw Time    : ") + oneLine(ticket.drawTime),
        QStringLiteral(" Ticket Time  : ") + oneLine(ticket.ticketTime),
        QStringLiteral(" Total Point  : ") + ticket.total.toText(),
        QStringLiteral(" Cancel Time  : ") + oneLine(ticket.cancelTime),
        QStringLiteral(" "),
    });
    return PrintedPage(text, CancelLineCount, ticket.ticketId);
}
