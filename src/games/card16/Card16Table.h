#pragma once

#include "games/core/BoardLayout.h"
#include "games/core/HistoryStrip.h"

#include <QString>

#include <optional>

// The sixteen-card board: jack, queen, king and ace of the four suits. A card's index is the same everywhere (the
// bet list, the draw result, the history lists, the ticket details, the card names): index = 4 × (rank − 11) +
// suit, with the suits in the order heart, spade, diamond, club. The four suit rows and the four rank columns
// only spread a chip over their cards; they are never bought. Every lookup takes indexes from the server, so
// each is range-checked.
class Card16Table
{
public:
    enum class Suit
    {
        Heart,
        Spade,
        Diamond,
        Club,
    };

    static constexpr int CardCount = 16;
    static constexpr int GroupCount = 8;
    static constexpr qint64 CardMinimum = 2;
    static constexpr qint64 CardMaximum = 5000;
    static constexpr qint64 GroupMaximum = 5000;
    static constexpr qint64 TicketMaximum = 1000000;
    static constexpr int DefaultChip = 1; // the chip of value 2
    static constexpr int HistorySlots = 10;
    static constexpr int FirstSuitRow = CardCount;        // suite_heart, suite_spade, suite_diamond, suite_club
    static constexpr int FirstRankColumn = CardCount + 4; // street_11, street_12, street_13, street_14

    // The frames of a card's mark (`chip_high`).
    enum MarkFrame
    {
        NoMark = 1,
        Staked = 2,
        Winner = 3,
    };

    static const BoardLayout &layout();

    static bool isCardIndex(int index) { return index >= 0 && index < CardCount; }
    // "JH" ... "AC"; empty for an index the board does not have.
    static QString cardName(int index);
    // "heart_11", "suite_heart", "street_14"; empty for an unknown cell.
    static QString cellName(int cell);
    // The result's card cell, by name. Any index the board does not have names "club_13", as the result display
    // has always done; a reply's own checks keep such an index from reaching it.
    static QString winCardName(int index);
    // The card index of a card cell's name; nothing for any other name.
    static std::optional<int> cardOfName(const QString &cellName);

    static std::optional<Suit> suitOf(int index);
    static int rankOf(int index) { return isCardIndex(index) ? 11 + index / 4 : 0; }
    static bool isRed(int index);
    // The labelled frames of the suit clips: "heart", "spade", "diamond", "club".
    static QString suitLabel(int index);
    // The labelled frames of the rank clips: 11 "J", 12 "Q", 13 "K", 14 "A"; empty for any other rank.
    static QString rankLabel(int rank);
    static int suitRow(Suit suit) { return FirstSuitRow + int(suit); }
    // rank 11 to 14; -1 for any other.
    static int rankColumn(int rank);

    // A cell's chip stack: frame 2 for an amount of 2 to 4, 3 for 5 to 9, 4 for 10 to 49, 5 for 50 to 99, 6 for
    // 100 to 499, 7 from 500. An amount of 1 (a row's, whose chip of 1 a card took on top of its own stake) keeps
    // the frame the cell shows; an empty cell shows frame 1.
    static int stackFrame(qint64 amount, int currentFrame);

    // A history slot: the rank label as its name, the suit's frame label, red for hearts and diamonds.
    static std::optional<HistoryStrip::Face> historyFace(int index);
    static HistoryStrip historyStrip() { return HistoryStrip(HistorySlots, &Card16Table::historyFace); }
};
