#pragma once

#include <QChar>

// Character tests shared by the encoders. They look at ASCII only on purpose: QChar::isDigit() and
// QString::toUpper() accept or produce characters (Arabic-Indic digits, "SS" for a sharp s) that no symbology
// here can carry, and a symbol must never silently encode something other than what was written.
namespace BarcodeChars {

inline bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

inline int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

constexpr char16_t toUpperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

// Sums are reduced only once they pass this, which keeps the division out of the loop for any real text and
// still lets no text be long enough to overflow an int.
constexpr int ReduceAbove = 1 << 24;

// The sum of value x weight over the first `count` values read from the right, weights cycling 1, 2, ...,
// maxWeight, modulo `modulus`.
template <typename Values> int weightedSumFromRight(const Values &values, qsizetype count, int maxWeight, int modulus)
{
    int sum = 0;
    int weight = 1;
    for (qsizetype i = count - 1; i >= 0; --i) {
        sum += values[i] * weight;
        if (sum > ReduceAbove)
            sum %= modulus;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % modulus;
}

} // namespace BarcodeChars
