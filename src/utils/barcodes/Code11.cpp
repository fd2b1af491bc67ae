/*
 * Encodes digits and "-" as Code 11. Characters become values 0 to 10, which serve both as terms
 * of the check sums and as indices into the pattern table. The checks are appended to the same
 * list, so they are drawn like data.
 */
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

constexpr std::array<BarcodeChars::ModulePattern, 11> makePatterns()
{
    std::array<BarcodeChars::ModulePattern, 11> patterns{};
    for (int v = 0; v < 11; ++v)
        patterns[v] = BarcodeChars::modulePattern(Patterns[v]);
    return patterns;
}

constexpr std::array<BarcodeChars::ModulePattern, 11> Bits = makePatterns();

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
    // For "123-45" the sum from the right is 5*1 + 4*2 + 10*3 + 3*4 + 2*5 + 1*6 = 71, and 71 mod
    // 11 gives C = 5. C must be appended before K, which covers it too.
    values.append(BarcodeChars::weightedSumFromRight(values, n, CWeightMax, Modulus));
    if (n >= KCheckFromLength)
        values.append(BarcodeChars::weightedSumFromRight(values, n + 1, KWeightMax, Modulus));

    return separatedSymbol(StartStop, values, Bits);
}
