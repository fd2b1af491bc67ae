#pragma once

#include "FormCodec.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

// Talks to the stand-in server the way the terminal does: a POST of URL-encoded fields, the reply read as text.
// Each call waits on its own event loop for the real loopback round trip (a few milliseconds).
class LoopbackClient
{
public:
    struct Result
    {
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        int httpStatus = 0;
        QByteArray body;
        QJsonObject json;
        bool isJson = false;
        qint64 elapsedMs = 0;
    };

    explicit LoopbackClient(quint16 port) : m_port(port) {}

    void setToken(const QString &token) { m_token = token; }
    // Sent with every later request.
    void setHeader(const QByteArray &name, const QByteArray &value) { m_headers[name] = value; }
    QString token() const { return m_token; }

    // The query: "?<fraction>" before sign-in, "?api_token=..." after, "?page=N&api_token=..." for the history.
    Result post(const QString &endpoint, const QList<QPair<QString, QString>> &fields, int page = 0)
    {
        QByteArray query;
        if (m_token.isEmpty())
            query = "0.4711";
        else if (page > 0)
            query = "page=" + QByteArray::number(page) + "&api_token=" + QUrl::toPercentEncoding(m_token);
        else
            query = "api_token=" + QUrl::toPercentEncoding(m_token);
        return postRaw("/game/" + endpoint, query, FormCodec::encode(fields));
    }

    Result postRaw(const QString &path, const QByteArray &query, const QByteArray &body,
                   const QByteArray &contentType = "application/x-www-form-urlencoded")
    {
        QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
        if (!query.isEmpty())
            url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it)
            request.setRawHeader(it.key(), it.value());
        return finish(m_nam.post(request, body));
    }

    Result get(const QString &path)
    {
        return finish(m_nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)))));
    }

private:
    Result finish(QNetworkReply *reply)
    {
        constexpr int GiveUpMs = 10000;
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(GiveUpMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        Result r;
        r.elapsedMs = clock.elapsed();
        r.error = reply->isFinished() ? reply->error() : QNetworkReply::TimeoutError;
        r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(r.body, &parseError);
        r.isJson = parseError.error == QJsonParseError::NoError && doc.isObject();
        r.json = doc.object();
        reply->abort();
        reply->deleteLater();
        return r;
    }

    quint16 m_port;
    QString m_token;
    QMap<QByteArray, QByteArray> m_headers;
    QNetworkAccessManager m_nam;
};
