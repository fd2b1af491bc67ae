/*
 * Builds the module string of an EAN symbol as "1" and "0" characters, one per module. The digit
 * patterns come from three sets worked out at compile time from a single table. Both public entry
 * points share the length rule and the checksum but treat bad input differently: compute accepts
 * it, while getDigit returns an empty string before drawing anything.
 */
#include "utils/barcodes/EAN.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/BarcodeType.h"
#include "utils/barcodes/ModuleWriter.h"

namespace {

constexpr int Ean8Counted = 7;
constexpr int Ean13Counted = 12;
constexpr int DigitModules = 7;

// Set A (odd parity, left half); set C is its complement and set B the reverse of set C.
constexpr quint8 SetA[10] = {0b0001101, 0b0011001, 0b0010011, 0b0111101, 0b0100011,
                             0b0110001, 0b0101111, 0b0111011, 0b0110111, 0b0001011};
// Which of digits 2 to 7 of an EAN-13 take set B, by the leading digit; bit 5 is digit 2.
constexpr quint8 SetBMask[10] = {0b000000, 0b001011, 0b001101, 0b001110, 0b010011,
                                 0b011001, 0b011100, 0b010101, 0b010110, 0b011010};

int countedLength(const QString &key)
{
    return key == BarcodeType::EAN8 ? Ean8Counted : Ean13Counted;
}

int digitOrZero(QChar c)
{
    return BarcodeChars::isDigit(c) ? BarcodeChars::digitValue(c) : 0;
}

// Weights 3 and 1 alternate from the rightmost digit, so one loop serves both lengths. For
// "1234567" the sum is 21+6+15+4+9+2+3 = 60 and the check digit 0; the outer % 10 turns the 10
// into that 0.
int checkDigit(QStringView digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digitOrZero(digits[i]) * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum % 10) % 10;
}

constexpr quint8 reversed7(quint8 bits)
{
    quint8 out = 0;
    for (int i = 0; i < DigitModules; ++i)
        out = quint8(out | (((bits >> i) & 1) << (DigitModules - 1 - i)));
    return out;
}

struct DigitSets
{
    quint8 a[10];
    quint8 b[10];
    quint8 c[10];
};

constexpr DigitSets makeSets()
{
    DigitSets sets{};
    for (int d = 0; d < 10; ++d) {
        sets.a[d] = SetA[d];
        // The complement is taken on a promoted int, so the mask drops the bits above the seven
        // modules: 0001101 becomes 1110010, and set B then gets 0100111.
        sets.c[d] = quint8(~SetA[d] & 0x7f);
        sets.b[d] = reversed7(sets.c[d]);
    }
    return sets;
}

constexpr DigitSets Sets = makeSets();

} // namespace

QString EAN::compute(const QString &text, const QString &key)
{
    const QStringView counted = QStringView(text).left(countedLength(key));
    return counted.toString() + QChar(u'0' + checkDigit(counted));
}

QString EAN::getDigit(const QString &text, const QString &key)
{
    const int n = countedLength(key);
    if (text.size() < n)
        return {};
    int digits[Ean13Counted + 1];
    for (int i = 0; i < n; ++i) {
        if (!BarcodeChars::isDigit(text.at(i)))
            return {};
        digits[i] = BarcodeChars::digitValue(text.at(i));
    }
    digits[n] = checkDigit(QStringView(text).left(n));

    // 3+28+5+28+3 = 67 modules or 3+42+5+42+3 = 95; the writer drops whatever exceeds this length.
    ModuleWriter out(n == Ean8Counted ? 67 : 95);
    out.pattern("101");
    if (n == Ean8Counted) {
        for (int i = 0; i < 4; ++i)
            out.bits(Sets.a[digits[i]], DigitModules);
        out.pattern("01010");
        for (int i = 4; i < 8; ++i)
            out.bits(Sets.c[digits[i]], DigitModules);
    } else {
        // The leading digit is never drawn, only expressed by the choice of sets: a leading 4
        // gives 010011, so digits 3, 6 and 7 take set B.
        const quint8 mask = SetBMask[digits[0]];
        for (int i = 1; i < 7; ++i)
            out.bits((mask >> (6 - i)) & 1 ? Sets.b[digits[i]] : Sets.a[digits[i]], DigitModules);
        out.pattern("01010");
        for (int i = 7; i < 13; ++i)
            out.bits(Sets.c[digits[i]], DigitModules);
    }
    out.pattern("101");
    return out.finish();
}
