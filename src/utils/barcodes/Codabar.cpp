/*
 * Turns a text into a Codabar module string. Patterns and the lookup by character code are built
 * at compile time, both in the order of Alphabet, so the two tables must stay aligned. The text is
 * first mapped to indices, and one character outside the set ends the call with an empty string
 * before anything is drawn.
 */
#include "utils/barcodes/Codabar.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr char16_t Alphabet[] = u"0123456789-$:/.+";
constexpr int AlphabetSize = 16;

// Digits, "-" and "$" take nine modules, the last four characters ten, so a symbol's width depends
// on more than its length.
constexpr const char *Patterns[AlphabetSize] = {
    "101010011", "101011001", "101001011", "110010101", "101101001",  "110101001",  "100101011",  "100101101",
    "100110101", "110100101", "101001101", "101100101", "1101011011", "1101101011", "1101101101", "1011011011"};
constexpr const char *StartStopA = "1011001001";

constexpr std::array<BarcodeChars::ModulePattern, AlphabetSize> makePatterns()
{
    std::array<BarcodeChars::ModulePattern, AlphabetSize> patterns{};
    for (int i = 0; i < AlphabetSize; ++i)
        patterns[i] = BarcodeChars::modulePattern(Patterns[i]);
    return patterns;
}

constexpr std::array<BarcodeChars::ModulePattern, AlphabetSize> Bits = makePatterns();

// Alphabet index by character code, -1 outside the set.
constexpr std::array<qint8, 128> Index = BarcodeChars::alphabetIndex(Alphabet, AlphabetSize, false);

// The range test must come first, as Index has 128 entries.
int indexOf(char16_t c)
{
    return c < 128 ? Index[c] : -1;
}

} // namespace

QString Codabar::getDigit(const QString &text)
{
    QVarLengthArray<qint8, 64> indices;
    indices.reserve(text.size());
    for (QChar ch : text) {
        const int index = indexOf(ch.unicode());
        if (index < 0)
            return {};
        indices.append(qint8(index));
    }
    return separatedSymbol(StartStopA, indices, Bits);
}
