#include "LoopbackClient.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The executable as a demo starts it: the port line on stdout, the demo account, and a log that names reasons
// but never a password or a token.
class ServerProcessTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsSignsInAndKeepsSecretsOutOfTheLog()
    {
        QProcess server;
        server.start(QStringLiteral(GAMESERVER_EXE), {"--port", "0", "--speed", "1"});
        QVERIFY(server.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 5000);
        const QString line = QString::fromUtf8(server.readLine()).trimmed();
        const QRegularExpressionMatch m = QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)$").match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        LoopbackClient client(quint16(m.captured(1).toUInt()));

        const QString secret = QStringLiteral("Sekret-%20-pw");
        auto r =
            client.post("gamelogin", {{"username", "demo"}, {"password", secret}, {"store_id", "s"}, {"dev", "2"}});
        QCOMPARE(r.json.value("status").toBool(true), false);
        r = client.post("gamelogin", {{"username", "demo"}, {"password", "demo1234"}, {"store_id", "s"}, {"dev", "2"}});
        QCOMPARE(r.json.value("status").toBool(), true);
        QCOMPARE(r.json.value("username").toString(), QStringLiteral("DEMO PLAYER"));
        QCOMPARE(r.json.value("usercredit").toDouble(), 10000.0);
        QCOMPARE(r.json.value("gameversion").toString(), QStringLiteral("1.8"));
        const QString token = r.json.value("api_token").toString();
        client.setToken(token);
        // Refused requests that carry secrets: a wrong old password, a malformed purchase, a bad token.
        client.post("passwordchange", {{"password", secret}, {"oldpassword", secret}});
        client.post("playbet", {{"uid", "1001"}, {"game_id", "14"}, {"bet_values", secret}});
        client.setToken(token + secret);
        r = client.post("updatetime", {{"game_id", "14"}});
        QCOMPARE(r.json.value("msg").toString(), QStringLiteral("Expired"));

        server.terminate();
        QVERIFY(server.waitForFinished(5000));
        const QByteArray log = server.readAllStandardError();
        QVERIFY2(log.contains("playbet"), log.constData());
        QVERIFY(log.contains("updatetime"));
        QVERIFY(!log.contains(secret.toUtf8()));
        QVERIFY(!log.contains("demo1234"));
        QVERIFY(!log.contains(token.toUtf8()));
    }

    void controlOnlyWithTheOptionAndItsToken()
    {
        const QByteArray state = R"({"user":"demo"})";
        {
            QProcess server;
            server.start(QStringLiteral(GAMESERVER_EXE), {"--port", "0"});
            QVERIFY(server.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 5000);
            LoopbackClient client(portOf(server.readLine()));
            QCOMPARE(client.postRaw("/control/state", {}, state, "application/json").httpStatus, 404);
            server.terminate();
            QVERIFY(server.waitForFinished(5000));
        }
        QProcess server;
        server.start(QStringLiteral(GAMESERVER_EXE), {"--port", "0", "--control"});
        QVERIFY(server.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 5000);
        LoopbackClient client(portOf(server.readLine()));
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 5000);
        const QRegularExpressionMatch m =
            QRegularExpression("^control token ([0-9a-f]{32,})$").match(QString::fromUtf8(server.readLine()).trimmed());
        QVERIFY(m.hasMatch());
        QCOMPARE(client.postRaw("/control/state", {}, state, "application/json").httpStatus, 403);
        client.setHeader("X-Control-Token", m.captured(1).toUtf8());
        const auto r = client.postRaw("/control/state", {}, state, "application/json");
        QCOMPARE(r.httpStatus, 200);
        QCOMPARE(r.json.value("credit").toDouble(), 10000.0);
        server.terminate();
        QVERIFY(server.waitForFinished(5000));
        // The token is printed once, at start-up, and never logged.
        QVERIFY(!server.readAllStandardError().contains(m.captured(1).toUtf8()));
    }

private:
    static quint16 portOf(const QByteArray &line)
    {
        const QRegularExpressionMatch m =
            QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)$").match(QString::fromUtf8(line).trimmed());
        return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
    }
};

QTEST_GUILESS_MAIN(ServerProcessTest)
#include "ServerProcessTest.moc"
