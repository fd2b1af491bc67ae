#include "utils/barcodes/Code11.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr int Dash = 10;
constexpr int Modulus = 11;
constexpr int CWeightMax = 10;
constexpr int KWeightMax = 9;
// Below this length one check character already catches what the symbology can catch.
constexpr int KCheckFromLength = 10;

constexpr const char *Patterns[11] = {"101011",  "1101011", "1001011", "1100101", "1011011", "1101101",
                                      "1001101", "1010011", "1101001", "110101",  "101101"};
constexpr const char *StartStop = "1011001";
constexpr int StartStopModules = 7;

struct Pattern
{
    quint8 bits;
    quint8 modules;
};

constexpr std::array<Pattern, 11> makePatterns()
{
    std::array<Pattern, 11> patterns{};
    for (int v = 0; v < 11; ++v) {
        int bits = 0;
        int modules = 0;
        for (const char *m = Patterns[v]; *m; ++m, ++modules)
            bits = (bits << 1) | (*m == '1' ? 1 : 0);
        patterns[v] = {quint8(bits), quint8(modules)};
    }
    return patterns;
}

constexpr std::array<Pattern, 11> Bits = makePatterns();

} // namespace

QString Code11::getDigit(const QString &text)
{
    QVarLengthArray<int, 64> values;
    values.reserve(text.size() + 2);
    for (QChar ch : text) {
        if (BarcodeChars::isDigit(ch))
            values.append(BarcodeChars::digitValue(ch));
        else if (ch == u'-')
            values.append(Dash);
        else
            return {};
    }
    const qsizetype n = values.size();
    values.append(BarcodeChars::weightedSumFromRight(values, n, CWeightMax, Modulus));
    if (n >= KCheckFromLength)
        values.append(BarcodeChars::weightedSumFromRight(values, n + 1, KWeightMax, Modulus));

    // Each character is followed by one light module.
    qsizetype length = 2 * StartStopModules + 1;
    for (int v : values)
        length += Bits[v].modules + 1;
    ModuleWriter out(length);
    out.pattern(StartStop);
    out.run(false, 1);
    for (int v : values) {
        out.bits(Bits[v].bits, Bits[v].modules);
        out.run(false, 1);
    }
    out.pattern(StartStop);
    return out.finish();
}
