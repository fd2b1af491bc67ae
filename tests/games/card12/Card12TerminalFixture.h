#pragma once

#include "games/card12/screen/Card12Screen.h"
#include "terminal/LoginScreen.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include "GameServer.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A terminal with the twelve-card game against the in-process game server, both on the manual clock, its stores in
// a folder of its own. restart() ends the terminal and starts a new one on the same stores, as a kiosk restart.
class Card12TerminalFixture
{
public:
    static constexpr int ReplyWaitMs = 10000;

    Card12TerminalFixture()
    {
        qputenv("TRELWICK_AUDIO", "off");
        qputenv("TRELWICK_CONFIG_DIR", m_config.path().toLocal8Bit());
        TimeSource::instance().setManual(true);
        server.setClock([] { return TimeSource::instance().now(); });
        server.setSeed(7);
        server.addAccount(QStringLiteral("demo"), QStringLiteral("demo1234"), 10000 * 100,
                          QStringLiteral("DEMO PLAYER"));
        m_port = server.listen();
        start();
    }

    ~Card12TerminalFixture() { stop(); }

    bool isListening() const { return m_port != 0 && m_config.isValid(); }

    void start()
    {
        TerminalConfig config;
        config.server_ip = QStringLiteral("127.0.0.1:%1").arg(m_port);
        app = std::make_unique<TerminalApp>(config);
        card12 = std::make_unique<Card12Screen>(*app);
        app->registerGame(card12.get());
        app->start();
        app->stage()->resize(1280, 720);
        app->stage()->show();
    }

    void stop()
    {
        app.reset();
        card12.reset();
    }

    void restart()
    {
        stop();
        start();
    }

    // Moves the clock to `secondsIn` seconds into a draw that has not started yet, so betting is open long enough.
    static void toDrawStart(int secondsIn = 2)
    {
        const qint64 intoDraw = TimeSource::instance().now().time().msecsSinceStartOfDay() % 120000;
        TimeSource::instance().advance(120000 - intoDraw + secondsIn * 1000);
    }

    // Signs in and enters the twelve-card game; false when either did not happen.
    bool enterGame()
    {
        toDrawStart();
        LoginScreen *login = app->loginScreen();
        if (!login)
            return false;
        login->username_txt->setText(QStringLiteral("demo"));
        login->password_txt->setText(QStringLiteral("demo1234"));
        app->call_loginfN();
        if (!QTest::qWaitFor([this] { return app->currentScreen() == Screen::LOBBY_SCREEN; }, ReplyWaitMs)) {
            const LoginScreen *still = app->loginScreen();
            qWarning("no lobby after the sign-in: %s", still ? qPrintable(still->error_txt->text()) : "");
            return false;
        }
        app->jokerGame_Print_SelectionfN();
        if (!QTest::qWaitFor([this] { return app->currentScreen() == Screen::CARD12_SCREEN; }, ReplyWaitMs)) {
            qWarning("the twelve-card game was not entered");
            return false;
        }
        return card12->view() && card12->advancePage() && card12->cycle().isBettingOpen();
    }

    // A left click at the item's centre through the window, as a user's.
    void click(QGraphicsItem *item) const
    {
        Stage *stage = app->stage();
        const QPointF at = item->mapToScene(item->boundingRect().center());
        QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, stage->mapFromScene(at));
    }

    // Runs the game clock a number of seconds, a second at a time.
    static void runSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            TimeSource::instance().advance(1000);
    }

    GameServer server;
    std::unique_ptr<TerminalApp> app;
    std::unique_ptr<Card12Screen> card12;

private:
    QTemporaryDir m_config;
    quint16 m_port = 0;
};
