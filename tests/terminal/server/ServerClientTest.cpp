/*
 * Drives ServerClient against real HTTP and TLS servers on the loopback address and checks the
 * exact bytes it sends and the outcome it reports. A test starts a Recorder, which answers
 * requests and keeps them, or a RawServer, which misbehaves at socket level, then points a client
 * at it and issues a call whose callback writes into local variables. Client and servers share one
 * thread, so a server takes in a request only while a QTRY macro or processEvents runs the event
 * loop. Anything set between issuing a call and the next such wait is therefore in place before
 * the reply arrives.
 */
#include "terminal/server/ServerClient.h"
#include "utils/time/TimeSource.h"

#include "terminal/server/TestCertificates.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Fields = QList<QPair<QString, QString>>;

// The server side of the form encoding: '+' is a space, then percent-decoding, then UTF-8.
Fields decodeForm(const QByteArray &text)
{
    Fields out;
    // split() on an empty array yields one empty element, which would turn an empty body into one
    // field with an empty name. Returning early keeps "no fields" an empty list.
    if (text.isEmpty())
        return out;
    for (QByteArray pair : text.split('&')) {
        // Only the first '=' separates name from value, so "a=b=c" gives "a" and "b=c". A pair
        // without '=' becomes a name with an empty value.
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // The '+' replacement has to come before percent-decoding. For "x+y%2Bz" it gives "x
        // y%2Bz" and then "x y+z"; in the other order the encoded plus would end up as a space
        // too.
        key.replace('+', ' ');
        value.replace('+', ' ');
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

// Flattens the fields to one string such as "uid=17|game_id=5" so that a test row can state them
// as text. Order is kept, so comparing the result also pins the order in which the client sends
// its fields. Nothing is escaped: a '|' inside a value would look like a separator.
QString joined(const Fields &fields)
{
    QStringList out;
    for (const auto &[key, value] : fields)
        out.append(key + QLatin1Char('=') + value);
    return out.join(QLatin1Char('|'));
}

// A tiny game server that records what reaches it and answers with a set body.
class Recorder
{
public:
    // One request as it arrived. name is the path segment after /game/, while query and body stay
    // in their encoded form so that tests can check the encoding itself.
    struct Seen
    {
        QString name;
        QByteArray query;
        QByteArray body;
        QByteArray contentType;
    };

    // With a certificate and key the recorder answers over TLS only.
    explicit Recorder(const char *certificate = nullptr, const char *key = nullptr)
    {
        // The TLS setup has to precede listen(), which creates the listening socket according to
        // it.
        if (certificate)
            m_server.sslSetup(QSslCertificate(QByteArray(certificate)), QSslKey(QByteArray(key), QSsl::Rsa));
        // Only a POST to a single segment below /game/ reaches this handler. A request with
        // another method or path is not added to seen.
        m_server.route(QStringLiteral("/game/<arg>"), QHttpServerRequest::Method::Post,
                       [this](const QString &name, const QHttpServerRequest &request) {
                           // FullyEncoded keeps the escapes in the query: the token "tok+1&x" has
                           // to show up as "tok%2B1%26x", and decoding it here would hide a
                           // wrongly encoded one.
                           seen.append({name, request.url().query(QUrl::FullyEncoded).toUtf8(), request.body(),
                                        request.value("content-type")});
                           // The reply settings are read anew for each request, so a test may
                           // change them after construction, as long as it does so before the
                           // event loop handles the request.
                           QHttpServerResponse response(mimeType, replyBody, status);
                           if (!location.isEmpty())
                               response.setHeader("Location", location);
                           return response;
                       });
        // Port 0 lets the system pick a free port, so test runs don't collide. The result stays 0
        // if listening failed, which some tests check first.
        port = m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

    QList<Seen> seen;
    QByteArray replyBody = R"({"status":true})";
    QByteArray mimeType = "application/json";
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
    QByteArray location;
    quint16 port = 0;

private:
    // Declared last and so destroyed first: the route handler uses the members above through this,
    // and they outlive the server that calls it.
    QHttpServer m_server;
};

// A server that reads requests and either never answers or drops the connection once a request is in.
class RawServer : public QObject
{
public:
    // Silent leaves the request unanswered, Drop aborts the connection once a blank line has ended
    // a request head, and Garbage answers whatever bytes arrive with a plain-text HTTP error.
    enum class Mode
    {
        Silent,
        Drop,
        Garbage,
    };

    explicit RawServer(Mode mode) : m_mode(mode)
    {
        // Passing this as the context ties both connections to the object's lifetime. Since only
        // lambdas are connected and the class has no signals or slots of its own, it does without
        // Q_OBJECT.
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // emptied each time. The sockets remain children of m_server and are deleted with it.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onData(socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString address(const QString &scheme = QStringLiteral("http")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_server.serverPort());
    }

    int connections = 0;
    int requests = 0; // request heads seen
    // Raw bytes of all connections, appended in order of arrival. For a TLS client this holds the
    // handshake data, which lets a test look for form text that leaked unencrypted.
    QByteArray received;

private:
    void onData(QTcpSocket *socket)
    {
        const QByteArray data = socket->readAll();
        received += data;
        requests += int(data.count("POST /game/"));
        // The end of the head is searched in the collected bytes, not in the latest chunk, because
        // a head may arrive in pieces. abort() closes at once without sending a reply.
        if (m_mode == Mode::Drop && received.contains("\r\n\r\n"))
            socket->abort();
        if (m_mode == Mode::Garbage) {
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            // Unlike abort(), disconnectFromHost() first sends what was written, so the client
            // does receive the plain-text answer.
            socket->disconnectFromHost();
        }
    }

    Mode m_mode;
    QTcpServer m_server;
};

using Call = std::function<void(ServerClient &, std::function<void(ReplyOutcome)>)>;

// Adapts a callback for one reply type to a sink that takes only the outcome, so calls with
// different reply types fit the single Call signature of the test table. R does not occur in the
// parameters and must be named at the call, as in record<DrawBetReply>(sink).
template <class R> ServerClient::Done<R> record(std::function<void(ReplyOutcome)> sink)
{
    return [sink](const ServerResult<R> &result) { sink(result.outcome); };
}

} // namespace

// Makes Call storable in a QVariant, which addColumn and QFETCH need. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class ServerClientTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase once before the tests, then the other slots in the order declared
    // here. A slot ending in _data is not a test: it fills the table for the test of the same
    // name, which then runs once per row.
    void initTestCase();
    void everyRequestOnTheWire_data();
    void everyRequestOnTheWire();
    void specialCharactersReachTheServerUnchanged();
    void signInQueryIsAFreshFraction();
    void repliesThatCannotBeRead_data();
    void repliesThatCannotBeRead();
    void parsedRecordIsDelivered();
    void noServerIsANetworkError();
    void timeOutIsANetworkError();
    void droppedConnectionIsANetworkErrorAndNotResent();
    void tlsFailureIsASecurityError();
    void certificateAndHostAreChecked_data();
    void certificateAndHostAreChecked();
    void gateDropsAReplyOfALeftScreen();
    void deadContextDropsTheReply();
    void destroyedClientLeavesNoReplyBehind();
};

void ServerClientTest::initTestCase()
{
    // The time-out runs on the terminal's clock: in manual mode it fires only when a test advances it.
    TimeSource::instance().setManual(true);
}

// In each call the last three arguments are the delivery gate number, the context object and the
// callback. No gate function is installed in this test, so the gate numbers have no influence on
// the result. The fields column lists the decoded form in sending order.
void ServerClientTest::everyRequestOnTheWire_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("query"); // "random": a bare fraction
    QTest::addColumn<QString>("fields");

    // The token "tok+1&x" as it must look inside a query. A raw '+' could be read as a space and a
    // raw '&' would start a new parameter.
    const QString token = QStringLiteral("api_token=tok%2B1%26x");
    QTest::newRow("gamelogin") << Call([](ServerClient &c, auto sink) {
        c.gameLogin({QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("S-1")}, 0, nullptr,
                    record<GameLoginReply>(sink));
    }) << "gamelogin"
                               << "random"
                               << "username=bob|password=pw|store_id=S-1|dev=2";
    QTest::newRow("loginmessage") << Call([](ServerClient &c, auto sink) {
        c.loginMessage(0, nullptr, record<LoginMessageReply>(sink));
    }) << "loginmessage"
                                  << "random"
                                  << "";
    // Single chance is sent as 5 here, whereas deletebet and banneduser below expect 33 for the
    // same GameId. The Long period passed in must not appear among the fields, in contrast to the
    // double chance row that follows.
    QTest::newRow("startgame single chance sends 5") << Call([](ServerClient &c, auto sink) {
        c.startGame(17, GameId::SINGLE_CHANCE, TimePeriod::Long, 2, nullptr, record<StartGameReply>(sink));
    }) << "startgame" << token << "uid=17|game_id=5";
    QTest::newRow("startgame double chance sends its period") << Call([](ServerClient &c, auto sink) {
        c.startGame(17, GameId::DOUBLE_CHANCE, TimePeriod::Long, 2, nullptr, record<StartGameReply>(sink));
    }) << "startgame" << token << "uid=17|game_id=28|timeperiod=long";
    QTest::newRow("passwordchange") << Call([](ServerClient &c, auto sink) {
        c.passwordChange(QStringLiteral("new"), QStringLiteral("old"), 2, nullptr, record<PasswordChangeReply>(sink));
    }) << "passwordchange" << token << "password=new|oldpassword=old";
    QTest::newRow("updatetime") << Call([](ServerClient &c, auto sink) {
        c.updateTime(GameId::CARD12, 3, nullptr, record<UpdateTimeReply>(sink));
    }) << "updatetime" << token << "game_id=14";
    QTest::newRow("drawbet double chance") << Call([](ServerClient &c, auto sink) {
        c.drawBet(17, GameId::DOUBLE_CHANCE, TimePeriod::Short, 5, nullptr, record<DrawBetReply>(sink));
    }) << "drawbet" << token << "uid=17|game_id=28|dev=2|timeperiod=short";
    QTest::newRow("drawbet twelve-card") << Call([](ServerClient &c, auto sink) {
        c.drawBet(17, GameId::CARD12, TimePeriod::Long, 3, nullptr, record<DrawBetReply>(sink));
    }) << "drawbet" << token << "uid=17|game_id=14|dev=2";
    // One stake goes in and sixteen values come out, because the list is padded with zeros to the
    // size of the CARD16 game. Amounts are sent in points without trailing zeros: 9750 hundredths
    // become 97.5, and 2 points stay 2.
    QTest::newRow("playbet")
        << Call([](ServerClient &c, auto sink) {
               PlayBetRequest purchase;
               purchase.uid = 17;
               purchase.game = GameId::CARD16;
               purchase.stakes = {Money::fromPoints(2)};
               purchase.currentBalance = Money::fromHundredths(9750);
               purchase.totalBet = Money::fromPoints(2);
               c.playBet(purchase, 4, nullptr, record<PlayBetReply>(sink));
           })
        << "playbet" << token
        << "uid=17|game_id=15|dev=2|print_stat=1|bet_values=[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]|house=false|"
           "current_balance=97.5|total_bet=2";
    QTest::newRow("claimbet") << Call([](ServerClient &c, auto sink) {
        c.claimBet(17, GameId::CARD16, QStringLiteral("T 1"), 4, nullptr, record<ClaimBetReply>(sink));
    }) << "claimbet" << token << "uid=17|game_id=15|unique_id=T 1|dev=2";
    QTest::newRow("claimallbet double chance") << Call([](ServerClient &c, auto sink) {
        c.claimAllBet(17, GameId::DOUBLE_CHANCE, TimePeriod::Long, 5, nullptr, record<ClaimAllBetReply>(sink));
    }) << "claimallbet" << token << "uid=17|game_id=28|dev=2|timeperiod=long";
    QTest::newRow("deletebet") << Call([](ServerClient &c, auto sink) {
        c.deleteBet(17, GameId::SINGLE_CHANCE, QStringLiteral("X9"), 6, nullptr, record<DeleteBetReply>(sink));
    }) << "deletebet" << token << "uid=17|game_id=33|dev=2|unique_id=X9";
    QTest::newRow("printbet") << Call([](ServerClient &c, auto sink) {
        c.printBet(17, GameId::CARD12, QStringLiteral("X9"), 3, nullptr, record<PrintBetReply>(sink));
    }) << "printbet" << token << "uid=17|game_id=14|dev=2|unique_id=X9";
    // Dates go in with the day first, so "05/01/2024" is 5 January. This request writes it as
    // 2024/01/05 with slashes, while gamesummary and account use 2024-01-05 with hyphens.
    QTest::newRow("gamedraws") << Call([](ServerClient &c, auto sink) {
        c.gameDraws(GameId::DOUBLE_CHANCE, QStringLiteral("05/01/2024"), TimePeriod::Short, 5, nullptr,
                    record<GameDrawsReply>(sink));
    }) << "gamedraws" << token << "game_id=28|dt=2024/01/05|timeperiod=short";
    // The page number travels in the query ahead of the token, not in the form. The all=1 and
    // unclaimed=1 fields appear although the request record here does not set them.
    QTest::newRow("gamesummary page 3") << Call([](ServerClient &c, auto sink) {
        GameSummaryRequest history;
        history.page = 3;
        history.game = GameId::CARD12;
        history.fromDate = QStringLiteral("05/01/2024");
        history.toDate = QStringLiteral("06/01/2024");
        c.gameSummary(history, 3, nullptr, record<GameSummaryReply>(sink));
    }) << "gamesummary"
                                        << "page=3&" + token
                                        << "game_id=14|dt1=2024-01-05|dt2=2024-01-06|all=1|unclaimed=1";
    QTest::newRow("account") << Call([](ServerClient &c, auto sink) {
        c.account(GameId::CARD16, QStringLiteral("05/01/2024"), QStringLiteral("06/01/2024"), 0, nullptr,
                  record<AccountReply>(sink));
    }) << "account" << token << "game_id=15|dt1=2024-01-05|dt2=2024-01-06";
    QTest::newRow("advancedraw") << Call([](ServerClient &c, auto sink) {
        c.advanceDraw(17, GameId::CARD12, 3, nullptr, record<AdvanceDrawReply>(sink));
    }) << "advancedraw" << token << "uid=17|game_id=14|dev=2";
    QTest::newRow("banneduser") << Call([](ServerClient &c, auto sink) {
        c.bannedUser(GameId::SINGLE_CHANCE, 6, nullptr, record<BannedUserReply>(sink));
    }) << "banneduser" << token << "game_id=33";
}

