/*
 * Runs a ServerClient against a local MisbehavingServer that shows one chosen behaviour, and
 * checks what the client makes of it. The deadline and size tests read just the outcome, through
 * the shared bannedUser helper; the status test signs in and also checks that no reply object is
 * handed on. The last test sends well-formed answers with overlong lists and counts what the
 * readers keep. The server is set up first, with any body or status it needs, and only then does
 * the client send.
 */
#include "terminal/server/ServerClient.h"

#include "terminal/server/MisbehavingServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

// What a broken or hostile game server cannot do to a request: hold it past its deadline, make the terminal
// buffer an endless body, pass another status off as the answer, or hand over more list entries than the
// protocol sends.
class ServerLimitsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aReplyStillArrivingAtTheDeadlineIsANetworkError_data();
    void aReplyStillArrivingAtTheDeadlineIsANetworkError();
    void aReplyPastTheSizeLimitIsUnreadable_data();
    void aReplyPastTheSizeLimitIsUnreadable();
    void aStatusOtherThan200IsANetworkError_data();
    void aStatusOtherThan200IsANetworkError();
    void listsAreReadNoFurtherThanTheProtocolSends();
};

namespace {

constexpr int DeadlineMs = 600;

// Sends one request and runs the event loop until its callback has fired, so the tests can read
// top to bottom. An empty result means that nothing came back within 10 s, which the callers check
// for before they compare the outcome.
std::optional<ReplyOutcome> bannedUser(ServerClient &client)
{
    std::optional<ReplyOutcome> outcome;
    client.bannedUser(GameId::CARD12, 0, nullptr,
                      [&outcome](const ServerResult<BannedUserReply> &r) { outcome = r.outcome; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 10000))
        return std::nullopt;
    return outcome;
}

QByteArray jsonText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

void ServerLimitsTest::aReplyStillArrivingAtTheDeadlineIsANetworkError_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("one byte at a time") << int(MisbehavingServer::Fault::Trickle);
    QTest::newRow("a chunked reply that never ends") << int(MisbehavingServer::Fault::EndlessChunks);
}

void ServerLimitsTest::aReplyStillArrivingAtTheDeadlineIsANetworkError()
{
    QFETCH(int, fault);
    MisbehavingServer server{MisbehavingServer::Fault(fault)};
    // A valid reply, sent too slowly to arrive before the deadline: a byte every 50 ms, 2 s in all.
    server.setBody(jsonText({{"status", true}, {"padding", QString(40, QLatin1Char('x'))}}));
    ServerClient client;
    client.setServer(server.address());
    client.setTimeoutMs(DeadlineMs);

    const std::optional<ReplyOutcome> outcome = bannedUser(client);
    QVERIFY(outcome.has_value());
    QCOMPARE(*outcome, ReplyOutcome::NetworkError);
    // The server was still sending, byte after byte, each of them well within any time-out that starts again
    // with every byte.
    QVERIFY(server.bytesSent() > 0);
    // Polled, because the server learns of the closed connection only when the event loop delivers
    // it, which can be after the client has reported its outcome.
    QTRY_VERIFY(server.cutOffByClient());
    QCOMPARE(server.requests(), 1);
}

void ServerLimitsTest::aReplyPastTheSizeLimitIsUnreadable_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("a head announcing a gigabyte") << int(MisbehavingServer::Fault::HugeLength);
    QTest::newRow("chunks without a length, on and on") << int(MisbehavingServer::Fault::HugeChunks);
}

void ServerLimitsTest::aReplyPastTheSizeLimitIsUnreadable()
{
    QFETCH(int, fault);
    // 524288 bytes. The bound on bytesSent() below is 16 times that, 8388608 bytes, which is under
    // 1% of a gigabyte.
    constexpr qint64 Limit = 512 * 1024;
    MisbehavingServer server{MisbehavingServer::Fault(fault)};
    ServerClient client;
    client.setServer(server.address());
    client.setMaxReplyBytes(Limit);
    // Longer than the 10 s wait in bannedUser, so the deadline cannot end the request first. Were
    // the size limit not applied, the helper would return nothing and the test would fail.
    client.setTimeoutMs(60000);

    const std::optional<ReplyOutcome> outcome = bannedUser(client);
    QVERIFY(outcome.has_value());
    QCOMPARE(*outcome, ReplyOutcome::Unreadable);
    QTRY_VERIFY(server.cutOffByClient());
    // Cut off near the limit, long before the gigabyte: what the server got out is the limit and what the
    // socket buffers hold on either side.
    QVERIFY2(server.bytesSent() < 16 * Limit, qPrintable(QString::number(server.bytesSent())));
}

void ServerLimitsTest::aStatusOtherThan200IsANetworkError_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("a redirect with a valid reply") << QByteArray("302 Found");
    QTest::newRow("a permanent redirect") << QByteArray("301 Moved Permanently");
    QTest::newRow("not found with a valid reply") << QByteArray("404 Not Found");
    // A success status too, but not 200: being in the 2xx range is not enough.
    QTest::newRow("created") << QByteArray("201 Created");
    QTest::newRow("a server error") << QByteArray("500 Internal Server Error");
}

