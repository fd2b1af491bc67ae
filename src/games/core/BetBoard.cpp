/*
 * Keeps the stakes on a board of cards and card groups, moves their money between the balance and
 * the board, and signals what changed. Actions that move money note amounts() first, do all their
 * steps and end in announce(), so the balance and total are signalled once per action while each
 * touched cell is signalled as it changes. Only the cards' stakes count towards the total; a
 * group's amount records chips that its cards took. For a purchase, markSent() keeps a copy of the
 * stakes, ticketAccepted() turns it into the bet to repeat, and repeatBet() puts that back on an
 * empty board.
 */
#include "games/core/BetBoard.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
const QString TopUpText = QStringLiteral("TOPUP PLEASE!!");
const QString MaximumText = QStringLiteral("MAXIMUM BET IS:");
const QString MinimumText = QStringLiteral("MINIMUM BET IS:");
} // namespace

// The seconds start at the largest int, so the looks follow the board until a countdown reports a
// real time.
BetBoard::BetBoard(BoardLayout layout, QObject *parent)
    : QObject(parent), m_layout(std::move(layout)), m_secondsLeft(std::numeric_limits<int>::max())
{
    // Cards come first and groups after them in one list: with 16 cards, group 2 is cell 18.
    m_cells.resize(m_layout.cards.size() + m_layout.groups.size());
    for (int i = 0; i < cardCount(); ++i) {
        BetPosition &card = m_cells[i];
        card.type = BetPosition::Type::Straight;
        card.minVal = m_layout.cards[i].minVal;
        card.maxVal = m_layout.cards[i].maxVal;
    }
    for (int g = 0; g < m_layout.groups.size(); ++g) {
        const BoardLayout::Group &layoutGroup = m_layout.groups[g];
        const int index = cardCount() + g;
        BetPosition &group = m_cells[index];
        group.type = BetPosition::Type::SuiteStreet;
        group.maxVal = layoutGroup.maxVal;
        for (int card : layoutGroup.cards) {
            // A group naming a card the board does not have is left out rather than trusted.
            if (!isCard(card))
                continue;
            // The link is kept both ways: the group lists its cards, and each card holds the
            // group's cell index as its suite or street. A card has room for one of each, so a
            // later group of the same kind replaces an earlier one.
            group.Positions.append(card);
            if (layoutGroup.kind == BoardLayout::Group::Kind::Suite)
                m_cells[card].suite = index;
            else
                m_cells[card].street = index;
        }
    }
    if (m_layout.defaultChip >= 0 && m_layout.defaultChip < m_layout.chips.size())
        m_selectedChip = m_layout.defaultChip;
}

const BetPosition &BetBoard::cell(int index) const
{
    // An index outside the board gets this shared blank cell, so isMarked() can look up a card's
    // suite and street without testing first whether it has them.
    static const BetPosition none;
    return index >= 0 && index < m_cells.size() ? m_cells[index] : none;
}

bool BetBoard::isMarked(int card) const
{
    if (!isCard(card))
        return false;
    const BetPosition &c = m_cells[card];
    return c.value > 0 || cell(c.suite).value > 0 || cell(c.street).value > 0;
}

qint64 BetBoard::chipValue() const
{
    // Without a valid chip the value is 0, and addCoin() places nothing for it.
    return m_selectedChip >= 0 && m_selectedChip < m_layout.chips.size() ? m_layout.chips[m_selectedChip].value : 0;
}

void BetBoard::reset(Money credit)
{
    const Amounts before = amounts();
    for (BetPosition &c : m_cells) {
        c.empty();
        // Emptying a cell elsewhere leaves its rebet amount for repeatBet(), so a reset has to
        // drop it separately, together with the previous total and the sent copy.
        c.rebet = 0;
    }
    m_sentPerDraw = 0;
    m_total = 0;
    m_previousTotal = 0;
    m_sent.reset();
    countOnce();
    m_balance.replace(credit);
    if (m_layout.defaultChip >= 0 && m_layout.defaultChip < m_layout.chips.size())
        m_selectedChip = m_layout.defaultChip;
    for (int i = 0; i < cellCount(); ++i)
        Q_EMIT cellChanged(i);
    Q_EMIT chipSelected(m_selectedChip);
    announce(before);
}