// Runs one table row: issue the call, wait until its callback has reported, then compare what the
// recorder saw. The outcome's value is left unchecked, since the recorder's default body lacks
// keys that some replies need; a claimAllBet, for instance, ends as Unreadable with it.
void ServerClientTest::everyRequestOnTheWire()
{
    QFETCH(Call, call);
    QFETCH(QString, name);
    QFETCH(QString, query);
    QFETCH(QString, fields);

    Recorder recorder;
    QVERIFY(recorder.port != 0);
    ServerClient client;
    client.setServer(recorder.address());
    client.setToken(QStringLiteral("tok+1&x"));
    QList<ReplyOutcome> outcomes;
    call(client, [&outcomes](ReplyOutcome outcome) { outcomes.append(outcome); });
    QTRY_COMPARE(outcomes.size(), 1);

    QCOMPARE(recorder.seen.size(), 1);
    const Recorder::Seen &seen = recorder.seen.first();
    QCOMPARE(seen.name, name);
    // The two sign-in requests carry a bare fraction instead of the token, even though a token is
    // set. The pattern accepts "0" or "0.4271" and rejects "1", a "name=value" pair and exponent
    // notation such as "1e-05".
    if (query == QLatin1String("random"))
        QVERIFY2(QRegularExpression(QStringLiteral("^0(\\.[0-9]+)?$")).match(QString::fromUtf8(seen.query)).hasMatch(),
                 seen.query);
    else
        QCOMPARE(QString::fromUtf8(seen.query), query);
    QCOMPARE(joined(decodeForm(seen.body)), fields);
    QCOMPARE(seen.contentType, QByteArray("application/x-www-form-urlencoded"));
}