void ServerLimitsTest::aStatusOtherThan200IsANetworkError()
{
    QFETCH(QByteArray, status);
    MisbehavingServer server(MisbehavingServer::Fault::Status);
    server.setStatus(status);
    // The body alone would sign the user in.
    server.setBody(jsonText({{"status", true},
                             {"gameversion", "1.8"},
                             {"userid", 7},
                             {"usercredit", 100},
                             {"api_token", "t"},
                             {"username", "U"},
                             {"welcome_message", "w"}}));
    ServerClient client;
    client.setServer(server.address());
    std::optional<ServerResult<GameLoginReply>> result;
    client.gameLogin({QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("s")}, 0, nullptr,
                     [&result](const ServerResult<GameLoginReply> &r) { result = r; });
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->outcome, ReplyOutcome::NetworkError);
    // The parsed reply is absent as well, so a caller that looks at nothing else still cannot take
    // the body for a sign-in.
    QVERIFY(!result->reply);
    // No redirect is followed: the sign-in went out once, to this server.
    QCOMPARE(server.requests(), 1);
}

void ServerLimitsTest::listsAreReadNoFurtherThanTheProtocolSends()
{
    // Each list far longer than the protocol sends, all within the size limit.
    QJsonArray draws;
    QJsonArray days;
    QJsonArray ids;
    QJsonArray history;
    for (int i = 0; i < 5000; ++i) {
        // The minute is i % 60 padded to two digits: i = 67 gives "2024-01-05 10:07:00 AM". With
        // quotes and comma an entry takes 25 bytes, so 5000 of them come to about 125 kB.
        draws.append(QStringLiteral("2024-01-05 10:%1:00 AM").arg(i % 60, 2, 10, QLatin1Char('0')));
        // i % 12 stays within 0 to 11, the twelve positions of CARD12, so no entry is out of range
        // and only the length of the list is at issue.
        days.append(QJsonObject{{"drawtime", "10:00 AM"}, {"result", i % 12}, {"double_bonus", 1}});
        ids.append(QString::number(i));
        history.append(i % 12);
    }
    struct Case
    {
        QByteArray body;
        // Sends the request that fits the body and passes on the length of the list that was read,
        // or -1 when there is no reply. No list has that size, so a body refused outright fails
        // the comparison instead of looking like a short list.
        std::function<void(ServerClient &, std::function<void(qsizetype)>)> call;
        qsizetype expected;
    };
    const QList<Case> cases = {
        {jsonText({{"status", true}, {"advance_draw", draws}, {"usercredit", 10}}),
         [](ServerClient &c, auto count) {
             // count is copied into the callback, since this lambda has returned by the time the
             // answer arrives over the network.
             c.advanceDraw(1, GameId::CARD12, 0, nullptr, [count](const ServerResult<AdvanceDrawReply> &r) {
                 count(r.reply ? r.reply->advanceDraws.size() : -1);
             });
         },
         AdvanceDrawReply::MaxDraws},
        {jsonText({{"status", true}, {"data", days}}),
         [](ServerClient &c, auto count) {
             c.gameDraws(GameId::CARD12, QStringLiteral("05/01/2024"), TimePeriod::Short, 0, nullptr,
                         [count](const ServerResult<GameDrawsReply> &r) {
                             count(r.reply ? r.reply->draws.size() : -1);
                         });
         },
         GameDrawsReply::MaxDraws},
        {jsonText({{"status", true},
                   {"game_id", ids},
                   {"current_page", 1},
                   {"total_pages", 100},
                   {"total_summary_act", 5000}}),
         [](ServerClient &c, auto count) {
             GameSummaryRequest page;
             page.game = GameId::CARD12;
             c.gameSummary(page, 0, nullptr, [count](const ServerResult<GameSummaryReply> &r) {
                 count(r.reply ? r.reply->rows.size() : -1);
             });
         },
         GameSummaryReply::PageSize},
        {jsonText({{"status", true},
                   {"usercredit", 10},
                   {"win_number", 1},
                   {"gameplay", 5},
                   {"gamebonus", 1},
                   {"win_amount", 0},
                   {"tovakjokernext_draw", "2024-01-05 10:02:00 AM"},
                   {"tovakjokerhistory", history},
                   {"tovakjokerhistory_time", draws},
                   {"tovakjokerhistory_bonus", history}}),
         [](ServerClient &c, auto count) {
             c.drawBet(1, GameId::CARD12, TimePeriod::Short, 0, nullptr, [count](const ServerResult<DrawBetReply> &r) {
                 // The longest of the three lists is reported, so a single one read past the cap
                 // is enough to fail.
                 count(r.reply ? std::max({r.reply->history.results.size(), r.reply->history.times.size(),
                                           r.reply->history.bonuses.size()})
                               : -1);
             });
         },
         DrawHistory::MaxEntries},
    };
    for (const Case &c : cases) {
        MisbehavingServer server(MisbehavingServer::Fault::Answer);
        server.setBody(c.body);
        // Guards the test itself: a body over the size limit would be refused as a whole, and the
        // caps on the lists would go untested.
        QVERIFY(c.body.size() < ServerClient::DefaultMaxReplyBytes);
        ServerClient client;
        client.setServer(server.address());
        std::optional<qsizetype> count;
        c.call(client, [&count](qsizetype n) { count = n; });
        QTRY_VERIFY(count.has_value());
        QCOMPARE(*count, c.expected);
    }
}

// The main without a GUI creates a core application, whose event loop is all the sockets need. The
// moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ServerLimitsTest)
#include "ServerLimitsTest.moc"
