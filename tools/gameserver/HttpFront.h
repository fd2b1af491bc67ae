#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>

// One HTTP request as the server's logic sees it. The socket is kept so that an answer can be written later
// (a scripted delay) or the connection closed without an answer (a scripted drop).
struct HttpCall
{
    QByteArray method;
    QString path;
    QByteArray query; // fully encoded, as it came
    QByteArray body;
    QPointer<QTcpSocket> socket;
};

// The listening side: hands every request to one handler and writes replies as plain HTTP/1.1 responses. It
// works on the socket directly because the router of the HTTP server offers neither a late answer nor a
// deliberate hang-up.
class HttpFront : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit HttpFront(std::function<void(const HttpCall &)> handler, QObject *parent = nullptr);

    static void respond(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body);
    static void hangUp(QTcpSocket *socket);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    std::function<void(const HttpCall &)> m_handler;
};