void ServerClientTest::specialCharactersReachTheServerUnchanged()
{
    Recorder recorder;
    ServerClient client;
    client.setServer(QStringLiteral("http://") + recorder.address());
    client.setToken(QStringLiteral("t"));
    // Holds the characters that have a meaning in form encoding, plus a non-ASCII letter. The
    // second string starts with a literal "%20", which must come back as these three characters
    // and not as a space.
    const QString tricky = QStringLiteral("a&b=c+d%e fü");
    const QString literal = QStringLiteral("%20 € 日本");
    bool done = false;
    client.passwordChange(tricky, literal, 0, nullptr,
                          [&done](const ServerResult<PasswordChangeReply> &) { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(recorder.seen.size(), 1);
    // Pins the exact bytes: a space is sent as %20, a plus as %2B, a literal percent sign as %25
    // (so "%20" becomes "%2520"), and other characters as their UTF-8 bytes. The decoding below
    // then confirms that a form reader gets the original text back.
    QCOMPARE(recorder.seen.first().body,
             QByteArray("password=a%26b%3Dc%2Bd%25e%20f%C3%BC&oldpassword=%2520%20%E2%82%AC%20%E6%97%A5%E6%9C%AC"));
    const Fields decoded = decodeForm(recorder.seen.first().body);
    QCOMPARE(decoded.size(), 2);
    QCOMPARE(decoded.at(0).second, tricky);
    QCOMPARE(decoded.at(1).second, literal);
}

// Issues three calls without waiting in between and requires three different queries, so a fixed
// or cached value would fail. The check for 'e' guards the number format: a very small fraction
// printed in short form, such as 1e-05, would not be a plain decimal.
void ServerClientTest::signInQueryIsAFreshFraction()
{
    Recorder recorder;
    ServerClient client;
    client.setServer(recorder.address());
    int done = 0;
    for (int i = 0; i < 3; ++i)
        client.loginMessage(0, nullptr, [&done](const ServerResult<LoginMessageReply> &) { ++done; });
    QTRY_COMPARE(done, 3);
    QCOMPARE(recorder.seen.size(), 3);
    QSet<QByteArray> queries;
    for (const auto &seen : recorder.seen) {
        QVERIFY2(!seen.query.contains('e') && !seen.query.contains('E'), seen.query);
        QVERIFY(seen.body.isEmpty());
        queries.insert(seen.query);
    }
    QCOMPARE(queries.size(), 3);
}

// The first four rows arrive with status 200 but have a body that yields no record, giving
// Unreadable. The last two carry a complete body with status 500 or 302 and must give
// NetworkError, so the HTTP status takes precedence over the body.
void ServerClientTest::repliesThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("outcome");
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << 200 << int(ReplyOutcome::Unreadable);
    QTest::newRow("empty body") << QByteArray() << 200 << int(ReplyOutcome::Unreadable);
    QTest::newRow("a JSON array") << QByteArray("[1,2]") << 200 << int(ReplyOutcome::Unreadable);
    // claimAllBet needs a credit besides the status, which makes this otherwise valid object
    // unreadable.
    QTest::newRow("a needed key missing") << QByteArray(R"({"status":true})") << 200 << int(ReplyOutcome::Unreadable);
    QTest::newRow("server error") << QByteArray(R"({"status":true,"credit":1})") << 500
                                  << int(ReplyOutcome::NetworkError);
    QTest::newRow("a redirect with a valid body is not followed")
        << QByteArray(R"({"status":true,"credit":1})") << 302 << int(ReplyOutcome::NetworkError);
}

void ServerClientTest::repliesThatCannotBeRead()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, outcome);
    Recorder recorder;
    recorder.replyBody = body;
    recorder.mimeType = "text/html";
    recorder.status = QHttpServerResponse::StatusCode(status);
    // The redirect gets a real target on the same recorder; without a Location header there would
    // be nothing for the client to follow.
    if (status == 302)
        recorder.location = "/game/claimallbet";
    ServerClient client;
    client.setServer(recorder.address());
    client.setToken(QStringLiteral("t"));
    std::optional<ServerResult<ClaimAllBetReply>> result;
    client.claimAllBet(1, GameId::CARD12, TimePeriod::Short, 0, nullptr,
                       [&result](const ServerResult<ClaimAllBetReply> &r) { result = r; });
    QTRY_VERIFY(result.has_value());
    QCOMPARE(int(result->outcome), outcome);
    // The record is present only for a readable reply, so callers must check the outcome before
    // using it. The count below also shows that a failed reply doesn't make the client post again.
    QVERIFY(!result->reply);
    QCOMPARE(recorder.seen.size(), 1);
}

