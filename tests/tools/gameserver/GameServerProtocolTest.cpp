/*
 * Drives a GameServer through real HTTP requests and checks its replies, account credit, ticket
 * list and request log. Each test gets a fresh server and client; the server reads its time from
 * m_now, so a test moves through a draw by assigning to it. Tests that need a session sign in
 * first, which hands the token to the client for later requests, and then buy, settle, claim or
 * query. Replies give money in points, while the server's own credit call gives hundredths, hence
 * the Points factor.
 */
#include "GameServer.h"
#include "HttpFront.h"
#include "LoopbackClient.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {
constexpr qint64 Points = 100; // the server holds hundredths

// Ten o'clock is a draw boundary; its draw number is odd (the first half of a long period).
const QDateTime DrawStart(QDate(2027, 1, 1), QTime(10, 0, 0));

// Builds the bet_values text for the twelve-card game, a JSON array with a single stake: card 3
// with 2 points gives [0,0,0,2,0,0,0,0,0,0,0,0]. The card must be 0 to 11, because the list is
// indexed without a check.
QString card12Stakes(int card, int points)
{
    QStringList values(12, QStringLiteral("0"));
    values[card] = QString::number(points);
    return QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
}
} // namespace

// The stand-in server over real loopback HTTP, on a clock the test moves by hand.
class GameServerProtocolTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so credit, tickets,
    // log and clock start afresh every time.
    void init()
    {
        m_now = DrawStart;
        m_server = std::make_unique<GameServer>();
        // The lambda reads the member at each call, so assigning to m_now changes the server's
        // time at once, with no call to the server.
        m_server->setClock([this] { return m_now; });
        m_server->setSeed(7);
        m_server->addAccount(QStringLiteral("demo"), QStringLiteral("demo1234"), 1000 * Points,
                             QStringLiteral("DEMO PLAYER"));
        // Zero counts as a failure to listen. The number is also kept in m_port for the test that
        // writes to a bare socket.
        const quint16 port = m_server->listen();
        QVERIFY(port != 0);
        m_port = port;
        m_client = std::make_unique<LoopbackClient>(port);
    }
    // The client goes before the server it talks to, the reverse of the order in init.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    void formFieldsArriveExactly()
    {
        // Holds the characters that a form body gives a meaning to (& = + %), a space and a
        // non-ASCII letter. As a username it must match the account exactly, so a wrong decoding
        // fails the sign-in itself.
        const QString odd = QString::fromUtf8("a&b=c+d%e fü");
        m_server->addAccount(odd, QStringLiteral("%20"), 5 * Points);
        const auto r =
            m_client->post("gamelogin", {{"username", odd}, {"password", "%20"}, {"store_id", "S 1"}, {"dev", "2"}});
        QCOMPARE(r.json.value("status").toBool(), true);
        const LoggedRequest logged = m_server->requestsTo("gamelogin").last();
        QCOMPARE(logged.fields.value("username"), odd);
        QCOMPARE(logged.fields.value("password"), m_server->secretDigest(QStringLiteral("%20")));
        QCOMPARE(logged.fields.value("store_id"), QStringLiteral("S 1"));
        QCOMPARE(logged.query.firstKey(), QStringLiteral("0.4711"));

        // A browser-style body: '+' is a space, %2B a plus.
        const auto raw =
            m_client->postRaw("/game/gamelogin", "0.1", "username=demo&password=demo1234&store_id=x+y%2Bz&dev=2");
        QCOMPARE(raw.json.value("status").toBool(), true);
        QCOMPARE(m_server->requestsTo("gamelogin").last().fields.value("store_id"), QStringLiteral("x y+z"));
    }

    void signInRefusesWithMessage()
    {
        auto r =
            m_client->post("gamelogin", {{"username", "demo"}, {"password", "wrong"}, {"store_id", "s"}, {"dev", "2"}});
        // toBool(true) makes a missing or non-boolean status read as true, so the comparison with
        // false passes only when the server really sent false. Other refusal checks below use the
        // same default.
        QCOMPARE(r.json.value("status").toBool(true), false);
        QVERIFY(!r.json.value("message").toString().isEmpty());
        m_server->setUserBlocked("demo", true);
        r = signIn();
        QCOMPARE(r.json.value("message").toString(), QStringLiteral("User blocked"));
    }

    void tokenIsCheckedOnEveryLaterRequest()
    {
        QVERIFY(signIn().json.value("status").toBool());
        const QString first = m_client->token();
        QCOMPARE(m_client->post("updatetime", {{"game_id", "14"}}).json.value("status").toBool(), true);

        m_client->setToken(QStringLiteral("not-a-token"));
        auto r = m_client->post("updatetime", {{"game_id", "14"}});
        QCOMPARE(r.json.value("status").toBool(true), false);
        QCOMPARE(r.json.value("msg").toString(), QStringLiteral("Expired"));

        // A new sign-in ends the old one.
        m_client->setToken(QString());
        QVERIFY(signIn().json.value("status").toBool());
        m_client->setToken(first);
        // A purchase is used here because it would leave a trace: the ticket count at the end must
        // still be 0.
        r = m_client->post("playbet", card12Ticket(0, 2));
        QCOMPARE(r.json.value("msg").toString(), QStringLiteral("Expired"));

        // The uid must be the token's user; a missing field is refused, not guessed.
        QVERIFY(signIn().json.value("status").toBool());
        r = m_client->post("drawbet", {{"uid", "9999"}, {"game_id", "14"}, {"dev", "2"}});
        QCOMPARE(r.json.value("status").toBool(true), false);
        // The uid is right this time and dev is left out; with dev, other tests send this same
        // request successfully.
        r = m_client->post("drawbet", {{"uid", uid()}, {"game_id", "14"}});
        QCOMPARE(r.json.value("status").toBool(true), false);
        QCOMPARE(m_server->tickets("demo").size(), 0);
    }

    // One row per game. The key names follow no common pattern, down to the place of the
    // underscores, so they are spelled out in full.
    void entryRepliesCarryEachGamesKeys_data()
    {
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("nextKey");
        // Order matters: the test reads the second key as a history array and checks its length,
        // so a history list must stay at index 1 in each row.
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("twelve-card") << "14"
                                     << ""
                                     << "tovakjokernextdraw"
                                     << QStringList{"tovakjokerwinposition",  "tovakjokerhistory",
                                                    "tovakjokertime_history", "tovakjokerbonus_history",
                                                    "tovakjokernextdraw",     "game_message"};
        QTest::newRow("sixteen-card") << "15"
                                      << ""
                                      << "card16nextdraw"
                                      << QStringList{"card16winposition", "card16history", "card16_history_time",
                                                     "card16bonus_history", "card16nextdraw"};
        // This game is entered with a timeperiod; the empty period in the other rows leaves the
        // field out of the request.
        QTest::newRow("double chance") << "28"
                                       << "short"
                                       << "dczelnextdraw"
                                       << QStringList{"dczelwinposition", "dczelhistory_andar", "dczelhistory_bahar",
                                                      "dczel_history",    "dczelhistory_time",  "dczelhistory_bonus",
                                                      "dczelnextdraw"};
        // Entry to this game goes by 5, while its drawbet requests use 33; entry with 33 is
        // refused.
        QTest::newRow("single chance sends 5")
            << "5"
            << ""
            << "singlezelnextdraw"
            << QStringList{"singlezelwinposition", "singlezelhistory", "singlezel_history_time",
                           "singlezelbonus_history", "singlezelnextdraw"};
    }
    void entryRepliesCarryEachGamesKeys()
    {
        QFETCH(QString, gameId);
        QFETCH(QString, period);
        QFETCH(QString, nextKey);
        QFETCH(QStringList, keys);
        QVERIFY(signIn().json.value("status").toBool());
        // Thirty seconds into the draw from 10:00 to 10:02: gametime must be 30, and the next-draw
        // text is the end of this same draw.
        m_now = DrawStart.addSecs(30);
        QList<QPair<QString, QString>> fields{{"uid", uid()}, {"game_id", gameId}};
        if (!period.isEmpty())
            fields.append({"timeperiod", period});
        const auto r = m_client->post("startgame", fields);
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("gametime").toInt(), 30);
        QCOMPARE(r.json.value("usercredit").toDouble(), 1000.0);
        // JSON numbers are read as doubles; the draw number is cast to qint64 because toInt covers
        // only the range of int.
        QCOMPARE(qint64(r.json.value("gameplay").toDouble()), m_server->currentDraw());
        for (const QString &key : keys)
            QVERIFY2(r.json.contains(key), qPrintable(key));
        QCOMPARE(r.json.value(nextKey).toString(), QStringLiteral("2027-01-01 10:02:00 AM"));
        QCOMPARE(r.json.value(keys.at(1)).toArray().size(), GameServer::HistorySize);
    }

    void entryRefusals()
    {
        QVERIFY(signIn().json.value("status").toBool());
        auto r = m_client->post("startgame", {{"uid", uid()}, {"game_id", "33"}}); // the entry sends "5"
        QCOMPARE(r.json.value("status").toBool(true), false);
        m_server->setGameBlocked(GameKind::Card16);
        r = m_client->post("startgame", {{"uid", uid()}, {"game_id", "15"}});
        QCOMPARE(r.json.value("message").toString(), QStringLiteral("Game blocked"));
        // banneduser asks about a game, despite its name: status is true while the game is open
        // and false while it is blocked. No uid is sent.
        QCOMPARE(m_client->post("banneduser", {{"game_id", "15"}}).json.value("status").toBool(true), false);
        QCOMPARE(m_client->post("banneduser", {{"game_id", "14"}}).json.value("status").toBool(false), true);
        m_server->setBlocked(GameKind::Card12, true);
        QCOMPARE(m_client->post("banneduser", {{"game_id", "14"}}).json.value("status").toBool(true), false);
        // Game 14 was blocked just above, yet the reply names the user: the user's block is what
        // gets reported.
        m_server->setUserBlocked("demo", true);
        r = m_client->post("startgame", {{"uid", uid()}, {"game_id", "14"}});
        QCOMPARE(r.json.value("message").toString(), QStringLiteral("User blocked"));
    }

    // Queued replies are used up one per request, in order, and then the endpoint answers normally
    // again.
    void scriptedRepliesThenNormalAgain()
    {
        QVERIFY(signIn().json.value("status").toBool());
        // Created after the sign-in, so that request is not counted and the five updatetime posts
        // give exactly five signals.
        QSignalSpy received(m_server.get(), &GameServer::requestReceived);
        constexpr int DelayMs = 150;
        m_server->setNextReplies("updatetime", {Scripted::reply(QJsonObject{{"status", false}, {"msg", "Server busy"}}),
                                                Scripted::rawText("<html>Bad gateway</html>"), Scripted::drop(),
                                                Scripted::delay(DelayMs)});
        const QList<QPair<QString, QString>> fields{{"game_id", "14"}};

        auto r = m_client->post("updatetime", fields);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(r.json, (QJsonObject{{"status", false}, {"msg", "Server busy"}}));

        r = m_client->post("updatetime", fields);
        QCOMPARE(r.error, QNetworkReply::NoError);
        QVERIFY(!r.isJson);
        QCOMPARE(r.body, QByteArray("<html>Bad gateway</html>"));

        r = m_client->post("updatetime", fields);
        QVERIFY(r.error != QNetworkReply::NoError);
        QVERIFY(!r.isJson);

        // Real milliseconds, so the lower bound is all a test may rely on.
        r = m_client->post("updatetime", fields);
        QCOMPARE(r.json.value("status").toBool(), true);
        QVERIFY2(r.elapsedMs >= DelayMs - 10, qPrintable(QString::number(r.elapsedMs)));

        r = m_client->post("updatetime", fields);
        // Real time has passed, but m_now has not moved, so the draw is still at second 0.
        QCOMPARE(r.json.value("seconds").toInt(), 0);
        // Five requests, five arrivals: the cut-off reply was not quietly sent again by the client.
        QCOMPARE(m_server->requestsTo("updatetime").size(), 5);
        QCOMPARE(received.count(), 5);
        QCOMPARE(received.last().first().toString(), QStringLiteral("updatetime"));
    }

    // A terminal may have to ask several times before the result arrives. The waits are scripted
    // here, not caused by the clock: at 115 s the server is ready to give the result.
    void waitNTimesThenTheResult()
    {
        QVERIFY(signIn().json.value("status").toBool());
        QVERIFY(m_server->setResult(GameKind::SingleChance, GameServer::NextDraw, 7, 3));
        m_now = DrawStart.addSecs(115);
        m_server->setNextReplies("drawbet", Scripted::waits(3));
        const QList<QPair<QString, QString>> fields{{"uid", uid()}, {"game_id", "33"}, {"dev", "2"}};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m_client->post("drawbet", fields).json, (QJsonObject{{"status", "wait"}}));
        const auto r = m_client->post("drawbet", fields);
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("win_number").toInt(), 7);
        QCOMPARE(r.json.value("gamebonus").toInt(), 3);
        QCOMPARE(r.json.value("singlezelhistory").toArray().first().toInt(), 7);
        QCOMPARE(r.json.value("singlezelhistory").toArray().size(), GameServer::HistorySize);
        // This is the end of the draw after the one just decided, so 10:04 and not 10:02.
        QCOMPARE(r.json.value("next_draw").toString(), QStringLiteral("2027-01-01 10:04:00 AM"));
    }

    // One draw of the twelve-card game from entry to claim, the clock moved by hand.
    void wholeDrawOnAManualClock()
    {
        QVERIFY(signIn().json.value("status").toBool());
        const qint64 draw = m_server->currentDraw();
        QVERIFY(m_server->setResult(GameKind::Card12, draw, 3, 2));

        m_now = DrawStart.addSecs(20);
        auto r = m_client->post("startgame", {{"uid", uid()}, {"game_id", "14"}});
        QCOMPARE(r.json.value("gametime").toInt(), 20);

        // One ticket on the drawn card, one on another with auto claim, one cancelled again.
        r = m_client->post("playbet", card12Ticket(3, 2));
        QCOMPARE(r.json.value("status").toBool(), true);
        const QString winner = r.json.value("unique_id").toString();
        // Credit falls with each purchase: 1000 - 2 = 998, then 993, then 983; the cancel returns
        // 10 and leaves 993.
        QCOMPARE(r.json.value("credit").toDouble(), 998.0);
        r = m_client->post("playbet", card12Ticket(3, 5, /*autoClaim*/ true));
        const QString autoClaimed = r.json.value("unique_id").toString();
        r = m_client->post("playbet", card12Ticket(0, 10));
        const QString cancelled = r.json.value("unique_id").toString();
        QCOMPARE(m_server->credit("demo"), 983 * Points);
        r = m_client->post("deletebet", {{"uid", uid()}, {"game_id", "14"}, {"dev", "2"}, {"unique_id", cancelled}});
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("newcredit").toDouble(), 993.0);

        const QList<QPair<QString, QString>> result{{"uid", uid()}, {"game_id", "14"}, {"dev", "2"}};
        // At 100 s betting is still open and nothing is decided, so the answer is wait: here
        // status is a string, not a boolean.
        m_now = DrawStart.addSecs(100);
        QCOMPARE(m_client->post("drawbet", result).json.value("status").toString(), QStringLiteral("wait"));

        // Betting closes 8 s before the draw: a late ticket and a late cancel are refused.
        m_now = DrawStart.addSecs(113);
        // At 113 s the draw has been closed for a second (120 - 8 = 112). The refusal still
        // reports the credit, which already holds the auto-claim win of 5 * 11 * 2 = 110.
        r = m_client->post("playbet", card12Ticket(1, 2));
        QCOMPARE(r.json.value("status").toBool(true), false);
        QCOMPARE(r.json.value("msg").toString(), QStringLiteral("Draw closed"));
        // The draw is decided at its close, and the auto-claim win is paid then.
        QCOMPARE(r.json.value("credit").toDouble(), 993.0 + 110.0);
        r = m_client->post("deletebet", {{"uid", uid()}, {"game_id", "14"}, {"dev", "2"}, {"unique_id", winner}});
        QCOMPARE(r.json.value("status").toBool(true), false);

        QVERIFY(!m_server->setResult(GameKind::Card12, draw, 4, 1)); // decided at the close
        m_now = DrawStart.addSecs(115);
        r = m_client->post("drawbet", result);
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("win_number").toInt(), 3);
        QCOMPARE(r.json.value("gamebonus").toInt(), 2);
        // For this game gameplay is one past the draw just decided, not the number of that draw.
        QCOMPARE(qint64(r.json.value("gameplay").toDouble()), draw + 1);
        // Pay table: 11 times the stake on the card, times the bonus. The auto-claim ticket is paid at once.
        QCOMPARE(r.json.value("win_amount").toDouble(), 2 * 11 * 2 + 5 * 11 * 2.0);
        // win_amount counts both winning tickets, 44 + 110 = 154, but the credit has risen by the
        // auto-claimed 110 alone; the 44 waits for claimbet.
        QCOMPARE(r.json.value("usercredit").toDouble(), 993.0 + 110.0);
        // drawbet spells this key with an underscore before draw; startgame sends
        // tovakjokernextdraw.
        QCOMPARE(r.json.value("tovakjokernext_draw").toString(), QStringLiteral("2027-01-01 10:04:00 AM"));
        QCOMPARE(r.json.value("tovakjokerhistory").toArray().first().toInt(), 3);

        m_now = DrawStart.addSecs(125); // the terminal claims in the next draw's betting time
        const QList<QPair<QString, QString>> claim{
            {"uid", uid()}, {"game_id", "14"}, {"unique_id", winner}, {"dev", "2"}};
        r = m_client->post("claimbet", claim);
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("total_won").toDouble(), 44.0);
        QCOMPARE(r.json.value("credit").toDouble(), 1147.0);
        // A repeated claim must not pay again: the reply repeats the amount won, and the credit
        // stays at 1147.
        r = m_client->post("claimbet", claim);
        QCOMPARE(r.json.value("msg").toString(), QStringLiteral("Already Claimed"));
        QCOMPARE(r.json.value("drawstatus").toString(), QStringLiteral("Active"));
        QCOMPARE(r.json.value("totalwon").toDouble(), 44.0);
        r = m_client->post("claimbet", {{"uid", uid()}, {"game_id", "14"}, {"unique_id", cancelled}, {"dev", "2"}});
        QCOMPARE(r.json.value("drawstatus").toString(), QStringLiteral("Cancel"));
        // One ticket is claimed, one was auto-claimed and one cancelled, so nothing is left to pay
        // and the request is refused.
        QCOMPARE(m_client->post("claimallbet", result).json.value("status").toBool(true), false);

        QCOMPARE(m_server->credit("demo"), 1147 * Points);
        // Tickets come in order of purchase: the winner, the auto-claimed one, the cancelled one.
        // The late purchase left no entry.
        const QList<TicketInfo> tickets = m_server->tickets("demo");
        QCOMPARE(tickets.size(), 3);
        QCOMPARE(tickets.at(0).status, QStringLiteral("DONE"));
        QCOMPARE(tickets.at(1).id, autoClaimed);
        QCOMPARE(tickets.at(1).status, QStringLiteral("DONE"));
        QCOMPARE(tickets.at(2).status, QStringLiteral("CANCELLED"));

        r = m_client->post("printbet", {{"uid", uid()}, {"game_id", "14"}, {"dev", "2"}, {"unique_id", winner}});
        QCOMPARE(r.json.value("winposition").toInt(), 3);
        QCOMPARE(r.json.value("play_details").toArray().at(3).toDouble(), 2.0);
        QCOMPARE(r.json.value("winamount").toDouble(), 44.0);

        r = m_client->post("account", {{"game_id", "14"}, {"dt1", "2027-01-01"}, {"dt2", "2027-01-01"}});
        // The cancelled 10 points are left out: 2 + 5 = 7 staked and 44 + 110 = 154 won.
        QCOMPARE(r.json.value("play_point").toDouble(), 7.0);
        QCOMPARE(r.json.value("win_point").toDouble(), 154.0);
        QVERIFY(r.json.value("from_date").toString().startsWith("2027-01-01"));
    }

    // The sixteen-card game has its own reply keys and pays 15 times the stake. No drawbet is sent
    // in this test, so the claims must work from the clock alone.
    void sixteenCardClaimClaimAllAndCancel()
    {
        QVERIFY(signIn().json.value("status").toBool());
        QVERIFY(m_server->setResult(GameKind::Card16, GameServer::NextDraw, 5, 1));
        // Buys one ticket with a single stake and returns its id, which is empty when the reply
        // carries none; the check after the three calls relies on this.
        auto ticket = [this](int card, int points) {
            QStringList values(16, QStringLiteral("0"));
            values[card] = QString::number(points);
            const auto r = m_client->post("playbet", {{"uid", uid()},
                                                      {"game_id", "15"},
                                                      {"dev", "2"},
                                                      {"print_stat", "1"},
                                                      {"bet_values", "[" + values.join(',') + "]"},
                                                      {"house", "false"},
                                                      {"current_balance", "0"},
                                                      {"total_bet", QString::number(points)}});
            return r.json.value("unique_id").toString();
        };
        const QString first = ticket(5, 2);
        const QString second = ticket(5, 3);
        const QString third = ticket(0, 4);
        QVERIFY(!first.isEmpty() && !second.isEmpty() && !third.isEmpty());

        // The clock moves to 10:01 so that canceltime, tickettime (10:00, the purchase) and
        // drawtime (10:02, the end of the draw) are three different texts.
        m_now = DrawStart.addSecs(60);
        auto r = m_client->post("deletebet", {{"uid", uid()}, {"game_id", "15"}, {"dev", "2"}, {"unique_id", third}});
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("newcredit").toDouble(), 995.0);
        QCOMPARE(r.json.value("unique_id").toString(), third);
        QCOMPARE(r.json.value("totalbet").toDouble(), 4.0);
        QCOMPARE(r.json.value("drawtime").toString(), QStringLiteral("2027-01-01 10:02:00 AM"));
        QCOMPARE(r.json.value("canceltime").toString(), QStringLiteral("2027-01-01 10:01:00 AM"));
        QCOMPARE(r.json.value("tickettime").toString(), QStringLiteral("2027-01-01 10:00:00 AM"));

        // A claim before the result is refused with a text; after it the sixteen-card keys come.
        const QList<QPair<QString, QString>> claimFirst{
            {"uid", uid()}, {"game_id", "15"}, {"unique_id", first}, {"dev", "2"}};
        r = m_client->post("claimbet", claimFirst);
        QCOMPARE(r.json.value("status").toBool(true), false);
        QVERIFY(!r.json.value("msg").toString().isEmpty());
        m_now = DrawStart.addSecs(130);
        r = m_client->post("claimbet", claimFirst);
        QCOMPARE(r.json.value("status").toBool(), true);
        // 2 points * 15 * bonus 1 = 30, on top of the 995 left after the cancel.
        QCOMPARE(r.json.value("totalwon").toDouble(), 30.0);
        QCOMPARE(r.json.value("usercredit").toDouble(), 1025.0);
        QCOMPARE(r.json.value("unique_id").toString(), first);
        QCOMPARE(r.json.value("drawtime").toString(), QStringLiteral("2027-01-01 10:02:00 AM"));
        QVERIFY(r.json.contains("bettime"));

        // Claim all pays what is left, once.
        const QList<QPair<QString, QString>> all{{"uid", uid()}, {"game_id", "15"}, {"dev", "2"}};
        r = m_client->post("claimallbet", all);
        QCOMPARE(r.json.value("status").toBool(), true);
        // The second ticket is the one left: 3 * 15 = 45, and 1025 + 45 = 1070. The cancelled
        // ticket adds nothing.
        QCOMPARE(r.json.value("credit").toDouble(), 1070.0);
        QCOMPARE(m_client->post("claimallbet", all).json.value("status").toBool(true), false);
        QCOMPARE(m_server->credit("demo"), 1070 * Points);
    }

    // Each row names one field of an otherwise valid 2-point ticket, the bad value to put there
    // and the refusal text expected.
    void refusedPurchasesLeaveCreditAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("msg");
        // The stakes come to 2000 while total_bet still says 2, so the credit check has to go by
        // the stakes.
        QTest::newRow("over the credit") << "bet_values" << card12Stakes(0, 2000) << "balance error";
        QTest::newRow("eleven stakes") << "bet_values"
                                       << "[0,0,0,0,0,0,0,0,0,0,2]"
                                       << "Invalid bet values";
        QTest::newRow("not JSON") << "bet_values"
                                  << "0,2"
                                  << "Invalid bet values";
        // -2 + 4 = 2 agrees with total_bet, so a check of the sum would not notice the negative
        // stake.
        QTest::newRow("negative stake") << "bet_values"
                                        << "[-2,0,0,0,0,0,0,0,0,0,0,4]"
                                        << "Invalid bet values";
        QTest::newRow("no stake") << "bet_values" << card12Stakes(0, 0) << "Empty ticket";
        QTest::newRow("bad total") << "total_bet"
                                   << "2,5"
                                   << "Invalid amount";
        QTest::newRow("bad print_stat") << "print_stat"
                                        << "3"
                                        << "Invalid print_stat";
        QTest::newRow("draw text that names no draw") << "advance_draw"
                                                      << "someday"
                                                      << "Invalid draw";
        QTest::newRow("draw time off the grid") << "advance_draw"
                                                << "2027-01-01 10:05:00 AM"
                                                << "Invalid draw";
        QTest::newRow("a draw already decided") << "advance_draw"
                                                << "2027-01-01 10:00:00 AM"
                                                << "Draw closed";
        // Without a date the text must still mean the draw that ended at this very moment, not ten
        // o'clock on another day.
        QTest::newRow("the draw that just ended") << "advance_draw"
                                                  << "10:00 AM"
                                                  << "Draw closed";
        // 23:58 is on the two-minute grid, so the row tests how far ahead a draw may lie, not the
        // grid.
        QTest::newRow("a draw in the year 9999") << "advance_draw"
                                                 << "9999-12-31 11:58:00 PM"
                                                 << "Invalid draw";
        // The running draw ends at 10:02; 10:44 is 42 minutes, or 21 draws, later. It would become
        // buyable if AdvanceDrawCount were raised above 20.
        QTest::newRow("the draw after the last one offered") << "advance_draw"
                                                             << "2027-01-01 10:44:00 AM"
                                                             << "Invalid draw";
    }
    void refusedPurchasesLeaveCreditAlone()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, msg);
        QVERIFY(signIn().json.value("status").toBool());
        auto fields = card12Ticket(0, 2);
        // A misspelled field name in a row would leave the ticket valid, and the test would then
        // fail because the purchase goes through.
        for (auto &f : fields) {
            if (f.first == field)
                f.second = value;
        }
        const auto r = m_client->post("playbet", fields);
        QCOMPARE(r.json.value("status").toBool(true), false);
        QCOMPARE(r.json.value("msg").toString(), msg);
        QCOMPARE(m_server->credit("demo"), 1000 * Points);
        QVERIFY(m_server->tickets("demo").isEmpty());
    }

    void advanceDrawsCanBeBought()
    {
        QVERIFY(signIn().json.value("status").toBool());
        auto r = m_client->post("advancedraw", {{"uid", uid()}, {"game_id", "14"}, {"dev", "2"}});
        const QJsonArray draws = r.json.value("advance_draw").toArray();
        QCOMPARE(draws.size(), GameServer::AdvanceDrawCount);
        // The running draw, ending at 10:02, is not among the advance draws; the list starts with
        // the one after it.
        QCOMPARE(draws.first().toString(), QStringLiteral("2027-01-01 10:04:00 AM"));
        auto fields = card12Ticket(5, 2);
        for (auto &f : fields) {
            // Index 0 is the next draw, so index 2 is three past the running one and ends at
            // 10:08.
            if (f.first == "advance_draw")
                f.second = draws.at(2).toString();
            if (f.first == "advanceVarbl")
                f.second = "2";
        }
        r = m_client->post("playbet", fields);
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(m_server->tickets("demo").first().draw, m_server->currentDraw() + 3);
        // The last draw offered can be bought too.
        for (auto &f : fields) {
            if (f.first == "advance_draw")
                f.second = draws.last().toString();
        }
        QCOMPARE(m_client->post("playbet", fields).json.value("status").toBool(), true);
        QCOMPARE(m_server->tickets("demo").last().draw, m_server->currentDraw() + GameServer::AdvanceDrawCount);
        QCOMPARE(m_client->post("advancedraw", {{"uid", uid()}, {"game_id", "15"}, {"dev", "2"}})
                     .json.value("status")
                     .toBool(true),
                 false);
    }

    // The double-chance game takes three sets of stakes in one ticket and can run on the long
    // period of 240 s, which covers an odd draw and the even one after it.
    void doubleChancePurchaseAndLongPeriod()
    {
        QVERIFY(signIn().json.value("status").toBool());
        const qint64 odd = m_server->currentDraw();
        QCOMPARE(odd % 2, 1);
        // The result belongs to the even draw, the one that closes the long period. 42 hits three
        // stakes at once: units digit 2, tens digit 4 and the pair itself.
        QVERIFY(m_server->setResult(GameKind::DoubleChance, odd + 1, 42, 1));
        QStringList andar(10, "0"), bahar(10, "0"), doubles(100, "0");
        andar[2] = "5"; // units digit 2
        bahar[4] = "3"; // tens digit 4
        doubles[42] = "2";
        // 5 + 3 + 2 = 10 points are staked. These lists are sent as bare comma-separated values,
        // without the brackets the card games use.
        auto r = m_client->post("playbet", {{"uid", uid()},
                                            {"game_id", "28"},
                                            {"dev", "2"},
                                            {"timeperiod", "long"},
                                            {"game_play", "0"},
                                            {"bet_andar", andar.join(',')},
                                            {"bet_bahar", bahar.join(',')},
                                            {"bet_double", doubles.join(',')},
                                            {"house", "false"},
                                            {"current_balance", "990"},
                                            {"total_bet", "10"},
                                            {"print_stat", "1"}});
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(m_server->tickets("demo").first().draw, odd + 1);

        // The long period ends with the even draw: at the end of the odd one there is nothing to decide yet.
        const QList<QPair<QString, QString>> result{
            {"uid", uid()}, {"game_id", "28"}, {"dev", "2"}, {"timeperiod", "long"}};
        // At 100 s the last long end is 100 s back and the next one 140 s ahead, so drawbet
        // answers with the earlier result, not with wait.
        m_now = DrawStart.addSecs(100);
        r = m_client->post("updatetime", {{"game_id", "28"}});
        QCOMPARE(qint64(r.json.value("game_play").toDouble()), odd);
        r = m_client->post("drawbet", result); // asked early: the long draw that ended at ten o'clock
        QCOMPARE(qint64(r.json.value("gameplay").toDouble()), odd - 1);
        // Ten seconds before the end at 240 s, drawbet means the running long draw, which is still
        // undecided.
        m_now = DrawStart.addSecs(230);
        QCOMPARE(m_client->post("drawbet", result).json.value("status").toString(), QStringLiteral("wait"));
        m_now = DrawStart.addSecs(235);
        r = m_client->post("drawbet", result);
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("win_number").toInt(), 42);
        QCOMPARE(qint64(r.json.value("gameplay").toDouble()), odd + 1); // the terminal adds one
        // Single digits pay 9 times and the exact pair 90 times: 45 + 27 + 180 = 252.
        QCOMPARE(r.json.value("win_amount").toDouble(), 5 * 9 + 3 * 9 + 2 * 90.0);
        // drawbet writes dczel_history_andar where startgame writes dczelhistory_andar.
        QCOMPARE(r.json.value("dczel_history_andar").toArray().first().toInt(), 2);
        QCOMPARE(r.json.value("dczel_history_bahar").toArray().first().toInt(), 4);
        QCOMPARE(r.json.value("dczelnextdraw").toString(), QStringLiteral("2027-01-01 10:08:00 AM"));

        m_now = DrawStart.addSecs(250);
        const QString id = m_server->tickets("demo").first().id;
        r = m_client->post("printbet", {{"uid", uid()}, {"game_id", "28"}, {"dev", "2"}, {"unique_id", id}});
        QCOMPARE(r.json.value("dczelwinposition").toInt(), 42);
        QCOMPARE(r.json.value("dczeldouble_won").toDouble(), 180.0);
        QCOMPARE(r.json.value("dczeldouble_bets").toArray().size(), 100);
        r = m_client->post("claimbet", {{"uid", uid()}, {"game_id", "28"}, {"unique_id", id}, {"dev", "2"}});
        QCOMPARE(r.json.value("usercredit").toDouble(), 990.0 + 252.0);
        QVERIFY(r.json.contains("gameplay"));
    }

    // Covers paging, order and filters of the ticket history, with 120 tickets that make pages of
    // 50, 50 and 20.
    void historyIsPagedByFifty()
    {
        QVERIFY(signIn().json.value("status").toBool());
        constexpr int TicketCount = 120;
        // The clock stands still, so these tickets share one purchase time and newest first has to
        // follow the order of purchase. Stakes of 1 keep the total of 120 within the credit.
        for (int i = 0; i < TicketCount; ++i)
            QCOMPARE(m_client->post("playbet", card12Ticket(i % 12, 1)).json.value("status").toBool(), true);
        // Changes further down address these fields by index (1 and 2 for the dates, 4 for
        // unclaimed), so the order must stay.
        const QList<QPair<QString, QString>> fields{
            {"game_id", "14"}, {"dt1", "2027-01-01"}, {"dt2", "2027-01-01"}, {"all", "1"}, {"unclaimed", "1"}};
        auto r = m_client->post("gamesummary", fields, 1);
        QCOMPARE(r.json.value("game_id").toArray().size(), GameServer::HistoryPageSize);
        QCOMPARE(r.json.value("ticket_status").toArray().size(), GameServer::HistoryPageSize);
        QCOMPARE(r.json.value("current_page").toInt(), 1);
        QCOMPARE(r.json.value("total_pages").toInt(), 3);
        QCOMPARE(r.json.value("total_summary_act").toInt(), TicketCount);
        // Newest first.
        QCOMPARE(r.json.value("game_id").toArray().first().toString(), m_server->tickets("demo").last().id);
        QCOMPARE(r.json.value("result").toArray().first().toString(), QString());
        QCOMPARE(r.json.value("ticket_time").toArray().first().toString().size(), 22);

        r = m_client->post("gamesummary", fields, 3);
        QCOMPARE(r.json.value("game_id").toArray().size(), TicketCount - 2 * GameServer::HistoryPageSize);
        QCOMPARE(r.json.value("game_id").toArray().last().toString(), m_server->tickets("demo").first().id);
        // A page past the end gives the last page, while the log shows the 9 that was asked for.
        r = m_client->post("gamesummary", fields, 9);
        QCOMPARE(r.json.value("current_page").toInt(), 3);
        QCOMPARE(m_server->requestsTo("gamesummary").last().query.value("page"), QStringLiteral("9"));

        // Another day, and the unclaimed filter before any draw: empty pages.
        auto other = fields;
        other[1].second = other[2].second = "2026-12-31";
        r = m_client->post("gamesummary", other, 1);
        QCOMPARE(r.json.value("game_id").toArray().size(), 0);
        QCOMPARE(r.json.value("total_pages").toInt(), 1);
        auto unclaimed = fields;
        unclaimed[4].second = "2";
        QCOMPARE(m_client->post("gamesummary", unclaimed, 1).json.value("total_summary_act").toInt(), 0);
        // Page 0 is refused and not raised to 1, unlike the high number above, which is brought
        // down.
        QCOMPARE(m_client->post("gamesummary", fields, 0).json.value("status").toBool(true), false); // no page
    }

    // The server must supply results from midnight on, although it was created with its clock at
    // ten o'clock.
    void resultsOfADay()
    {
        QVERIFY(signIn().json.value("status").toBool());
        m_now = DrawStart.addSecs(5);
        auto r = m_client->post("gamedraws", {{"game_id", "15"}, {"dt", "2027/01/01"}});
        const QJsonArray data = r.json.value("data").toArray();
        QCOMPARE(data.size(), 300); // every draw from midnight to ten o'clock
        QCOMPARE(data.first().toObject().value("drawtime").toString(), QStringLiteral("2027-01-01 10:00:00 AM"));
        QVERIFY(data.first().toObject().value("result").toInt() < 16);
        r = m_client->post("gamedraws", {{"game_id", "28"}, {"dt", "2027/01/01"}, {"timeperiod", "long"}});
        // Ten hours hold 36000 / 240 = 150 long periods, half the 300 short draws.
        QCOMPARE(r.json.value("data").toArray().size(), 150);
        // The year has to come first; a date that ends with the year is refused, not guessed at.
        QCOMPARE(
            m_client->post("gamedraws", {{"game_id", "15"}, {"dt", "01/01/2027"}}).json.value("status").toBool(true),
            false);
    }

    void passwordChangeTakesEffectAtTheNextSignIn()
    {
        QVERIFY(signIn().json.value("status").toBool());
        auto r = m_client->post("passwordchange", {{"password", "new pass"}, {"oldpassword", "nope"}});
        QCOMPARE(r.json.value("status").toBool(true), false);
        QVERIFY(!r.json.value("msg").toString().isEmpty());
        r = m_client->post("passwordchange", {{"password", "new pass"}, {"oldpassword", "demo1234"}});
        QCOMPARE(r.json.value("status").toBool(), true);
        m_client->setToken(QString());
        QCOMPARE(signIn().json.value("status").toBool(true), false);
        r = m_client->post("gamelogin",
                           {{"username", "demo"}, {"password", "new pass"}, {"store_id", "s"}, {"dev", "2"}});
        QCOMPARE(r.json.value("status").toBool(), true);
    }

    void controlIsClosedUnlessOpenedWithItsToken()
    {
        // A script that would replace the next loginmessage reply. The same text is sent in each
        // attempt, so its effect shows whether one was accepted.
        const QByteArray script = R"({"endpoint":"loginmessage","replies":[{"raw":"taken over"}]})";
        // Closed by default: there is nothing under /control/.
        QCOMPARE(m_client->postRaw("/control/script", {}, script, "application/json").httpStatus, 404);
        // Opened: a request without the token, with a wrong one, or as a plain form a web page could send, is
        // refused and changes nothing.
        const QString token = GameServer::newControlToken();
        QVERIFY(token.size() >= 32);
        m_server->enableControl(token);
        QCOMPARE(m_client->postRaw("/control/script", {}, script, "text/plain").httpStatus, 403);
        // First a token of full length that is altered at its last character, then a correct but
        // short beginning: the token must match as a whole.
        m_client->setHeader("X-Control-Token", (token.left(token.size() - 1) + QLatin1Char('x')).toUtf8());
        QCOMPARE(m_client->postRaw("/control/script", {}, script, "application/json").httpStatus, 403);
        m_client->setHeader("X-Control-Token", token.left(8).toUtf8());
        QCOMPARE(m_client->postRaw("/control/script", {}, script, "application/json").httpStatus, 403);
        // The normal reply shows that none of the refused scripts was queued. This has to be asked
        // before the accepted one, which changes the answer.
        QVERIFY(m_client->post("loginmessage", {}).json.value("status").toBool());
        m_client->setHeader("X-Control-Token", token.toUtf8());
        QCOMPARE(m_client->postRaw("/control/script", {}, script, "application/json").httpStatus, 200);
        QCOMPARE(m_client->post("loginmessage", {}).body, QByteArray("taken over"));
    }

    void aBodyPastTheLimitIsRefusedBeforeItIsRead_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a sign-in as large as the limit allows") << qint64(HttpFront::MaxBodyBytes) << true;
        QTest::newRow("one byte more") << qint64(HttpFront::MaxBodyBytes + 1) << false;
        QTest::newRow("200 MB") << qint64(200) * 1024 * 1024 << false;
    }
    void aBodyPastTheLimitIsRefusedBeforeItIsRead()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, accepted);
        QByteArray body = "username=demo&password=demo1234&dev=2&store_id=";
        // Pads store_id until the whole body has exactly the wanted size; the rows must ask for
        // more than the fixed beginning.
        body += QByteArray(bytes - body.size(), 'x');
        const auto r = m_client->postRaw("/game/gamelogin", "0.5", body);
        QCOMPARE(r.httpStatus == 200, accepted);
        QCOMPARE(m_server->requestsTo(QStringLiteral("gamelogin")).size(), accepted ? 1 : 0);
        if (!accepted) {
            QCOMPARE(r.error == QNetworkReply::NoError, false);
            // The bound holds for the 200 MB row as well, where the refusal should come without
            // taking in the whole body.
            QVERIFY(r.elapsedMs < 5000);
        }
        // The server goes on answering.
        QVERIFY(signIn().json.value("status").toBool());
        QVERIFY(m_client->post("updatetime", {{"game_id", "14"}}).json.contains("seconds"));
    }

    void aBodyOfUnknownOrTooLargeLengthIsRefusedFromItsHead_data()
    {
        // Each head carries its own line end, because the test adds just the blank line that
        // closes the head.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("status");
        // A transfer coding announces no length in advance, so the answer is 411, length required.
        QTest::newRow("chunked") << QByteArray("Transfer-Encoding: chunked\r\n") << QByteArray("411");
        QTest::newRow("another transfer coding") << QByteArray("Transfer-Encoding: gzip\r\n") << QByteArray("411");
        // 65537 is 64 * 1024 + 1. The announced number is enough for 413; no body is ever sent.
        QTest::newRow("above 64 KiB") << QByteArray("Content-Length: 65537\r\n") << QByteArray("413");
    }
    void aBodyOfUnknownOrTooLargeLengthIsRefusedFromItsHead()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, status);
        // A bare socket is used so that the head can be sent alone, which an ordinary client
        // request would not do.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(socket.waitForConnected(5000));
        // Only the head: the answer must not wait for a body.
        socket.write("POST /game/gamelogin?0.5 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\n"
                     + head + "\r\n");
        QByteArray answer;
        // QTRY_VERIFY evaluates the expression again and again while events are processed, so the
        // += gathers the answer piece by piece until its first line is complete.
        QTRY_VERIFY((answer += socket.readAll()).contains("\r\n"));
        // In a status line such as HTTP/1.1 411 Length Required the second word is the code;
        // value(1) gives an empty array when there is none.
        QCOMPARE(answer.left(answer.indexOf("\r\n")).split(' ').value(1), status);
        QVERIFY(m_server->requestsTo("gamelogin").isEmpty());
    }

    void theLogKeepsNoPasswordsAndNoRawBodies()
    {
        const QString token = signIn().json.value("api_token").toString();
        QVERIFY(!token.isEmpty());
        m_client->post("passwordchange", {{"password", "n3w-secret"}, {"oldpassword", "demo1234"}});
        // The 30000 characters pass the body limit, so the request is logged, but the value has to
        // be cut. The ticket is invalid as well, which shows that a refused request is logged too.
        m_client->post("playbet", {{"uid", uid()}, {"game_id", "14"}, {"bet_values", QString(30000, 'x')}});
        const QList<LoggedRequest> log = m_server->requestLog();
        // Sign-in, password change and purchase, in the order sent; the indexes below depend on
        // it.
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(0).fields.value("password"), m_server->secretDigest(QStringLiteral("demo1234")));
        QCOMPARE(log.at(1).fields.value("password"), m_server->secretDigest(QStringLiteral("n3w-secret")));
        QCOMPARE(log.at(1).fields.value("oldpassword"), m_server->secretDigest(QStringLiteral("demo1234")));
        QVERIFY(m_server->secretDigest(QStringLiteral("a")) != m_server->secretDigest(QStringLiteral("b")));
        // The session token only as its digest too: the log must not be a way into the user's session.
        QCOMPARE(log.at(1).query.value("api_token"), m_server->secretDigest(token));
        // The digest comparisons look at named fields; this loop makes sure that the secrets do
        // not turn up under some other name.
        for (const LoggedRequest &request : log) {
            for (const QString &value : request.query)
                QVERIFY(!value.contains(token));
            for (const QString &value : request.fields) {
                QVERIFY(!value.contains(QStringLiteral("demo1234")));
                QVERIFY(!value.contains(QStringLiteral("n3w-secret")));
                QVERIFY(value.size() <= GameServer::LogValueLength);
            }
        }
        // A digest is bound to its server: another one gives another.
        GameServer other;
        QVERIFY(other.secretDigest(QStringLiteral("demo1234"))
                != m_server->secretDigest(QStringLiteral("demo1234")));
    }

    void controlOverHttp()
    {
        const QString token = GameServer::newControlToken();
        m_server->enableControl(token);
        m_client->setHeader("X-Control-Token", token.toUtf8());
        // raw gives one reply and wait with 2 gives two, so the fourth loginmessage is the normal
        // one.
        auto r = m_client->postRaw("/control/script", {},
                                   R"({"endpoint":"loginmessage","replies":[{"raw":"oops"},{"wait":2}]})",
                                   "application/json");
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(m_client->post("loginmessage", {}).body, QByteArray("oops"));
        QCOMPARE(m_client->post("loginmessage", {}).json.value("status").toString(), QStringLiteral("wait"));
        QCOMPARE(m_client->post("loginmessage", {}).json.value("status").toString(), QStringLiteral("wait"));
        QVERIFY(!m_client->post("loginmessage", {}).json.value("login_message").toString().isEmpty());

        r = m_client->postRaw("/control/state", {}, R"({"user":"demo"})", "application/json");
        QCOMPARE(r.json.value("credit").toDouble(), 1000.0);
        // The twelve cards are numbered 0 to 11, so 12 is one too many.
        r = m_client->postRaw("/control/result", {}, R"({"game":"14","result":12})", "application/json");
        QCOMPARE(r.json.value("status").toBool(true), false); // out of range
        QCOMPARE(m_client->get("/games/trelwick.apk").httpStatus, 200);
        QCOMPARE(m_client->post("nosuchthing", {}).httpStatus, 404);
    }

