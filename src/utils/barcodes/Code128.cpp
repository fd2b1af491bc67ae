/*
 * Encodes printable ASCII as Code 128, moving between sets B and C to shorten runs of digits. One
 * helper turns the text into symbol values with start, set changes and check; getDigit draws those
 * values and adds the stop, while symbolValues hands them out as numbers.
 */
#include "utils/barcodes/Code128.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVarLengthArray>

#include <array>

namespace {

constexpr int StartB = 104;
constexpr int StartC = 105;
constexpr int CodeB = 100;
constexpr int CodeC = 99;
constexpr int CheckModulus = 103;

// Bar and space widths of values 0 to 105, as the symbology's table lists them.
constexpr const char *Widths[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};

constexpr int SymbolModules = 11;
constexpr int StopModules = 13;
// The stop character 2331112: its final 2-module bar is part of it.
constexpr quint16 StopPattern = 0b1100011101011;

// Widths alternate bar and space, bar first: "212222" becomes 11 0 11 00 11 00, eleven modules.
constexpr std::array<quint16, 106> makePatterns()
{
    std::array<quint16, 106> patterns{};
    for (int v = 0; v < 106; ++v) {
        quint16 bits = 0;
        bool dark = true;
        for (const char *w = Widths[v]; *w; ++w) {
            for (int i = 0; i < *w - '0'; ++i)
                bits = quint16((bits << 1) | (dark ? 1 : 0));
            dark = !dark;
        }
        patterns[v] = bits;
    }
    return patterns;
}

constexpr std::array<quint16, 106> Patterns = makePatterns();

using Values = QVarLengthArray<int, 64>;

bool isPrintable(char16_t c)
{
    return c >= 32 && c <= 126;
}

// Checks the whole text before appending, so a refused text leaves values untouched. "1234" gives
// 105, 12, 34 and the check (105 + 12*1 + 34*2) mod 103 = 82.
bool encodeValues(const QString &text, Values &values)
{
    const qsizetype n = text.size();
    const QChar *s = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (!isPrintable(s[i].unicode()))
            return false;
    }
    // False past the end, which lets the lookahead below run without bounds tests.
    auto digitAt = [&](qsizetype p) { return p < n && BarcodeChars::isDigit(s[p]); };

    bool setC = n >= 2 && digitAt(0) && digitAt(1) && (n == 2 || digitAt(2));
    values.append(setC ? StartC : StartB);
    qsizetype p = 0;
    while (p < n) {
        if (!setC) {
            qsizetype run = 0;
            while (digitAt(p + run))
                ++run;
            // Inside a text, the change to C and back costs two symbols, so six digits take five
            // symbols instead of six, while four would gain nothing. At the end no change back is
            // needed, and four digits take three symbols.
            if (run >= 6 || (run >= 4 && p + run == n)) {
                values.append(CodeC);
                setC = true;
            }
        } else if (!digitAt(p) || !digitAt(p + 1)) {
            // An odd last digit or a non-digit cannot form a pair. The character itself is written
            // in set B in this same pass, so the loop still advances.
            values.append(CodeB);
            setC = false;
        }
        if (setC) {
            values.append(BarcodeChars::digitValue(s[p]) * 10 + BarcodeChars::digitValue(s[p + 1]));
            p += 2;
        } else {
            values.append(s[p].unicode() - 32);
            p += 1;
        }
    }
    // Reduced only when large, so that a very long text cannot overflow the sum.
    qint64 sum = values[0];
    // The start value counts with weight 1, as does the first symbol after it; later weights
    // follow the position.
    for (qsizetype i = 1; i < values.size(); ++i) {
        sum += qint64(values[i]) * i;
        if (sum > (qint64(1) << 48))
            sum %= CheckModulus;
    }
    values.append(int(sum % CheckModulus));
    return true;
}

} // namespace

QString Code128::getDigit(const QString &text)
{
    Values values;
    if (!encodeValues(text, values))
        return {};
    ModuleWriter out(values.size() * SymbolModules + StopModules);
    for (int v : values)
        out.bits(Patterns[v], SymbolModules);
    // The stop is no part of values, and the check sum leaves it out.
    out.bits(StopPattern, StopModules);
    return out.finish();
}

QList<int> Code128::symbolValues(const QString &text)
{
    Values values;
    if (!encodeValues(text, values))
        return {};
    return QList<int>(values.begin(), values.end());
}
