#include "utils/barcodes/Code93.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr char16_t Alphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int DataCharacters = 43;
constexpr int StartStop = 47;
constexpr int Modulus = 47;
constexpr int PatternModules = 9;
constexpr int CWeightMax = 20;
constexpr int KWeightMax = 15;

// Values 0 to 47: the 43 data characters, the four shifts and the start/stop character.
constexpr quint16 Patterns[48] = {
    0b100010100, 0b101001000, 0b101000100, 0b101000010, 0b100101000, 0b100100100, 0b100100010, 0b101010000,
    0b100010010, 0b100001010, 0b110101000, 0b110100100, 0b110100010, 0b110010100, 0b110010010, 0b110001010,
    0b101101000, 0b101100100, 0b101100010, 0b100110100, 0b100011010, 0b101011000, 0b101001100, 0b101000110,
    0b100101100, 0b100010110, 0b110110100, 0b110110010, 0b110101100, 0b110100110, 0b110010110, 0b110011010,
    0b101101100, 0b101100110, 0b100110110, 0b100111010, 0b100101110, 0b111010100, 0b111010010, 0b111001010,
    0b101101110, 0b101110110, 0b110101110, 0b100100110, 0b111011010, 0b111010110, 0b100110010, 0b101011110};

// Value by character code, -1 outside the data characters; lower case reads as upper case.
constexpr std::array<qint8, 128> Values = BarcodeChars::alphabetIndex(Alphabet, DataCharacters, true);

int valueOf(char16_t c)
{
    return c < 128 ? Values[c] : -1;
}

} // namespace

QString Code93::getDigit(const QString &text, bool checks)
{
    QVarLengthArray<int, 64> values;
    values.reserve(text.size() + 2);
    for (QChar ch : text) {
        const int value = valueOf(ch.unicode());
        if (value < 0)
            return {};
        values.append(value);
    }
    if (checks) {
        const qsizetype n = values.size();
        const int c = BarcodeChars::weightedSumFromRight(values, n, CWeightMax, Modulus);
        values.append(c);
        // K weighs C with 1 and the data from 2 on, which is the same walk over data and C together.
        const int k = BarcodeChars::weightedSumFromRight(values, n + 1, KWeightMax, Modulus);
        values.append(k);
    }
    ModuleWriter out((values.size() + 2) * PatternModules + 1);
    out.bits(Patterns[StartStop], PatternModules);
    for (int v : values)
        out.bits(Patterns[v], PatternModules);
    out.bits(Patterns[StartStop], PatternModules);
    out.run(true, 1);
    return out.finish();
}
