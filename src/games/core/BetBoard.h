#pragma once

#include "games/core/BetList.h"
#include "games/core/BetPosition.h"
#include "games/core/BoardBalance.h"
#include "games/core/BoardCue.h"
#include "games/core/BoardLayout.h"
#include "utils/money/Money.h"

#include <QObject>

#include <functional>
#include <optional>

// The betting board of a game, without a window: its cells and their amounts, the selected chip, the total bet,
// the shown balance (the credit less the unsent stakes lying on the board), the previous bet and the rules that
// change them. The game hands in its layout; the screen forwards clicks and draws what the signals report, and
// plays the cue sounds the board names.
//
// Cells are numbered cards first (in wire order), then the layout's groups. User actions (placing, taking back,
// Double, Clear, Repeat, random picks, chip choice) are refused while betting is closed; the draw cycle's own
// calls (credits, the purchase, emptying the board) work at any time.
class BetBoard : public QObject
{
    Q_OBJECT
public:
    using Cue = BoardCue;
    enum class Refusal
    {
        Balance,
        CellMaximum,
        TicketMaximum,
        CellMinimum,
    };
    Q_ENUM(Refusal)
    // Active (true) or grey looks of the board's buttons. They gate Double, Clear and Repeat only where the layout
    // says so; otherwise each makes its own test.
    struct Looks
    {
        bool doubleActive = false;
        bool clearActive = false;
        bool repeatActive = false;
        bool betActive = false;
        bool operator==(const Looks &) const = default;
    };
    // Returns a uniformly drawn integer in [0, bound).
    using RandomSource = std::function<int(int bound)>;

    explicit BetBoard(BoardLayout layout, QObject *parent = nullptr);

    const BoardLayout &layout() const { return m_layout; }
    int cardCount() const { return int(m_layout.cards.size()); }
    int cellCount() const { return int(m_cells.size()); }
    bool isCard(int cell) const { return cell >= 0 && cell < cardCount(); }
    bool isGroup(int cell) const { return cell >= cardCount() && cell < cellCount(); }
    // Any index is safe: an unknown one gives an empty cell.
    const BetPosition &cell(int index) const;
    qint64 value(int index) const { return cell(index).value; }
    // A card holds a stake itself or lies under a suit or street cell that holds one. What a card shows as its
    // amount is always its own value.
    bool isMarked(int card) const;

    Money balance() const { return m_balance.shown(); }
    qint64 totalBet() const { return m_total; }
    qint64 previousTotal() const { return m_previousTotal; }
    // Stakes on the board taken from the balance and not yet sent: what emptying the board gives back.
    qint64 unsentStakes() const { return m_balance.unsent(); }
    int selectedChip() const { return m_selectedChip; }
    qint64 chipValue() const;
    bool isBettingOpen() const { return m_bettingOpen; }
    Looks looks() const { return m_looks; }

    // Screen entry: every cell empty, no previous bet, the layout's chip selected, the balance from the credit.
    void reset(Money credit);
    // A credit from the server replaces the balance: a draw result, a refused purchase.
    void setCredit(Money credit);
    // A credit from the server after a claim or a cancel: the unsent stakes on the board stay deducted.
    void setCreditLessStakes(Money credit);
    void setBettingOpen(bool open);
    void setSecondsLeft(int seconds);
    void setRandomSource(RandomSource source);

    bool selectChip(int index);
    // A chip on a card, with the refusals in order: balance, the card's maximum, the ticket maximum, the minimum.
    virtual bool placeChip(int card);
    // A chip on a suit or street cell, spread over its cards; each card makes its own tests. When none of them
    // takes it, the cell does not keep it either (false).
    bool placeOnGroup(int cell);
    // One chip on each of these cards in turn, each with its own tests (odd and even buttons, rows of cells);
    // returns the chips placed.
    int placeOnEach(const QList<int> &cards);
    // Right click on a card or on a suit or street cell.
    bool takeBack(int cell);
    bool doubleBet();
    // Each card in the layout's double order triples while three times its amount fits its maximum and the balance
    // still covers twice its amount; the added part is one entry, so one right click takes it back.
    bool tripleBet();
    bool clearAll();
    bool repeatBet();
    // Clears the board, then one chip on each of count distinct random cards; returns the chips placed.
    int randomPick(int count);
    // A pick among some cards only: those cards' stakes go back silently (the others keep theirs), then one chip on
    // each of count distinct random cards among them, each under the placing rule; returns the chips placed.
    int randomPickAmong(int count, const QList<int> &cards);

