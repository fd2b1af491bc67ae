#include "utils/barcodes/BarcodeI25.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/BarcodeType.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

// Five elements per digit, first element in the highest bit; a set bit is wide.
constexpr quint8 Wide[10] = {0b00110, 0b10001, 0b01001, 0b11000, 0b00101, 0b10100, 0b01100, 0b00011, 0b10010, 0b01010};

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (!BarcodeChars::isDigit(c))
            return false;
    }
    return true;
}

// Modulo 10 with weights 3 and 1 from the right, over digit characters or digit values.
template <typename Digits, typename Value> int checkDigit(const Digits &digits, Value value)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += value(digits[i]) * weight;
        if (sum > BarcodeChars::ReduceAbove)
            sum %= 10;
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum % 10) % 10;
}

constexpr bool wide(int digit, int element)
{
    return (Wide[digit] >> (4 - element)) & 1;
}

// Each digit of standard 2 of 5 as its 14 modules: five bars, three modules wide or one, each followed by a
// one-module space.
constexpr int StdDigitModules = 14;
constexpr std::array<quint16, 10> makeStdPatterns()
{
    std::array<quint16, 10> patterns{};
    for (int d = 0; d < 10; ++d) {
        quint16 bits = 0;
        for (int e = 0; e < 5; ++e) {
            for (int i = 0; i < (wide(d, e) ? 3 : 1); ++i)
                bits = quint16((bits << 1) | 1);
            bits = quint16(bits << 1);
        }
        patterns[d] = bits;
    }
    return patterns;
}

// Each pair of interleaved 2 of 5 as its 14 modules: the first digit in the bars, the second in the spaces,
// wide elements two modules.
constexpr int PairModules = 14;
constexpr std::array<quint16, 100> makePairPatterns()
{
    std::array<quint16, 100> patterns{};
    for (int pair = 0; pair < 100; ++pair) {
        quint16 bits = 0;
        for (int e = 0; e < 5; ++e) {
            for (int i = 0; i < (wide(pair / 10, e) ? 2 : 1); ++i)
                bits = quint16((bits << 1) | 1);
            for (int i = 0; i < (wide(pair % 10, e) ? 2 : 1); ++i)
                bits = quint16(bits << 1);
        }
        patterns[pair] = bits;
    }
    return patterns;
}

constexpr std::array<quint16, 10> StdPatterns = makeStdPatterns();
constexpr std::array<quint16, 100> PairPatterns = makePairPatterns();

} // namespace

QString BarcodeI25::compute(const QString &text, bool checks, const QString &key)
{
    if (!allDigits(text))
        return {};
    QString digits = text;
    if (!checks) {
        if (digits.size() % 2 == 1)
            digits.prepend(u'0');
        return digits;
    }
    if (key == BarcodeType::INT25 && digits.size() % 2 == 0)
        digits.prepend(u'0');
    digits.append(QChar(u'0' + checkDigit(digits, BarcodeChars::digitValue)));
    return digits;
}

QString BarcodeI25::getDigit(const QString &text, bool checks, const QString &key)
{
    const bool interleaved = key == BarcodeType::INT25;
    if (!interleaved && key != BarcodeType::STD25)
        return {};
    // The digits compute() gives, as values.
    QVarLengthArray<quint8, 64> digits;
    digits.reserve(text.size() + 2);
    if (checks ? interleaved && text.size() % 2 == 0 : text.size() % 2 == 1)
        digits.append(0);
    for (QChar c : text) {
        if (!BarcodeChars::isDigit(c))
            return {};
        digits.append(quint8(BarcodeChars::digitValue(c)));
    }
    if (checks)
        digits.append(quint8(checkDigit(digits, [](quint8 d) { return int(d); })));
    if (digits.isEmpty())
        return {};

    if (interleaved) {
        // Always an even count here: odd texts get a leading zero, and with a check digit an even text is padded
        // first.
        ModuleWriter out(digits.size() / 2 * PairModules + 8);
        out.pattern("1010");
        for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
            out.bits(PairPatterns[digits[i] * 10 + digits[i + 1]], PairModules);
        out.pattern("1101");
        return out.finish();
    }
    ModuleWriter out(digits.size() * StdDigitModules + 16);
    out.pattern("11011010");
    for (quint8 d : digits)
        out.bits(StdPatterns[d], StdDigitModules);
    out.pattern("11010110");
    return out.finish();
}
