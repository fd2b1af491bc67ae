#pragma once

#include <QList>
#include <QString>

#include <optional>

// The row of the last ten results: each slot shows the draw's bonus, its andar (units) digit, its bahar (tens)
// digit and its two-digit number, slot 0 the latest. The lists come from the server in any length and with any
// element: a slot is filled only while the andar list has an entry there, and a missing or unusable element
// leaves its own text empty.
class DoubleChHistory
{
public:
    static constexpr int SlotCount = 10;

    struct Slot
    {
        QString bonus;  // "3K" for a multiplier of 3, "K" for 1 (none), empty otherwise
        QString andar;
        QString bahar;
        QString number; // two digits, "07"
        bool operator==(const Slot &) const = default;
    };

    static QList<Slot> fill(const QList<std::optional<int>> &andar, const QList<std::optional<int>> &bahar,
                            const QList<std::optional<int>> &numbers, const QList<double> &bonuses);
    static QString bonusText(double bonus);
};
