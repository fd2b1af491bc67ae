#include "terminal/server/FloodServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>

namespace {

// Hands each accepted connection's descriptor over instead of making a socket in the acceptor's thread.
class DescriptorServer : public QTcpServer
{
public:
    std::vector<qintptr> pending;

protected:
    void incomingConnection(qintptr descriptor) override { pending.push_back(descriptor); }
};

constexpr qint64 Backlog = 256 * 1024; // what one write keeps queued ahead of the kernel

} // namespace

FloodServer::FloodServer(const QSet<QString> &floodedEndpoints, int chunkBytes) : m_flooded(floodedEndpoints)
{
    m_chunk = QByteArray::number(chunkBytes, 16) + "\r\n" + QByteArray(chunkBytes, ' ') + "\r\n";
    // A few chunks per write, so that tiny chunks are not one system call each.
    while (m_chunk.size() < 16 * 1024)
        m_chunk += m_chunk;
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
    socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
    QElapsedTimer clock;
    clock.start();
    qint64 queued = 0;
    qint64 reported = 0;
    while (!m_stop.load() && queued < MaxFloodBytes && clock.elapsed() < MaxFloodMs) {
        if (socket.state() != QAbstractSocket::ConnectedState) {
            m_cutByClient.fetch_add(1);
            return;
        }
        socket.write(m_chunk);
        queued += m_chunk.size();
        while (socket.bytesToWrite() > Backlog && socket.state() == QAbstractSocket::ConnectedState)
            socket.waitForBytesWritten(20);
        const qint64 written = queued - socket.bytesToWrite();
        m_floodBytes.fetch_add(written - reported);
        reported = written;
    }
}
