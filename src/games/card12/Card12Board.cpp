#include "games/card12/Card12Board.h"

#include <algorithm>

Card12Board::Card12Board(QObject *parent) : BetBoard(Card12Table::layout(), parent) {}

void Card12Board::setDrawCount(int draws)
{
    m_draws = std::max(1, draws);
}

void Card12Board::recount(Money credit, bool advanceDraws)
{
    qint64 sum = 0;
    for (int i = 0; i < cardCount(); ++i)
        sum += value(i) * m_draws;
    // An empty board enters advance mode with the total and the balance as they are.
    if (m_draws > 1 && sum <= 0)
        return;
    // The list's credit knows nothing of the board: every stake counted is deducted, and unsent unless it went
    // out in this draw's purchase already.
    recountAgainst(credit, sum, advanceDraws ? sum : std::max<qint64>(0, sum - sentStakes()));
}

bool Card12Board::placeChip(int card)
{
    // For several draws the click itself wants the chip for every draw, and says nothing otherwise.
    if (m_draws > 1 && isBettingOpen() && isCard(card) && !covers(chipValue() * m_draws))
        return false;
    return BetBoard::placeChip(card);
}

bool Card12Board::addCoin(int card)
{
    return m_draws > 1 ? addCoinForDraws(card) : BetBoard::addCoin(card);
}

bool Card12Board::addCoinForDraws(int index)
{
    const qint64 chip = chipValue();
    const qint64 counted = chip * m_draws;
    const BetPosition &card = cell(index);
    bool placed = false;
    // The card holds the stake of one draw, yet its maximum is tested with the chip counted for every draw:
    // with 2 draws a card 8 below its maximum refuses a chip of 5. The refusals say nothing.
    if (chip > 0 && covers(counted) && card.value + counted <= card.maxVal && ticketAllows(counted)) {
        if (card.value + counted >= card.minVal) {
            stake(index, chip, counted);
            placed = true;
        } else {
            refuseBelowMinimum(index);
        }
    }
    Q_EMIT placementTried(index, placed);
    return placed;
}
