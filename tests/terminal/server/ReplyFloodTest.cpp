#include "terminal/server/ServerClient.h"

#include "terminal/server/FloodServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <optional>

// A server that floods a reply, an endless chunked body written without pause as fast as the terminal reads it:
// the reply is still cut by the size limit or by its deadline, whichever comes first, the terminal's memory stays
// near where it was, and the terminal's other calls go out and are answered meanwhile and afterwards.
class ReplyFloodTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aFloodedReplyIsCutAtTheSizeLimit_data();
    void aFloodedReplyIsCutAtTheSizeLimit();
    void aFloodedReplyIsCutAtItsDeadlineWhileOtherCallsAreAnswered_data();
    void aFloodedReplyIsCutAtItsDeadlineWhileOtherCallsAreAnswered();
};

namespace {

// Far below what an unbounded flood reaches (gigabytes), far above what a cut one costs (a few MiB).
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer keeps freed blocks out of use for a while (its quarantine, 256 MiB), so at hundreds of MiB a
// second of socket reads the resident set measures that quarantine, not what the client holds.
constexpr double MaxRiseMiB = 1024;
#else
constexpr double MaxRiseMiB = 64;
#endif

qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The peak resident set (VmHWM) starts again from the current one, so each case measures its own peak.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One flooded call, from its send: its outcome, when it came, and this process's peak memory meanwhile.
struct Flooded
{
    std::optional<ReplyOutcome> outcome;
    qint64 endedMs = -1;
    qint64 startKiB = 0;
    QElapsedTimer clock;

    void send(ServerClient &client, const QString &endpoint)
    {
        resetPeak();
        startKiB = statusKiB("VmRSS:");
        clock.start();
        const auto done = [this](ReplyOutcome o) {
            outcome = o;
            endedMs = clock.elapsed();
        };
        if (endpoint == QLatin1String("gamelogin")) {
            client.gameLogin({QStringLiteral("demo"), QStringLiteral("demo1234"), QStringLiteral("s")}, 0, nullptr,
                             [done](const ServerResult<GameLoginReply> &r) { done(r.outcome); });
        } else {
            client.drawBet(1, GameId::CARD16, TimePeriod::Short, 0, nullptr,
                           [done](const ServerResult<DrawBetReply> &r) { done(r.outcome); });
        }
    }
    double riseMiB() const { return double(statusKiB("VmHWM:") - startKiB) / 1024.0; }
};

void blockedCheck(ServerClient &client, std::optional<ReplyOutcome> &outcome)
{
    client.bannedUser(GameId::CARD16, 0, nullptr,
                      [&outcome](const ServerResult<BannedUserReply> &r) { outcome = r.outcome; });
}

} // namespace

void ReplyFloodTest::aFloodedReplyIsCutAtTheSizeLimit_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("preamble");
    QTest::newRow("sign-in, 16-byte chunks") << QStringLiteral("gamelogin") << FloodServer::chunk(16) << QByteArray();
    QTest::newRow("sign-in, 1 KiB chunks") << QStringLiteral("gamelogin") << FloodServer::chunk(1024) << QByteArray();
    QTest::newRow("draw result, 1 KiB chunks") << QStringLiteral("drawbet") << FloodServer::chunk(1024) << QByteArray();
    QTest::newRow("draw result, 64 KiB chunks")
        << QStringLiteral("drawbet") << FloodServer::chunk(65536) << QByteArray();
    // The last chunk, then trailer lines for ever: no body, but bytes all the same.
    QTest::newRow("draw result, endless trailer lines")
        << QStringLiteral("drawbet") << QByteArray("X-Padding: 0123456789abcdef\r\n") << QByteArray("0\r\n");
}

