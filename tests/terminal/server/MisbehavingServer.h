#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A game server on loopback that answers every request in one broken or hostile way, for the tests of the
// terminal's limits: a reply that trickles, one that never ends, one far too large, a status other than 200.
// It reads each request whole (head and Content-Length body) before it starts to answer, and stops sending
// when the client hangs up.
class MisbehavingServer : public QObject
{
    Q_OBJECT
public:
    enum class Fault
    {
        Trickle,          // a complete head with its Content-Length, then one byte of the body every interval
        EndlessChunks,    // a chunked reply whose chunks keep coming, one every interval, and never end
        HugeLength,       // a head that announces a gigabyte, then bytes as fast as the client takes them
        HugeChunks,       // a chunked reply without a length, large chunks as fast as the client takes them
        Status,           // the set status line and Location, with the set body (a valid reply, say)
        Answer,           // 200 with the set body
    };

    explicit MisbehavingServer(Fault fault, QObject *parent = nullptr);

    // The body of Trickle, Status and Answer.
    void setBody(const QByteArray &body) { m_body = body; }
    // For Status: for example "302 Found"; a Location header goes with every 3xx.
    void setStatus(const QByteArray &statusLine) { m_status = statusLine; }
    void setIntervalMs(int ms) { m_intervalMs = ms; }

    QString address() const;
    int requests() const { return m_requests; }
    // Body bytes written so far, over all connections.
    qint64 bytesSent() const { return m_sent; }
    // Whether some connection was still being answered when its client hung up.
    bool cutOffByClient() const { return m_cutOff; }

private:
    void onData(QTcpSocket *socket);
    void answer(QTcpSocket *socket);
    void sendSome(QTcpSocket *socket);

    Fault m_fault;
    QByteArray m_body;
    QByteArray m_status = "302 Found";
    int m_intervalMs = 50;
    QTcpServer m_server;
    int m_requests = 0;
    qint64 m_sent = 0;
    bool m_cutOff = false;
};