void BetBoard::setCredit(Money credit)
{
    const Amounts before = amounts();
    m_balance.replace(credit);
    announce(before);
}

void BetBoard::setCreditLessStakes(Money credit)
{
    const Amounts before = amounts();
    m_balance.replaceLessUnsent(credit);
    announce(before);
}

void BetBoard::setBettingOpen(bool open)
{
    // Closing switches all looks off at once, and opening works them out again unless the
    // countdown is in its frozen stretch.
    m_bettingOpen = open;
    refreshLooks();
}

void BetBoard::setSecondsLeft(int seconds)
{
    m_secondsLeft = seconds;
    refreshLooks();
}

void BetBoard::setRandomSource(RandomSource source)
{
    m_random = std::move(source);
}

bool BetBoard::selectChip(int index)
{
    if (!m_bettingOpen || index < 0 || index >= m_layout.chips.size())
        return false;
    m_selectedChip = index;
    Q_EMIT chipSelected(index);
    return true;
}

bool BetBoard::placeChip(int card)
{
    if (!m_bettingOpen || !isCard(card))
        return false;
    const Amounts before = amounts();
    const bool placed = addCoin(card);
    // Called for a refused chip too: announce() compares with the amounts before, so it signals no
    // balance or total that stayed the same.
    announce(before);
    return placed;
}

bool BetBoard::placeOnGroup(int index)
{
    if (!m_bettingOpen || !isGroup(index))
        return false;
    const qint64 chip = countedChip();
    BetPosition &group = m_cells[index];
    // The group's own test covers one chip while its cards take one chip each; they test for themselves.
    if (chip <= 0 || !m_balance.covers(chip) || group.value + chip > group.maxVal || !ticketAllows(chip))
        return false;
    const Amounts before = amounts();
    // The group's entry goes in before the cards', so a card redrawn by addCoin() already sees it.
    // It touches neither balance nor total: a chip of 10 on a row whose four cards all accept it
    // shows 10 on the group and adds 40 to the total.
    group.add(chip);
    groupChanged(index);
    int taken = 0;
    for (int card : std::as_const(group.Positions)) {
        if (addCoin(card))
            ++taken;
    }
    // A chip that none of the cards took (each refused it and said why) stands for nothing: kept, the group
    // would show an amount and mark its cards with no stake under them, and a take-back would find none.
    if (taken == 0) {
        group.takeLast();
        groupChanged(index);
    }
    announce(before);
    return taken > 0;
}

int BetBoard::placeOnEach(const QList<int> &cards)
{
    if (!m_bettingOpen)
        return 0;
    const Amounts before = amounts();
    int placed = 0;
    // A card listed twice is tried twice, and cards that refuse are left out of the count.
    for (int card : cards) {
        if (isCard(card) && addCoin(card))
            ++placed;
    }
    announce(before);
    return placed;
}

bool BetBoard::takeBack(int index)
{
    if (!m_bettingOpen)
        return false;
    const Amounts before = amounts();
    if (isCard(index)) {
        BetPosition &card = m_cells[index];
        // Leaves before anything has changed, so there is nothing to announce.
        if (card.value <= 0 || card.bet_array.isEmpty())
            return false;
        Q_EMIT cue(Cue::Clear);
        // The groups record their chips by position: the card's k-th chip came with the group's k-th entry.
        const qsizetype k = card.bet_array.size() - 1;
        const qint64 amount = card.takeAt(k);
        for (int groupIndex : {card.suite, card.street}) {
            // A card may lack a suite or street, and a group may hold fewer entries than the card:
            // with three entries on the card k is 2, and a group of two entries is left alone.
            if (!isGroup(groupIndex) || m_cells[groupIndex].bet_array.size() <= k)
                continue;
            m_cells[groupIndex].takeAt(k);
            groupChanged(groupIndex);
        }
        m_total -= amount;
        // A chip that went out in a purchase (a bought board kept in view) is not the board's to give back.
        m_balance.giveBack(amount);
        Q_EMIT cellChanged(index);
    } else if (isGroup(index)) {
        BetPosition &group = m_cells[index];
        if (group.value <= 0 || group.bet_array.isEmpty())
            return false;
        group.takeLast();
        groupChanged(index);
        // Each staked card under the group gives up its own latest entry, whatever its size; cards
        // without a stake are passed over.
        for (int cardIndex : std::as_const(group.Positions)) {
            BetPosition &card = m_cells[cardIndex];
            if (card.value <= 0 || card.bet_array.isEmpty())
                continue;
            Q_EMIT cue(Cue::Clear);
            const qint64 amount = card.takeLast();
            m_total -= amount;
            m_balance.giveBack(amount);
            Q_EMIT cellChanged(cardIndex);
        }
    } else {
        return false;
    }
    announce(before);
    return true;
}

