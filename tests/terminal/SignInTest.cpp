/*
 * Types and clicks through the sign-in screen as a player would, then compares what the screen
 * shows with the requests the test server logged. Each test builds its own TerminalFixture, which
 * holds the server and the application, so no session carries over from one test or table row to
 * the next. A slot ending in _data fills a table, and the slot with the same name runs once per
 * row. Scripted replies have to be queued before the click or start that triggers the request. The
 * message handler and the URL handler are process-wide, so the two tests that install them also
 * take them down.
 */
#include "support/TerminalFixture.h"
#include "terminal/server/MisbehavingServer.h"

#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/SoundCues.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>
#include <QUrl>

namespace {

// Both texts are compared with the screen character for character, including the space at the end
// of this one.
const QString Loading = QStringLiteral("Loading ... ");
const QString NetworkError = QStringLiteral("Network Error!!!");

// The version is spliced in as raw JSON, so the caller chooses its type: "\"1.8\"" yields the text
// "1.8", while "1.8" yields a number. The token t0k is what signInReplies later looks for in the
// session.
QByteArray successWithVersion(const QByteArray &versionJson)
{
    return R"({"status":true,"gameversion":)" + versionJson +
           R"(,"userid":1001,"usercredit":500,"api_token":"t0k","username":"DEMO PLAYER",)"
           R"("welcome_message":"hi","useragent":"","userstocke":0,"blockedgames":[]})";
}

// Kept at file level because a Qt message handler is a plain function with no object to write to.
// Its contents outlive a test, so the reader clears it first.
QStringList capturedLog;

// The category goes in front of the message, so a search of the line covers both. A null category
// is recorded as an empty one.
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    capturedLog << QString::fromUtf8(context.category ? context.category : "") + QLatin1Char(' ') + message;
}

} // namespace

// Catches what the terminal hands to the system browser.
class BrowserStub : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Qt finds this method through the name "open" given to setUrlHandler, so it must stay a slot
    // with that name and a single QUrl parameter.
    void open(const QUrl &url) { opened << url; }
};

