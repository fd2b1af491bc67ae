#include "utils/barcodes/Codabar.h"

#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr char16_t Alphabet[] = u"0123456789-$:/.+";
constexpr int AlphabetSize = 16;

constexpr const char *Patterns[AlphabetSize] = {
    "101010011", "101011001", "101001011", "110010101", "101101001",  "110101001",  "100101011",  "100101101",
    "100110101", "110100101", "101001101", "101100101", "1101011011", "1101101011", "1101101101", "1011011011"};
constexpr const char *StartStopA = "1011001001";

constexpr int StartStopModules = 10;

struct Pattern
{
    quint16 bits;
    quint8 modules;
};

constexpr std::array<Pattern, AlphabetSize> makePatterns()
{
    std::array<Pattern, AlphabetSize> patterns{};
    for (int i = 0; i < AlphabetSize; ++i) {
        int bits = 0;
        int modules = 0;
        for (const char *m = Patterns[i]; *m; ++m, ++modules)
            bits = (bits << 1) | (*m == '1' ? 1 : 0);
        patterns[i] = {quint16(bits), quint8(modules)};
    }
    return patterns;
}

constexpr std::array<Pattern, AlphabetSize> Bits = makePatterns();

// Alphabet index by character code, -1 outside the set.
constexpr std::array<qint8, 128> makeIndex()
{
    std::array<qint8, 128> index{};
    for (auto &i : index)
        i = -1;
    for (int i = 0; i < AlphabetSize; ++i)
        index[Alphabet[i]] = qint8(i);
    return index;
}

constexpr std::array<qint8, 128> Index = makeIndex();

int indexOf(char16_t c)
{
    return c < 128 ? Index[c] : -1;
}

} // namespace

QString Codabar::getDigit(const QString &text)
{
    QVarLengthArray<qint8, 64> indices;
    indices.reserve(text.size());
    // Each character is followed by one light module.
    qsizetype length = 2 * StartStopModules + 1;
    for (QChar ch : text) {
        const int index = indexOf(ch.unicode());
        if (index < 0)
            return {};
        indices.append(qint8(index));
        length += Bits[index].modules + 1;
    }
    ModuleWriter out(length);
    out.pattern(StartStopA);
    out.run(false, 1);
    for (qint8 index : indices) {
        out.bits(Bits[index].bits, Bits[index].modules);
        out.run(false, 1);
    }
    out.pattern(StartStopA);
    return out.finish();
}
