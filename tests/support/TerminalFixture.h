#pragma once

#include "terminal/Screen.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/ItemLookup.h"

#include "GameServer.h"

#include <QGraphicsItem>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ExitBoxItem;
class LobbyScreen;
class LoginScreen;
class PlaceholderGame;
class TerminalApp;

// One terminal against the stand-in server on loopback, as a user meets it: a window on the offscreen platform,
// the four games as placeholders, stores in a fresh folder and a keychain entry of its own. The screens are driven
// by real clicks and keys through the window; every reply travels the real HTTP path.
//
// The terminal's clock is in manual mode and the server reads the same clock, so a test moves time for both with
// advance().
class TerminalFixture : public QObject
{
    Q_OBJECT
public:
    static constexpr auto DemoUser = "demo";
    static constexpr auto DemoPassword = "demo1234";
    static constexpr qint64 DemoCreditCents = 1000000;

    enum class Start
    {
        Now,
        Later
    };

    // With Start::Later a test scripts the server first and then calls start().
    explicit TerminalFixture(Start when = Start::Now);
    ~TerminalFixture() override;

    // Starts the terminal; `configure` may change its configuration, whose server address is set already.
    void start(std::function<void(TerminalConfig &)> configure = {});

    GameServer &server() { return *m_server; }
    TerminalApp &app() { return *m_app; }
    PlaceholderGame &game(Screen screen);
    QString configDir() const { return m_configDir.path(); }
    QString serverAddress() const;

    // Ends this terminal and starts a new one on the same stores, keychain entry and server.
    void restart();

    // Input through the window.
    void click(QGraphicsItem *item, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QGraphicsItem *item, const QPointF &local, Qt::MouseButton button = Qt::LeftButton);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Types into the control that has the keyboard focus.
    void type(const QString &text);
    // Gives an entry the focus by a click and types into it, replacing what it held.
    void typeInto(QGraphicsItem *entry, const QString &text);

    template <class T = QGraphicsObject> T *find(const QString &name) const
    {
        return findItem<T>(currentScreen(), name);
    }
    QGraphicsItem *currentScreen() const;
    LoginScreen *login() const;
    LobbyScreen *lobby() const;
    // The confirmation box, which lies above every screen.
    ExitBoxItem *exitBox() const;

    // The usual ways on. Each returns whether the screen it aims for came up.
    bool signIn(const QString &user = QString::fromLatin1(DemoUser),
                const QString &password = QString::fromLatin1(DemoPassword), bool remember = false);
    bool enterGame(Screen game);
    void advance(qint64 ms);

    // An entry reply for a game as the server would send it, with every key the game takes.
    static QJsonObject entryReply(Screen game, int gameTime, qint64 drawNumber);

    // A store of the terminal as it lies on disk.
    QString storeValue(const QString &store, const QString &key) const;
    bool storeHas(const QString &store, const QString &key) const;
    void writeStore(const QString &store, const QList<QPair<QString, QString>> &values) const;
    // Every byte the terminal wrote into its configuration folder.
    QByteArray everythingOnDisk() const;

    // The terminal's keychain entry, read and written beside the terminal. Empty reason: the Secret Service is
    // there. A test that needs it skips with the reason otherwise.
    static QString secretServiceMissing();
    std::optional<QString> storedSecret() const;
    bool putSecret(const QString &password) const;
    void removeSecret() const;

private:
    void startTerminal();

    std::unique_ptr<GameServer> m_server;
    QTemporaryDir m_configDir;
    QString m_keychainService;
    std::function<void(TerminalConfig &)> m_configure;
    std::unique_ptr<TerminalApp> m_app;
    std::array<std::unique_ptr<PlaceholderGame>, 4> m_games;
};

#define REQUIRE_SECRET_SERVICE()                                                                                       \
    do {                                                                                                               \
        const QString missing = TerminalFixture::secretServiceMissing();                                               \
        if (!missing.isEmpty())                                                                                        \
            QSKIP(qPrintable(QStringLiteral("needs a Secret Service on the session bus: ") + missing));                \
    } while (false)
