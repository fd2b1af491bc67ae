/*
 * Collects form fields in order and encodes them, and the query, into the exact text that is sent.
 * The add overloads all end in the text version, so numbers, money and flags become text at once
 * and body() only has to encode.
 */
#include "terminal/server/ServerRequest.h"

#include "terminal/server/ReplyReader.h"

#include <QRandomGenerator>
#include <QUrl>

ServerRequest::ServerRequest(const QString &endpoint, Query query) : m_endpoint(endpoint), m_query(query) {}

ServerRequest &ServerRequest::add(const QString &key, const QString &value)
{
    m_fields.append({key, value});
    return *this;
}

ServerRequest &ServerRequest::add(const QString &key, qint64 value)
{
    return add(key, QString::number(value));
}

ServerRequest &ServerRequest::add(const QString &key, Money value)
{
    return add(key, value.toText());
}

ServerRequest &ServerRequest::addFlag(const QString &key, bool value)
{
    return add(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString ServerRequest::value(const QString &key) const
{
    for (const auto &[k, v] : m_fields) {
        if (k == key)
            return v;
    }
    return {};
}

// Encodes key and value before joining, so the only bare '&' and '=' are separators: the key "q"
// with the value "1+1 &" gives "q=1%2B1%20%26". No fields give an empty body.
QByteArray ServerRequest::encodeForm(const Fields &fields)
{
    QByteArray out;
    for (const auto &[key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QString ServerRequest::randomFraction()
{
    QString text = ReplyReader::plainNumber(QRandomGenerator::global()->generateDouble());
    // An empty text from plainNumber becomes "0", so the query is never empty.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString ServerRequest::queryText(const QString &token) const
{
    // Encoded here because requestUrl sets the result as an already encoded query.
    const QString encodedToken = QString::fromLatin1(QUrl::toPercentEncoding(token));
    switch (m_query) {
    case Query::Random:
        return randomFraction();
    case Query::Token:
        return QStringLiteral("api_token=") + encodedToken;
    case Query::PageAndToken:
        return QStringLiteral("page=") + QString::number(m_page) + QStringLiteral("&api_token=") + encodedToken;
    }
    return {};
}
