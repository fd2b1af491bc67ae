#include "FormCodec.h"

#include <QUrl>

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A '%' that is not followed by two hex digits stays as it is: QByteArray::fromPercentEncoding would read the
// next two characters as hex whatever they are, and "%e f" would lose a character.
QString decodeComponent(const QByteArray &part)
{
    QByteArray bytes;
    bytes.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char c = part.at(i);
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%' && i + 2 < part.size() && hexValue(part.at(i + 1)) >= 0 && hexValue(part.at(i + 2)) >= 0) {
            bytes += char(hexValue(part.at(i + 1)) * 16 + hexValue(part.at(i + 2)));
            i += 2;
        } else {
            bytes += c;
        }
    }
    return QString::fromUtf8(bytes);
}
} // namespace

QList<QPair<QString, QString>> FormCodec::decode(const QByteArray &text)
{
    QList<QPair<QString, QString>> out;
    if (text.isEmpty())
        return out;
    const QList<QByteArray> pairs = text.split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            out.append({decodeComponent(pair), QString()});
        else
            out.append({decodeComponent(pair.left(eq)), decodeComponent(pair.mid(eq + 1))});
    }
    return out;
}

QMap<QString, QString> FormCodec::decodeMap(const QByteArray &text)
{
    QMap<QString, QString> map;
    for (const auto &[key, value] : decode(text))
        map.insert(key, value);
    return map;
}

QByteArray FormCodec::encode(const QList<QPair<QString, QString>> &fields)
{
    QByteArray out;
    for (const auto &[key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

std::optional<qint64> FormCodec::parseCents(const QString &text)
{
    // Whole part capped well below what a qint64 of hundredths holds, so no step can overflow.
    constexpr int MaxWholeDigits = 13;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? text : text.left(dot);
    const QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    if (whole.isEmpty() || whole.size() > MaxWholeDigits || fraction.size() > 2 || (dot >= 0 && fraction.isEmpty()))
        return std::nullopt;
    qint64 cents = 0;
    for (QChar c : whole) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        cents = cents * 10 + (c.unicode() - '0');
    }
    cents *= 100;
    int scale = 10;
    for (QChar c : fraction) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        cents += (c.unicode() - '0') * scale;
        scale /= 10;
    }
    return cents;
}

std::optional<qint64> FormCodec::parseWhole(const QString &text)
{
    constexpr int MaxDigits = 15;
    if (text.isEmpty() || text.size() > MaxDigits)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
