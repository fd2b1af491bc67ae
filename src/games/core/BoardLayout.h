#pragma once

#include "games/core/BoardCue.h"
#include "games/core/Chip.h"

#include <QList>
#include <QString>

#include <optional>

// What one game's board is made of: its card cells in wire order, the suit and street cells over them, its chips,
// its limits and its random-pick buttons. The board rules in BetBoard are shared; a game hands in its own layout.
struct BoardLayout
{
    enum class DoubleRule
    {
        // Needs a balance of twice the total; every card doubles, past its maximum and the ticket's too.
        WholeBoard,
        // Needs a balance of the total; a card above half its maximum keeps its amount.
        WithinHalfMaximum,
        // Each card in doubleOrder doubles while it fits its maximum and the balance still covers it.
        EachCellInTurn,
    };

    struct Card
    {
        QString name;      // the cell's name, e.g. "heart_11"
        qint64 minVal = 0; // 0: no minimum
        qint64 maxVal = 0;
    };
    struct Group
    {
        enum class Kind
        {
            Suite,
            Street,
        };
        QString name; // e.g. "suite_heart"
        Kind kind = Kind::Suite;
        qint64 maxVal = 0;
        QList<int> cards; // card indexes, in the order a chip on the group is spread over them
    };

    QList<Card> cards;   // wire order: the index is the card's index in the bet list and in results
    QList<Group> groups; // cell index = cards.size() + position in this list
    QList<Chip> chips;
    int defaultChip = 0; // index into chips selected on entry
    std::optional<qint64> ticketMaximum;
    QList<int> randomPicks; // how many distinct cards each random-pick button picks
    // The button looks follow the board only while more seconds than this are left.
    int looksFrozenFrom = 11;
    // Text shown in the info line after a chip is placed on a card (empty: the line is left alone).
    QString placedText;
    // A refused placement names its reason in the info line ("TOPUP PLEASE!!"); otherwise it is only reported.
    bool refusalTexts = true;
    DoubleRule doubleRule = DoubleRule::WholeBoard;
    QList<int> doubleOrder; // EachCellInTurn: the cards in the order visited; empty means wire order
    // Double, Clear and Repeat act only while their button shows its active look (then each makes its own test).
    bool looksGateActions = false;
    BoardCue clearCue = BoardCue::Clear;
    // A placed chip asks for the click cue; a game that plays a placing cue of its own (once for a whole row)
    // turns this off.
    bool cueOnPlacement = true;

    // Every group refers to existing cards, and the default chip exists.
    bool isValid() const;
};