void ServerClientTest::parsedRecordIsDelivered()
{
    Recorder recorder;
    // The credit comes as a JSON string here, not as a number. "1090.5" points have to arrive as
    // 109050 hundredths, with no rounding on the way.
    recorder.replyBody = R"({"status":true,"credit":"1090.5","msg":""})";
    ServerClient client;
    client.setServer(recorder.address());
    std::optional<ServerResult<ClaimAllBetReply>> result;
    client.claimAllBet(1, GameId::CARD12, TimePeriod::Short, 0, nullptr,
                       [&result](const ServerResult<ClaimAllBetReply> &r) { result = r; });
    QTRY_VERIFY(result.has_value());
    QVERIFY(result->isReply());
    QCOMPARE(result->reply->credit, Money::fromHundredths(109050));
}

// Covers two ways of having no server: no address set, and an address where the connection is
// refused. Both must still report through the callback, because a caller waiting for it would
// otherwise hang.
void ServerClientTest::noServerIsANetworkError()
{
    QList<ReplyOutcome> outcomes;
    const auto sink = [&outcomes](const ServerResult<BannedUserReply> &r) { outcomes.append(r.outcome); };
    ServerClient unset; // no address set at all
    unset.bannedUser(GameId::CARD12, 0, nullptr, sink);

    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    // The port has to be read while the probe is listening, since serverPort() returns 0 after
    // close().
    const quint16 port = probe.serverPort();
    probe.close(); // nobody listens there any more
    ServerClient refused;
    refused.setServer(QStringLiteral("127.0.0.1:%1").arg(port));
    refused.bannedUser(GameId::CARD12, 0, nullptr, sink);

    QTRY_COMPARE(outcomes.size(), 2);
    QCOMPARE(outcomes, (QList<ReplyOutcome>{ReplyOutcome::NetworkError, ReplyOutcome::NetworkError}));
}