bool BetBoard::doubleBet()
{
    // When looks gate actions, the look last shown decides, and that may be a frozen one rather
    // than the board's present state.
    if (!m_bettingOpen || m_total <= 0 || (m_layout.looksGateActions && !m_looks.doubleActive))
        return false;
    const Amounts before = amounts();
    bool acted = false;
    switch (m_layout.doubleRule) {
    case BoardLayout::DoubleRule::WholeBoard:
        // The active look asks only for the total (Looks); the action wants twice the total, so in between a
        // press does nothing. No maximum applies: a card may pass its own and the total the ticket's.
        if (m_balance.shown() < Money::fromPoints(2 * m_total))
            return false;
        Q_EMIT cue(Cue::Click);
        for (int i = 0; i < cardCount(); ++i)
            doubleCard(i, [](const BetPosition &) { return true; });
        acted = true;
        break;
    case BoardLayout::DoubleRule::WithinHalfMaximum:
        // The balance has to cover the whole total, even if some cards are then skipped for their
        // maximum. The -1 says that the board as a whole was refused, not one card.
        if (m_balance.shown() < Money::fromPoints(m_total)) {
            Q_EMIT placementRefused(-1, Refusal::Balance);
            if (m_layout.refusalTexts)
                Q_EMIT message(TopUpText);
            return false;
        }
        // A card at 60 with a maximum of 100 stays at 60, since 120 would pass it; the others
        // still double.
        for (int i = 0; i < cardCount(); ++i)
            doubleCard(i, [](const BetPosition &card) { return 2 * card.value <= card.maxVal; });
        Q_EMIT cue(Cue::Click);
        acted = true;
        break;
    case BoardLayout::DoubleRule::EachCellInTurn: {
        Q_EMIT cue(Cue::Click);
        // Each card is tested against what the earlier ones left, so the order decides who is
        // doubled. With a balance of 50 and two cards of 30, the first takes 30 and the second
        // finds 20 and stays. The press counts as done even if no card doubled.
        for (int i : cellOrder()) {
            doubleCard(i, [this](const BetPosition &card) {
                return 2 * card.value <= card.maxVal && m_balance.covers(card.value);
            });
        }
        acted = true;
        break;
    }
    }
    announce(before);
    return acted;
}

bool BetBoard::tripleBet()
{
    if (!m_bettingOpen || m_total <= 0)
        return false;
    const Amounts before = amounts();
    Q_EMIT cue(Cue::Click);
    for (int i : cellOrder()) {
        doubleCard(
            i,
            [this](const BetPosition &card) {
                // Tripling adds twice the stake, so the balance is asked for that part alone,
                // while the maximum is held against the full result: 20 becomes 60 and needs 40
                // more.
                return 3 * card.value <= card.maxVal && m_balance.covers(2 * card.value);
            },
            3);
    }
    announce(before);
    return true;
}

QList<int> BetBoard::cellOrder() const
{
    QList<int> order;
    for (int i : m_layout.doubleOrder) {
        if (isCard(i))
            order.append(i);
    }
    // The layout's list is tested, not the filtered one. A layout that names an order therefore
    // limits the action to the cards it names; only an empty order means the whole board.
    if (m_layout.doubleOrder.isEmpty()) {
        for (int i = 0; i < cardCount(); ++i)
            order.append(i);
    }
    return order;
}

