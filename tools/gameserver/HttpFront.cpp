#include "HttpFront.h"

#include <QHttpServerRequest>
#include <QUrl>

#include <algorithm>
#include <memory>

LimitedListener::LimitedListener(qint64 maxBodyBytes, QObject *parent)
    : QTcpServer(parent), m_maxBodyBytes(maxBodyBytes)
{
}

void LimitedListener::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server takes the socket, so this slot runs first on every readyRead; the state
    // lives as long as the connection.
    auto incoming = std::make_shared<Incoming>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, incoming]() { readAhead(socket, *incoming); });
    addPendingConnection(socket);
}

void LimitedListener::readAhead(QTcpSocket *socket, Incoming &incoming)
{
    if (incoming.refused) {
        socket->readAll();
        return;
    }
    // The HTTP server reads all that has arrived right after this slot, so each call sees only new bytes.
    const QByteArray data = socket->peek(socket->bytesAvailable());
    qsizetype at = 0;
    while (at < data.size()) {
        if (incoming.bodyLeft > 0) {
            const qint64 take = std::min<qint64>(incoming.bodyLeft, data.size() - at);
            incoming.bodyLeft -= take;
            at += take;
            continue;
        }
        const qsizetype before = incoming.head.size();
        incoming.head += data.mid(at);
        const qsizetype end = incoming.head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (incoming.head.size() > MaxHeadBytes)
                refuse(socket, incoming, "431 Request Header Fields Too Large");
            return;
        }
        at += end + 4 - before;
        qint64 length = 0;
        for (const QByteArray &line : incoming.head.left(end).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "transfer-encoding") {
                refuse(socket, incoming, "411 Length Required");
                return;
            }
            if (name == "content-length") {
                bool ok = false;
                length = value.toLongLong(&ok);
                if (!ok || length < 0) {
                    refuse(socket, incoming, "400 Bad Request");
                    return;
                }
            }
        }
        if (end > MaxHeadBytes) {
            refuse(socket, incoming, "431 Request Header Fields Too Large");
            return;
        }
        if (length > m_maxBodyBytes) {
            refuse(socket, incoming, "413 Payload Too Large");
            return;
        }
        incoming.bodyLeft = length;
        incoming.head.clear();
    }
}

void LimitedListener::refuse(QTcpSocket *socket, Incoming &incoming, const QByteArray &status)
{
    // The HTTP server gets nothing of this request: it is taken out of the buffer before that server reads.
    incoming.refused = true;
    socket->readAll();
    socket->write("HTTP/1.1 " + status
                  + "\r\nContent-Type: text/plain\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

HttpFront::HttpFront(std::function<void(const HttpCall &)> handler, QObject *parent)
    : QAbstractHttpServer(parent), m_handler(std::move(handler))
{
}

quint16 HttpFront::listenLocal(quint16 port)
{
    auto *listener = new LimitedListener(MaxBodyBytes, this);
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        delete listener;
        return 0;
    }
    bind(listener);
    return listener->serverPort();
}

bool HttpFront::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    HttpCall call;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        call.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        call.method = "POST";
        break;
    default:
        call.method = "OTHER";
        break;
    }
    call.path = request.url().path();
    call.query = request.url().query(QUrl::FullyEncoded).toUtf8();
    call.body = request.body();
    call.controlToken = request.value(QByteArrayLiteral("x-control-token"));
    call.socket = socket;
    if (m_handler)
        m_handler(call);
    else
        respond(socket, 500, "text/plain", "no handler");
    return true;
}

void HttpFront::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    respond(socket, 404, "text/plain", "not found");
}

void HttpFront::respond(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray reason = "OK";
    if (status == 404)
        reason = "Not Found";
    else if (status == 400)
        reason = "Bad Request";
    else if (status == 403)
        reason = "Forbidden";
    else if (status >= 500)
        reason = "Internal Server Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    socket->write(head + body);
}

void HttpFront::hangUp(QTcpSocket *socket)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // A connection closed before any byte of the reply is quietly sent again by QNetworkAccessManager, which
    // would hide the failure; a reply cut off after its head is not, and reaches the caller as a network error.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 64\r\n\r\n{\"sta");
    socket->flush();
    socket->disconnectFromHost();
}
