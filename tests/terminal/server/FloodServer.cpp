#include "terminal/server/FloodServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cerrno>
#include <future>

#include <poll.h>
#include <sys/socket.h>

namespace {

// Hands each accepted connection's descriptor over instead of making a socket in the acceptor's thread.
class DescriptorServer : public QTcpServer
{
public:
    std::vector<qintptr> pending;

protected:
    void incomingConnection(qintptr descriptor) override { pending.push_back(descriptor); }
};

} // namespace

QByteArray FloodServer::chunk(int bytes, int extensionBytes)
{
    QByteArray sizeLine = QByteArray::number(bytes, 16);
    if (extensionBytes > 0)
        sizeLine += ";x=" + QByteArray(extensionBytes, 'x');
    return sizeLine + "\r\n" + QByteArray(bytes, ' ') + "\r\n";
}

FloodServer::FloodServer(const QSet<QString> &floodedEndpoints, const QByteArray &unit, const QByteArray &preamble)
    : m_flooded(floodedEndpoints), m_preamble(preamble), m_units(unit)
{
    // A few units per write, so that tiny ones are not one system call each.
    while (m_units.size() < 16 * 1024)
        m_units += unit;
    std::promise<quint16> port;
    std::future<quint16> listening = port.get_future();
    m_acceptor = std::thread([this, &port]() {
        DescriptorServer server;
        port.set_value(server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0);
        while (!m_stop.load()) {
            server.waitForNewConnection(20);
            for (qintptr descriptor : server.pending)
                m_workers.emplace_back([this, descriptor]() { serve(descriptor); });
            server.pending.clear();
        }
    });
    m_port = listening.get();
}

FloodServer::~FloodServer()
{
    m_stop.store(true);
    m_acceptor.join();
    for (std::thread &worker : m_workers)
        worker.join();
}

QString FloodServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void FloodServer::serve(qintptr descriptor)
{
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(descriptor))
        return;
    QByteArray request;
    while (!request.contains("\r\n\r\n")) {
        if (m_stop.load() || socket.state() != QAbstractSocket::ConnectedState)
            return;
        if (socket.waitForReadyRead(20))
            request += socket.readAll();
    }
    const QByteArray target = request.left(request.indexOf("\r\n")).split(' ').value(1);
    const QString endpoint = QString::fromLatin1(target.left(target.indexOf('?'))).section(QLatin1Char('/'), -1);
    if (!m_flooded.contains(endpoint)) {
        const QByteArray body = "{\"status\":true}";
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(2000);
        m_answered.fetch_add(1);
        return;
    }
    m_floods.fetch_add(1);
    // Straight to the descriptor: a socket's write buffer would allocate for every write, and at this rate that
    // churn would be the test process's memory figure under a sanitizer, not the client's.
    const int fd = int(socket.socketDescriptor());
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
                            + m_preamble;
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    qsizetype offset = 0;
    const auto sendSome = [fd](const char *data, qsizetype size) { return ::send(fd, data, size_t(size), MSG_NOSIGNAL); };
    for (qsizetype at = 0; at < head.size();) {
        const ssize_t n = sendSome(head.constData() + at, head.size() - at);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return;
        at += std::max<qsizetype>(n, 0);
    }
    while (!m_stop.load() && sent < MaxFloodBytes && clock.elapsed() < MaxFloodMs) {
        const ssize_t n = sendSome(m_units.constData() + offset, m_units.size() - offset);
        if (n > 0) {
            offset = (offset + n) % m_units.size();
            sent += n;
            m_floodBytes.fetch_add(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd writable{fd, POLLOUT, 0};
            ::poll(&writable, 1, 20);
            continue;
        }
        m_cutByClient.fetch_add(1); // the client hung up
        return;
    }
}
