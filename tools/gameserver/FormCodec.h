#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

// Decoding of URL-encoded form text (request bodies and query strings) and of the amounts the terminal sends.
// QUrlQuery is deliberately not used: its default decoding mangles a literal "%20" and it never turns '+' into a
// space, so a value such as "a+b%2Bc" would come out wrong.
class FormCodec
{
public:
    // Split on '&', then at the first '=', '+' becomes a space, then percent-decode, then UTF-8.
    static QList<QPair<QString, QString>> decode(const QByteArray &text);
    // The same as a map; when a key repeats, the last value wins.
    static QMap<QString, QString> decodeMap(const QByteArray &text);
    // The client-side encoding, for tests and tools: every key and value fully percent-encoded.
    static QByteArray encode(const QList<QPair<QString, QString>> &fields);

    // A non-negative amount in decimal text ("12", "12.5", "12.50") as whole hundredths; nothing for anything
    // else (a sign, a third decimal, blanks, an empty text).
    static std::optional<qint64> parseCents(const QString &text);
    // A whole number in decimal text, no sign.
    static std::optional<qint64> parseWhole(const QString &text);
};
