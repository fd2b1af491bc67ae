/*
 * Defines the sixteen-card board and translates between card indexes, cell names, labels and
 * frames. The layout is built once from the same index formula and naming functions that the
 * lookups use, so both sides agree on the numbering: cards 0 to 15, suit rows 16 to 19, rank
 * columns 20 to 23. Most lookups go through suitOf or isCardIndex, which turn away indexes off the
 * board before any arithmetic.
 */
#include "games/card16/Card16Table.h"

#include "games/core/CardRank.h"

#include <array>

namespace {
// Must keep the order of the Suit enum: cellName picks a row's suit by position here, while
// cardIndex uses the enum's value.
constexpr std::array<Card16Table::Suit, 4> Suits = {Card16Table::Suit::Heart, Card16Table::Suit::Spade,
                                                    Card16Table::Suit::Diamond, Card16Table::Suit::Club};
const QString PlacedText = QStringLiteral("PLACE YOUR CHIPS!");
const QString FallbackCard = QStringLiteral("club_13");

// Rank 12 of diamonds gives 4 × 1 + 2 = 6. The rank is not checked, so callers must pass 11 to 14.
int cardIndex(Card16Table::Suit suit, int rank)
{
    return 4 * (rank - 11) + int(suit);
}

QString suitWord(Card16Table::Suit suit)
{
    switch (suit) {
    case Card16Table::Suit::Heart:
        return QStringLiteral("heart");
    case Card16Table::Suit::Spade:
        return QStringLiteral("spade");
    case Card16Table::Suit::Diamond:
        return QStringLiteral("diamond");
    case Card16Table::Suit::Club:
        return QStringLiteral("club");
    }
    return {};
}

// The order of appending sets the numbering: cards by index, then the suit rows, then the rank
// columns, as cellName and rankColumn count them.
BoardLayout makeLayout()
{
    BoardLayout layout;
    for (int index = 0; index < Card16Table::CardCount; ++index)
        layout.cards.append({Card16Table::cellName(index), Card16Table::CardMinimum, Card16Table::CardMaximum});
    // A suit row spreads its chip over J, Q, K, A; a rank column over heart, spade, diamond, club.
    for (Card16Table::Suit suit : Suits) {
        BoardLayout::Group row{
            QStringLiteral("suite_") + suitWord(suit), BoardLayout::Group::Kind::Suite, Card16Table::GroupMaximum, {}};
        // One card of each rank, four apart: the heart row holds 0, 4, 8 and 12.
        for (int rank = 11; rank <= 14; ++rank)
            row.cards.append(cardIndex(suit, rank));
        layout.groups.append(row);
    }
    for (int rank = 11; rank <= 14; ++rank) {
        BoardLayout::Group column{QStringLiteral("street_") + QString::number(rank),
                                  BoardLayout::Group::Kind::Street,
                                  Card16Table::GroupMaximum,
                                  {}};
        // Four neighbouring cards: the column of rank 12 holds 4, 5, 6 and 7.
        for (Card16Table::Suit suit : Suits)
            column.cards.append(cardIndex(suit, rank));
        layout.groups.append(column);
    }
    // DefaultChip is a position in this list, not a value, so inserting a chip before the 2 would
    // change the default.
    for (qint64 value : {1, 2, 5, 10, 50, 100, 500})
        layout.chips.append(Chip{value});
    layout.defaultChip = Card16Table::DefaultChip;
    layout.ticketMaximum = Card16Table::TicketMaximum;
    layout.looksFrozenFrom = 11;
    layout.placedText = PlacedText;
    layout.refusalTexts = true;
    layout.doubleRule = BoardLayout::DoubleRule::WholeBoard;
    // Double, Clear and Repeat act only while they show their active look; Clear plays the click.
    layout.looksGateActions = true;
    layout.clearCue = BoardCue::Click;
    return layout;
}
} // namespace

const BoardLayout &Card16Table::layout()
{
    // Built on the first call and shared from then on, so the returned reference stays valid until
    // the program ends.
    static const BoardLayout table = makeLayout();
    return table;
}

std::optional<Card16Table::Suit> Card16Table::suitOf(int index)
{
    // The check must come before the remainder, because a negative index would give a negative
    // suit.
    if (!isCardIndex(index))
        return std::nullopt;
    return Suit(index % 4);
}

QString Card16Table::cardName(int index)
{
    const std::optional<Suit> suit = suitOf(index);
    if (!suit)
        return {};
    // Indexed by the suit's enum value, so the letters keep the enum's order: index 7 is rank 12
    // and suit 3, "QC".
    static const char SuitLetters[] = {'H', 'S', 'D', 'C'};
    return rankLabel(rankOf(index)) + QLatin1Char(SuitLetters[int(*suit)]);
}

QString Card16Table::cellName(int cell)
{
    // The three ranges follow one another: cell 6 is "diamond_12", cell 17 is "suite_spade" and
    // cell 22 gives 11 + 22 − 20, "street_13".
    if (const std::optional<Suit> suit = suitOf(cell))
        return suitWord(*suit) + QLatin1Char('_') + QString::number(rankOf(cell));
    if (cell >= FirstSuitRow && cell < FirstRankColumn)
        return QStringLiteral("suite_") + suitWord(Suits[std::size_t(cell - FirstSuitRow)]);
    if (cell >= FirstRankColumn && cell < CardCount + GroupCount)
        return QStringLiteral("street_") + QString::number(11 + cell - FirstRankColumn);
    return {};
}

QString Card16Table::winCardName(int index)
{
    return isCardIndex(index) ? cellName(index) : FallbackCard;
}

// Compares with the names cellName produces, so the two cannot drift apart. The match is exact,
// including case, and row or column names find nothing because the search stops at the cards.
std::optional<int> Card16Table::cardOfName(const QString &name)
{
    for (int index = 0; index < CardCount; ++index) {
        if (cellName(index) == name)
            return index;
    }
    return std::nullopt;
}

bool Card16Table::isRed(int index)
{
    const std::optional<Suit> suit = suitOf(index);
    // An empty suit equals neither value, so an index off the board counts as not red.
    return suit == Suit::Heart || suit == Suit::Diamond;
}

QString Card16Table::suitLabel(int index)
{
    const std::optional<Suit> suit = suitOf(index);
    return suit ? suitWord(*suit) : QString();
}

QString Card16Table::rankLabel(int rank)
{
    return CardRank::letter(rank);
}

int Card16Table::rankColumn(int rank)
{
    // Rank 13 gives 20 + 2 = 22, the cell that cellName calls "street_13".
    return rank >= 11 && rank <= 14 ? FirstRankColumn + rank - 11 : -1;
}

// The limits are tested in rising order, so each test needs just its upper bound: 10 fails the
// first four and returns 4.
int Card16Table::stackFrame(qint64 amount, int currentFrame)
{
    if (amount <= 0)
        return 1;
    if (amount < 2)
        return currentFrame;
    if (amount < 5)
        return 2;
    if (amount < 10)
        return 3;
    if (amount < 50)
        return 4;
    if (amount < 100)
        return 5;
    if (amount < 500)
        return 6;
    return 7;
}

// historyStrip hands this function to the strip as its lookup, so an index off the board yields no
// face rather than a blank one.
std::optional<HistoryStrip::Face> Card16Table::historyFace(int index)
{
    if (!isCardIndex(index))
        return std::nullopt;
    return HistoryStrip::Face{rankLabel(rankOf(index)), isRed(index), suitLabel(index)};
}