void ServerClientTest::timeOutIsANetworkError()
{
    RawServer server(RawServer::Mode::Silent);
    ServerClient client;
    client.setServer(server.address());
    client.setTimeoutMs(400);
    std::optional<ReplyOutcome> outcome;
    client.updateTime(GameId::CARD12, 0, nullptr,
                      [&outcome](const ServerResult<UpdateTimeReply> &r) { outcome = r.outcome; });
    // Waiting for the request to arrive first makes sure the later error stems from the missing
    // answer and not from a failed connection. The same count after the time-out shows that the
    // request was not repeated.
    QTRY_COMPARE(server.requests, 1);
    // The game clock standing still does not hold the time-out back: it is wall time.
    QVERIFY(TimeSource::instance().isManual());
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 5000);
    QCOMPARE(*outcome, ReplyOutcome::NetworkError);
    QCOMPARE(server.requests, 1);
}

void ServerClientTest::droppedConnectionIsANetworkErrorAndNotResent()
{
    RawServer server(RawServer::Mode::Drop);
    ServerClient client;
    client.setServer(server.address());
    std::optional<ReplyOutcome> outcome;
    PlayBetRequest purchase;
    purchase.game = GameId::CARD12;
    client.playBet(purchase, 0, nullptr, [&outcome](const ServerResult<PlayBetReply> &r) { outcome = r.outcome; });
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(*outcome, ReplyOutcome::NetworkError);
    // A purchase must reach the server once: the network layer may not post it again on a new connection.
    QCOMPARE(server.requests, 1);
    // Counted separately from the requests: a reconnect would show up here even if no second
    // request head followed on it.
    QCOMPARE(server.connections, 1);
}

