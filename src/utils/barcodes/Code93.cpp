#include "utils/barcodes/Code93.h"

#include "utils/barcodes/BarcodeChars.h"

#include <QVarLengthArray>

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

int valueOf(char16_t c)
{
    for (int i = 0; i < DataCharacters; ++i) {
        if (Alphabet[i] == c)
            return i;
    }
    return -1;
}

void appendPattern(QString &out, int value)
{
    for (int b = PatternModules - 1; b >= 0; --b)
        out.append((Patterns[value] >> b) & 1 ? u'1' : u'0');
}

} // namespace

QString Code93::getDigit(const QString &text, bool checks)
{
    QVarLengthArray<int, 64> values;
    values.reserve(text.size() + 2);
    for (QChar ch : text) {
        const int value = valueOf(BarcodeChars::toUpperAscii(ch.unicode()));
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
    QString out;
    out.reserve((values.size() + 2) * PatternModules + 1);
    appendPattern(out, StartStop);
    for (int v : values)
        appendPattern(out, v);
    appendPattern(out, StartStop);
    out.append(u'1');
    return out;
}
