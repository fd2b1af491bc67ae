// Peak memory of the terminal's server client for the largest replies it accepts, and for replies past its
// limit, against the floor of an ordinary reply measured the same way in the same run; and the time to cut an
// endless chunked reply written at full speed, beside the same reply paced at 2 MiB/s.
//
// Each case runs against a responder in a child process (this program with --serve <case>), so the bodies it
// makes and sends do not count in this process's memory. Before each request the peak resident set is reset
// (/proc/self/clear_refs), and the figure is the peak during the request, from the send to the parsed record,
// less the resident set just before it.

#include "BenchStats.h"

#include "terminal/server/ServerClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Read from the client itself, so the largest accepted bodies follow its default limit when that
// changes.
constexpr qint64 Limit = ServerClient::DefaultMaxReplyBytes;
constexpr int Runs = 5;

struct Case
{
    // Passed to the child after --serve, where it picks the reply, and to measure(), where it
    // picks the request. A new name needs a branch in both, or it falls to their last ones: a
    // results body and an advance draw request.
    const char *name;
    const char *label;
};

const Case Cases[] = {
    {"floor", "advance draws, the 20 the stand-in server sends (floor)"},
    {"advance", "advance draws, largest accepted reply (4 MiB of draw texts)"},
    {"history", "history page, largest accepted reply (4 MiB of parallel arrays)"},
    {"results", "results of a day, largest accepted reply (4 MiB of draw objects)"},
    {"length", "past the limit: a head announcing 1 GiB"},
    {"chunks", "past the limit: chunked, 1 GiB without a length"},
    {"flood", "endless chunked reply at full speed, 1 KiB chunks, no pause"},
    {"paced", "endless chunked reply paced at 2 MiB/s, 1 KiB chunks"},
};

// Payload bytes of a chunk. With the size line "400" and the two line ends it takes 1,031 bytes on
// the wire.
constexpr qint64 FloodChunk = 1024;
constexpr qint64 PacedBytesPerSecond = 2 * 1024 * 1024;

// A draw time of fixed width, 22 characters, so a body's size depends on the number of entries and
// hardly on their values. Entry 75 gives "2027-01-01 01:15:00 AM"; the texts repeat after 720
// entries.
QString drawText(int i)
{
    return QStringLiteral("2027-01-01 %1:%2:00 AM").arg(i / 60 % 12, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10,
                                                                                                   QLatin1Char('0'));
}

// A reply of the case's shape, as large as the limit allows.
QByteArray bodyOf(const QString &kind)
{
    // Tries ever longer lists, about 5 % more each time (1024, 1076, 1130 and so on), and keeps
    // the last body that fits. The result therefore ends a few per cent below the limit, not
    // exactly at it.
    const auto fill = [](const std::function<QJsonObject(int)> &make) {
        // Grows the lists until the next step would pass the limit.
        int n = 1024;
        // The empty reply is the fallback if even the first 1,024 entries are too many.
        QByteArray best = QJsonDocument(make(0)).toJson(QJsonDocument::Compact);
        for (;;) {
            const QByteArray body = QJsonDocument(make(n)).toJson(QJsonDocument::Compact);
            if (body.size() > Limit)
                break;
            best = body;
            // The added 1 makes n grow even where 5 % would round down to nothing.
            n = int(double(n) * 1.05) + 1;
        }
        return best;
    };
    if (kind == QLatin1String("floor") || kind == QLatin1String("advance")) {
        const auto make = [](int n) {
            QJsonArray draws;
            for (int i = 0; i < n; ++i)
                draws.append(drawText(i));
            return QJsonObject{{"status", true}, {"advance_draw", draws}, {"usercredit", 10000}};
        };
        // Both cases share one shape and differ only in length, so the floor goes through the same
        // client call and parser as the large reply.
        return kind == QLatin1String("floor") ? QJsonDocument(make(20)).toJson(QJsonDocument::Compact) : fill(make);
    }
    if (kind == QLatin1String("history")) {
        return fill([](int n) {
            QJsonObject reply{{"status", true}, {"current_page", 1}, {"total_pages", 1}, {"total_summary_act", n}};
            const char *columns[] = {"game_id", "game_play", "start_point", "play", "win", "end", "end_point",
                                     "ticket_status", "result", "double_bonus", "draw_time", "ticket_time"};
            // Each column gets the same n entries, since one row of the page is spread over the
            // arrays at one index.
            for (const char *column : columns) {
                QJsonArray values;
                for (int i = 0; i < n; ++i) {
                    if (qstrcmp(column, "result") == 0)
                        values.append(i % 12);
                    else if (qstrcmp(column, "draw_time") == 0 || qstrcmp(column, "ticket_time") == 0)
                        values.append(drawText(i));
                    else
                        values.append(QString::number(100000 + i));
                }
                reply.insert(QLatin1String(column), values);
            }
            return reply;
        });
    }
    // The results shape, one object per draw. This branch also takes a kind that matched none of
    // the names above.
    return fill([](int n) {
        QJsonArray data;
        for (int i = 0; i < n; ++i)
            data.append(QJsonObject{{"drawtime", drawText(i)}, {"result", i % 12}, {"double_bonus", 1}});
        return QJsonObject{{"status", true}, {"data", data}};
    });
}

