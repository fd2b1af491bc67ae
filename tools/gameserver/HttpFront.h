#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTcpServer>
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
    QByteArray controlToken; // the X-Control-Token header
    QPointer<QTcpSocket> socket;
};

// Accepts the connections of the HTTP server and reads ahead of it, so that a request whose body would pass the
// limit is refused (413) from its head, before the HTTP server buffers any of it; a head that does not end, or a
// chunked body, whose length is not known beforehand, is refused the same way.
class LimitedListener : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr qint64 MaxHeadBytes = 16 * 1024;

    explicit LimitedListener(qint64 maxBodyBytes, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr handle) override;

private:
    struct Incoming
    {
        QByteArray head;      // of the request now arriving
        qint64 bodyLeft = 0;  // bytes of its body still to come
        bool refused = false; // the connection is closing: whatever still comes is dropped
    };
    void readAhead(QTcpSocket *socket, Incoming &incoming);
    static void refuse(QTcpSocket *socket, Incoming &incoming, const QByteArray &status);

    qint64 m_maxBodyBytes;
};

// The listening side: hands every request to one handler and writes replies as plain HTTP/1.1 responses. It
// works on the socket directly because the router of the HTTP server offers neither a late answer nor a
// deliberate hang-up.
class HttpFront : public QAbstractHttpServer
{
    Q_OBJECT
public:
    // No request of the game protocol comes near this: the largest, a double chance purchase, is under 2 kB.
    static constexpr qint64 MaxBodyBytes = 64 * 1024;

    explicit HttpFront(std::function<void(const HttpCall &)> handler, QObject *parent = nullptr);

    // Listens on 127.0.0.1; returns the port, 0 when listening failed.
    quint16 listenLocal(quint16 port);

    static void respond(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body);
    static void hangUp(QTcpSocket *socket);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    std::function<void(const HttpCall &)> m_handler;
};
