#pragma once

#include "utils/money/Money.h"

// The balance a board shows, and the record that keeps it honest: how much of the stakes lying on the board has
// been taken from the shown balance and not yet sent in a purchase. Only that amount ever comes back when chips
// leave the board. Stakes that went out in a purchase are the server's; stakes whose deduction a new credit from
// the server has replaced are no longer deducted. Neither is given back, so no stake is refunded twice or lost.
class BoardBalance
{
public:
    Money shown() const { return m_shown; }
    qint64 unsent() const { return m_unsent; }

    bool covers(qint64 points) const { return m_shown - Money::fromPoints(points) >= Money(); }

    // A credit from the server that stands for everything: a draw result, a refused purchase, game entry.
    void replace(Money credit);
    // A credit from the server that knows nothing of the board (a claim, a cancel): the unsent stakes stay
    // deducted.
    void replaceLessUnsent(Money credit);

    void deduct(qint64 points);
    // Gives back up to points of the unsent stakes; returns what came back.
    qint64 giveBack(qint64 points);
    qint64 giveBackAll() { return giveBack(m_unsent); }
    // The board's stakes went out in a purchase.
    void markSent() { m_unsent = 0; }

private:
    Money m_shown;
    qint64 m_unsent = 0;
};
