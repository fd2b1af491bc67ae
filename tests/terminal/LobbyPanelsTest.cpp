#include "support/TerminalFixture.h"

#include "terminal/ExitBoxItem.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QLineEdit>
#include <QTest>

namespace {

// These texts are compared exactly with the label, so capitals and punctuation count, the inner
// capital of "PassWord" included.
const QString Required = QStringLiteral("All fields are required!");
const QString NotMatching = QStringLiteral("Password Not Matching!");
const QString Changed = QStringLiteral("PassWord Changed Successfully");

} // namespace

// The lobby's change-password and settings panels, against the stand-in server.
class LobbyPanelsTest : public QObject
{
    Q_OBJECT
private:
    // Opens the panel and fills its three entries by typing.
    static void fillPasswordPanel(TerminalFixture &t, const QString &current, const QString &fresh,
                                  const QString &confirmation)
    {
        LobbyScreen *lobby = t.lobby();
        // The panel may still be open from an earlier call, as in the second attempt of
        // aChangedPasswordHoldsAtTheNextSignIn(), and the icon is clicked only when it is closed.
        if (!lobby->changePwd_bg->isVisible())
            t.click(lobby->changePwd);
        t.typeInto(lobby->currentPwd, current);
        t.typeInto(lobby->newpassword, fresh);
        t.typeInto(lobby->confirmpassword, confirmation);
    }
    // The order is current, new, confirmation; the expected lists in the tests must follow it.
    static QStringList entries(LobbyScreen *lobby)
    {
        return {lobby->currentPwd->text(), lobby->newpassword->text(), lobby->confirmpassword->text()};
    }
    // A failed check in here marks the test as failed but returns only from this helper, so the
    // caller runs on.
    static void reenterLobby(TerminalFixture &t)
    {
        // An open panel lies over the icons.
        if (t.lobby()->changePwd_bg->isVisible())
            t.click(t.lobby()->passwordClose);
        // A game has to be entered first: from there Escape brings up the exit box, and its Yes
        // leads back to the lobby.
        QVERIFY(t.enterGame(Screen::CARD16_SCREEN));
        t.key(Qt::Key_Escape);
        t.click(t.exitBox()->Btn_Yes);
        QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
    }

private Q_SLOTS:
    void passwordChecks_data()
    {
        // The rows below stream their values in the order of these columns, and QFETCH finds them
        // by name and type.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // Tells whether the three entries still hold the typed text after the click; otherwise all
        // three must be empty.
        QTest::addColumn<bool>("entriesKept");
        QTest::addColumn<bool>("sent");
        const QString pw = QString::fromLatin1(TerminalFixture::DemoPassword);
        QTest::newRow("all empty") << QString() << QString() << QString() << Required << true << false;
        QTest::newRow("current empty") << QString() << "n3w"
                                       << "n3w" << Required << true << false;
        QTest::newRow("confirmation empty") << pw << "n3w" << QString() << Required << true << false;
        // All three are filled, so the check for empty fields passes. "n3wPass" and "n3wpass"
        // differ only in the P, which is enough for a mismatch; this empties the entries and sends
        // nothing.
        QTest::newRow("differ in one character, case counts") << pw << "n3wPass"
                                                              << "n3wpass" << NotMatching << false << false;
        // One space is not empty and the new passwords agree, so both local checks pass and the
        // refusal comes from the server. Unlike a mismatch, it leaves the entries filled.
        QTest::newRow("a blank is a password, sent and refused")
            << " "
            << "n3w"
            << "n3w" << QStringLiteral("Old password is incorrect") << true << true;
    }
    void passwordChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(bool, entriesKept);
        QFETCH(bool, sent);
        TerminalFixture t;
        QVERIFY(t.signIn());
        fillPasswordPanel(t, current, fresh, confirmation);
        LobbyScreen *lobby = t.lobby();
        // The typed text must be masked in all three entries, not only in the current password.
        for (TextEntryItem *entry : {lobby->currentPwd, lobby->newpassword, lobby->confirmpassword})
            QCOMPARE(entry->lineEdit()->echoMode(), QLineEdit::Password);
        t.click(lobby->changepassword_btn);
        // The local checks need no reply, but the row that is sent gets its message only when the
        // server answers, so the comparison is retried.
        QTRY_COMPARE(lobby->passwordmessage->text(), message);
        const QStringList expected =
            entriesKept ? QStringList{current, fresh, confirmation} : QStringList{QString(), QString(), QString()};
        QCOMPARE(entries(lobby), expected);
        QTRY_VERIFY(lobby->changepassword_btn->isEnabled());
        // A password stopped by a local check must never reach the server: the count is 0 for the
        // first four rows and 1 for the blank.
        QCOMPARE(t.server().requestsTo(QStringLiteral("passwordchange")).size(), sent ? 1 : 0);
        // The password travels as a digest, never as typed; the server's own secretDigest() gives
        // the value to compare with.
        if (sent)
            QCOMPARE(t.server()
                         .requestsTo(QStringLiteral("passwordchange"))
                         .last()
                         .fields.value(QStringLiteral("oldpassword")),
                     t.server().secretDigest(current));
    }

    void passwordChangeReplies_data()
    {
        QTest::addColumn<QString>("script"); // "", "drop" or a raw reply body
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("buttonEnabled");
        // The label must return the reply's text with its tags unchanged, as the comparison is
        // with the raw string.
        QTest::newRow("refused with the server's text")
            << QStringLiteral(R"({"status":false,"msg":"Too <b>short</b>"})") << QStringLiteral("Too <b>short</b>")
            << true;
        QTest::newRow("network error") << QStringLiteral("drop") << QStringLiteral("Error!!!!") << true;
        // "silent" is a marker for the test body, which turns it into a reply delayed by 600000 ms
        // against a request time-out of 600 ms, so the time-out comes first.
        QTest::newRow("no answer within the time-out")
            << QStringLiteral("silent") << QStringLiteral("Error!!!!") << true;
        // An empty message means that the label stays empty, and the button stays disabled because
        // nothing usable came back.
        QTest::newRow("unreadable reply is dropped") << QStringLiteral("not json") << QString() << false;
    }
    void passwordChangeReplies()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        QFETCH(bool, buttonEnabled);
        // The start is put off so that the configuration can still be changed in the callback
        // given to start().
        TerminalFixture t(TerminalFixture::Start::Later);
        // The time-out is wall time; a short one keeps the test quick.
        t.start([&](TerminalConfig &config) {
            if (script == QLatin1String("silent"))
                config.requestTimeoutMs = 600;
        });
        QVERIFY(t.signIn());
        // The script is taken as a raw body by default; the two markers replace this answer below.
        Scripted answer = Scripted::rawText(script.toUtf8());
        if (script == QLatin1String("drop"))
            answer = Scripted::drop();
        else if (script == QLatin1String("silent"))
            answer = Scripted::delay(600000);
        // The answer has to be in place before the click, or the request would meet the server's
        // usual reply.
        t.server().setNextReplies(QStringLiteral("passwordchange"), {answer});
        fillPasswordPanel(t, QStringLiteral("demo1234"), QStringLiteral("n3w"), QStringLiteral("n3w"));
        LobbyScreen *lobby = t.lobby();
        t.click(lobby->changepassword_btn);
        // The click itself disables the button, before any reply, which keeps a second click from
        // sending the change twice.
        QVERIFY(!lobby->changepassword_btn->isEnabled());
        QTRY_COMPARE(t.server().requestsTo(QStringLiteral("passwordchange")).size(), 1);
        if (script == QLatin1String("silent")) {
            // However far the game clock runs, the request waits for its wall-time time-out.
            t.advance(TerminalConfig::DefaultTimeoutMs * 2);
            QCOMPARE(lobby->passwordmessage->text(), QString());
        }
        // Waiting for an empty message would succeed at once and prove nothing, so that row relies
        // on the fixed pause below.
        if (!message.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(lobby->passwordmessage->text(), message, 5000);
        // Gives a late reply real time to arrive, so the checks after it also show that the
        // message and the button stay as they are.
        QTest::qWait(50);
        QCOMPARE(lobby->passwordmessage->text(), message);
        QCOMPARE(lobby->changepassword_btn->isEnabled(), buttonEnabled);
    }

    void aChangedPasswordHoldsAtTheNextSignIn()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        // The euro sign takes several bytes in UTF-8, and the blank, &, =, + and % have a meaning
        // in form or URL encoding. The server must still end up with exactly this string.
        const QString fresh = QString::fromUtf8("n€w & =+%");
        fillPasswordPanel(t, QStringLiteral("demo1234"), fresh, fresh);
        LobbyScreen *lobby = t.lobby();
        t.click(lobby->changepassword_btn);
        QTRY_COMPARE(lobby->passwordmessage->text(), Changed);
        QCOMPARE(entries(lobby), (QStringList{QString(), QString(), QString()}));
        // The log is read after the success message, so the last entry is the change that was just
        // accepted.
        const LoggedRequest sent = t.server().requestsTo(QStringLiteral("passwordchange")).last();
        QCOMPARE(sent.fields.value(QStringLiteral("password")), t.server().secretDigest(fresh));
        QCOMPARE(sent.fields.value(QStringLiteral("oldpassword")),
                 t.server().secretDigest(QStringLiteral("demo1234")));
        // The session's token goes in the query, not among the fields, and as a digest like the
        // passwords.
        QCOMPARE(sent.query.value(QStringLiteral("api_token")), t.server().secretDigest(t.app().session().api()));
        QCOMPARE(t.server().password(QStringLiteral("demo")), fresh);

        // The button stays off until the lobby is entered again.
        QVERIFY(!lobby->changepassword_btn->isEnabled());
        // The entries are valid this time, so only the disabled button can hold the request back;
        // the count must still be 1 after the pause.
        fillPasswordPanel(t, fresh, QStringLiteral("third"), QStringLiteral("third"));
        t.click(lobby->changepassword_btn);
        QTest::qWait(50);
        QCOMPARE(t.server().requestsTo(QStringLiteral("passwordchange")).size(), 1);
        reenterLobby(t);
        lobby = t.lobby();
        QVERIFY(lobby->changepassword_btn->isEnabled());
        QVERIFY(!lobby->changePwd_bg->isVisible());

        // Closing the panel empties the entries and keeps the message until it opens again.
        fillPasswordPanel(t, QStringLiteral("x"), QStringLiteral("y"), QString());
        t.click(lobby->changepassword_btn);
        QCOMPARE(lobby->passwordmessage->text(), Required);
        t.click(lobby->passwordClose);
        QVERIFY(!lobby->changePwd_bg->isVisible());
        QCOMPARE(entries(lobby), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(lobby->passwordmessage->text(), Required);
        t.click(lobby->changePwd);
        QCOMPARE(lobby->passwordmessage->text(), QString());

        // The server keeps its accounts across the terminal's restart, so the old password, which
        // signIn() uses by default, is refused and the new one accepted.
        t.restart();
        QVERIFY(!t.signIn());
        QCOMPARE(t.login()->error_txt->text(), QStringLiteral("Invalid username or password"));
        QVERIFY(t.signIn(QStringLiteral("demo"), fresh));
    }

    void settingsPanel()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        LobbyScreen *lobby = t.lobby();
        QVERIFY(!lobby->lobbySettingsPage->isVisible());
        t.click(lobby->lobbySettingsBtn);
        QVERIFY(lobby->lobbySettingsPage->isVisible());
        // Frame 1 is a switch that is off and frame 2 one that is on: auto bet starts off and the
        // short period is selected.
        QCOMPARE(lobby->auotBetSwitchBtn->frame(), 1);
        QCOMPARE(lobby->shortTimeSwitchBtn->frame(), 2);
        QCOMPARE(lobby->longTimeSwitchBtn->frame(), 1);

        const QString toggles = QStringLiteral("toggleBtns");
        t.click(lobby->auotBetSwitchBtn);
        QVERIFY(t.app().settings().autoBet_enabled());
        QCOMPARE(lobby->auotBetSwitchBtn->frame(), 2);
        // The click writes the store at once, without waiting for the panel to close. The
        // detailSaved key beside it makes the next start accept the stored values instead of the
        // defaults.
        QCOMPARE(t.storeValue(toggles, QStringLiteral("autoBetEnabled")), QStringLiteral("true"));
        QCOMPARE(t.storeValue(toggles, QStringLiteral("detailSaved")), QStringLiteral("true"));

        // Either switch of the pair turns the pair over, the selected one included.
        const struct
        {
            ButtonItem *pressed;
            QString period;
        } presses[] = {{lobby->shortTimeSwitchBtn, QStringLiteral("long")},
                       {lobby->longTimeSwitchBtn, QStringLiteral("short")},
                       {lobby->longTimeSwitchBtn, QStringLiteral("long")}};
        // The period starts as short. Pressing short gives long, pressing long gives short, and
        // pressing long again gives long, so the loop ends with the long period for the checks
        // after re-entry.
        for (const auto &press : presses) {
            t.click(press.pressed);
            QCOMPARE(t.app().settings().timePeriod(), press.period);
            const bool isLong = press.period == QLatin1String("long");
            QCOMPARE(lobby->longTimeSwitchBtn->frame(), isLong ? 2 : 1);
            QCOMPARE(lobby->shortTimeSwitchBtn->frame(), isLong ? 1 : 2);
            QCOMPARE(t.storeValue(toggles, QStringLiteral("time_period")), press.period);
            // This key is "true" for either period; the choice itself is in time_period.
            QCOMPARE(t.storeValue(toggles, QStringLiteral("period")), QStringLiteral("true"));
        }
        t.click(lobby->closeBtn);
        QVERIFY(!lobby->lobbySettingsPage->isVisible());

        // The switches come up as the settings stand on the next entry.
        reenterLobby(t);
        QCOMPARE(t.lobby()->auotBetSwitchBtn->frame(), 2);
        QCOMPARE(t.lobby()->longTimeSwitchBtn->frame(), 2);
        QCOMPARE(t.lobby()->shortTimeSwitchBtn->frame(), 1);
        QVERIFY(!t.lobby()->lobbySettingsPage->isVisible());

        // After a sign-out the period is short again; auto bet comes back from the store.
        t.server().setUserBlocked(QStringLiteral("demo"), true);
        t.click(t.lobby()->doubleChanceGameIcon);
        QTRY_COMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
        QCOMPARE(t.app().settings().timePeriod(), QStringLiteral("short"));
        QVERIFY(t.app().settings().autoBet_enabled());
        // The block has to be lifted before the sign-in, which the server would otherwise refuse.
        t.server().setUserBlocked(QStringLiteral("demo"), false);
        QVERIFY(t.signIn());
        QCOMPARE(t.lobby()->shortTimeSwitchBtn->frame(), 2);
        QCOMPARE(t.lobby()->auotBetSwitchBtn->frame(), 2);
        QVERIFY(t.enterGame(Screen::DOUBLE_CHANCE_SCREEN));
        // The reset must also reach the server: the game starts with the short period although
        // long was chosen before the sign-out.
        QCOMPARE(t.server().requestsTo(QStringLiteral("startgame")).last().fields.value(QStringLiteral("timeperiod")),
                 QStringLiteral("short"));
    }
};

// Supplies main() for this one class. The class is declared in a source file, so the moc output
// has to be included after it.
QTEST_MAIN(LobbyPanelsTest)
#include "LobbyPanelsTest.moc"