void ReplyFloodTest::aFloodedReplyIsCutAtTheSizeLimit()
{
    QFETCH(QString, endpoint);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, preamble);
    FloodServer server({endpoint}, unit, preamble);
    ServerClient client;
    client.setServer(server.address());
    client.setTimeoutMs(15000);

    Flooded flooded;
    flooded.send(client, endpoint);
    QTRY_VERIFY_WITH_TIMEOUT(flooded.outcome.has_value(), 14000);
    const double riseMiB = flooded.riseMiB();

    QCOMPARE(*flooded.outcome, ReplyOutcome::Unreadable);
    QTRY_COMPARE(server.floodsCutByClient(), 1);
    QVERIFY2(riseMiB < MaxRiseMiB, qPrintable(QStringLiteral("peak +%1 MiB").arg(riseMiB)));
    // Cut near the limit: what the server got out is the limit, the framing and the socket buffers.
    QVERIFY2(server.floodBytes() < 16 * ServerClient::DefaultMaxReplyBytes,
             qPrintable(QString::number(server.floodBytes())));
    qInfo("cut after %lld ms, %.1f MiB sent, peak +%.1f MiB", flooded.endedMs, double(server.floodBytes()) / (1 << 20),
          riseMiB);
}

void ReplyFloodTest::aFloodedReplyIsCutAtItsDeadlineWhileOtherCallsAreAnswered_data()
{
    // One byte of body in some 900 on the wire, each byte a chunk of its own with a long extension: at full speed
    // the limit is still far off when the deadline comes.
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("sign-in") << QStringLiteral("gamelogin");
    QTest::newRow("draw result") << QStringLiteral("drawbet");
}

void ReplyFloodTest::aFloodedReplyIsCutAtItsDeadlineWhileOtherCallsAreAnswered()
{
    QFETCH(QString, endpoint);
    constexpr int DeadlineMs = 1000;
    FloodServer server({endpoint}, FloodServer::chunk(1, 900));
    ServerClient client;
    client.setServer(server.address());
    client.setTimeoutMs(DeadlineMs);

    Flooded flooded;
    flooded.send(client, endpoint);
    QTRY_VERIFY(server.floodBytes() > 0);

    // The blocked check of the draw goes out while the flood runs, and is answered before the flood ends.
    std::optional<ReplyOutcome> during;
    blockedCheck(client, during);
    QTRY_VERIFY_WITH_TIMEOUT(during.has_value() || flooded.outcome.has_value(), DeadlineMs + 5000);
    QVERIFY2(during.has_value(), "the second call was not answered while the flood ran");
    QCOMPARE(*during, ReplyOutcome::Reply);
    QVERIFY(!flooded.outcome.has_value());

    QTRY_VERIFY_WITH_TIMEOUT(flooded.outcome.has_value(), DeadlineMs + 5000);
    QCOMPARE(*flooded.outcome, ReplyOutcome::NetworkError);
    // At the deadline, while data kept arriving (a loaded machine may run the timer late, never early).
    QVERIFY2(flooded.endedMs >= DeadlineMs - 50, qPrintable(QString::number(flooded.endedMs)));
    QVERIFY2(flooded.endedMs < DeadlineMs + 1000, qPrintable(QString::number(flooded.endedMs)));
    QTRY_COMPARE(server.floodsCutByClient(), 1);
    const double riseMiB = flooded.riseMiB();
    QVERIFY2(riseMiB < MaxRiseMiB, qPrintable(QStringLiteral("peak +%1 MiB").arg(riseMiB)));

    // And after the cut.
    std::optional<ReplyOutcome> after;
    blockedCheck(client, after);
    QTRY_VERIFY(after.has_value());
    QCOMPARE(*after, ReplyOutcome::Reply);
    qInfo("deadline %d ms: cut after %lld ms, %.1f MiB sent, peak +%.1f MiB", DeadlineMs, flooded.endedMs,
          double(server.floodBytes()) / (1 << 20), riseMiB);
}

QTEST_GUILESS_MAIN(ReplyFloodTest)
#include "ReplyFloodTest.moc"
