/*
 * Keeps two lists of draws in step with the board: the choice the user edits, and the draws the
 * board was last counted for. advance() tests the counted stakes against the balance plus the
 * unsent stakes, and only then moves the draw count, the amounts, the applied list and the mode.
 * From there startChain() gives the first purchase, and each ticketBought() gives the next until
 * the choice is empty, which returns the board to one draw.
 */
#include "games/card12/Card12AdvanceDraws.h"

#include "games/card12/Card12Board.h"

Card12AdvanceDraws::Card12AdvanceDraws(Card12Board &board, QObject *parent) : QObject(parent), m_board(board) {}

QString Card12AdvanceDraws::rowText(const QString &draw)
{
    // "YYYY-MM-DD hh:mm:ss AM": the hour and minute, then " AM". A shorter text gives what it has.
    return draw.mid(11, 5) + draw.mid(19, 3);
}

void Card12AdvanceDraws::pageOpening()
{
    if (!isAdvanceMode())
        setChosen({});
}

void Card12AdvanceDraws::takeList(const QStringList &draws, Money credit)
{
    m_offered = draws;
    m_listCredit = credit;
}

bool Card12AdvanceDraws::toggle(const QString &draw)
{
    if (m_chosen.contains(draw)) {
        remove(draw);
        return false;
    }
    m_chosen.append(draw);
    Q_EMIT chosenChanged(chosenCount());
    return true;
}

void Card12AdvanceDraws::remove(const QString &draw)
{
    if (m_chosen.removeAll(draw) > 0)
        Q_EMIT chosenChanged(chosenCount());
}

void Card12AdvanceDraws::pickFirst(const QStringList &shownDraws, int n)
{
    if (shownDraws.isEmpty())
        return;
    // Clearing here makes n count from zero. An empty list has returned before this, so it leaves
    // the choice alone, while n of 0 or less ends with nothing chosen.
    setChosen({});
    for (const QString &draw : shownDraws) {
        if (chosenCount() >= n)
            break;
        // A draw listed twice uses up one pick only: A, A, B with n = 2 gives A and B.
        if (m_chosen.contains(draw))
            continue;
        m_chosen.append(draw);
        Q_EMIT chosenChanged(chosenCount());
    }
}

qint64 Card12AdvanceDraws::perDrawStakes() const
{
    qint64 sum = 0;
    for (int card = 0; card < m_board.cardCount(); ++card)
        sum += m_board.value(card);
    return sum;
}

Card12AdvanceDraws::AdvanceOutcome Card12AdvanceDraws::advance()
{
    if (m_chosen.isEmpty())
        return AdvanceOutcome::NoDrawChosen;
    const int draws = chosenCount();
    const qint64 counted = perDrawStakes() * draws;
    // What the board took from the balance and has not sent comes back before it is counted again.
    const Money room = m_board.balance() + Money::fromPoints(m_board.unsentStakes());
    // With 30 points per draw and 3 draws, counted is 90. A balance of 40 with 30 unsent makes
    // room 70, so the page is refused; a room of exactly 90 passes.
    if (counted > 0 && Money::fromPoints(counted) > room) {
        // The board stays counted as it was; so does the choice it was counted for.
        if (isAdvanceMode())
            setChosen(m_applied);
        Q_EMIT message(QStringLiteral("TOPUP PLEASE!!"));
        return AdvanceOutcome::TopUp;
    }
    m_board.setDrawCount(draws);
    if (counted > 0)
        m_board.recount(room, true);
    m_applied = m_chosen;
    setMode(Mode::Advance);
    return AdvanceOutcome::Entered;
}

void Card12AdvanceDraws::current()
{
    if (isAdvanceMode()) {
        // With 30 per draw counted for 3 draws, none of it sent, and a balance of 10, room is 100;
        // recounted for one draw, the balance becomes 70.
        const Money room = m_board.balance() + Money::fromPoints(m_board.unsentStakes());
        m_board.setDrawCount(1);
        m_board.recount(room, false);
    }
    m_applied.clear();
    setChosen({});
    setMode(Mode::Current);
}

void Card12AdvanceDraws::reset()
{
    m_board.setDrawCount(1);
    m_applied.clear();
    setChosen({});
    setMode(Mode::Current);
}

std::optional<Card12AdvanceDraws::Purchase> Card12AdvanceDraws::startChain() const
{
    if (!isAdvanceMode() || m_chosen.isEmpty())
        return std::nullopt;
    Purchase purchase;
    purchase.perDrawTotal = perDrawStakes();
    purchase.balanceBefore = m_board.balance() + Money::fromPoints(m_board.unsentStakes());
    purchase.draw = m_chosen.first();
    return purchase;
}

std::optional<Card12AdvanceDraws::Purchase> Card12AdvanceDraws::ticketBought(const QString &draw)
{
    // The bought draw leaves by its text: the page may have changed the choice while the ticket was out.
    m_applied.removeAll(draw);
    remove(draw);
    // The stakes and the balance are read from the board again for each ticket, not carried over
    // from the previous purchase.
    if (std::optional<Purchase> next = startChain())
        return next;
    m_board.setDrawCount(1);
    m_applied.clear();
    setChosen({});
    setMode(Mode::Current);
    return std::nullopt;
}

void Card12AdvanceDraws::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

void Card12AdvanceDraws::setChosen(const QStringList &chosen)
{
    // An equal list in the same order stays silent; a different choice of the same size still
    // signals.
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    Q_EMIT chosenChanged(chosenCount());
}
