#include "support/TerminalFixture.h"

#include "terminal/LobbyScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QTest>

// Stands in for the desktop's screen-saver service on the session bus. Other terminals under test may share the
// bus while it owns the name; only the calls of this process count.
class ScreenSaverStub : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibitedBy;
    QList<uint> released;
    static constexpr uint Cookie = 4711;
public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &)
    {
        if (fromThisProcess())
            inhibitedBy << application;
        return Cookie;
    }
    void UnInhibit(uint cookie)
    {
        if (fromThisProcess())
            released << cookie;
    }

private:
    bool fromThisProcess() const { return message().service() == connection().baseService(); }
};

// Keeping the display awake: the desktop's inhibit service is asked once per run and released at the end; without
// one the terminal runs as before.
class DisplayAwakeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutAServiceNothingStalls()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
    }

    void theServiceIsAskedOnceAndReleased()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("needs a session bus");
        if (bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")))
            QSKIP("a real screen-saver service owns the name on this bus");
        ScreenSaverStub stub;
        QVERIFY(
            bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &stub, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        {
            TerminalFixture t;
            QTRY_COMPARE(stub.inhibitedBy, QStringList{QStringLiteral("trelwick-terminal")});
            // A sign-out runs the start-up again; the display is held already.
            QVERIFY(t.signIn());
            t.server().setUserBlocked(QStringLiteral("demo"), true);
            t.click(t.lobby()->jokerGameIcon);
            QTRY_COMPARE(t.app().currentScreen(), Screen::LOGIN_SCREEN);
            QTest::qWait(50);
            QCOMPARE(stub.inhibitedBy.size(), 1);
        }
        QTRY_COMPARE(stub.released, QList<uint>{ScreenSaverStub::Cookie});
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    }
};

QTEST_MAIN(DisplayAwakeTest)
#include "DisplayAwakeTest.moc"
