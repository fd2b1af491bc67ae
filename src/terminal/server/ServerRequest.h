#pragma once

#include "utils/money/Money.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One POST to the game server: the endpoint under "/game/", the kind of query and the form fields in the order
// they are sent. Every key and value is percent-encoded on its own, so texts such as "a&b=c+d%e fü" reach the
// server unchanged (a plain QUrlQuery leaves '+' and "%20" alone, which a form decoder then changes).
class ServerRequest
{
public:
    enum class Query
    {
        Random,       // before sign-in: "?" and a fresh random fraction
        Token,        // "?api_token=" and the token
        PageAndToken, // the history: "?page=N&api_token=" and the token
    };
    using Fields = QList<QPair<QString, QString>>;

    explicit ServerRequest(const QString &endpoint, Query query = Query::Token);

    ServerRequest &add(const QString &key, const QString &value);
    ServerRequest &add(const QString &key, const char *value) { return add(key, QString::fromUtf8(value)); }
    ServerRequest &add(const QString &key, qint64 value);
    ServerRequest &add(const QString &key, int value) { return add(key, qint64(value)); }
    ServerRequest &add(const QString &key, Money value);
    ServerRequest &addFlag(const QString &key, bool value);
    void setPage(int page) { m_page = page; }

    const QString &endpoint() const { return m_endpoint; }
    Query query() const { return m_query; }
    int page() const { return m_page; }
    const Fields &fields() const { return m_fields; }
    // The first value under `key`, or a null text.
    QString value(const QString &key) const;

    QByteArray body() const { return encodeForm(m_fields); }
    // The encoded query text without the leading "?". A Random query takes a fresh fraction on every call.
    QString queryText(const QString &token) const;

    static QByteArray encodeForm(const Fields &fields);
    // A uniform fraction in [0, 1) in plain decimal digits, never in exponent form.
    static QString randomFraction();

private:
    QString m_endpoint;
    Query m_query;
    int m_page = 1;
    Fields m_fields;
};
