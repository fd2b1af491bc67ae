#pragma once

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/ui/FrameTicker.h"
#include "terminal/LoginScreen.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include "GameServer.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <memory>

// The whole terminal with the twelve-card game, signed in against the in-process stand-in server, on one manual
// clock that both share. Time moves only through second(), seconds() and frames(); every request the terminal
// sends meanwhile gets its real loopback reply before the clock moves on (settle()), so each second runs as it
// would with a prompt server.
//
// The helpers report through QTest; a test that calls one checks QTest::currentTestFailed() (see STEP) before
// going on.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class Card12Fixture
{
public:
    static constexpr auto User = "demo";
    static constexpr auto Password = "demo1234";
    static constexpr qint64 StartCreditCents = 1000000; // 10000 points

    Card12Fixture()
    {
        // Stores of its own: tests run side by side and must not read each other's settings.
        qputenv("TRELWICK_CONFIG_DIR", m_stores.path().toLocal8Bit());
        qputenv("TRELWICK_AUDIO", "off");
        QStandardPaths::setTestModeEnabled(true);
        TimeSource::instance().setManual(true);
        server.setClock([] { return TimeSource::instance().now(); });
        server.setSeed(12);
        server.addAccount(QString::fromLatin1(User), QString::fromLatin1(Password), StartCreditCents,
                          QStringLiteral("DEMO PLAYER"));
        const quint16 port = server.listen();
        TerminalConfig config;
        config.server_ip = QStringLiteral("127.0.0.1:%1").arg(port);
        app = std::make_unique<TerminalApp>(config);
        game = std::make_unique<Card12Screen>(*app);
        app->registerGame(game.get());
        QObject::connect(&app->sounds(), &SoundCues::cuePlayed, &app->sounds(),
                         [this](const QString &cue) { cues << cue; });
        QObject::connect(&server, &GameServer::requestReceived, &server, [this](const QString &endpoint) {
            requests << Request{endpoint, game->cycle().isRunning() ? game->cycle().secondsLeft() : -1};
        });
        app->start();
        app->stage()->resize(1280, 720);
        app->stage()->show();
    }

    ~Card12Fixture()
    {
        // The game goes first: it holds a reference to the terminal.
        game.reset();
        app.reset();
    }

    struct Request
    {
        QString endpoint;
        int secondsLeft; // the terminal's countdown when the server received it
    };

    void signIn()
    {
        QVERIFY(QTest::qWaitForWindowExposed(app->stage()));
        LoginScreen *login = app->loginScreen();
        QVERIFY(login);
        login->loginRememberBtn->setFrame(1);
        login->username_txt->setText(QString::fromLatin1(User));
        login->password_txt->setText(QString::fromLatin1(Password));
        app->call_loginfN();
        QTRY_COMPARE(app->currentScreen(), Screen::LOBBY_SCREEN);
    }

    // The server's clock on the second that leaves `secondsLeft` of the current draw, half a second into it, then
    // the game entered from the lobby: its countdown runs `secondsLeft` seconds, in step with the server's.
    void enterAt(int secondsLeft)
    {
        const QDateTime now = server.now();
        const qint64 into = qint64(QTime(0, 0).msecsTo(now.time())) % 120000;
        const qint64 target = qint64(120 - secondsLeft) * 1000 + 500;
        const qint64 step = ((target - into) % 120000 + 120000) % 120000;
        if (step > 0)
            TimeSource::instance().advance(step);
        settle();
        requests.clear();
        cues.clear();
        app->jokerGame_Print_SelectionfN();
        QTRY_COMPARE(app->currentScreen(), Screen::CARD12_SCREEN);
        QVERIFY(game->view());
        QCOMPARE(game->cycle().secondsLeft(), secondsLeft);
        settle();
    }

    void signInAndEnterAt(int secondsLeft)
    {
        STEP(signIn());
        STEP(enterAt(secondsLeft));
    }

    bool repliesDone() const
    {
        for (QNetworkReply *reply : app->server().findChildren<QNetworkReply *>()) {
            if (reply->isRunning())
                return false;
        }
        return true;
    }

    // Every request out gets its reply (or failure) handled; the clock stands still meanwhile.
    void settle()
    {
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(repliesDone(), 10000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void second()
    {
        TimeSource::instance().advance(1000);
        settle();
    }

    void seconds(int n)
    {
        for (int i = 0; i < n && !QTest::currentTestFailed(); ++i)
            second();
    }

    // Runs the countdown down to `secondsLeft` (of this run), replies handled at every second.
    void runTo(int secondsLeft)
    {
        for (int guard = 0; guard < 400 && !QTest::currentTestFailed(); ++guard) {
            if (!game->cycle().isRunning())
                return;
            if (game->cycle().secondsLeft() == secondsLeft)
                return;
            second();
        }
        QFAIL(qPrintable(QStringLiteral("the countdown never reached %1 (at %2)").arg(secondsLeft).arg(game->cycle().secondsLeft())));
    }

    // Runs the countdown through its last tick: the next run has just begun (120 left), the wheel starts.
    void runToEnd()
    {
        runTo(1);
        if (!QTest::currentTestFailed() && game->cycle().isRunning())
            second();
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            TimeSource::instance().advance(FrameTicker::FrameMs);
    }

    // A click (or right click) through the real window, at the item's centre.
    void click(QGraphicsItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        Stage *stage = app->stage();
        const QPoint at = stage->mapFromScene(item->mapToScene(item->boundingRect().center()));
        QTest::mouseClick(stage->viewport(), button, {}, at);
        QCoreApplication::processEvents();
    }

    Card12ScreenItem *view() const { return game->view(); }
    Money serverCredit() const { return Money::fromHundredths(server.credit(QString::fromLatin1(User))); }
    int requestCount(const QString &endpoint) const { return server.requestsTo(endpoint).size(); }
    QString info() const { return view() ? view()->vessaInfo_txt->text() : QString(); }
    QString balanceText() const { return view() ? view()->vessaBalanceAmt_txt->text() : QString(); }
    // The stakes the shown balance has given for chips on the board that the server knows nothing of: neither
    // sent in a purchase nor replaced by a credit of the server.
    Money unsentStakes() const { return Money::fromPoints(game->board().unsentStakes()); }

private:
    QTemporaryDir m_stores;

public:
    GameServer server;
    std::unique_ptr<TerminalApp> app;
    std::unique_ptr<Card12Screen> game;
    QStringList cues;
    QList<Request> requests;
};