private:
    // Signs in as demo with the first password and, on success, hands the token to the client so
    // that later posts carry it. A failed sign-in leaves the client's token as it was, so a test
    // that needs a clean start clears it first.
    LoopbackClient::Result signIn()
    {
        auto r = m_client->post("gamelogin",
                                {{"username", "demo"}, {"password", "demo1234"}, {"store_id", "s"}, {"dev", "2"}});
        if (r.json.value("status").toBool())
            m_client->setToken(r.json.value("api_token").toString());
        return r;
    }
    QString uid() const { return QString::number(m_server->userId("demo")); }
    // Gives the fields of a valid twelve-card purchase with a single stake; tests replace entries
    // by name to vary it. advance_draw names the draw ending at 10:02, so the ticket can be bought
    // only while the clock is in that draw and before its close at 112 s.
    QList<QPair<QString, QString>> card12Ticket(int card, int points, bool autoClaim = false) const
    {
        // print_stat 2 asks the server to claim a win by itself, 1 leaves it to claimbet.
        // current_balance may be 0 although the account holds 1000, as the server goes by its own
        // credit.
        return {{"uid", uid()},
                {"game_id", "14"},
                {"dev", "2"},
                {"print_stat", autoClaim ? "2" : "1"},
                {"bet_values", card12Stakes(card, points)},
                {"house", "false"},
                {"current_balance", "0"},
                {"total_bet", QString::number(points)},
                {"advance_draw", "10:02 AM"},
                {"advanceVarbl", "1"}};
    }

    // The time the server takes as now, read through the lambda set in init; it must be set before
    // a request arrives.
    QDateTime m_now;
    std::unique_ptr<GameServer> m_server;
    // Declared after the server, so it is destroyed first even when cleanup has not run.
    std::unique_ptr<LoopbackClient> m_client;
    quint16 m_port = 0;
};

QTEST_GUILESS_MAIN(GameServerProtocolTest)
#include "GameServerProtocolTest.moc"
