#pragma once

#include "print/document/PrintedPage.h"
#include "print/document/TicketValues.h"

// The single chance game's printed tickets: the purchased ticket (while the print toggle is on), a claim ticket
// after each accepted claim and a cancel ticket after each accepted cancel.
class SingleChTickets
{
public:
    static constexpr int PurchasedHeaderLineCount = 9; // the stake lines follow
    static constexpr int ClaimLineCount = 7;
    static constexpr int CancelLineCount = 9;
    static constexpr int Digits = 10;
    static constexpr int StakesPerLine = 2;

    // Nothing to print when the ticket has no stake list.
    static PrintedPage purchased(const PurchasedTicket &ticket);
    static PrintedPage claim(const ClaimTicket &ticket);
    static PrintedPage cancel(const CancelTicket &ticket);
};
