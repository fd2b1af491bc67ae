#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The latest results of a game with their times and bonuses, latest first, as the entry and the draw result
// replies carry them (terminal/server reads them: DrawHistoryReader). The lists are only shown (the history
// strip), so a missing list is empty and an element that is empty or not a usable result is nullopt; the lists may
// differ in length.
struct DrawHistory
{
    // More than any history strip shows; further elements are not read.
    static constexpr int MaxEntries = 30;

    QList<std::optional<int>> results; // card index, digit, or two-digit number of the double chance game
    QList<std::optional<int>> andar;   // double chance only: the units digits
    QList<std::optional<int>> bahar;   // double chance only: the tens digits
    QStringList times;
    QList<double> bonuses; // 1 = none; an unusable element counts as 1

    // The results as the history strip takes them: the number as text, empty for an unusable one.
    QStringList resultTexts() const;
    // The bonuses as whole multipliers.
    QList<int> bonusMultipliers() const;
    // One bonus as a whole multiplier: rounded, and held within the whole numbers an int holds, since the server
    // may send a number of any size; what is not a number counts as none (1).
    static int multiplierOf(double bonus);
};
