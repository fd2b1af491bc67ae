#pragma once

#include <QChar>

#include <array>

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

// Alphabet position by character code for the first `count` characters of `alphabet`, -1 for every other code
// below 128; with foldLowerCase a lower-case letter takes its capital's position.
constexpr std::array<qint8, 128> alphabetIndex(const char16_t *alphabet, int count, bool foldLowerCase)
{
    std::array<qint8, 128> index{};
    for (auto &i : index)
        i = -1;
    for (int i = 0; i < count; ++i)
        index[alphabet[i]] = qint8(i);
    if (foldLowerCase) {
        for (char16_t c = u'a'; c <= u'z'; ++c)
            index[c] = index[toUpperAscii(c)];
    }
    return index;
}

// A module pattern written as "1" and "0" characters, as bits (the first module highest) and its length.
struct ModulePattern
{
    quint16 bits;
    quint8 modules;
};

constexpr ModulePattern modulePattern(const char *modules)
{
    int bits = 0;
    int count = 0;
    for (const char *m = modules; *m; ++m, ++count)
        bits = (bits << 1) | (*m == '1' ? 1 : 0);
    return {quint16(bits), quint8(count)};
}

} // namespace BarcodeChars
