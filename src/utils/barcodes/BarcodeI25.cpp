#include "utils/barcodes/BarcodeI25.h"

#include "utils/barcodes/BarcodeChars.h"
#include "utils/barcodes/BarcodeType.h"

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

int checkDigit(const QString &digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum = (sum + BarcodeChars::digitValue(digits.at(i)) * weight) % 10;
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum) % 10;
}

bool wide(int digit, int element)
{
    return (Wide[digit] >> (4 - element)) & 1;
}

void appendRun(QString &out, QChar module, int length)
{
    for (int i = 0; i < length; ++i)
        out.append(module);
}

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
    digits.append(QChar(u'0' + checkDigit(digits)));
    return digits;
}

QString BarcodeI25::getDigit(const QString &text, bool checks, const QString &key)
{
    const bool interleaved = key == BarcodeType::INT25;
    if (!interleaved && key != BarcodeType::STD25)
        return {};
    const QString digits = compute(text, checks, key);
    if (digits.isEmpty())
        return {};

    QString out;
    if (interleaved) {
        // compute() always gives an even count here: odd texts get a leading zero, and with a check digit
        // an even text is padded first.
        out.reserve(digits.size() * 7 + 8);
        out.append(u"1010");
        for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
            const int bars = BarcodeChars::digitValue(digits.at(i));
            const int spaces = BarcodeChars::digitValue(digits.at(i + 1));
            for (int e = 0; e < 5; ++e) {
                appendRun(out, u'1', wide(bars, e) ? 2 : 1);
                appendRun(out, u'0', wide(spaces, e) ? 2 : 1);
            }
        }
        out.append(u"1101");
    } else {
        out.reserve(digits.size() * 14 + 16);
        out.append(u"11011010");
        for (QChar c : digits) {
            const int digit = BarcodeChars::digitValue(c);
            for (int e = 0; e < 5; ++e) {
                appendRun(out, u'1', wide(digit, e) ? 3 : 1);
                out.append(u'0');
            }
        }
        out.append(u"11010110");
    }
    return out;
}
