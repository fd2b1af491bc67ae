#include "utils/barcodes/MSI.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/ModuleWriter.h"

#include <QVariantMap>

#include <array>

namespace {

constexpr int Mod11WeightMax = 7;

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (!BarcodeChars::isDigit(c))
            return false;
    }
    return true;
}

QString appendCheck(const QString &digits, const QVariant &method)
{
    const QString name = method.toString();
    if (name == u"mod10")
        return digits + QString::number(MSI::mod10(digits));
    if (name == u"mod11")
        return digits + QString::number(MSI::mod11(digits));
    return digits;
}

// Each digit as its 12 modules: four bits, most significant first, a one as "110" and a zero as "100".
constexpr int DigitModules = 12;
constexpr std::array<quint16, 10> makeDigitPatterns()
{
    std::array<quint16, 10> patterns{};
    for (int d = 0; d < 10; ++d) {
        quint16 bits = 0;
        for (int b = 3; b >= 0; --b)
            bits = quint16((bits << 3) | ((d >> b) & 1 ? 0b110 : 0b100));
        patterns[d] = bits;
    }
    return patterns;
}

constexpr std::array<quint16, 10> DigitPatterns = makeDigitPatterns();

QString modules(QStringView digits, int checkDigit = -1)
{
    ModuleWriter out((digits.size() + (checkDigit < 0 ? 0 : 1)) * DigitModules + 7);
    out.pattern("110");
    for (QChar c : digits)
        out.bits(DigitPatterns[BarcodeChars::digitValue(c)], DigitModules);
    if (checkDigit >= 0)
        out.bits(DigitPatterns[checkDigit], DigitModules);
    out.pattern("1001");
    return out.finish();
}

} // namespace

int MSI::mod10(const QString &digits)
{
    // Doubling the number formed by the odd-position digits and adding up its digits is the same as adding up
    // the digits of each doubled digit (a carry never lands on a digit that overflows again), so texts of any
    // length work without big numbers.
    int sum = 0;
    bool odd = true;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int d = BarcodeChars::digitValue(digits.at(i));
        if (odd)
            sum += (2 * d) / 10 + (2 * d) % 10;
        else
            sum += d;
        sum %= 10;
        odd = !odd;
    }
    return (10 - sum) % 10;
}

int MSI::mod11(const QString &digits)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum = (sum + BarcodeChars::digitValue(digits.at(i)) * weight) % 11;
        weight = weight == Mod11WeightMax ? 2 : weight + 1;
    }
    return (11 - sum) % 11;
}

QString MSI::compute(const QString &text, const QVariant &options)
{
    if (!allDigits(text))
        return {};
    if (options.typeId() == QMetaType::Bool)
        return options.toBool() ? text + QString::number(mod10(text)) : text;
    if (options.typeId() == QMetaType::QVariantMap) {
        const QVariantMap checks = options.toMap();
        return appendCheck(appendCheck(text, checks.value(QStringLiteral("crc1"))),
                           checks.value(QStringLiteral("crc2")));
    }
    return text;
}

QString MSI::getDigit(const QString &text, const QVariant &options)
{
    // One modulo-10 digit, the component's choice, is written without building the checked text first.
    if (options.typeId() == QMetaType::Bool && options.toBool()) {
        if (!allDigits(text))
            return {};
        return modules(text, mod10(text));
    }
    const QString digits = compute(text, options);
    if (digits.isEmpty() && !text.isEmpty())
        return {};
    return modules(digits);
}
