/*
 * Turns each POST under /game/ into a Request, stores it, and then picks the reply: the endpoint's
 * queue first, its handler next, the fixed refusal last. The server runs on the event loop of the
 * thread that made it, so a test must let that loop run before a request can show up in count or
 * last. Replies have to be queued before the page asks for them.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QUrl>

#include <functional>

// A tiny game server on loopback for the information page: it records every request (endpoint, query and form
// fields, decoded the way a form decoder reads them) and answers each endpoint from a queue of JSON texts, or
// from a handler; an endpoint with nothing queued answers {"status":false}.
class InfoServerStub
{
public:
    struct Request
    {
        QString endpoint;
        QMap<QString, QString> query;
        QMap<QString, QString> fields;
    };
    using Handler = std::function<QByteArray(const Request &)>;

    InfoServerStub()
    {
        m_server.route(
            QStringLiteral("/game/<arg>"), QHttpServerRequest::Method::Post,
            [this](const QString &endpoint, const QHttpServerRequest &request) {
                // The query is taken fully encoded so that decode can split it first: in a=x%26y
                // the %26 must not turn into a separator too early.
                Request r{endpoint, decode(request.url().query(QUrl::FullyEncoded).toUtf8()), decode(request.body())};
                // Recorded before the reply is chosen, so a handler that looks at count already
                // finds its own request included.
                m_requests.append(r);
                QByteArray body = "{\"status\":false}";
                // Each queued text answers one request and is then gone.
                if (!m_queued[endpoint].isEmpty())
                    body = m_queued[endpoint].takeFirst();
                else if (m_handlers.contains(endpoint))
                    body = m_handlers.value(endpoint)(r);
                return QHttpServerResponse("application/json", body);
            });
        // Port 0 lets the system choose a free port, so test programs can run side by side.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    void queue(const QString &endpoint, const QByteArray &json) { m_queued[endpoint].append(json); }
    void queue(const QString &endpoint, const QJsonObject &json)
    {
        queue(endpoint, QJsonDocument(json).toJson(QJsonDocument::Compact));
    }
    void setHandler(const QString &endpoint, Handler handler) { m_handlers.insert(endpoint, std::move(handler)); }

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &endpoint) const
    {
        QList<Request> out;
        for (const Request &r : m_requests) {
            if (r.endpoint == endpoint)
                out.append(r);
        }
        return out;
    }
    int count(const QString &endpoint) const { return int(requestsTo(endpoint).size()); }
    Request last(const QString &endpoint) const
    {
        const QList<Request> list = requestsTo(endpoint);
        // Without a request the result is an empty one, whose fields all read as empty text.
        return list.isEmpty() ? Request{} : list.last();
    }
    // Forgets only the recorded requests; queued replies and handlers stay.
    void clear() { m_requests.clear(); }

private:
    // Splits at the first '=' of each pair; a pair without one becomes a key with an empty value,
    // and a repeated key keeps its last value.
    static QMap<QString, QString> decode(const QByteArray &text)
    {
        QMap<QString, QString> out;
        if (text.isEmpty())
            return out;
        for (const QByteArray &pair : text.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            QByteArray key = eq < 0 ? pair : pair.left(eq);
            QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
            // Plus signs become spaces before the percent codes are decoded, so an encoded plus
            // survives: a%2Bb+c gives "a+b c".
            key.replace('+', ' ');
            value.replace('+', ' ');
            out.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                       QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
        }
        return out;
    }

    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, QList<QByteArray>> m_queued;
    QHash<QString, Handler> m_handlers;
    QList<Request> m_requests;
};
