#pragma once

#include <QList>
#include <QtGlobal>

// One bet cell of a board with the amount staked on it. A card cell ("Straight") is bought; a suit or street
// cell ("Suite_Street") only records the chips placed through it, each of which also went onto every one of its
// cards, so that a right click can take back the matching chip. The field names are those the games share.
class BetPosition
{
public:
    enum class Type
    {
        Straight,
        SuiteStreet,
    };

    // The chips added in the order added; a right click takes back the last. Entries are never 0.
    void add(qint64 amount);
    // Takes out the entry at position k and lowers value by it; 0 when there is no such entry.
    qint64 takeAt(qsizetype k);
    qint64 takeLast() { return bet_array.isEmpty() ? 0 : takeAt(bet_array.size() - 1); }
    void empty();

    qint64 value = 0;
    QList<qint64> bet_array;
    qint64 rebet = 0;  // the stake of this cell in the previous bet
    qint64 minVal = 0; // the least amount a placement may leave on it (0: none)
    qint64 maxVal = 0; // the most it may hold
    Type type = Type::Straight;
    int suite = -1; // a card's suit cell and street cell (cell indexes), -1 when it has none
    int street = -1;
    QList<int> Positions; // a suit or street cell's cards, in their fixed order
};
