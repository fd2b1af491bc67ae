#include "support/TerminalFixture.h"

#include "terminal/LoginScreen.h"
#include "terminal/SecretStore.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextEntryItem.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <sys/types.h>

// The remembered password where the desktop's keyring would have to ask the user for something: a locked keyring
// (its unlock dialog grabs keyboard and pointer) and a keyring that does not exist yet (a dialog to choose its
// password). The terminal asks nothing: the password is simply not remembered, and the sign-in works. Each case
// runs on the test's own D-Bus session and keyring daemon (private-keyring.sh), and a monitor on that bus sees
// every request for a prompt.
class SecretPromptTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Each on a session of its own (see tests/terminal/CMakeLists.txt): the keyring library of the process keeps
    // its link to the first daemon it met.
    void aKeyringThatWouldHaveToBeMadeIsNoStore();
    void aLockedKeyringIsNoStore();

private:
    // What the monitor has seen so far: the calls that open or lead to a prompt.
    QByteArray promptCalls();
    // A job of the terminal's store, run to its end: whether a write was stored.
    bool storeWrites(const QString &password);
    std::optional<QString> storeReads();
    void signInByHand(TerminalFixture &t);

    QProcess m_monitor;
    QByteArray m_seen;
};

namespace {

const QString SecretsName = QStringLiteral("org.freedesktop.secrets");
const QString SecretsPath = QStringLiteral("/org/freedesktop/secrets");
const QString ServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");

QDBusMessage callSecrets(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(SecretsName, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

QString defaultCollection()
{
    const QDBusMessage reply = callSecrets(SecretsPath, ServiceInterface, QStringLiteral("ReadAlias"),
                                           {QStringLiteral("default")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QDBusObjectPath>(reply.arguments().first()).path();
}

bool isLocked(const QString &collection)
{
    const QDBusMessage reply =
        callSecrets(collection, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                    {QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Locked")});
    return reply.type() == QDBusMessage::ReplyMessage
           && qdbus_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

// Starts a keyring daemon, which makes the login keyring and unlocks it with the password, as a desktop session
// does at log-in; true once its default collection is there and unlocked.
bool startUnlockedKeyring()
{
    QProcess daemon;
    daemon.start(QStringLiteral("gnome-keyring-daemon"),
                 {QStringLiteral("--replace"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!daemon.waitForStarted(5000))
        return false;
    daemon.write("private-keyring-password");
    daemon.closeWriteChannel();
    if (!daemon.waitForFinished(10000))
        return false;
    return QTest::qWaitFor(
        [] {
            const QString collection = defaultCollection();
            return !collection.isEmpty() && collection != QLatin1String("/") && !isLocked(collection);
        },
        10000);
}

} // namespace

void SecretPromptTest::initTestCase()
{
    if (qEnvironmentVariable("TRELWICK_PRIVATE_KEYRING") != QLatin1String("1"))
        QSKIP("runs on a keyring of its own: started through private-keyring.sh");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_monitor.start(QStringLiteral("dbus-monitor"),
                    {QStringLiteral("--session"), QStringLiteral("type='method_call',member='Unlock'"),
                     QStringLiteral("type='method_call',member='CreateCollection'"),
                     QStringLiteral("type='method_call',interface='org.freedesktop.Secret.Prompt'")});
    QVERIFY(m_monitor.waitForStarted(5000));
    // The monitor announces itself once it watches.
    QTRY_VERIFY_WITH_TIMEOUT((m_seen += m_monitor.readAllStandardOutput()).contains("NameLost"), 5000);
    m_seen.clear();
}

void SecretPromptTest::cleanupTestCase()
{
    // The keyring daemon this test had started (by the bus, or by hand) ends with it, and does not wait for the
    // session's end, which it may not notice.
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (bus && bus->isServiceRegistered(SecretsName)) {
        const QDBusReply<uint> pid = bus->servicePid(SecretsName);
        if (pid.isValid() && pid.value() > 1)
            ::kill(pid_t(pid.value()), SIGTERM);
    }
    if (m_monitor.state() != QProcess::NotRunning) {
        m_monitor.terminate();
        m_monitor.waitForFinished(5000);
    }
}

QByteArray SecretPromptTest::promptCalls()
{
    // Whatever is on its way to the monitor arrives within a few round trips.
    QTest::qWait(300);
    m_seen += m_monitor.readAllStandardOutput();
    QByteArray calls;
    for (const QByteArray &line : m_seen.split('\n')) {
        if (line.startsWith("method call"))
            calls += line + '\n';
    }
    return calls;
}

bool SecretPromptTest::storeWrites(const QString &password)
{
    SecretStore store;
    std::optional<bool> stored;
    store.write(password, this, [&stored](bool ok) { stored = ok; });
    if (!QTest::qWaitFor([&stored] { return stored.has_value(); }, 10000))
        return false;
    return *stored;
}

std::optional<QString> SecretPromptTest::storeReads()
{
    SecretStore store;
    std::optional<std::optional<QString>> read;
    store.read(this, [&read](std::optional<QString> password) { read = password; });
    if (!QTest::qWaitFor([&read] { return read.has_value(); }, 10000))
        return QStringLiteral("no answer");
    return *read;
}

void SecretPromptTest::signInByHand(TerminalFixture &t)
{
    LoginScreen *login = t.login();
    t.typeInto(login->password_txt, QString::fromLatin1(TerminalFixture::DemoPassword));
    t.click(login->LoginButton);
    QTRY_COMPARE_WITH_TIMEOUT(t.app().currentScreen(), Screen::LOBBY_SCREEN, TerminalFixture::ReplyWaitMs);
}

void SecretPromptTest::aKeyringThatWouldHaveToBeMadeIsNoStore()
{
    // The daemon starts on the first question, with no keyring: one would have to be made, through a dialog
    // that asks for its password, as with a HOME the daemon cannot write.
    QCOMPARE(defaultCollection(), QStringLiteral("/"));

    TerminalFixture t;
    QVERIFY(t.signIn(QStringLiteral("demo"), QString::fromLatin1(TerminalFixture::DemoPassword), true));
    QVERIFY(!storeWrites(QStringLiteral("anything")));
    QCOMPARE(promptCalls(), QByteArray());
    QCOMPARE(defaultCollection(), QStringLiteral("/"));

    // Remembered as far as it goes: the name, not the password.
    t.restart();
    QCOMPARE(t.login()->username_txt->text(), QStringLiteral("demo"));
    QCOMPARE(t.login()->loginRememberBtn->frame(), 2);
    QCOMPARE(storeReads(), std::optional<QString>());
    QCOMPARE(t.login()->password_txt->text(), QString());
    signInByHand(t);
    QCOMPARE(promptCalls(), QByteArray());
}

void SecretPromptTest::aLockedKeyringIsNoStore()
{
    // A login keyring, made and unlocked as a desktop session does at log-in.
    QVERIFY(startUnlockedKeyring());
    const QString login = defaultCollection();
    QVERIFY(!isLocked(login));

    TerminalFixture t;
    QVERIFY(t.signIn(QStringLiteral("demo"), QString::fromLatin1(TerminalFixture::DemoPassword), true));
    QTRY_COMPARE_WITH_TIMEOUT(storeReads(), std::optional<QString>(QString::fromLatin1(TerminalFixture::DemoPassword)),
                              10000);

    // The screen locks, and the keyring with it.
    const QDBusMessage locked = callSecrets(SecretsPath, ServiceInterface, QStringLiteral("Lock"),
                                            {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(login)})});
    QCOMPARE(locked.type(), QDBusMessage::ReplyMessage);
    QVERIFY(isLocked(login));
    m_seen += m_monitor.readAllStandardOutput();
    m_seen.clear();

    // At the next start the remembered password would have to be read from the locked keyring.
    t.restart();
    QCOMPARE(t.login()->username_txt->text(), QStringLiteral("demo"));
    QCOMPARE(t.login()->loginRememberBtn->frame(), 2);
    QCOMPARE(storeReads(), std::optional<QString>());
    QCOMPARE(t.login()->password_txt->text(), QString());
    QCOMPARE(promptCalls(), QByteArray());
    // The user types it, and the sign-in (which would write it into the keyring) asks nothing either.
    signInByHand(t);
    QVERIFY(!storeWrites(QStringLiteral("anything")));
    QCOMPARE(promptCalls(), QByteArray());
    QVERIFY(isLocked(login));
}

QTEST_MAIN(SecretPromptTest)
#include "SecretPromptTest.moc"