// The sign-in screen and its states against the stand-in server, through real HTTP: ready, waiting, refused,
// failed and out of date, the login message, and the fields as they reach the server.
class SignInTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsReadyForTyping()
    {
        TerminalFixture t;
        LoginScreen *login = t.login();
        QVERIFY(login);
        QVERIFY(!login->version_available->isVisible());
        QVERIFY(login->LoginButton->isEnabled());
        QCOMPARE(login->password_txt->lineEdit()->echoMode(), QLineEdit::Password);
        // The message comes from a request made at start, so it is waited for; the checks above
        // hold as soon as the screen is there.
        QTRY_COMPARE(login->loginMsgBox->text(), QStringLiteral("Welcome to Trelwick. Play responsibly."));
        QVERIFY(login->loginMsgBox->isRolling());

        // The name entry has the focus, Tab goes back and forth, Enter in either entry signs in.
        t.type(QStringLiteral("demo"));
        t.key(Qt::Key_Tab);
        t.type(QStringLiteral("wrong"));
        t.key(Qt::Key_Tab);
        // The second Tab has to lead back to the name entry with its text kept: "demo" followed by
        // "!" gives "demo!", and the password entry stays at "wrong".
        t.type(QStringLiteral("!"));
        QCOMPARE(login->username_txt->text(), QStringLiteral("demo!"));
        QCOMPARE(login->password_txt->text(), QStringLiteral("wrong"));
        t.key(Qt::Key_Return);
        // Waiting for the refusal also ends the waiting state. Without it the second sign-in below
        // could be ignored, because the button is off while a request is out.
        QTRY_COMPARE(login->error_txt->text(), QStringLiteral("Invalid username or password"));
        QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 1);
        QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).last().fields.value(QStringLiteral("username")),
                 QStringLiteral("demo!"));

        // The entry still holds "demo!", so its text must be replaced here and not added to. The
        // password entry needs no such care: pressing sign-in has already emptied it.
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.key(Qt::Key_Tab);
        t.type(QString::fromLatin1(TerminalFixture::DemoPassword));
        // The remember-me box takes the focus from the entries; Return still signs in, once.
        t.click(login->loginRememberBtn);
        // Key_Enter is the keypad key, while the first sign-in used Key_Return, so both keys are
        // covered.
        t.key(Qt::Key_Enter);
        QTRY_COMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
        // One request was refused and one accepted. A count of three would mean the key press was
        // handled twice.
        QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 2);
    }

    void signInSendsTheFormAndShowsTheLobby()
    {
        TerminalFixture t;
        // The spy has to be connected before the sign-in, or the cue played on reaching the lobby
        // would go unrecorded.
        QSignalSpy cues(&t.app().sounds(), &SoundCues::cuePlayed);
        QVERIFY(t.signIn());

        const LoggedRequest sent = t.server().requestsTo(QStringLiteral("gamelogin")).last();
        QCOMPARE(sent.fields.value(QStringLiteral("username")), QStringLiteral("demo"));
        // The password travels as a digest, so the expected value is computed by the server's own
        // function and not compared with the typed text.
        QCOMPARE(sent.fields.value(QStringLiteral("password")), t.server().secretDigest(QStringLiteral("demo1234")));
        QCOMPARE(sent.fields.value(QStringLiteral("store_id")), t.app().session().store_id());
        QCOMPARE(sent.fields.value(QStringLiteral("dev")), QStringLiteral("2"));
        // Before sign-in the query is a bare random fraction in plain decimal digits.
        QCOMPARE(sent.query.size(), 1);
        // The random number is the key of the only query item, and its value is empty. The pattern
        // accepts "0.25" but not "2.5e-05", so a very small number must not be written with an
        // exponent.
        QVERIFY2(QRegularExpression(QStringLiteral("^(0|1)(\\.[0-9]+)?$")).match(sent.query.firstKey()).hasMatch(),
                 qPrintable(sent.query.firstKey()));
        QVERIFY(sent.query.first().isEmpty());

        LobbyScreen *lobby = t.lobby();
        // The lobby shows the name as it was typed, "demo", while the session's gameUser below
        // holds the name from the reply, "DEMO PLAYER".
        QCOMPARE(lobby->user_nameText->text(), QStringLiteral("demo"));
        QCOMPARE(lobby->user_balanceText->text(), QStringLiteral("10000"));
        QCOMPARE(lobby->welcomeMsgBox->text(), QStringLiteral("Good luck!"));
        QCOMPARE(t.app().session().gameUser(), QStringLiteral("DEMO PLAYER"));
        QCOMPARE(t.app().session().uid(), t.server().userId(QStringLiteral("demo")));
        QCOMPARE(t.app().session().api(), t.server().tokenOf(QStringLiteral("demo")));
        // Exactly one cue is expected, and the first argument of the signal is its name.
        QCOMPARE(cues.size(), 1);
        QCOMPARE(cues.first().first().toString(), QStringLiteral("lobbySnd"));
    }

    void signInReplies_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("reply"); // empty: the server's own answer
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<bool>("newVersionShown");

        const QString right = QString::fromLatin1(TerminalFixture::DemoPassword);
        const auto login = Screen::LOGIN_SCREEN;
        const auto lobby = Screen::LOBBY_SCREEN;
        // With no scripted reply the server checks the password itself, so this row covers a
        // genuine refusal.
        QTest::newRow("wrong password") << QStringLiteral("wrong") << QByteArray() << login
                                        << QStringLiteral("Invalid username or password") << true << false;
        // The tags and the ampersand have to come back from text() exactly as sent, neither
        // stripped nor escaped.
        QTest::newRow("refusal shown as plain text")
            << right << QByteArray(R"({"status":false,"message":"<b>Shop</b> closed & locked"})") << login
            << QStringLiteral("<b>Shop</b> closed & locked") << true << false;
        // This is valid JSON, so it does not count as a network error: the status line is emptied
        // and the button works again.
        QTest::newRow("status neither true nor false")
            << right << QByteArray(R"({"status":"maybe"})") << login << QString() << true << false;
        QTest::newRow("reply that is not JSON")
            << right << QByteArray("<html>502 Bad Gateway</html>") << login << NetworkError << true << false;
        // The version matches, so the version check is not what stops this sign-in. A status of
        // true alone must not open the lobby.
        QTest::newRow("true without a token")
            << right << QByteArray(R"({"status":true,"gameversion":"1.8","userid":1,"usercredit":5})") << login
            << NetworkError << true << false;
        // For rows that reach the lobby, the last three columns are not checked, because the test
        // returns before it compares them.
        QTest::newRow("version as the text 1.8")
            << right << successWithVersion("\"1.8\"") << lobby << QString() << true << false;
        QTest::newRow("version as the number 1.8")
            << right << successWithVersion("1.8") << lobby << QString() << true << false;
        // As JSON numbers 1.80 and 1.8 parse to the same value, so this one passes. The next row
        // sends text, where "1.80" and "1.8" differ.
        QTest::newRow("the number 1.80 is the number 1.8")
            << right << successWithVersion("1.80") << lobby << QString() << true << false;
        // Out of date is a state of its own: the status line keeps the waiting text and the button
        // stays off, because signing in again would not help.
        QTest::newRow("version 1.80 is another version")
            << right << successWithVersion("\"1.80\"") << login << Loading << false << true;
        QTest::newRow("version 1.9") << right << successWithVersion("1.9") << login << Loading << false << true;
    }
    void signInReplies()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, reply);
        QFETCH(Screen, screen);
        QFETCH(QString, status);
        QFETCH(bool, buttonEnabled);
        QFETCH(bool, newVersionShown);

        TerminalFixture t;
        // An empty reply queues nothing and leaves the answer to the server.
        if (!reply.isEmpty())
            t.server().setNextReplies(QStringLiteral("gamelogin"), {Scripted::rawText(reply)});
        LoginScreen *login = t.login();
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.typeInto(login->password_txt, password);
        t.click(login->LoginButton);
        // These three checks do not wait: by the time the click returns, the screen must show the
        // waiting text, have its button off and have dropped the typed password.
        QCOMPARE(login->error_txt->text(), Loading);
        QVERIFY(!login->LoginButton->isEnabled());
        QCOMPARE(login->password_txt->text(), QString());

        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 1);
        // The token proves that the session was filled from the scripted reply and not from the
        // server's own answer.
        if (screen == Screen::LOBBY_SCREEN) {
            QTRY_COMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
            QCOMPARE(t.app().session().api(), QStringLiteral("t0k"));
            return;
        }
        QTRY_COMPARE(login->error_txt->text(), status);
        // The status expected here is the waiting text, which is already on the screen, so the
        // comparison above passes before the reply is in. Waiting for the new-version button is
        // what makes the plain checks below meaningful.
        if (newVersionShown)
            QTRY_VERIFY(login->version_available->isVisible());
        QCOMPARE(login->LoginButton->isEnabled(), buttonEnabled);
        QCOMPARE(login->version_available->isVisible(), newVersionShown);
        QCOMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
        QCOMPARE(login->username_txt->text(), QStringLiteral("demo"));
        // No failed sign-in may leave a token in the session.
        QVERIFY(t.app().session().api().isEmpty());
        if (newVersionShown) {
            // Out of date: the new-version button covers the sign-in button, and Enter sends nothing.
            t.click(login->username_txt);
            t.key(Qt::Key_Return);
            // That nothing is sent cannot be waited for, since the count is already right. The
            // pause gives a stray request time to arrive before the count is taken.
            QTest::qWait(50);
            QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 1);
        }
    }

    void aNetworkFailureLeavesTheFormReady_data()
    {
        // The word in this column selects the set-up in the test: a scripted reply, a misbehaving
        // server or a different address.
        QTest::addColumn<QString>("failure");
        QTest::newRow("connection dropped") << QStringLiteral("drop");
        QTest::newRow("silent server after the time-out") << QStringLiteral("silent");
        QTest::newRow("nobody listening") << QStringLiteral("closed");
        QTest::newRow("a reply trickling in past the deadline") << QStringLiteral("trickle");
        QTest::newRow("a chunked reply that never ends") << QStringLiteral("endless");
        QTest::newRow("a redirect whose body would sign in") << QStringLiteral("redirect");
    }
    void aNetworkFailureLeavesTheFormReady()
    {
        QFETCH(QString, failure);
        // The application starts later because the server address and the time-out have to be in
        // the configuration before it runs.
        TerminalFixture t(TerminalFixture::Start::Later);
        // The misbehaving servers answer with what would be a good sign-in, if it were ever complete or a 200.
        std::unique_ptr<MisbehavingServer> hostile;
        if (failure == QLatin1String("trickle"))
            hostile = std::make_unique<MisbehavingServer>(MisbehavingServer::Fault::Trickle);
        else if (failure == QLatin1String("endless"))
            hostile = std::make_unique<MisbehavingServer>(MisbehavingServer::Fault::EndlessChunks);
        else if (failure == QLatin1String("redirect"))
            hostile = std::make_unique<MisbehavingServer>(MisbehavingServer::Fault::Status);
        if (hostile)
            hostile->setBody(R"({"status":true,"gameversion":"1.8","userid":1001,"usercredit":10000,)"
                             R"("api_token":"t","username":"DEMO PLAYER","welcome_message":"w"})");
        // The delay of 600000 ms is far beyond the 600 ms time-out set below, so the reply cannot
        // arrive first.
        if (failure == QLatin1String("drop"))
            t.server().setNextReplies(QStringLiteral("gamelogin"), {Scripted::drop()});
        else if (failure == QLatin1String("silent"))
            t.server().setNextReplies(QStringLiteral("gamelogin"), {Scripted::delay(600000)});
        t.start([&](TerminalConfig &config) {
            // Port 1 on the local machine normally has no listener, so the connection is refused
            // without waiting for a time-out.
            if (failure == QLatin1String("closed"))
                config.server_ip = QStringLiteral("127.0.0.1:1");
            if (hostile)
                config.server_ip = hostile->address();
            // The time-out is wall time; a short one keeps the test quick.
            if (failure == QLatin1String("silent") || failure == QLatin1String("trickle")
                || failure == QLatin1String("endless"))
                config.requestTimeoutMs = 600;
        });
        LoginScreen *login = t.login();
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.typeInto(login->password_txt, QStringLiteral("demo1234"));
        t.click(login->LoginButton);
        if (failure == QLatin1String("silent")) {
            // The request must have reached the server before the game clock is moved, or the
            // check after it would say nothing about a request in progress.
            QTRY_COMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 1);
            // However far the game clock runs, the request waits for its wall-time time-out.
            t.advance(TerminalConfig::DefaultTimeoutMs * 2);
            // This holds only while less than the 600 ms of real time has passed since the click,
            // so slow steps do not belong between the two.
            QCOMPARE(login->error_txt->text(), Loading);
        }
        // The limit of 5000 ms leaves ample room above the 600 ms time-out.
        QTRY_COMPARE_WITH_TIMEOUT(login->error_txt->text(), NetworkError, 5000);
        QVERIFY(login->LoginButton->isEnabled());
        QCOMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
        // The name survives the failure, so a retry needs only the password again.
        QCOMPARE(login->username_txt->text(), QStringLiteral("demo"));
    }

    void aSecondPressWhileWaitingSendsNothing()
    {
        TerminalFixture t;
        // The reply is held back for 300 ms so that the second click and the Return key both fall
        // within the waiting time.
        t.server().setNextReplies(QStringLiteral("gamelogin"), {Scripted::delay(300)});
        LoginScreen *login = t.login();
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.typeInto(login->password_txt, QStringLiteral("demo1234"));
        t.click(login->LoginButton);
        t.click(login->LoginButton);
        t.click(login->username_txt);
        t.key(Qt::Key_Return);
        QTRY_COMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
        // The lobby can appear while an extra request is still on its way, so the count is taken a
        // little later.
        QTest::qWait(50);
        QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).size(), 1);
    }

    void typedTextReachesTheServerUnchanged()
    {
        TerminalFixture t;
        // The texts hold characters that have a meaning in form encoding. A typed "+" must not
        // arrive as a space, the literal "%20" must not be decoded, and "&" and "=" must not split
        // the field. The accented letters check the character encoding as well.
        const QString user = QString::fromUtf8("Zoë & co=1+1 %20");
        const QString password = QString::fromUtf8("a&b=c+d%e fü");
        // Accounts are credited in hundredths: the 2500 given here shows as 25 in the lobby.
        t.server().addAccount(user, password, 2500, QStringLiteral("ZOE"));
        QVERIFY(t.signIn(user, password));
        const LoggedRequest sent = t.server().requestsTo(QStringLiteral("gamelogin")).last();
        QCOMPARE(sent.fields.value(QStringLiteral("username")), user);
        QCOMPARE(sent.fields.value(QStringLiteral("password")), t.server().secretDigest(password));
        QCOMPARE(t.lobby()->user_nameText->text(), user);
        QCOMPARE(t.lobby()->user_balanceText->text(), QStringLiteral("25"));
    }

    void lobbyShowsWhatTheSignInBrought_data()
    {
        // Credit and user id are raw JSON fragments, so quotes inside the value decide whether the
        // reply carries text or a number.
        QTest::addColumn<QByteArray>("credit");
        QTest::addColumn<QByteArray>("userId");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<qint64>("uid");
        QTest::newRow("whole credit") << QByteArray("250") << QByteArray("7") << QStringLiteral("250") << 7LL;
        QTest::newRow("half point") << QByteArray("12.5") << QByteArray("7") << QStringLiteral("12.5") << 7LL;
        QTest::newRow("credit as text with a trailing zero")
            << QByteArray("\"100.10\"") << QByteArray("7") << QStringLiteral("100.1") << 7LL;
        QTest::newRow("binary noise rounded to hundredths")
            << QByteArray("0.30000000000000004") << QByteArray("7") << QStringLiteral("0.3") << 7LL;
        // 9007199254740993 is 2^53 + 1, which a double cannot hold and would round to
        // 9007199254740992. The id therefore has to be read from the text without passing through
        // a floating-point number.
        QTest::newRow("user id beyond 2^53 as text")
            << QByteArray("1") << QByteArray("\"9007199254740993\"") << QStringLiteral("1") << 9007199254740993LL;
    }
    void lobbyShowsWhatTheSignInBrought()
    {
        QFETCH(QByteArray, credit);
        QFETCH(QByteArray, userId);
        QFETCH(QString, balance);
        QFETCH(qint64, uid);
        TerminalFixture t;
        t.server().setNextReplies(
            QStringLiteral("gamelogin"),
            {Scripted::rawText(R"({"status":true,"gameversion":"1.8","userid":)" + userId + R"(,"usercredit":)" +
                               credit + R"(,"api_token":"t","username":"U","welcome_message":""})")});
        QVERIFY(t.signIn());
        QCOMPARE(t.lobby()->user_balanceText->text(), balance);
        QCOMPARE(t.app().session().uid(), uid);
        // The entry request sends the id back as it came.
        t.server().setNextReplies(QStringLiteral("startgame"), {Scripted::drop()});
        // Only the fields of the request matter here, so its reply is dropped and no game has to
        // open.
        t.click(t.lobby()->jokerGameIcon);
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("startgame")).size(), 1);
        QCOMPARE(t.server().requestsTo(QStringLiteral("startgame")).last().fields.value(QStringLiteral("uid")),
                 QString::number(uid));
    }

    void mutedTerminalStillPlaysTheSignInCue()
    {
        // The store has to be written before the application starts for the settings to find it.
        TerminalFixture t(TerminalFixture::Start::Later);
        t.writeStore(QStringLiteral("toggleBtns"), {{QStringLiteral("detailSaved"), QStringLiteral("true")},
                                                    {QStringLiteral("soundEnabled"), QStringLiteral("true")}});
        t.start();
        // With both entries stored as "true", the settings report the sound as muted.
        QVERIFY(t.app().settings().muteSound());
        QSignalSpy cues(&t.app().sounds(), &SoundCues::cuePlayed);
        // An ordinary cue is not even reported while muted, which shows that the single cue
        // counted after the sign-in got past the mute.
        t.app().sounds().play(QStringLiteral("placeBets"));
        QCOMPARE(cues.size(), 0);
        QVERIFY(t.signIn());
        QCOMPARE(cues.size(), 1);
        QCOMPARE(cues.first().first().toString(), QStringLiteral("lobbySnd"));
    }

    void loginMessage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("strip");
        QTest::newRow("message") << QByteArray(R"({"status":true,"login_message":"<i>Draws</i> every 2 min"})")
                                 << QStringLiteral("<i>Draws</i> every 2 min");
        // The text "no" must not appear, because the status decides before the message is looked
        // at.
        QTest::newRow("refused") << QByteArray(R"({"status":false,"login_message":"no"})") << QString();
        QTest::newRow("not JSON") << QByteArray("oops") << QString();
        QTest::newRow("message of the wrong kind") << QByteArray(R"({"status":true,"login_message":[1]})") << QString();
        // In this table an empty reply means a dropped connection, unlike in signInReplies, where
        // it means the server's own answer.
        QTest::newRow("dropped") << QByteArray() << QString();
    }
    void loginMessage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, strip);
        // The message is requested at start, so its reply has to be queued before the application
        // runs.
        TerminalFixture t(TerminalFixture::Start::Later);
        t.server().setNextReplies(QStringLiteral("loginmessage"),
                                  {reply.isEmpty() ? Scripted::drop() : Scripted::rawText(reply)});
        t.start();
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("loginmessage")).size(), 1);
        if (!strip.isEmpty())
            QTRY_COMPARE(t.login()->loginMsgBox->text(), strip);
        // An empty strip looks the same before and after the reply, so the rows that expect no
        // text need this pause before the comparison counts.
        QTest::qWait(50);
        QCOMPARE(t.login()->loginMsgBox->text(), strip);
        QCOMPARE(t.login()->loginMsgBox->isRolling(), !strip.isEmpty());
        // Whatever happens to the message, signing in stays possible.
        QVERIFY(t.login()->LoginButton->isEnabled());
    }

    void newVersionOpensTheDownloadAndQuitsLater()
    {
        TerminalFixture t;
        BrowserStub browser;
        // While this handler is set, http addresses go to the stub and no real browser opens.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        t.server().setNextReplies(QStringLiteral("gamelogin"), {Scripted::rawText(successWithVersion("\"1.9\""))});
        QSignalSpy quit(&t.app(), &TerminalApp::quitRequested);
        LoginScreen *login = t.login();
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.typeInto(login->password_txt, QStringLiteral("demo1234"));
        t.click(login->LoginButton);
        QTRY_VERIFY(login->version_available->isVisible());

        t.click(login->version_available);
        // The handler points at a local object, so it is removed as soon as the click has
        // delivered its address and before a failing comparison can leave the test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(browser.opened,
                 QList<QUrl>{QUrl(QStringLiteral("http://%1/games/trelwick.apk").arg(t.serverAddress()))});
        // The two steps pin the delay to exactly 2000 ms of game time: nothing at 1999, one quit
        // request at 2000.
        t.advance(1999);
        QCOMPARE(quit.size(), 0);
        t.advance(1);
        QCOMPARE(quit.size(), 1);
    }

    void noSecretReachesTheLog()
    {
        capturedLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        QString token;
        const QString password = QStringLiteral("pw-7f3a");
        const QString fresh = QStringLiteral("pw-9c1e");
        {
            // The inner block destroys the fixture while messages are still being captured, so
            // what is logged during shutdown is searched too.
            TerminalFixture t;
            t.server().addAccount(QStringLiteral("ann"), password, 100);
            QVERIFY(t.signIn(QStringLiteral("ann"), password, true));
            // The token has to be read now, because the restart below ends this session.
            token = t.app().session().api();
            LobbyScreen *lobby = t.lobby();
            t.click(lobby->changePwd);
            t.typeInto(lobby->currentPwd, password);
            t.typeInto(lobby->newpassword, fresh);
            t.typeInto(lobby->confirmpassword, fresh);
            t.click(lobby->changepassword_btn);
            QTRY_COMPARE(lobby->passwordmessage->text(), QStringLiteral("PassWord Changed Successfully"));
            t.click(lobby->passwordClose);
            QVERIFY(t.enterGame(Screen::CARD12_SCREEN));
            t.restart();
            // Signing in with the new password shows that the change took effect, and it puts that
            // password through the sign-in path as well.
            QVERIFY(t.signIn(QStringLiteral("ann"), fresh, true));
        }
        qInstallMessageHandler(previous);
        // Every string contains the empty string, so an empty token would make the search below
        // fail on the first line for the wrong reason.
        QVERIFY(!token.isEmpty());
        for (const QString &line : std::as_const(capturedLog)) {
            for (const QString &secret : {password, fresh, token})
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }

    void httpsAddressRefusesAServerWithoutACertificate()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("this Qt has no TLS backend");
        TerminalFixture t(TerminalFixture::Start::Later);
        // The test server speaks plain HTTP, so asking for https at its address makes the TLS
        // handshake fail.
        t.start([&](TerminalConfig &config) { config.server_ip = QStringLiteral("https://") + t.serverAddress(); });
        LoginScreen *login = t.login();
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.typeInto(login->password_txt, QStringLiteral("demo1234"));
        t.click(login->LoginButton);
        // The attempt must be over before the server's log is read, or an empty log would prove
        // nothing.
        QTRY_COMPARE(login->error_txt->text(), NetworkError);
        QVERIFY(login->LoginButton->isEnabled());
        // Nothing went out in the clear.
        QVERIFY(t.server().requestsTo(QStringLiteral("gamelogin")).isEmpty());
    }
};

// The screens need a GUI application object, which this macro creates. The moc file is included
// below because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(SignInTest)
#include "SignInTest.moc"