void ServerClientTest::tlsFailureIsASecurityError()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend on this machine");
    // The server replies to the client's TLS greeting with plain HTTP text, so the handshake
    // cannot complete and no form may be sent.
    RawServer server(RawServer::Mode::Garbage);
    ServerClient client;
    client.setServer(server.address(QStringLiteral("https")));
    std::optional<ReplyOutcome> outcome;
    client.bannedUser(GameId::CARD12, 0, nullptr,
                      [&outcome](const ServerResult<BannedUserReply> &r) { outcome = r.outcome; });
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(*outcome, ReplyOutcome::SecurityError);
    // Nothing of the form went out in clear text.
    QVERIFY(!server.received.contains("game_id"));
}

// The middle row meets both conditions, and each of the other two breaks exactly one: the issuer
// is unknown, or the certificate names another host. A failure thus points to the check that went
// missing.
void ServerClientTest::certificateAndHostAreChecked_data()
{
    QTest::addColumn<bool>("otherHost");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<int>("outcome");
    QTest::newRow("untrusted certificate") << false << false << int(ReplyOutcome::SecurityError);
    QTest::newRow("trusted certificate of this host") << false << true << int(ReplyOutcome::Reply);
    QTest::newRow("trusted certificate of another host") << true << true << int(ReplyOutcome::SecurityError);
}