// The responder: answers every request of the connection with the case's reply, or with an endless one.
int serve(const QString &kind)
{
    const bool flood = kind == QLatin1String("flood") || kind == QLatin1String("paced");
    const bool endless = flood || kind == QLatin1String("length") || kind == QLatin1String("chunks");
    // Built before the port is announced, so the parent starts measuring only once the whole body
    // is ready. The endless kinds leave it empty, and the parent reads that size 0 as "endless".
    const QByteArray body = endless ? QByteArray() : bodyOf(kind);
    QTcpServer server;
    // Port 0 lets the system choose a free port, which the parent learns from the line printed
    // below.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&]() {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Captures copies, because the handler belongs to the socket and runs after the
            // connection lambda has returned. Copying the body is cheap: QByteArray shares its
            // data until one side writes.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body, kind, endless, flood]() {
                // The requests are small: one read holds the head and the form.
                const QByteArray request = socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                if (flood) {
                    QByteArray chunks;
                    // Sixteen chunks go into one write: fifteen make 15,465 bytes, still under 16
                    // KiB, and the sixteenth brings it to 16,496.
                    while (chunks.size() < 16 * 1024)
                        chunks += QByteArray::number(FloodChunk, 16) + "\r\n" + QByteArray(FloodChunk, ' ') + "\r\n";
                    socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
                    // This loop holds the responder's only thread until the client disconnects, so
                    // no other connection is answered meanwhile.
                    if (kind == QLatin1String("flood")) {
                        // Blocking writes, without a pause, for as long as the client takes them.
                        while (socket->state() == QAbstractSocket::ConnectedState) {
                            socket->write(chunks);
                            // Waits while more than 256 KiB are queued; otherwise the socket's
                            // buffer would grow without end when the client reads slower than this
                            // writes.
                            while (socket->bytesToWrite() > 256 * 1024
                                   && socket->state() == QAbstractSocket::ConnectedState)
                                socket->waitForBytesWritten(20);
                        }
                        return;
                    }
                    auto *pace = new QTimer(socket);
                    // Not a QObject, so the socket cannot own it as it owns the timer; the
                    // destroyed handler below deletes it.
                    auto *clock = new QElapsedTimer;
                    clock->start();
                    // The count must live on between timer ticks, and the lambda can change it
                    // through the pointer without being mutable.
                    auto written = std::make_shared<qint64>(0);
                    const QByteArray chunk = QByteArray::number(FloodChunk, 16) + "\r\n" + QByteArray(FloodChunk, ' ') + "\r\n";
                    QObject::connect(pace, &QTimer::timeout, socket, [socket, clock, written, chunk]() {
                        // Sends what is due by the clock, not a fixed amount per tick, so a late
                        // tick catches up. After 5 ms 10,485 bytes are due, which takes 11 chunks
                        // (11,264 bytes). Only payload is counted, not the chunk framing.
                        while (*written < clock->elapsed() * PacedBytesPerSecond / 1000) {
                            socket->write(chunk);
                            *written += FloodChunk;
                        }
                    });
                    QObject::connect(socket, &QObject::destroyed, [clock]() { delete clock; });
                    pace->start(5);
                    return;
                }
                if (!endless) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    return;
                }
                const bool chunked = kind == QLatin1String("chunks");
                socket->write(chunked ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                      : "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n");
                // 64 KiB is 10000 in hexadecimal, the size line written before each block below;
                // change both together.
                const QByteArray block(64 * 1024, ' ');
                // Tops the socket's buffer up to about 1 MiB and returns to the event loop. Each
                // bytesWritten signal calls it again, so sending goes on until the client closes.
                const auto more = [socket, block, chunked]() {
                    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1 << 20)
                        socket->write(chunked ? "10000\r\n" + block + "\r\n" : block);
                };
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
                more();
            });
        }
    });
    // The parent waits for this line and splits it at the spaces, taking words 1 and 3. Stdout is
    // a pipe here and therefore buffered, so without the flush the line would stay in this
    // process.
    std::printf("port %u size %lld\n", unsigned(server.serverPort()), qint64(body.size()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Writing 5 sets the kernel's peak (VmHWM) back to the current resident set. If the file cannot be
// opened the old peak stays, and the figure then includes earlier requests.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Sample
{
    double riseMiB = 0;
    double ms = 0;
    QString outcome;
};

// Makes one request with a new client and blocks until its callback has run. The callbacks write
// to locals of this function by reference, which holds because it does not return before done is
// set.
Sample measure(const QString &kind, quint16 port)
{
    ServerClient client;
    client.setServer(QStringLiteral("127.0.0.1:%1").arg(port));
    client.setTimeoutMs(60000);
    bool done = false;
    QString outcome;
    const auto finish = [&done, &outcome](ReplyOutcome o, qsizetype entries) {
        outcome = o == ReplyOutcome::Reply            ? QStringLiteral("reply, %1 entries kept").arg(entries)
                  : o == ReplyOutcome::Unreadable     ? QStringLiteral("unreadable")
                  : o == ReplyOutcome::NetworkError   ? QStringLiteral("network error")
                                                      : QStringLiteral("security error");
        done = true;
    };
    // Settle, then measure from a fresh peak.
    QCoreApplication::processEvents();
    resetPeak();
    // Read after the reset and before the send, so the rise covers the request alone. A process at
    // 40,960 KiB that peaks at 51,200 KiB gives 10.0 MiB.
    const qint64 before = BenchStats::statusKiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    // The call must fit the body's shape, so that the client parses it into records. The floor and
    // the four cases past the limit all use the advance draw request.
    if (kind == QLatin1String("history")) {
        GameSummaryRequest page;
        page.game = GameId::CARD12;
        client.gameSummary(page, 0, nullptr, [&finish](const ServerResult<GameSummaryReply> &r) {
            finish(r.outcome, r.reply ? r.reply->rows.size() : 0);
        });
    } else if (kind == QLatin1String("results")) {
        client.gameDraws(GameId::CARD12, QStringLiteral("01/01/2027"), TimePeriod::Short, 0, nullptr,
                         [&finish](const ServerResult<GameDrawsReply> &r) {
                             finish(r.outcome, r.reply ? r.reply->draws.size() : 0);
                         });
    } else {
        client.advanceDraw(1, GameId::CARD12, 0, nullptr, [&finish](const ServerResult<AdvanceDrawReply> &r) {
            finish(r.outcome, r.reply ? r.reply->advanceDraws.size() : 0);
        });
    }
    // Sleeps between events instead of spinning, and ends only through the callback, whatever the
    // outcome.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Sample sample;
    // The time is taken before /proc is read, so that reading is not part of it.
    sample.ms = double(clock.nsecsElapsed()) / 1e6;
    sample.riseMiB = double(BenchStats::statusKiB("VmHWM") - before) / 1024.0;
    sample.outcome = outcome;
    return sample;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The child's side of the program: the same executable, started below with --serve and a case
    // name.
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--serve"))
        return serve(arguments.at(2));

    std::printf("reply size limit %.1f MiB; peak resident memory during one request, less the resident memory "
                "before it (max of %d runs)\n",
                double(Limit) / (1 << 20), Runs);
    for (const Case &c : Cases) {
        QProcess responder;
        responder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), QLatin1String(c.name)});
        // Two minutes, because the child builds its body first, turning ever longer lists into
        // JSON until one passes the limit.
        if (!responder.waitForReadyRead(120000)) {
            std::fprintf(stderr, "the responder for %s did not start\n", c.name);
            return 1;
        }
        const QList<QByteArray> words = responder.readLine().trimmed().split(' ');
        const quint16 port = quint16(words.value(1).toUInt());
        const qint64 size = words.value(3).toLongLong();
        QList<double> rises;
        QList<double> times;
        QString outcome;
        // All runs of a case use the same responder, so the body is built once; the outcome
        // printed is that of the last run.
        for (int run = 0; run < Runs; ++run) {
            const Sample s = measure(QLatin1String(c.name), port);
            rises.append(s.riseMiB);
            times.append(s.ms);
            outcome = s.outcome;
        }
        const QString bytes = size > 0 ? QStringLiteral("%1 KiB").arg(double(size) / 1024.0, 0, 'f', 0)
                                        : QStringLiteral("endless");
        // Quantile 1.0 is the largest rise, since one high peak is what matters for memory; the
        // time is the third of the five sorted values.
        std::printf("%-62s  body %-10s  %-26s  peak +%6.1f MiB  median %7.1f ms\n", c.label, qPrintable(bytes),
                    qPrintable(outcome), BenchStats::quantile(rises, 1.0), BenchStats::median(times));
        std::fflush(stdout);
        // The responder never quits by itself, and in the flood case it may be inside its write
        // loop, so it is killed. Waiting for its end keeps it from running beside the next case.
        responder.kill();
        responder.waitForFinished(5000);
    }
    return 0;
}
