/*
 * Encodes a text as Code 39. A compile-time step expands the wide and narrow elements into module
 * bits, and a second table finds the index of a character. The text is mapped to indices in full
 * before drawing starts, so a refused character gives an empty string and no partial symbol.
 */
#include "utils/barcodes/Code39.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr char16_t Alphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr int AlphabetSize = 44;
// Serves as the index of the "*" pattern and as the number of data characters before it, so "*"
// must stay last in Alphabet.
constexpr int StarIndex = 43;
constexpr int PatternModules = 12;

// Wide (W) and narrow (N) elements, bar first, in the order of Alphabet.
constexpr const char *Elements[AlphabetSize] = {
    "NNNWWNWNN", "WNNWNNNNW", "NNWWNNNNW", "WNWWNNNNN", "NNNWWNNNW", "WNNWWNNNN", "NNWWWNNNN", "NNNWNNWNW", "WNNWNNWNN",
    "NNWWNNWNN", "WNNNNWNNW", "NNWNNWNNW", "WNWNNWNNN", "NNNNWWNNW", "WNNNWWNNN", "NNWNWWNNN", "NNNNNWWNW", "WNNNNWWNN",
    "NNWNNWWNN", "NNNNWWWNN", "WNNNNNNWW", "NNWNNNNWW", "WNWNNNNWN", "NNNNWNNWW", "WNNNWNNWN", "NNWNWNNWN", "NNNNNNWWW",
    "WNNNNNWWN", "NNWNNNWWN", "NNNNWNWWN", "WWNNNNNNW", "NWWNNNNNW", "WWWNNNNNN", "NWNNWNNNW", "WWNNWNNNN", "NWWNWNNNN",
    "NWNNNNWNW", "WWNNNNWNN", "NWWNNNWNN", "NWNWNWNNN", "NWNWNNNWN", "NWNNNWNWN", "NNNWNWNWN", "NWNNWNWNN"};

// Wide elements take two modules: "NNNWWNWNN" becomes 1 0 1 00 11 0 11 0 1. Three wide among nine
// elements give the twelve modules of PatternModules.
constexpr std::array<quint16, AlphabetSize> makePatterns()
{
    std::array<quint16, AlphabetSize> patterns{};
    for (int v = 0; v < AlphabetSize; ++v) {
        quint16 bits = 0;
        bool dark = true;
        for (const char *e = Elements[v]; *e; ++e) {
            for (int i = 0; i < (*e == 'W' ? 2 : 1); ++i)
                bits = quint16((bits << 1) | (dark ? 1 : 0));
            dark = !dark;
        }
        patterns[v] = bits;
    }
    return patterns;
}

constexpr std::array<quint16, AlphabetSize> Patterns = makePatterns();

// Alphabet index by character code, -1 outside the set; "*" is left out because it may only frame the data.
constexpr std::array<qint8, 128> Index = BarcodeChars::alphabetIndex(Alphabet, StarIndex, true);

} // namespace

QString Code39::getDigit(const QString &text)
{
    QVarLengthArray<qint8, 64> indices;
    indices.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        const int index = c < 128 ? Index[c] : -1;
        if (index < 0)
            return {};
        indices.append(qint8(index));
    }
    // Twelve modules and a gap per character, less the gap after the last: "A" with its two stars
    // takes 3 * 13 - 1 = 38.
    ModuleWriter out((text.size() + 2) * (PatternModules + 1) - 1);
    out.bits(Patterns[StarIndex], PatternModules);
    for (qint8 index : indices) {
        out.run(false, 1);
        out.bits(Patterns[index], PatternModules);
    }
    // Patterns begin and end with a bar, so without this gap the last character would merge with
    // the closing "*".
    out.run(false, 1);
    out.bits(Patterns[StarIndex], PatternModules);
    return out.finish();
}
