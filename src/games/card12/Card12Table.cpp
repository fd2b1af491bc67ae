/*
 * Translates between card indexes, board cells, names and suits, and builds the board's layout
 * from the same numbering. Cells 0 to 11 are the cards, 12 to 15 the suits and 16 to 18 the
 * streets. The layout appends its groups in that order too, so group k belongs to cell 12 + k.
 * SuitCells fixes the order of the suit cells, which differs from the order of the Suit enum used
 * in card indexes.
 */
#include "games/card12/Card12Table.h"

#include "games/core/CardRank.h"

#include <array>

namespace {
// Suit cells in their board order, each with its suit.
constexpr std::array<Card12Table::Suit, 4> SuitCells = {Card12Table::Suit::Heart, Card12Table::Suit::Spade,
                                                        Card12Table::Suit::Diamond, Card12Table::Suit::Club};
// A street cell spreads its chip over its rank's cards in this order.
constexpr std::array<Card12Table::Suit, 4> StreetOrder = {Card12Table::Suit::Heart, Card12Table::Suit::Spade,
                                                          Card12Table::Suit::Diamond, Card12Table::Suit::Club};

// The queen of hearts is 4 × (12 − 11) + 1 = 5. Nothing is range-checked here, so callers pass
// ranks 11 to 13 only.
int cardIndex(Card12Table::Suit suit, int rank)
{
    return 4 * (rank - 11) + int(suit);
}

QString suitWord(Card12Table::Suit suit)
{
    switch (suit) {
    case Card12Table::Suit::Spade:
        return QStringLiteral("spade");
    case Card12Table::Suit::Heart:
        return QStringLiteral("heart");
    case Card12Table::Suit::Club:
        return QStringLiteral("club");
    case Card12Table::Suit::Diamond:
        return QStringLiteral("diamond");
    }
    return {};
}

BoardLayout makeLayout()
{
    BoardLayout layout;
    for (int index = 0; index < Card12Table::CardCount; ++index)
        layout.cards.append({Card12Table::cellName(index), Card12Table::CardMinimum, Card12Table::CardMaximum});
    // The heart group comes first and holds cards 1, 5 and 9.
    for (Card12Table::Suit suit : SuitCells) {
        BoardLayout::Group group{
            QStringLiteral("suite_") + suitWord(suit), BoardLayout::Group::Kind::Suite, Card12Table::GroupMaximum, {}};
        for (int rank = 11; rank <= 13; ++rank)
            group.cards.append(cardIndex(suit, rank));
        layout.groups.append(group);
    }
    for (int rank = 11; rank <= 13; ++rank) {
        BoardLayout::Group group{QStringLiteral("street_") + QString::number(rank),
                                 BoardLayout::Group::Kind::Street,
                                 Card12Table::GroupMaximum,
                                 {}};
        // Street 12 gets cards 5, 4, 7 and 6, in the order heart, spade, diamond, club.
        for (Card12Table::Suit suit : StreetOrder)
            group.cards.append(cardIndex(suit, rank));
        layout.groups.append(group);
    }
    for (qint64 value : {1, 2, 5, 10, 50, 100, 500})
        layout.chips.append(Chip{value});
    // This is a position in the chip list above, not a value, so a chip inserted before the 2
    // would change the default.
    layout.defaultChip = Card12Table::DefaultChip;
    layout.ticketMaximum = Card12Table::TicketMaximum;
    layout.randomPicks = {2, 4, 8, 10};
    layout.looksFrozenFrom = 11;
    return layout;
}
} // namespace

const BoardLayout &Card12Table::layout()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const BoardLayout table = makeLayout();
    return table;
}

std::optional<Card12Table::Suit> Card12Table::suitOf(int index)
{
    if (!isCardIndex(index))
        return std::nullopt;
    // The inverse of cardIndex(), which relies on the enum values running from 0 to 3. The check
    // above matters for negative input, since -1 % 4 is -1 and names no suit.
    return Suit(index % 4);
}

QString Card12Table::cardName(int index)
{
    const std::optional<Suit> suit = suitOf(index);
    if (!suit)
        return {};
    // In the order of the Suit enum, which indexes it: card 9 has rank 13 and suit 1, giving KH.
    static const char Suits[] = {'S', 'H', 'C', 'D'};
    return CardRank::letter(rankOf(index)) + QLatin1Char(Suits[int(*suit)]);
}

QString Card12Table::cellName(int cell)
{
    // Cell 5 is heart_12, cell 13 is suite_spade, and cell 17 is street_12, from 11 + 17 − 16.
    if (const std::optional<Suit> suit = suitOf(cell))
        return suitWord(*suit) + QLatin1Char('_') + QString::number(rankOf(cell));
    if (cell >= FirstSuitCell && cell < FirstStreetCell)
        return QStringLiteral("suite_") + suitWord(SuitCells[cell - FirstSuitCell]);
    if (cell >= FirstStreetCell && cell < CardCount + GroupCount)
        return QStringLiteral("street_") + QString::number(11 + cell - FirstStreetCell);
    return {};
}

bool Card12Table::isRed(int index)
{
    const std::optional<Suit> suit = suitOf(index);
    // An empty optional equals neither suit, so an unknown index counts as not red.
    return suit == Suit::Heart || suit == Suit::Diamond;
}

QString Card12Table::suitLabel(int index)
{
    const std::optional<Suit> suit = suitOf(index);
    return suit ? suitWord(*suit) : QString();
}

int Card12Table::suitCell(Suit suit)
{
    // Searched because the cell order is not the enum order: spade is 0 in the enum but second in
    // SuitCells, so its cell is 13.
    for (int i = 0; i < int(SuitCells.size()); ++i) {
        if (SuitCells[i] == suit)
            return FirstSuitCell + i;
    }
    return -1;
}

int Card12Table::streetCell(int rank)
{
    return rank >= 11 && rank <= 13 ? FirstStreetCell + rank - 11 : -1;
}

std::optional<HistoryStrip::Face> Card12Table::historyFace(int index)
{
    if (!isCardIndex(index))
        return std::nullopt;
    return HistoryStrip::Face{cardName(index), isRed(index), suitLabel(index)};
}
