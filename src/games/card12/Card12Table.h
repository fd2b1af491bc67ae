#pragma once

#include "games/core/BoardLayout.h"
#include "games/core/HistoryStrip.h"

#include <QString>

#include <optional>

// The twelve-card board: jack, queen and king of the four suits. A card's index is the same everywhere (the bet
// list, the draw result, the history lists, the card names): index = 4 × (rank − 11) + suit, with the suits in
// the order spade, heart, club, diamond. Every lookup takes indexes from the server, so each is range-checked.
class Card12Table
{
public:
    enum class Suit
    {
        Spade,
        Heart,
        Club,
        Diamond,
    };

    static constexpr int CardCount = 12;
    static constexpr int GroupCount = 7;
    static constexpr qint64 CardMinimum = 1;
    static constexpr qint64 CardMaximum = 5000;
    static constexpr qint64 GroupMaximum = 5000;
    static constexpr qint64 TicketMaximum = 1000000;
    static constexpr int DefaultChip = 1; // the chip of value 2
    static constexpr int HistorySlots = 6;
    static constexpr int FirstSuitCell = CardCount;       // suite_heart, suite_spade, suite_diamond, suite_club
    static constexpr int FirstStreetCell = CardCount + 4; // street_11, street_12, street_13

    static const BoardLayout &layout();

    static bool isCardIndex(int index) { return index >= 0 && index < CardCount; }
    // "JS" ... "KD"; empty for an index the board does not have.
    static QString cardName(int index);
    // "spade_11", "suite_heart", "street_13"; empty for an unknown cell.
    static QString cellName(int cell);
    static std::optional<Suit> suitOf(int index);
    static int rankOf(int index) { return isCardIndex(index) ? 11 + index / 4 : 0; }
    static bool isRed(int index);
    // The labelled frame of the suit icon: "spade", "heart", "club" or "diamond".
    static QString suitLabel(int index);
    static int suitCell(Suit suit);
    // rank 11, 12 or 13; -1 for any other.
    static int streetCell(int rank);

    static std::optional<HistoryStrip::Face> historyFace(int index);
    static HistoryStrip historyStrip() { return HistoryStrip(HistorySlots, &Card12Table::historyFace); }
};