void ServerClientTest::certificateAndHostAreChecked()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend on this machine");
    QFETCH(bool, otherHost);
    QFETCH(bool, trusted);
    QFETCH(int, outcome);
    const char *certificate = otherHost ? OtherCertificate : LocalCertificate;
    Recorder recorder(certificate, otherHost ? OtherKey : LocalKey);
    QVERIFY(recorder.port != 0);

    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    // The server's own certificate is added as an authority to the process-wide default TLS
    // configuration. This happens before the client is created and the request is sent, so that
    // the new connection picks it up.
    if (trusted) {
        QSslConfiguration withTestCa = saved;
        withTestCa.addCaCertificate(QSslCertificate(QByteArray(certificate)));
        QSslConfiguration::setDefaultConfiguration(withTestCa);
    }
    ServerClient client;
    client.setServer(QStringLiteral("https://") + recorder.address());
    client.setToken(QStringLiteral("secret"));
    std::optional<ReplyOutcome> result;
    client.bannedUser(GameId::CARD12, 0, nullptr,
                      [&result](const ServerResult<BannedUserReply> &r) { result = r.outcome; });
    QTRY_VERIFY(result.has_value());
    // The default configuration is shared by the whole process, so it is put back before the
    // comparisons below, where a failing QCOMPARE returns from the function at once.
    QSslConfiguration::setDefaultConfiguration(saved);
    QCOMPARE(int(*result), outcome);
    // With a rejected certificate the recorder must have seen no request at all: neither the token
    // in the query nor the form may go out before the check has passed.
    QCOMPARE(recorder.seen.size(), outcome == int(ReplyOutcome::Reply) ? 1 : 0);
}

