#include "utils/barcodes/Codabar.h"

namespace {

constexpr char16_t Alphabet[] = u"0123456789-$:/.+";
constexpr int AlphabetSize = 16;

constexpr const char *Patterns[AlphabetSize] = {
    "101010011", "101011001", "101001011", "110010101", "101101001",  "110101001",  "100101011",  "100101101",
    "100110101", "110100101", "101001101", "101100101", "1101011011", "1101101011", "1101101101", "1011011011"};
constexpr const char *StartStopA = "1011001001";

int indexOf(char16_t c)
{
    for (int i = 0; i < AlphabetSize; ++i) {
        if (Alphabet[i] == c)
            return i;
    }
    return -1;
}

} // namespace

QString Codabar::getDigit(const QString &text)
{
    QString out;
    out.reserve((text.size() + 2) * 11);
    out.append(QLatin1StringView(StartStopA));
    out.append(u'0');
    for (QChar ch : text) {
        const int index = indexOf(ch.unicode());
        if (index < 0)
            return {};
        out.append(QLatin1StringView(Patterns[index]));
        out.append(u'0');
    }
    out.append(QLatin1StringView(StartStopA));
    return out;
}
