#include "terminal/DisplayAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
} // namespace

DisplayAwake::DisplayAwake(QObject *parent)
    : QObject(parent)
{
}

DisplayAwake::~DisplayAwake()
{
    if (m_cookie == 0)
        return;
    QDBusMessage release = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("UnInhibit"));
    release << m_cookie;
    QDBusConnection::sessionBus().send(release);
}

void DisplayAwake::hold()
{
    if (m_asked)
        return;
    m_asked = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Inhibit"));
    // Only a service that is already running is asked; the bus must not start one for us.
    inhibit.setAutoStartService(false);
    inhibit << QStringLiteral("trelwick-terminal") << QStringLiteral("Betting terminal in use");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        QDBusPendingReply<quint32> reply = *w;
        if (reply.isValid())
            m_cookie = reply.value();
        w->deleteLater();
    });
}