void ServerClientTest::gateDropsAReplyOfALeftScreen()
{
    Recorder recorder;
    ServerClient client;
    client.setServer(recorder.address());
    int current = 3;
    int asked = 0;
    // The client passes the gate number given with the call, and the reply is delivered only if
    // this function returns true. asked counts the consultations, which tells a dropped reply from
    // one that has not come yet.
    client.setDeliveryGate([&current, &asked](int gate) {
        ++asked;
        return gate == current;
    });
    int delivered = 0;
    const auto count = [&delivered](const ServerResult<UpdateTimeReply> &) { ++delivered; };

    client.updateTime(GameId::CARD12, 3, nullptr, count);
    QTRY_COMPARE(asked, 1);
    QCOMPARE(delivered, 1);

    client.updateTime(GameId::CARD12, 3, nullptr, count);
    // The change is made after sending but before the event loop runs again. The gate must be
    // evaluated when the reply arrives: 3 against 2 drops it, while a check at sending time would
    // have let it through.
    current = 2; // the user left the game before its reply came
    QTRY_COMPARE(asked, 2);
    QCOMPARE(delivered, 1);

    // Gate 0 is delivered on any screen and never asks.
    bool account = false;
    client.account(GameId::CARD12, QString(), QString(), 0, nullptr,
                   [&account](const ServerResult<AccountReply> &) { account = true; });
    QTRY_VERIFY(account);
    QCOMPARE(asked, 2);
    // All three requests reached the server, so the gate suppresses only the delivery of a reply,
    // not the request.
    QCOMPARE(recorder.seen.size(), 3);
}

void ServerClientTest::deadContextDropsTheReply()
{
    Recorder recorder;
    ServerClient client;
    client.setServer(recorder.address());
    int asked = 0;
    client.setDeliveryGate([&asked](int) {
        ++asked;
        return true;
    });
    auto context = std::make_unique<QObject>();
    bool delivered = false;
    client.bannedUser(GameId::CARD16, 4, context.get(),
                      [&delivered](const ServerResult<BannedUserReply> &) { delivered = true; });
    // Destroys the context while the request is still under way. The client has to tell this case
    // from a call made with a null context, like the sentinel below, whose reply is delivered.
    context.reset();
    bool sentinel = false;
    client.bannedUser(GameId::CARD16, 0, nullptr,
                      [&sentinel](const ServerResult<BannedUserReply> &) { sentinel = true; });
    QTRY_VERIFY(sentinel);
    QTRY_COMPARE(recorder.seen.size(), 2);
    // The sentinel uses gate 0 and doesn't consult the gate, so this single consultation belongs
    // to the first call. It proves that the first reply was processed, without which the check
    // that nothing was delivered would mean little.
    QTRY_COMPARE(asked, 1);
    QVERIFY(!delivered);
}

void ServerClientTest::destroyedClientLeavesNoReplyBehind()
{
    RawServer server(RawServer::Mode::Silent);
    auto client = std::make_unique<ServerClient>();
    client->setServer(server.address());
    bool called = false;
    client->updateTime(GameId::CARD12, 0, nullptr, [&called](const ServerResult<UpdateTimeReply> &) { called = true; });
    // The request must be pending at the server before the client goes away, otherwise there would
    // be no outstanding reply to test.
    QTRY_COMPARE(server.requests, 1);
    client.reset();
    QCoreApplication::processEvents();
    // Moves the manual clock a minute ahead so that anything of the destroyed client still waiting
    // on it would come due. The event loop runs before and after, giving a late callback two
    // chances to show itself.
    TimeSource::instance().advance(60000);
    QCoreApplication::processEvents();
    QVERIFY(!called);
}

// The guiless main creates a QCoreApplication, which supplies the event loop without needing a
// display. The .moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(ServerClientTest)
#include "ServerClientTest.moc"
