#include "support/TerminalFixture.h"

#include "games/core/DrawTimer.h"
#include "games/placeholder/PlaceholderGame.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonArray>
#include <QTest>

namespace {

const QList<Screen> Games{Screen::CARD12_SCREEN, Screen::CARD16_SCREEN, Screen::DOUBLE_CHANCE_SCREEN,
                          Screen::SINGLE_CHANCE_SCREEN};

QString nextDrawKey(Screen game)
{
    switch (game) {
    case Screen::CARD12_SCREEN:
        return QStringLiteral("tovakjokernextdraw");
    case Screen::CARD16_SCREEN:
        return QStringLiteral("card16nextdraw");
    case Screen::DOUBLE_CHANCE_SCREEN:
        return QStringLiteral("dczelnextdraw");
    default:
        return QStringLiteral("singlezelnextdraw");
    }
}

} // namespace

// The lobby's game entry against the stand-in server: the request per game, the reply stored and the countdown
// started from it, refusals, unreadable replies, and replies that come late.
class GameEntryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entryReply_data()
    {
        QTest::addColumn<Screen>("game");
        QTest::addColumn<bool>("longPeriod");
        QTest::addColumn<int>("gameTime");
        QTest::addColumn<qint64>("drawNumber");
        QTest::addColumn<bool>("numbersAsText");
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<int>("runLength");
        QTest::addColumn<QString>("nextDrawTime");

        const auto card12 = Screen::CARD12_SCREEN;
        const auto card16 = Screen::CARD16_SCREEN;
        const auto doubleCh = Screen::DOUBLE_CHANCE_SCREEN;
        const auto singleCh = Screen::SINGLE_CHANCE_SCREEN;
        const QString hm = QStringLiteral("02:32");
        const QString hmMarker = QStringLiteral("02:32 PM");
        QTest::newRow("twelve-card") << card12 << false << 30 << 301LL << false << "14" << 90 << hmMarker;
        QTest::newRow("sixteen-card at the draw's start") << card16 << false << 0 << 5LL << false << "15" << 120 << hm;
        QTest::newRow("double chance short, odd draw") << doubleCh << false << 30 << 7LL << false << "28" << 90 << hm;
        QTest::newRow("double chance long, odd draw") << doubleCh << true << 30 << 7LL << false << "28" << 210 << hm;
        QTest::newRow("double chance long, even draw") << doubleCh << true << 30 << 8LL << false << "28" << 90 << hm;
        QTest::newRow("single chance sends 5, last second")
            << singleCh << false << 119 << 9LL << false << "5" << 1 << hm;
        QTest::newRow("numbers as text") << card12 << false << 45 << 12LL << true << "14" << 75 << hmMarker;
        // Past the period the server is counted into the draw it is in: no run is ever empty.
        QTest::newRow("gametime 120 starts a whole draw")
            << card12 << false << 120 << 9LL << false << "14" << 120 << hmMarker;
        QTest::newRow("gametime past the period") << card16 << false << 130 << 9LL << false << "15" << 110 << hm;
        QTest::newRow("gametime below zero") << singleCh << false << -5 << 9LL << false << "5" << 5 << hm;
        QTest::newRow("double chance long, odd draw, past the period")
            << doubleCh << true << 250 << 7LL << false << "28" << 230 << hm;
    }
    void entryReply()
    {
        QFETCH(Screen, game);
        QFETCH(bool, longPeriod);
        QFETCH(int, gameTime);
        QFETCH(qint64, drawNumber);
        QFETCH(bool, numbersAsText);
        QFETCH(QString, gameId);
        QFETCH(int, runLength);
        QFETCH(QString, nextDrawTime);

        TerminalFixture t;
        QVERIFY(t.signIn());
        if (longPeriod) {
            t.click(t.lobby()->lobbySettingsBtn);
            t.click(t.lobby()->longTimeSwitchBtn);
            t.click(t.lobby()->closeBtn);
        }
        QJsonObject reply = TerminalFixture::entryReply(game, gameTime, drawNumber);
        if (numbersAsText) {
            reply.insert("usercredit", "812.50");
            reply.insert("gameplay", QString::number(drawNumber));
            reply.insert("gametime", QString::number(gameTime));
        }
        t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::reply(reply)});
        QVERIFY(t.enterGame(game));

        const LoggedRequest sent = t.server().requestsTo(QStringLiteral("startgame")).last();
        QCOMPARE(sent.fields.value(QStringLiteral("game_id")), gameId);
        QCOMPARE(sent.fields.value(QStringLiteral("uid")), QString::number(t.app().session().uid()));
        QCOMPARE(sent.query.value(QStringLiteral("api_token")), t.server().secretDigest(t.app().session().api()));
        if (game == Screen::DOUBLE_CHANCE_SCREEN)
            QCOMPARE(sent.fields.value(QStringLiteral("timeperiod")),
                     longPeriod ? QStringLiteral("long") : QStringLiteral("short"));
        else
            QVERIFY(!sent.fields.contains(QStringLiteral("timeperiod")));

        QCOMPARE(t.app().session().balancePoints().toText(), QStringLiteral("812.5"));
        QCOMPARE(t.app().session().game_count(), int(drawNumber));
        QCOMPARE(t.app().session().nextDrawTime(), nextDrawTime);
        // The message strip is the twelve-card game's own: its screen stores it, the terminal does not.
        QCOMPARE(t.app().session().gameMessage(), QString());
        DrawTimer *timer = t.game(game).drawTimer();
        QVERIFY(timer->isRunning());
        QCOMPARE(timer->runLength(), runLength);
        QCOMPARE(t.find<TextItem>(QStringLiteral("countdown"))->text(),
                 QStringLiteral("%1").arg(runLength, 2, 10, QLatin1Char('0')));
        QVERIFY(t.find<TextItem>(QStringLiteral("state"))->text().contains(QStringLiteral("Draw %1").arg(drawNumber)));

        // The countdown runs to zero and the game starts its next draw.
        t.advance(qint64(runLength - 1) * 1000);
        QCOMPARE(timer->secondsLeft(), 1);
        t.advance(1000);
        QVERIFY(timer->isRunning());
        QCOMPARE(timer->runLength(), DRAW_PERIOD);
        QCOMPARE(t.app().session().game_count(), int(drawNumber) + 1);
    }

    void refusedOrUnreadableEntry_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("reply"); // scripted body, if any
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("lobbyLine");
        const auto lobby = Screen::LOBBY_SCREEN;
        const auto login = Screen::LOGIN_SCREEN;
        QTest::newRow("game blocked") << QStringLiteral("gameblock") << QByteArray() << lobby
                                      << QStringLiteral("Could Not Connect To Server");
        QTest::newRow("another refusal, as plain text")
            << QString() << QByteArray(R"({"status":false,"message":"Closed for <b>maintenance</b>"})") << lobby
            << QStringLiteral("Closed for <b>maintenance</b>");
        QTest::newRow("status neither true nor false")
            << QString() << QByteArray(R"({"status":"later"})") << lobby << QString();
        QTest::newRow("connection dropped") << QStringLiteral("drop") << QByteArray() << lobby << QString();
        QTest::newRow("user blocked signs out") << QStringLiteral("userblock") << QByteArray() << login << QString();
        QTest::newRow("not JSON signs out") << QString() << QByteArray("<html>") << login << QString();
        QTest::newRow("a last result out of range signs out")
            << QString() << QByteArray("badresult") << login << QString();
        QTest::newRow("missing next draw time signs out") << QString() << QByteArray("nonext") << login << QString();
    }
    void refusedOrUnreadableEntry()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, reply);
        QFETCH(Screen, screen);
        QFETCH(QString, lobbyLine);
        TerminalFixture t;
        QVERIFY(t.signIn());
        const Screen game = Screen::SINGLE_CHANCE_SCREEN;
        if (how == QLatin1String("gameblock"))
            t.server().setGameBlocked(GameKind::SingleChance);
        else if (how == QLatin1String("userblock"))
            t.server().setUserBlocked(QStringLiteral("demo"), true);
        else if (how == QLatin1String("drop"))
            t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::drop()});
        else if (reply == "nonext" || reply == "badresult") {
            QJsonObject broken = TerminalFixture::entryReply(game, 30, 11);
            if (reply == "nonext")
                broken.remove(nextDrawKey(game));
            else
                broken.insert("singlezelwinposition", 10);
            t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::reply(broken)});
        } else {
            t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::rawText(reply)});
        }

        t.click(t.lobby()->spin2winGameIcon);
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
        if (screen == Screen::LOGIN_SCREEN) {
            QTRY_COMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
            QVERIFY(t.app().session().api().isEmpty());
            QCOMPARE(t.app().session().balancePoints().toText(), QStringLiteral("0"));
        } else {
            if (!lobbyLine.isEmpty())
                QTRY_COMPARE(t.lobby()->error_txt->text(), lobbyLine);
            QTest::qWait(50);
            QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
            QCOMPARE(t.lobby()->error_txt->text(), lobbyLine);
            QCOMPARE(t.app().session().balancePoints().toText(), QStringLiteral("10000"));
            QCOMPARE(t.app().session().game_count(), 0);
        }
        QVERIFY(!t.game(game).drawTimer()->isRunning());
        if (screen == Screen::LOBBY_SCREEN) {
            // The icon still answers.
            t.server().setGameBlocked(GameKind::SingleChance, false);
            QVERIFY(t.enterGame(game));
        }
    }

    void aLaterEntryReplacesTheCountdown()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        const Screen game = Screen::CARD12_SCREEN;
        t.server().setNextReplies(QStringLiteral("startgame"),
                                  {Scripted::reply(TerminalFixture::entryReply(game, 30, 301)),
                                   Scripted::reply(TerminalFixture::entryReply(game, 100, 302))});
        QVERIFY(t.enterGame(game));
        t.advance(5000);
        t.key(Qt::Key_Escape);
        t.click(t.exitBox()->Btn_Yes);
        QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(t.enterGame(game));
        DrawTimer *timer = t.game(game).drawTimer();
        QCOMPARE(timer->runLength(), 20);
        // Only the new run counts: one completion after 20 seconds, none at the old run's end.
        t.advance(20000);
        QCOMPARE(t.app().session().game_count(), 303);
        t.advance(65000);
        QCOMPARE(t.app().session().game_count(), 303);
        QCOMPARE(timer->secondsLeft(), DRAW_PERIOD - 65);
    }

    void aReplyAfterTheLobbyWasLeftChangesNothing()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        // The sixteen-card reply comes late; the twelve-card one, pressed after it, at once.
        t.server().setNextReplies(
            QStringLiteral("startgame"),
            {Scripted::delay(300), Scripted::reply(TerminalFixture::entryReply(Screen::CARD12_SCREEN, 30, 301))});
        t.click(t.lobby()->card16GameIcon);
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
        t.click(t.lobby()->jokerGameIcon);
        QTRY_COMPARE(t.app().currentScreen(), Screen::CARD12_SCREEN);
        QTest::qWait(600);
        QCOMPARE(t.app().currentScreen(), Screen::CARD12_SCREEN);
        QCOMPARE(t.app().session().balancePoints().toText(), QStringLiteral("812.5"));
        QCOMPARE(t.app().session().game_count(), 301);
        QVERIFY(!t.game(Screen::CARD16_SCREEN).drawTimer()->isRunning());
        QCOMPARE(t.game(Screen::CARD12_SCREEN).drawTimer()->runLength(), 90);
    }

    void aSecondPressWhileTheEntryIsOutSendsNothing()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::delay(300)});
        t.click(t.lobby()->card16GameIcon);
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
        t.click(t.lobby()->card16GameIcon);
        QTRY_COMPARE(t.app().currentScreen(), Screen::CARD16_SCREEN);
        QTest::qWait(400);
        QCOMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
        // Once its reply is in, the icon sends again.
        t.game(Screen::CARD16_SCREEN).close();
        QVERIFY(t.enterGame(Screen::CARD16_SCREEN));
        QCOMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 2);
    }

    void aSignOutFromAGameStopsEveryGame()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        // A late "User blocked" for one game arrives while another game is being played.
        t.server().setUserBlocked(QStringLiteral("demo"), true);
        t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::delay(300)});
        t.click(t.lobby()->doubleChanceGameIcon);
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
        t.server().setUserBlocked(QStringLiteral("demo"), false);
        QVERIFY(t.enterGame(Screen::CARD12_SCREEN));
        QVERIFY(t.game(Screen::CARD12_SCREEN).drawTimer()->isRunning());

        QTRY_COMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
        // The whole start-up ran again: the login message is asked for anew.
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("loginmessage")).size(), 2);
        QTRY_VERIFY(!t.login()->loginMsgBox->text().isEmpty());
        QVERIFY(t.login()->LoginButton->isEnabled());
        QVERIFY(!t.exitBox()->isVisible());
        for (Screen game : Games)
            QVERIFY(!t.game(game).drawTimer()->isRunning());
        QVERIFY(t.app().session().api().isEmpty());
        QCOMPARE(t.app().session().game_count(), 0);
        t.advance(200000);
        QCOMPARE(t.app().session().game_count(), 0);

        // Set up a second time, every control still acts once per press.
        t.server().clearRequestLog();
        QVERIFY(t.signIn());
        QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 1);
        QVERIFY(t.enterGame(Screen::CARD16_SCREEN));
        QTest::qWait(50);
        QCOMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
    }

    void inertIconsSendNothing()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        LobbyScreen *lobby = t.lobby();
        const QList<ButtonItem *> inert{lobby->tripleChanceGameIcon, lobby->nonPrintGameIcon, lobby->rouletteGameIcon,
                                        lobby->cards52GameIcon, lobby->tovakJokerGameIcon};
        for (ButtonItem *icon : inert) {
            QVERIFY(icon->isVisible());
            t.click(icon);
        }
        QTest::qWait(50);
        QVERIFY(t.server().requestsTo(QStringLiteral("startgame")).isEmpty());
        QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
    }
};

QTEST_MAIN(GameEntryTest)
#include "GameEntryTest.moc"
