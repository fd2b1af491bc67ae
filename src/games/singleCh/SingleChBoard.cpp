/*
 * Runs the digit board's button actions on top of BetBoard and decides which sound or pop-up each
 * one calls for. An action sets m_action through an ActionScope and then calls the base board; the
 * cues and refusals that come back are read against m_action in onCue() and onRefused(). Odd,
 * even, double and the previous bet mute the single cues and emit one sound of their own
 * afterwards.
 */
#include "games/singleCh/SingleChBoard.h"

#include "games/singleCh/SingleChTable.h"

// Puts back the action it found rather than None, so an inner scope that ends leaves the outer one
// in force, whichever way the function returns.
struct SingleChBoard::ActionScope
{
    ActionScope(SingleChBoard *board, Action action) : m_board(board), m_before(board->m_action)
    {
        board->m_action = action;
    }
    ~ActionScope() { m_board->m_action = m_before; }
    ActionScope(const ActionScope &) = delete;
    ActionScope &operator=(const ActionScope &) = delete;

    SingleChBoard *m_board;
    Action m_before;
};

SingleChBoard::SingleChBoard(QObject *parent) : BetBoard(SingleChTable::layout(), parent)
{
    // Both handlers read m_action, so these must stay direct connections: a queued delivery would
    // arrive after the scope had ended and find the wrong action.
    connect(this, &BetBoard::cue, this, &SingleChBoard::onCue);
    connect(this, &BetBoard::placementRefused, this, &SingleChBoard::onRefused);
}

bool SingleChBoard::chooseChip(int chip)
{
    if (!selectChip(chip))
        return false;
    Q_EMIT sound(Sound::BetSelect);
    return true;
}

bool SingleChBoard::placeOnDigit(int digit)
{
    const ActionScope scope(this, Action::Place);
    return placeChip(digit);
}

bool SingleChBoard::takeBackFromDigit(int digit)
{
    const ActionScope scope(this, Action::Place);
    return takeBack(digit);
}

int SingleChBoard::placeOdd()
{
    return placeQuietly(SingleChTable::oddDigits());
}

int SingleChBoard::placeEven()
{
    return placeQuietly(SingleChTable::evenDigits());
}

int SingleChBoard::placeQuietly(const QList<int> &digits)
{
    // Closed betting returns before the sound as well, so the press stays mute.
    if (!isBettingOpen())
        return 0;
    int placed = 0;
    {
        const ActionScope scope(this, Action::Quiet);
        placed = placeOnEach(digits);
    }
    // The button sounds whether or not the balance paid for any chip.
    Q_EMIT sound(Sound::BetSelect);
    return placed;
}

bool SingleChBoard::doubleDigits()
{
    bool doubled = false;
    {
        // Board mutes the cues but not a refusal for balance, which still reaches topUpNeeded().
        const ActionScope scope(this, Action::Board);
        doubled = doubleBet();
    }
    if (doubled)
        Q_EMIT sound(Sound::BetSelect);
    return doubled;
}

bool SingleChBoard::clearDigits()
{
    const ActionScope scope(this, Action::Place);
    return clearAll();
}

bool SingleChBoard::restorePrevious()
{
    bool restored = false;
    {
        const ActionScope scope(this, Action::Board);
        restored = repeatBet();
    }
    if (restored)
        Q_EMIT sound(Sound::BetSelect);
    return restored;
}

int SingleChBoard::pickRandom(int count)
{
    const ActionScope scope(this, Action::Random);
    return randomPick(count);
}

SingleChBoard::Controls SingleChBoard::controls(bool autoBet) const
{
    Controls c;
    if (!isBettingOpen())
        return c;
    const bool holdsChips = totalBet() > 0;
    c.odd = true;
    c.even = true;
    c.doubleBtn = holdsChips;
    c.clear = holdsChips;
    c.buy = holdsChips && !autoBet;
    // Needs an empty board and a balance for the whole earlier total: after a bet of 300 points, a
    // balance of 300 shows it and 299 does not.
    c.previous = !holdsChips && previousTotal() > 0 && Money::fromPoints(previousTotal()) <= balance();
    return c;
}

void SingleChBoard::onCue(BoardCue cue)
{
    switch (m_action) {
    case Action::Quiet:
    case Action::Board:
        // These call for one sound of their own once they are done.
        return;
    case Action::Random:
        if (cue == BoardCue::Clear)
            return;
        break;
    case Action::None:
    case Action::Place:
        break;
    }
    Q_EMIT sound(cue == BoardCue::Clear ? Sound::Clear : Sound::CoinSelect);
}

void SingleChBoard::onRefused(int, BetBoard::Refusal reason)
{
    // A digit at its limit takes no more chips without a word.
    if (reason == Refusal::Balance && m_action != Action::Quiet)
        Q_EMIT topUpNeeded();
}
