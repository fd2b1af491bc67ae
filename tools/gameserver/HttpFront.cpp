#include "HttpFront.h"

#include <QHttpServerRequest>
#include <QUrl>

HttpFront::HttpFront(std::function<void(const HttpCall &)> handler, QObject *parent)
    : QAbstractHttpServer(parent), m_handler(std::move(handler))
{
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
