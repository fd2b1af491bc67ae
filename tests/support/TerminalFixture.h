#pragma once

#include "terminal/Screen.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/ItemLookup.h"

#include "GameServer.h"

#include <QGraphicsItem>
#include <QHash>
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
// advance(). Replies are real, so the fixture waits for them (never for a fixed time), within a generous
// real-time bound.
class TerminalFixture : public QObject
{
    Q_OBJECT
public:
    static constexpr auto DemoUser = "demo";
    static constexpr auto DemoPassword = "demo1234";
    static constexpr qint64 DemoCreditCents = 1000000;
    // Generous: a delayed answer ends at the client's time-out, and sanitizer builds are slow.
    static constexpr int ReplyWaitMs = 20000;

    enum class Start
    {
        Now,
        Later
    };

    // With Start::Later a test scripts the server first and then calls start(). `configure` may change the
    // configuration of every terminal the fixture starts; its server address is set already.
    explicit TerminalFixture(Start when = Start::Now, std::function<void(TerminalConfig &)> configure = {});
    ~TerminalFixture() override;

    // Starts the terminal; a `configure` given here takes the place of the one given before.
    void start(std::function<void(TerminalConfig &)> configure = {});

    GameServer &server() { return *m_server; }
    const GameServer &server() const { return *m_server; }
    TerminalApp &app() { return *m_app; }
    PlaceholderGame &game(Screen screen);
    QString configDir() const { return m_configDir.path(); }
    QString serverAddress() const;

    // Ends this terminal and starts a new one on the same stores, keychain entry and server.
    void restart();

    // Input through the window.
    void click(QGraphicsItem *item, Qt::MouseButton button = Qt::LeftButton);
    void clickAt(QGraphicsItem *item, const QPointF &local, Qt::MouseButton button = Qt::LeftButton);
    // A press that stays down, the pointer's moves and the release, each on the centre of a control.
    void pressOn(QGraphicsItem *item, Qt::MouseButton button = Qt::LeftButton);
    void moveOnto(QGraphicsItem *item);
    void releaseOn(QGraphicsItem *item, Qt::MouseButton button = Qt::LeftButton);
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

    // Replies of one endpoint that the terminal has received (or given up on) so far, over all its restarts.
    int finishedCount(const QString &endpoint) const { return m_finished.value(endpoint); }
    // Waits until `count` replies of the endpoint have been handled; false when they did not come in time.
    bool waitForReplies(const QString &endpoint, int count);
    // No request of the terminal is on the wire.
    bool repliesDone() const;
    // Waits until no request is on the wire and the terminal has acted on every reply; false when one did not
    // come in time.
    bool waitIdle();
    // waitIdle() for a test: a reply that never comes fails it.
    void settle();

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

protected:
    // Readies a terminal just built, before it starts: registers its games, by default a placeholder for each. A
    // fixture that plays a game for real registers its own module in that game's place; it constructs this base
    // with Start::Later and starts the terminal itself, since a constructor cannot reach the override.
    virtual void prepare(TerminalApp &app);
    void addPlaceholder(TerminalApp &app, Screen screen);

private:
    void startTerminal();
    void onFinished(const QString &endpoint);
    // A few rounds of the event loop: what a reply just handled set off happens too.
    static void runEventLoop();

    std::unique_ptr<GameServer> m_server;
    QTemporaryDir m_configDir;
    QString m_keychainService;
    std::function<void(TerminalConfig &)> m_configure;
    std::unique_ptr<TerminalApp> m_app;
    std::array<std::unique_ptr<PlaceholderGame>, 4> m_games;
    QHash<QString, int> m_finished;
};

#define REQUIRE_SECRET_SERVICE()                                                                                       \
    do {                                                                                                               \
        const QString missing = TerminalFixture::secretServiceMissing();                                               \
        if (!missing.isEmpty())                                                                                        \
            QSKIP(qPrintable(QStringLiteral("needs a Secret Service on the session bus: ") + missing));                \
    } while (false)
