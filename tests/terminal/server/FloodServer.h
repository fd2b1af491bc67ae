#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QTcpServer;

// A game server on loopback that answers the named endpoints with a chunked reply that never ends, written
// without pause as fast as the client takes it (a chunked head, the preamble once, then the unit over and over),
// and every other request with {"status":true}. Each connection
// is served by a thread of its own with blocking writes, so the flood's speed is the client's reading speed and
// does not wait on the test's event loop. A flood stops when its client hangs up, after MaxFloodBytes or after
// MaxFloodMs, whichever comes first, so that a client that does not cut it cannot take the machine.
class FloodServer
{
public:
    static constexpr qint64 MaxFloodBytes = qint64(2) << 30;
    static constexpr int MaxFloodMs = 10000;

    FloodServer(const QSet<QString> &floodedEndpoints, const QByteArray &unit, const QByteArray &preamble = {});
    // A chunk of `bytes` spaces, its size line padded with an extension of `extensionBytes`.
    static QByteArray chunk(int bytes, int extensionBytes = 0);
    ~FloodServer();

    QString address() const;
    // Body and chunk framing bytes of every flood, as far as the kernel took them.
    qint64 floodBytes() const { return m_floodBytes.load(); }
    int floodsStarted() const { return m_floods.load(); }
    // Floods that ended because the client hung up (not by a cap of this server).
    int floodsCutByClient() const { return m_cutByClient.load(); }
    int answered() const { return m_answered.load(); }

private:
    void acceptLoop();
    void serve(qintptr descriptor);

    QSet<QString> m_flooded;
    QByteArray m_preamble;
    QByteArray m_units;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_floodBytes{0};
    std::atomic<int> m_floods{0};
    std::atomic<int> m_cutByClient{0};
    std::atomic<int> m_answered{0};
    std::thread m_acceptor;
    std::vector<std::thread> m_workers; // touched by the acceptor thread only, joined after it
};