void BetBoard::doubleCard(int index, const std::function<bool(const BetPosition &)> &allowed, int times)
{
    BetPosition &card = m_cells[index];
    // With times at 3, a card of 20 gets 40 added. An empty card gives 0 and is left untouched by
    // the test below.
    const qint64 added = card.value * (times - 1);
    if (added <= 0 || !allowed(card))
        return;
    // The added part is one entry, so that one right click takes it back.
    m_balance.deduct(added);
    m_total += added;
    card.add(added);
    Q_EMIT cellChanged(index);
}

bool BetBoard::clearAll()
{
    if (!m_bettingOpen || m_total <= 0 || (m_layout.looksGateActions && !m_looks.clearActive))
        return false;
    const Amounts before = amounts();
    clearWithRefund();
    announce(before);
    return true;
}

// Unlike clearAll(), this asks neither whether betting is open nor whether there is a stake, so it
// also works after the close.
void BetBoard::refundAll()
{
    const Amounts before = amounts();
    clearWithRefund();
    announce(before);
}

bool BetBoard::repeatBet()
{
    // Repeating fills an empty board only; it never adds to stakes already there.
    if (!m_bettingOpen || m_total != 0 || m_previousTotal <= 0 || !m_balance.covers(m_previousTotal))
        return false;
    if (m_layout.looksGateActions && !m_looks.repeatActive)
        return false;
    // Summed from the cards because the remembered total is kept separately and need not equal it;
    // negative amounts count as nothing, as in the loop below.
    qint64 sum = 0;
    for (int i = 0; i < cardCount(); ++i)
        sum += std::max<qint64>(0, m_cells[i].rebet);
    // What is taken is exactly what is put back, so it too must be covered.
    if (sum <= 0 || !m_balance.covers(sum))
        return false;
    const Amounts before = amounts();
    Q_EMIT cue(Cue::Click);
    for (int i = 0; i < cardCount(); ++i) {
        BetPosition &card = m_cells[i];
        if (card.rebet <= 0)
            continue;
        // The whole earlier stake returns as one entry, so a single takeBack() removes it. Group
        // amounts are not restored.
        card.add(card.rebet);
        m_balance.deduct(card.rebet);
        m_total += card.rebet;
        Q_EMIT cellChanged(i);
    }
    announce(before);
    return true;
}

int BetBoard::randomPick(int count)
{
    if (!m_bettingOpen || count <= 0)
        return 0;
    const Amounts before = amounts();
    // The picks replace the present bet, so its stakes go back first and can pay for the new ones.
    if (m_total > 0)
        clearWithRefund();
    // The picks count once, whatever mode the board was in.
    countOnce();
    QList<int> left;
    for (int i = 0; i < cardCount(); ++i)
        left.append(i);
    int placed = 0;
    for (int n = std::min(count, cardCount()); n > 0; --n) {
        // Taking the card out of the list prevents a second draw of it, and the cap on n keeps the
        // list from running empty. A refused pick is not drawn again: five picks with two refusals
        // return 3.
        const int card = left.takeAt(drawBelow(int(left.size())));
        if (addCoin(card))
            ++placed;
    }
    announce(before);
    return placed;
}

int BetBoard::randomPickAmong(int count, const QList<int> &cards)
{
    if (!m_bettingOpen || count <= 0)
        return 0;
    const Amounts before = amounts();
    QList<int> left;
    for (int card : cards) {
        // Skipping repeats means a card listed twice is refunded once and has a single chance in
        // the draw. Cards outside the list keep their stakes.
        if (!isCard(card) || left.contains(card))
            continue;
        left.append(card);
        BetPosition &cell = m_cells[card];
        if (cell.value == 0 && cell.bet_array.isEmpty())
            continue;
        // Only what the balance gave for this card and has not been sent comes back.
        m_total -= cell.value;
        m_balance.giveBack(cell.value);
        // Has to follow the two lines above, which still read the cell's value.
        cell.empty();
        Q_EMIT cellChanged(card);
    }
    int placed = 0;
    for (int n = std::min(count, int(left.size())); n > 0; --n) {
        const int card = left.takeAt(drawBelow(int(left.size())));
        if (addCoin(card))
            ++placed;
    }
    announce(before);
    return placed;
}

BetList BetBoard::betList() const
{
    // One amount per card in index order, zeros included, so the position names the card. Groups
    // are left out because their chips are already in the cards' values.
    QList<qint64> amounts;
    amounts.reserve(cardCount());
    for (int i = 0; i < cardCount(); ++i)
        amounts.append(m_cells[i].value);
    return BetList(std::move(amounts));
}

