#pragma once

#include "utils/money/Money.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Card12Board;

// Advance mode of the twelve-card game: the coming draws the server offers, the draws the user has chosen among
// them, and the rules that count the board once per chosen draw and buy it for each of them in turn.
//
// The recounts work from the balance as it stands: whatever the board has taken from it and not yet sent comes
// back, and the board counted for the new number of draws is taken again. So a second ADVANCE, an ADVANCE before
// any list reply, or one after a claim never deducts twice, and the balance never goes below 0.
class Card12AdvanceDraws : public QObject
{
    Q_OBJECT
public:
    enum class Mode
    {
        Current = 1,
        Advance = 2,
    };
    Q_ENUM(Mode)

    enum class AdvanceOutcome
    {
        NoDrawChosen, // only the page closes
        Entered,      // advance mode, the board counted for the chosen draws
        TopUp,        // the balance does not cover the board for that many draws: nothing changed
    };
    Q_ENUM(AdvanceOutcome)

    // One purchase of the chain: the stakes of one draw (T), the balance before the board was counted for the
    // chosen draws (B) and the draw it is for.
    struct Purchase
    {
        qint64 perDrawTotal = 0;
        Money balanceBefore;
        QString draw;
        Money currentBalance() const { return balanceBefore - Money::fromPoints(perDrawTotal); }
    };

    explicit Card12AdvanceDraws(Card12Board &board, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    bool isAdvanceMode() const { return m_mode == Mode::Advance; }
    // `advanceVarbl` of a twelve-card purchase.
    int advanceVarbl() const { return int(m_mode); }

    // The last list the server gave, and its credit (0 before any).
    const QStringList &offeredDraws() const { return m_offered; }
    Money listCredit() const { return m_listCredit; }
    // The chosen draws, in the order chosen.
    const QStringList &chosenDraws() const { return m_chosen; }
    int chosenCount() const { return int(m_chosen.size()); }
    bool isChosen(const QString &draw) const { return m_chosen.contains(draw); }

    // The page opens: in current-draw mode the choice starts afresh; in advance mode it is kept.
    void pageOpening();
    // A true list reply.
    void takeList(const QStringList &draws, Money credit);
    // A click on a row's check box: ticks or clears that draw; returns whether it is chosen now.
    bool toggle(const QString &draw);
    // Takes that draw out of the chosen ones (every copy of it).
    void remove(const QString &draw);
    // The first n draws of the shown list, in list order, replace the choice.
    void pickFirst(const QStringList &shownDraws, int n);

    // ADVANCE.
    AdvanceOutcome advance();
    // CURRENT: back to current-draw mode; in advance mode the board is counted once again.
    void current();
    // Advance mode ends without touching the amounts: the scene reset, a clear with refund, a random pick.
    void reset();

    // Bet in advance mode with chosen draws: the first purchase of the chain, or nothing otherwise.
    std::optional<Purchase> startChain() const;
    // An accepted chain ticket for `draw`, with the server's credit (when it sent one, already set on the board).
    // That draw leaves the choice; returns the next purchase while advance mode has draws left, or nothing when
    // the chain is done (the screen then returns to current-draw mode).
    std::optional<Purchase> ticketBought(const QString &draw);

    static QString rowText(const QString &draw);

Q_SIGNALS:
    void chosenChanged(int count);
    void modeChanged(Card12AdvanceDraws::Mode mode);
    // The info line text of a refused ADVANCE.
    void message(const QString &text);

private:
    qint64 perDrawStakes() const;
    void setMode(Mode mode);
    void setChosen(const QStringList &chosen);

    Card12Board &m_board;
    Mode m_mode = Mode::Current;
    QStringList m_offered;
    Money m_listCredit;
    QStringList m_chosen;
    // The draws the board was last counted for, so a refused ADVANCE leaves the count and the choice in step.
    QStringList m_applied;
};
