#include "utils/barcodes/Code11.h"

#include "utils/barcodes/BarcodeChars.h"

#include <QVarLengthArray>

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

    QString out;
    out.reserve((values.size() + 2) * 8);
    out.append(QLatin1StringView(StartStop));
    out.append(u'0');
    for (int v : values) {
        out.append(QLatin1StringView(Patterns[v]));
        out.append(u'0');
    }
    out.append(QLatin1StringView(StartStop));
    return out;
}
