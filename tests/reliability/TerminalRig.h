#pragma once

#include "GameServer.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class Card12Screen;
class PlaceholderGame;
class QNetworkReply;
class TerminalApp;

// A whole terminal against the in-process stand-in server on loopback: the shell with the twelve-card game and
// the three placeholders registered, the terminal's clock in manual mode and shared with the server, its stores
// in a fresh folder. Network replies are real, so the rig waits for them (never for a fixed time); the game
// clock moves only when a test advances it.
class TerminalRig : public QObject
{
    Q_OBJECT
public:
    static constexpr auto User = "demo";
    static constexpr auto Password = "demo1234";
    static constexpr qint64 StartCreditCents = 1000000;
    static constexpr int TimeoutMs = 1000;

    explicit TerminalRig(QObject *parent = nullptr);
    ~TerminalRig() override;

    GameServer &server() { return m_server; }
    TerminalApp &app() { return *m_app; }
    Card12Screen &card12() { return *m_card12; }

    // Shows the sign-in screen (start-up).
    void start();
    // Types the user name and password and signs in; true once the lobby is shown.
    bool signIn(bool remember = false, const QString &password = QString::fromLatin1(Password));
    // Presses the twelve-card icon; true once the game screen is shown.
    bool enterCard12();
    // Moves the shared clock so that the current draw has `secondsLeft` seconds to run (at most 120).
    void alignDraw(int secondsLeft);
    // Advances the game clock by whole seconds, one second at a time, letting replies in between.
    void advanceSeconds(int seconds);

    // Replies of one endpoint that the terminal has received (or given up on) so far.
    int finishedCount(const QString &endpoint) const { return m_finished.value(endpoint); }
    // Waits until `count` replies of the endpoint have been handled; false after a generous real-time bound.
    bool waitForReplies(const QString &endpoint, int count);
    // Waits until no request of the terminal is on the wire; false after a generous real-time bound.
    bool waitIdle();
    // Lets every reply already on its way in (a few rounds of the event loop).
    void settle();

private:
    void onFinished(QNetworkReply *reply);

    QTemporaryDir m_configDir;
    GameServer m_server;
    std::unique_ptr<TerminalApp> m_app;
    std::unique_ptr<Card12Screen> m_card12;
    std::unique_ptr<PlaceholderGame> m_placeholders[3];
    QHash<QString, int> m_finished;
};