void BetBoard::markSent()
{
    m_balance.markSent();
    m_sentPerDraw = 0;
    QList<qint64> stakes;
    stakes.reserve(cardCount());
    for (int i = 0; i < cardCount(); ++i) {
        m_sentPerDraw += m_cells[i].value;
        stakes.append(m_cells[i].value);
    }
    // A copy, so clearing or changing the board before the reply does not alter what is
    // remembered. The per-draw sum comes from the cards, while this keeps the board's running
    // total.
    m_sent = Sent{std::move(stakes), m_total};
}

void BetBoard::rememberAsPrevious()
{
    for (int i = 0; i < cardCount(); ++i)
        m_cells[i].rebet = m_cells[i].value;
    // The repeat look depends on this total, hence the refresh that follows.
    m_previousTotal = m_total;
    refreshLooks();
}

void BetBoard::rememberSentAsPrevious()
{
    // The ticket is what went out, even when the board was emptied while its reply was on the way (a game that
    // gives back the unbought board when betting closes).
    if (!m_sent) {
        rememberAsPrevious();
        return;
    }
    // value() gives 0 for a card without an entry in the copy.
    for (int i = 0; i < cardCount(); ++i)
        m_cells[i].rebet = m_sent->stakes.value(i);
    m_previousTotal = m_sent->total;
    // Used up here: a further call without a new markSent() falls back to the stakes on the board.
    m_sent.reset();
    refreshLooks();
}

void BetBoard::ticketAccepted(bool keepChips)
{
    // Must come before the clearing: with no sent copy, the stakes are read from the cells that
    // the next step empties.
    rememberSentAsPrevious();
    if (!keepChips)
        clearAllWithoutRefund();
}

void BetBoard::clearAllWithoutRefund()
{
    const Amounts before = amounts();
    // Differs from clearWithRefund() in giving no cue and no clearedWithRefund signal, and it
    // leaves the counting mode alone.
    emptyCells();
    m_total = 0;
    // Whatever was sent or settled by a credit stays where it is; only stakes still deducted come back.
    m_balance.giveBackAll();
    announce(before);
}

void BetBoard::announce(const Amounts &before)
{
    // Compared with the state before the action, so a chip added and taken away within one action
    // sends neither signal. The looks come last, when balance and total are both final.
    if (m_balance.shown() != before.balance)
        Q_EMIT balanceChanged(m_balance.shown());
    if (m_total != before.total)
        Q_EMIT totalBetChanged(m_total);
    refreshLooks();
}

void BetBoard::refreshLooks()
{
    Looks next = m_looks;
    // Closing overrides the freeze. While open, the looks stop following the board once the time
    // reaches the frozen limit: with a limit of 10 they still change at 11 seconds and hold from
    // 10 down.
    if (!m_bettingOpen)
        next = Looks{};
    else if (m_secondsLeft > m_layout.looksFrozenFrom)
        next = currentLooks();
    if (next == m_looks)
        return;
    m_looks = next;
    Q_EMIT looksChanged();
}

BetBoard::Looks BetBoard::currentLooks() const
{
    const Money total = Money::fromPoints(m_total);
    const Money balance = m_balance.shown();
    Looks looks;
    // Compares with the balance after the present stakes have left it, so it asks whether the same
    // amount could be paid again.
    looks.doubleActive = m_total > 0 && total <= balance;
    looks.clearActive = m_total > 0;
    looks.betActive = m_total > 0;
    looks.repeatActive = m_previousTotal > 0 && Money::fromPoints(m_previousTotal) <= balance && m_total == 0;
    return looks;
}

bool BetBoard::ticketAllows(qint64 amount) const
{
    // No maximum in the layout means no limit. Reaching it exactly is allowed: 90 staked plus 10
    // passes a maximum of 100.
    return !m_layout.ticketMaximum || m_total + amount <= *m_layout.ticketMaximum;
}

