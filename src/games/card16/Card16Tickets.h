#pragma once

#include "print/document/PrintedPage.h"
#include "print/document/TicketValues.h"

// The sixteen-card game's printed tickets: a claim ticket after each accepted claim, a cancel ticket after each
// accepted cancel, nothing at purchase.
class Card16Tickets
{
public:
    static constexpr int ClaimLineCount = 7;
    static constexpr int CancelLineCount = 9;

    static PrintedPage claim(const ClaimTicket &ticket);
    static PrintedPage cancel(const CancelTicket &ticket);
};
