#include "terminal/server/ServerClient.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(ReplyOutcome)

// How the bytes of a reply are framed on the wire: by its length, in chunks, or by the end of its connection;
// and what a reply framed wrongly or cut short comes to. Each case is the raw text a server writes.
class ReplyFramingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aReplyIsReadAsItsFramingSays_data();
    void aReplyIsReadAsItsFramingSays();
};

namespace {

// Writes the set text once the request's head has arrived, then closes the connection or holds it open.
class RawServer : public QObject
{
public:
    RawServer(const QByteArray &text, bool close) : m_text(text), m_close(close)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
                    m_received += socket->readAll();
                    if (m_answered || !m_received.contains("\r\n\r\n"))
                        return;
                    m_answered = true;
                    socket->write(m_text);
                    if (m_close)
                        socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_text;
    bool m_close;
    QByteArray m_received;
    bool m_answered = false;
};

const QByteArray Body = "{\"status\":true}";

} // namespace

void ReplyFramingTest::aReplyIsReadAsItsFramingSays_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("close");
    QTest::addColumn<ReplyOutcome>("outcome");
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    QTest::newRow("by its length, the connection held open")
        << ok + "Content-Length: 15\r\n\r\n" + Body << false << ReplyOutcome::Reply;
    QTest::newRow("header names in any case") << ok + "cOnTeNt-LeNgTh:  15 \r\n\r\n" + Body << false
                                              << ReplyOutcome::Reply;
    QTest::newRow("in chunks, with an extension and a trailer")
        << ok + "Transfer-Encoding: chunked\r\n\r\n5;name=value\r\n{\"sta\r\nA\r\ntus\":true}\r\n0\r\nX-Trailer: 1\r\n\r\n"
        << false << ReplyOutcome::Reply;
    QTest::newRow("to the end of its connection") << ok + "\r\n" + Body << true << ReplyOutcome::Reply;
    QTest::newRow("after an interim answer")
        << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 15\r\n\r\n" + Body << false << ReplyOutcome::Reply;
    QTest::newRow("shorter than its length, then closed")
        << ok + "Content-Length: 40\r\n\r\n" + Body << true << ReplyOutcome::NetworkError;
    QTest::newRow("chunks without their last, then closed")
        << ok + "Transfer-Encoding: chunked\r\n\r\nf\r\n" + Body + "\r\n" << true << ReplyOutcome::NetworkError;
    QTest::newRow("a chunk size that is no number")
        << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + Body << false << ReplyOutcome::NetworkError;
    QTest::newRow("a chunk longer than its size")
        << ok + "Transfer-Encoding: chunked\r\n\r\n5\r\n" + Body + "\r\n0\r\n\r\n" << false
        << ReplyOutcome::NetworkError;
    QTest::newRow("a length that is no number") << ok + "Content-Length: 1x\r\n\r\n" + Body << false
                                                << ReplyOutcome::NetworkError;
    QTest::newRow("a transfer coding other than chunked")
        << ok + "Transfer-Encoding: gzip\r\n\r\n" + Body << true << ReplyOutcome::NetworkError;
    QTest::newRow("not HTTP") << "SSH-2.0-OpenSSH_9.2\r\n\r\n" + Body << true << ReplyOutcome::NetworkError;
    QTest::newRow("closed before any head") << QByteArray() << true << ReplyOutcome::NetworkError;
    QTest::newRow("a head that never ends") << ok + QByteArray("X-Padding: 0123456789abcdef\r\n").repeated(4000)
                                            << false << ReplyOutcome::Unreadable;
}

void ReplyFramingTest::aReplyIsReadAsItsFramingSays()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, close);
    QFETCH(ReplyOutcome, outcome);
    RawServer server(text, close);
    ServerClient client;
    client.setServer(server.address());
    client.setTimeoutMs(5000);
    std::optional<ReplyOutcome> got;
    client.bannedUser(GameId::CARD12, 0, nullptr, [&got](const ServerResult<BannedUserReply> &r) { got = r.outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 6000);
    QCOMPARE(*got, outcome);
    QVERIFY(!client.hasRequestsOut());
}

QTEST_GUILESS_MAIN(ReplyFramingTest)
#include "ReplyFramingTest.moc"
