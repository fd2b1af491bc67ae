#pragma once

#include "games/card12/Card12Table.h"
#include "games/core/BetBoard.h"

// The twelve-card game's board: the shared board rules on the twelve-card table, and its advance draws. With n
// draws chosen every chip placed counts n times in the total and the balance, while a card keeps the stake of one
// draw.
class Card12Board : public BetBoard
{
    Q_OBJECT
public:
    explicit Card12Board(QObject *parent = nullptr);

    // The draws each chip counts for: 1 is the current draw; a reset, a clear with refund and a random pick return
    // to it. Changing the count moves no amount: recount() does.
    void setDrawCount(int draws);
    int drawCount() const { return m_draws; }
    // Counts the board's cards once per draw into the total, and sets the balance to the credit (of the last
    // advance-draw list) less what that total still has to buy. Counted for advance draws, every stake is a ticket
    // yet to buy; counted for the current draw, the stakes this draw's purchase already sent stay sent (an auto bet
    // board that stays on show), so emptying the board gives back only what the server does not hold.
    void recount(Money credit, bool advanceDraws);
    void recount(Money credit) { recount(credit, m_draws > 1); }

    bool placeChip(int card) override;

protected:
    qint64 countedChip() const override { return chipValue() * m_draws; }
    bool addCoin(int card) override;
    void countOnce() override { m_draws = 1; }

private:
    bool addCoinForDraws(int card);

    int m_draws = 1;
};