    BetList betList() const;
    // The purchase request carrying betList() is going out; its stakes are kept for the previous bet.
    void markSent();
    // The board's stakes become the previous bet.
    void rememberAsPrevious();
    // The ticket that went out becomes the previous bet, whatever its reply says and whatever the board holds by
    // then (the board's stakes when nothing went out).
    void rememberSentAsPrevious();
    // An accepted ticket: the stakes sent become the previous bet, and the board is emptied unless it stays in
    // view (auto bet).
    void ticketAccepted(bool keepChips);
    // Empties the board without giving back what was sent or settled by a credit; unsent stakes come back.
    void clearAllWithoutRefund();
    // The cycle's clear with refund, at any time (a game that refunds the unbought board when betting closes or
    // when it closes): every stake on the board goes back to the balance, with the clear cue, and every cell is
    // redrawn, an empty board's too.
    void refundAll();

Q_SIGNALS:
    void cellChanged(int cell);
    void balanceChanged(Money balance);
    void totalBetChanged(qint64 total);
    void looksChanged();
    void chipSelected(int index);
    // The info line text: "TOPUP PLEASE!!", "MAXIMUM BET IS:5000", ...
    void message(const QString &text);
    void cue(BoardCue cue);
    // Every chip tried on a card, placed or not: the games empty their win text on a placement, the twelve-card
    // game on every try.
    void placementTried(int card, bool placed);
    // card is -1 when Double is refused for the balance (the games that say so).
    void placementRefused(int card, BetBoard::Refusal reason);
    // The board was cleared with its stakes given back (Clear, a random pick): the screen leaves advance mode.
    void clearedWithRefund();

protected:
    // A game that counts its chips in its own way (the twelve-card game's advance draws) overrides these three; by
    // default a chip counts once, for the current draw.

    // The chip a suit or street cell takes and tests.
    virtual qint64 countedChip() const { return chipValue(); }
    // A chip tried on one card.
    virtual bool addCoin(int card);
    // The board is back to counting each chip once: a reset, a clear with refund, a random pick.
    virtual void countOnce() {}

    // For a game's own placements and counts.
    bool covers(qint64 points) const { return m_balance.covers(points); }
    bool ticketAllows(qint64 amount) const;
    // `chip` on the card, and `counted` from the balance into the total.
    void stake(int card, qint64 chip, qint64 counted);
    // A chip that would leave the card below its minimum.
    void refuseBelowMinimum(int card);
    // The total becomes `total`, and the balance the credit less `deducted`.
    void recountAgainst(Money credit, qint64 total, qint64 deducted);
    // The board's stakes, one of each card, that the last purchase sent (0 once the board is emptied).
    qint64 sentStakes() const { return m_sentPerDraw; }

private:
    struct Amounts
    {
        Money balance;
        qint64 total = 0;
    };
    Amounts amounts() const { return {m_balance.shown(), m_total}; }
    void announce(const Amounts &before);
    void refreshLooks();
    Looks currentLooks() const;
    void doubleCard(int index, const std::function<bool(const BetPosition &)> &allowed, int times = 2);
    QList<int> cellOrder() const;
    void refuse(int card, Refusal reason, const QString &text);
    void emptyCells();
    void clearWithRefund();
    void groupChanged(int cell);
    int drawBelow(int bound);

    struct Sent
    {
        QList<qint64> stakes; // the cards' amounts in wire order
        qint64 total = 0;
    };

    BoardLayout m_layout;
    QList<BetPosition> m_cells;
    std::optional<Sent> m_sent; // the last purchase sent and not yet accepted
    BoardBalance m_balance;
    qint64 m_total = 0;
    qint64 m_previousTotal = 0;
    int m_selectedChip = 0;
    qint64 m_sentPerDraw = 0; // one draw's stakes on the board that the last purchase sent
    bool m_bettingOpen = false;
    int m_secondsLeft;
    Looks m_looks;
    RandomSource m_random;
};
