#include "utils/barcodes/Code39.h"

#include "utils/barcodes/BarcodeChars.h"

#include <array>

namespace {

constexpr char16_t Alphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr int AlphabetSize = 44;
constexpr int StarIndex = 43;
constexpr int PatternModules = 12;

// Wide (W) and narrow (N) elements, bar first, in the order of Alphabet.
constexpr const char *Elements[AlphabetSize] = {
    "NNNWWNWNN", "WNNWNNNNW", "NNWWNNNNW", "WNWWNNNNN", "NNNWWNNNW", "WNNWWNNNN", "NNWWWNNNN", "NNNWNNWNW",
    "WNNWNNWNN", "NNWWNNWNN", "WNNNNWNNW", "NNWNNWNNW", "WNWNNWNNN", "NNNNWWNNW", "WNNNWWNNN", "NNWNWWNNN",
    "NNNNNWWNW", "WNNNNWWNN", "NNWNNWWNN", "NNNNWWWNN", "WNNNNNNWW", "NNWNNNNWW", "WNWNNNNWN", "NNNNWNNWW",
    "WNNNWNNWN", "NNWNWNNWN", "NNNNNNWWW", "WNNNNNWWN", "NNWNNNWWN", "NNNNWNWWN", "WWNNNNNNW", "NWWNNNNNW",
    "WWWNNNNNN", "NWNNWNNNW", "WWNNWNNNN", "NWWNWNNNN", "NWNNNNWNW", "WWNNNNWNN", "NWWNNNWNN", "NWNWNWNNN",
    "NWNWNNNWN", "NWNNNWNWN", "NNNWNWNWN", "NWNNWNWNN"};

constexpr std::array<quint16, AlphabetSize> makePatterns()
{
    std::array<quint16, AlphabetSize> patterns{};
    for (int v = 0; v < AlphabetSize; ++v) {
        quint16 bits = 0;
        bool dark = true;
        for (const char *e = Elements[v]; *e; ++e) {
            for (int i = 0; i < (*e == 'W' ? 2 : 1); ++i)
                bits = quint16((bits << 1) | (dark ? 1 : 0));
            dark = !dark;
        }
        patterns[v] = bits;
    }
    return patterns;
}

constexpr std::array<quint16, AlphabetSize> Patterns = makePatterns();

int indexOf(char16_t c)
{
    for (int i = 0; i < StarIndex; ++i) {
        if (Alphabet[i] == c)
            return i;
    }
    return -1;
}

void appendPattern(QString &out, int index)
{
    for (int b = PatternModules - 1; b >= 0; --b)
        out.append((Patterns[index] >> b) & 1 ? u'1' : u'0');
}

} // namespace

QString Code39::getDigit(const QString &text)
{
    QString out;
    out.reserve((text.size() + 2) * (PatternModules + 1));
    appendPattern(out, StarIndex);
    for (QChar ch : text) {
        const int index = indexOf(BarcodeChars::toUpperAscii(ch.unicode()));
        if (index < 0)
            return {};
        out.append(u'0');
        appendPattern(out, index);
    }
    out.append(u'0');
    appendPattern(out, StarIndex);
    return out;
}