void BetBoard::stake(int card, qint64 chip, qint64 counted)
{
    // The cell shows the chip, while balance and total move by the counted amount, and the two may
    // differ. Nothing is tested or announced here; both are left to the caller.
    m_cells[card].add(chip);
    m_balance.deduct(counted);
    m_total += counted;
    Q_EMIT cellChanged(card);
}

void BetBoard::refuseBelowMinimum(int card)
{
    refuse(card, Refusal::CellMinimum, MinimumText + QString::number(cell(card).minVal));
}

void BetBoard::recountAgainst(Money credit, qint64 total, qint64 deducted)
{
    const Amounts before = amounts();
    m_total = total;
    m_balance.replace(credit);
    // Deducted after the credit is replaced, so that it comes off the new figure.
    m_balance.deduct(deducted);
    announce(before);
}

// The caller has checked the index and that betting is open, and it announces afterwards. One
// refusal is reported even if several apply, in the order balance, cell maximum, ticket maximum.
bool BetBoard::addCoin(int index)
{
    const qint64 chip = chipValue();
    BetPosition &card = m_cells[index];
    const bool balanceOk = m_balance.covers(chip);
    const bool cardOk = card.value + chip <= card.maxVal;
    const bool ticketOk = ticketAllows(chip);
    bool placed = false;
    if (chip > 0 && balanceOk && cardOk && ticketOk) {
        // The minimum is held against the resulting stake, not the chip: with a minimum of 10, a 5
        // on an empty card is refused, but a 5 on top of 10 is taken.
        if (card.value + chip >= card.minVal) {
            card.add(chip);
            m_balance.deduct(chip);
            m_total += chip;
            if (!m_layout.placedText.isEmpty())
                Q_EMIT message(m_layout.placedText);
            if (m_layout.cueOnPlacement)
                Q_EMIT cue(Cue::Click);
            Q_EMIT cellChanged(index);
            placed = true;
        } else {
            refuseBelowMinimum(index);
        }
    } else if (!balanceOk) {
        refuse(index, Refusal::Balance, TopUpText);
    } else if (!cardOk) {
        refuse(index, Refusal::CellMaximum, MaximumText + QString::number(card.maxVal));
    } else if (!ticketOk) {
        refuse(index, Refusal::TicketMaximum, MaximumText + QString::number(*m_layout.ticketMaximum));
    }
    // Sent for success and refusal alike, after the more specific signals.
    Q_EMIT placementTried(index, placed);
    return placed;
}

void BetBoard::refuse(int card, Refusal reason, const QString &text)
{
    // The reason is signalled whatever the layout says; only the text depends on it.
    Q_EMIT placementRefused(card, reason);
    if (m_layout.refusalTexts)
        Q_EMIT message(text);
}

void BetBoard::emptyCells()
{
    // The board's total and the balance are not touched here, so each caller settles them itself.
    m_sentPerDraw = 0;
    // Every cell is redrawn, staked or not: a redraw is also what takes a drawn card's winner mark away.
    // All are emptied before any is redrawn, so that no card still sees a stake on its suit or street.
    for (BetPosition &cell : m_cells)
        cell.empty();
    for (int i = 0; i < cellCount(); ++i)
        Q_EMIT cellChanged(i);
}

void BetBoard::clearWithRefund()
{
    Q_EMIT cue(m_layout.clearCue);
    emptyCells();
    m_total = 0;
    // Callers announce, which lets randomPick() clear and place anew with a single balance signal
    // for both.
    m_balance.giveBackAll();
    countOnce();
    Q_EMIT clearedWithRefund();
}

void BetBoard::groupChanged(int index)
{
    Q_EMIT cellChanged(index);
    // The cards under a group show whether it holds a stake.
    for (int card : std::as_const(m_cells[index].Positions))
        Q_EMIT cellChanged(card);
}

int BetBoard::drawBelow(int bound)
{
    // One choice or none needs no draw, so the random source is not used up. Beyond that, an
    // out-of-range result is wrapped into the range: with a bound of 16, 20 becomes 4 and -3
    // becomes 13.
    if (bound <= 1)
        return 0;
    const int drawn = m_random ? m_random(bound) : int(QRandomGenerator::global()->bounded(bound));
    // An injected source is not trusted to stay in range.
    return drawn >= 0 && drawn < bound ? drawn : ((drawn % bound) + bound) % bound;
}
