#pragma once

#include "utils/money/Money.h"

#include <QList>
#include <QString>

// What a printed ticket shows, as the game hands it over: the values of the server's reply that the ticket
// prints, and the two the terminal adds (the server's name for the user, and the draw number). Texts print as
// the server sent them, amounts in their plainest form. The fields stand in the order the games' printers take
// them, so a game fills one from its reply in one line.

// After an accepted claim: `unique_id`, the win, the draw time and the ticket time of the claim's reply.
struct ClaimTicket
{
    QString ticketId;
    Money win;
    QString drawTime;
    QString ticketTime;
    QString gameUser;
};

// After an accepted cancel: `unique_id`, `drawtime`, `canceltime`, `tickettime` and `totalbet` of the reply.
struct CancelTicket
{
    QString ticketId;
    QString drawTime;
    QString cancelTime;
    QString ticketTime;
    Money total;
    QString gameUser;
};

// After an accepted purchase: `unique_id`, `playdetails`, `drawtime`, `bettime` and `totalbet` of the reply.
struct PurchasedTicket
{
    QString ticketId;
    // The stakes on the digits 0 to 9 in order. A shorter list prints the digits it holds; an empty one means the
    // reply carried none, and nothing is printed.
    QList<Money> stakes;
    QString drawTime;
    QString ticketTime;
    Money total;
    QString gameUser;
    qint64 gameCount = 0; // the draw number at printing
};
