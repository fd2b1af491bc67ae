#include "terminal/server/MisbehavingServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr qint64 Gigabyte = qint64(1) << 30;
constexpr qint64 BlockSize = 64 * 1024;
constexpr qint64 Backlog = 256 * 1024; // what is kept queued for a fast client

const char *const ReceivedKey = "received";
const char *const PositionKey = "position";

// The length of a complete request at the front of `data`, or 0 while it is still arriving.
qsizetype requestLength(const QByteArray &data)
{
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return 0;
    qint64 bodyLength = 0;
    for (const QByteArray &line : data.left(headEnd).split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("content-length:"))
            bodyLength = trimmed.mid(int(sizeof "content-length:") - 1).trimmed().toLongLong();
    }
    const qsizetype total = headEnd + 4 + bodyLength;
    return data.size() >= total ? total : 0;
}

} // namespace

MisbehavingServer::MisbehavingServer(Fault fault, QObject *parent) : QObject(parent), m_fault(fault)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onData(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                if (socket->property(PositionKey).isValid())
                    m_cutOff = true;
                socket->deleteLater();
            });
        }
    });
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString MisbehavingServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void MisbehavingServer::onData(QTcpSocket *socket)
{
    QByteArray received = socket->property(ReceivedKey).toByteArray() + socket->readAll();
    const qsizetype length = requestLength(received);
    socket->setProperty(ReceivedKey, received.mid(length));
    if (length > 0) {
        ++m_requests;
        answer(socket);
    }
}

void MisbehavingServer::answer(QTcpSocket *socket)
{
    QByteArray head;
    switch (m_fault) {
    case Fault::Trickle:
        head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
               + QByteArray::number(m_body.size()) + "\r\n\r\n";
        break;
    case Fault::EndlessChunks:
    case Fault::HugeChunks:
        head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
        break;
    case Fault::HugeLength:
        head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(Gigabyte)
               + "\r\n\r\n";
        break;
    case Fault::Status:
        head = "HTTP/1.1 " + m_status + "\r\nContent-Type: application/json\r\n";
        if (m_status.startsWith('3'))
            head += "Location: /game/elsewhere\r\n";
        head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n";
        socket->write(head + m_body);
        m_sent += m_body.size();
        return;
    case Fault::Answer:
        head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
               + QByteArray::number(m_body.size()) + "\r\n\r\n";
        socket->write(head + m_body);
        m_sent += m_body.size();
        return;
    }
    socket->write(head);
    socket->setProperty(PositionKey, qint64(0));
    if (m_fault == Fault::Trickle || m_fault == Fault::EndlessChunks) {
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket]() { sendSome(socket); });
        timer->start(m_intervalMs);
    } else {
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket]() { sendSome(socket); });
        sendSome(socket);
    }
}

void MisbehavingServer::sendSome(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    qint64 position = socket->property(PositionKey).toLongLong();
    switch (m_fault) {
    case Fault::Trickle:
        if (position >= m_body.size())
            return;
        socket->write(m_body.mid(position, 1));
        ++position;
        ++m_sent;
        if (position == m_body.size())
            socket->setProperty(PositionKey, QVariant()); // complete: no longer cut off
        else
            socket->setProperty(PositionKey, position);
        return;
    case Fault::EndlessChunks:
        socket->write("1\r\n \r\n");
        ++m_sent;
        return;
    case Fault::HugeLength:
    case Fault::HugeChunks:
        while (socket->bytesToWrite() < Backlog && position < Gigabyte) {
            const QByteArray block(BlockSize, ' ');
            if (m_fault == Fault::HugeChunks)
                socket->write(QByteArray::number(BlockSize, 16) + "\r\n" + block + "\r\n");
            else
                socket->write(block);
            position += BlockSize;
            m_sent += BlockSize;
        }
        socket->setProperty(PositionKey, position);
        return;
    case Fault::Status:
    case Fault::Answer:
        return;
    }
}
