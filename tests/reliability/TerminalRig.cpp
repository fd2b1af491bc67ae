#include "reliability/TerminalRig.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/placeholder/PlaceholderGame.h"
#include "terminal/LoginScreen.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextEntryItem.h"
#include "utils/time/TimeSource.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

TerminalRig::TerminalRig(QObject *parent) : QObject(parent)
{
    // Set before the terminal is built below, so the variable already names the temporary folder
    // when its constructor runs.
    qputenv("TRELWICK_CONFIG_DIR", m_configDir.path().toLocal8Bit());
    TimeSource::instance().setManual(true);
    m_server.setClock([] { return TimeSource::instance().now(); });
    m_server.addAccount(QString::fromLatin1(User), QString::fromLatin1(Password), StartCreditCents,
                        QStringLiteral("DEMO PLAYER"));
    const quint16 port = m_server.listen();

    TerminalConfig config;
    config.server_ip = QStringLiteral("127.0.0.1:%1").arg(port);
    config.requestTimeoutMs = TimeoutMs;
    m_app = std::make_unique<TerminalApp>(config);
    m_card12 = std::make_unique<Card12Screen>(*m_app);
    m_placeholders[0] = std::make_unique<PlaceholderGame>(*m_app, Screen::CARD16_SCREEN, QStringLiteral("16"));
    m_placeholders[1] = std::make_unique<PlaceholderGame>(*m_app, Screen::DOUBLE_CHANCE_SCREEN, QStringLiteral("DC"));
    m_placeholders[2] = std::make_unique<PlaceholderGame>(*m_app, Screen::SINGLE_CHANCE_SCREEN, QStringLiteral("SC"));
    m_app->registerGame(m_card12.get());
    for (auto &game : m_placeholders)
        m_app->registerGame(game.get());

    // The manager announces a reply just before the client's own handler takes it, in the same emission; by the
    // time a wait sees the count move, the terminal has acted on the reply.
    auto *network = m_app->server().findChild<QNetworkAccessManager *>();
    Q_ASSERT(network);
    connect(network, &QNetworkAccessManager::finished, this, &TerminalRig::onFinished);
}

TerminalRig::~TerminalRig()
{
    // Member order alone would destroy the games first, while the terminal still held the raw
    // pointers registered in the constructor. Resetting it here lets it go while they still exist.
    m_app.reset();
    TimeSource::instance().setManual(false);
}

void TerminalRig::onFinished(QNetworkReply *reply)
{
    const QString path = reply->url().path();
    // Counts under the last path segment, so a path ending in /startgame adds to "startgame".
    // Failed and aborted requests finish too and count as well.
    m_finished[path.section(QLatin1Char('/'), -1)] += 1;
}

void TerminalRig::start()
{
    m_app->start();
}

bool TerminalRig::signIn(bool remember, const QString &password)
{
    LoginScreen *login = m_app->loginScreen();
    if (!login)
        return false;
    login->username_txt->setText(QString::fromLatin1(User));
    login->password_txt->setText(password);
    // The button call toggles, so it is made only when the present state, frame 2 for on, differs
    // from the wanted one.
    if ((login->loginRememberBtn->frame() == 2) != remember)
        m_app->remember_password_fn();
    // Counts run for the rig's whole life, so the wait needs the old total plus one; an earlier
    // sign-in would otherwise satisfy it at once.
    const int before = finishedCount(QStringLiteral("gamelogin"));
    m_app->call_loginfN();
    return waitForReplies(QStringLiteral("gamelogin"), before + 1)
           && m_app->currentScreen() == Screen::LOBBY_SCREEN;
}

bool TerminalRig::enterCard12()
{
    if (m_app->currentScreen() != Screen::LOBBY_SCREEN)
        return false;
    const int before = finishedCount(QStringLiteral("startgame"));
    m_app->jokerGame_Print_SelectionfN();
    return waitForReplies(QStringLiteral("startgame"), before + 1)
           && m_app->currentScreen() == Screen::CARD12_SCREEN;
}

void TerminalRig::alignDraw(int secondsLeft)
{
    const qint64 period = 120000;
    const qint64 into = m_server.now().time().msecsSinceStartOfDay() % period;
    const qint64 wanted = period - qint64(secondsLeft) * 1000;
    // Only ever moves the clock forward. With 100 seconds wanted and 50000 ms into the draw, the
    // target is 20000; the difference of -30000 wraps to 90000, landing in the next draw. Adding
    // the period is needed because % keeps the minus sign.
    TimeSource::instance().advance(((wanted - into) % period + period) % period);
}

void TerminalRig::advanceSeconds(int seconds)
{
    // Each second's requests are answered within that second, as a server on a good line would: the game clock
    // does not run away from a reply still on the wire.
    for (int i = 0; i < seconds; ++i) {
        TimeSource::instance().advance(1000);
        waitIdle();
    }
}

bool TerminalRig::waitIdle()
{
    auto *network = m_app->server().findChild<QNetworkAccessManager *>();
    const bool idle = QTest::qWaitFor(
        [network] {
            // Replies are children of their manager by default, so searching again at each poll
            // also finds requests sent by the handlers of earlier ones.
            const auto replies = network->findChildren<QNetworkReply *>();
            return std::none_of(replies.begin(), replies.end(), [](QNetworkReply *r) { return r->isRunning(); });
        },
        20 * TimeoutMs);
    settle();
    return idle;
}

bool TerminalRig::waitForReplies(const QString &endpoint, int count)
{
    // Generous: a delayed answer ends at the client's time-out, and sanitizer builds are slow.
    const bool arrived = QTest::qWaitFor([&] { return finishedCount(endpoint) >= count; }, 20 * TimeoutMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return arrived;
}

void TerminalRig::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // processEvents alone can leave deleteLater objects waiting, so they are deleted explicitly
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
