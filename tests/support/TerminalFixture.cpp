/*
 * Runs a terminal and a loopback server on one manual clock, feeds the window synthetic input and
 * waits on the event loop for replies. The server listens before any terminal is built, because
 * the configuration needs its port; startTerminal() then builds the terminal, lets prepare()
 * register the games and only then starts it. Finished requests are counted per endpoint, and
 * enterGame() and waitForReplies() wait for such a count to reach a target, while settle() waits
 * until nothing is out. Blocking helpers around the asynchronous keychain jobs let a test look at
 * the stored password directly.
 */
#include "support/TerminalFixture.h"

#include "games/placeholder/PlaceholderGame.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "utils/time/TimeSource.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <algorithm>

namespace {

// Real time, not the manual clock: an upper bound for each single keychain job.
constexpr int KeychainWaitMs = 5000;
// The terminal's own entry name inside its service.
const QString SecretKey = QStringLiteral("loginPassword");

QString runPrefix()
{
    // One prefix per test process: parallel test programs never share a keychain entry.
    static const QString prefix = QStringLiteral("trelwick-test-%1-%2")
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return prefix;
}

// Runs a keychain job to its end (or gives up after a while) and returns it finished.
bool runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    // The loop is the connection's context, so once this function has given up and returned, a
    // late finish no longer touches its locals.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeychainWaitMs, &loop, &QEventLoop::quit);
    // Callers keep the job on their stack and read its error afterwards, so it must not delete
    // itself.
    job.setAutoDelete(false);
    job.start();
    // A job may finish inside start(). Its quit() would then come before exec(), and the loop
    // would sit idle until the timer fires.
    if (!finished)
        loop.exec();
    return finished;
}

// Waits on the event loop itself, not in the 10 ms naps of QTest::qWaitFor: a loopback reply is handled the moment
// it arrives, so tests that step the clock thousands of times do not spend their time asleep.
template <typename Done>
bool waitUntil(Done done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // with the clock on manual time nothing else may wake the loop to see the deadline
    // WaitForMoreEvents blocks until something happens; this tick lets an overdue wait notice its
    // deadline some 20 ms late at worst.
    wake.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deleteLater() objects alone when called like this, so they are
        // deleted here; otherwise they would pile up over a long wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace

TerminalFixture::TerminalFixture(Start when, std::function<void(TerminalConfig &)> configure)
    : m_server(std::make_unique<GameServer>()), m_configure(std::move(configure))
{
    // Counts the fixtures of this process, so that each gets its own keychain service: the shared
    // prefix followed by -1, -2 and so on.
    static int instances = 0;
    m_keychainService = runPrefix() + QLatin1Char('-') + QString::number(++instances);
    // The environment belongs to the whole process: the next fixture overwrites these values, so
    // two fixtures should not be alive at once.
    qputenv("TRELWICK_CONFIG_DIR", m_configDir.path().toUtf8());
    qputenv("TRELWICK_KEYCHAIN_SERVICE", m_keychainService.toUtf8());
    qputenv("TRELWICK_AUDIO", "off");

    // The time source is one object for the whole process; the destructor takes it out of manual
    // mode again.
    TimeSource::instance().setManual(true);
    m_server->setClock([] { return TimeSource::instance().now(); });
    m_server->setSeed(7);
    m_server->addAccount(QString::fromLatin1(DemoUser), QString::fromLatin1(DemoPassword), DemoCreditCents,
                         QStringLiteral("DEMO PLAYER"));
    m_server->listen();
    if (when == Start::Now)
        start();
}

void TerminalFixture::start(std::function<void(TerminalConfig &)> configure)
{
    // An empty function keeps the one handed to the constructor, so a plain start() loses nothing.
    if (configure)
        m_configure = std::move(configure);
    startTerminal();
}

TerminalFixture::~TerminalFixture()
{
    // The terminal was given plain pointers to the games, which this fixture owns, so it has to go
    // before them.
    m_app.reset();
    for (auto &game : m_games)
        game.reset();
    // Nothing of a test may stay behind in a developer's own keyring.
    if (secretServiceMissing().isEmpty())
        removeSecret();
    TimeSource::instance().setManual(false);
}

QString TerminalFixture::serverAddress() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server->port());
}

void TerminalFixture::startTerminal()
{
    // Every start begins with a fresh configuration and applies m_configure again, so a restart
    // gets the same changes as the first start.
    TerminalConfig config;
    config.server_ip = serverAddress();
    if (m_configure)
        m_configure(config);
    m_app = std::make_unique<TerminalApp>(config);
    // Needs the built terminal, whose host the games are made with, and must come before start()
    // so that they are registered by then.
    prepare(*m_app);
    // The client announces a call's end just before it hands the outcome on, in the same turn of the event loop;
    // by the time a wait sees the count move, the terminal has acted on the reply.
    connect(&m_app->server(), &ServerClient::requestFinished, this, &TerminalFixture::onFinished);
    m_app->start();
    Stage *stage = m_app->stage();
    stage->show();
    stage->activateWindow();
    // Only a warning: a test that does not depend on the keyboard focus can still pass.
    if (!QTest::qWaitForWindowActive(stage))
        qWarning("the terminal's window did not become active");
}

void TerminalFixture::prepare(TerminalApp &app)
{
    for (Screen screen :
         {Screen::CARD12_SCREEN, Screen::CARD16_SCREEN, Screen::DOUBLE_CHANCE_SCREEN, Screen::SINGLE_CHANCE_SCREEN})
        addPlaceholder(app, screen);
}

void TerminalFixture::addPlaceholder(TerminalApp &app, Screen screen)
{
    // Slots count from CARD12_SCREEN, which gets 0, so the four game screens must have consecutive
    // values. at() throws for a screen outside the array, also for one before CARD12_SCREEN, whose
    // negative difference turns into a huge index.
    const std::size_t i = std::size_t(int(screen) - int(Screen::CARD12_SCREEN));
    m_games.at(i) = PlaceholderGame::standIn(app.host(), screen);
    app.registerGame(m_games[i].get());
}

void TerminalFixture::onFinished(const QString &endpoint)
{
    m_finished[endpoint] += 1;
}

void TerminalFixture::restart()
{
    // The same order as in the destructor: the terminal first, then the games it points to. The
    // reply counts stay, so a test compares with a count taken before.
    m_app.reset();
    for (auto &game : m_games)
        game.reset();
    startTerminal();
}

PlaceholderGame &TerminalFixture::game(Screen screen)
{
    PlaceholderGame *placeholder = m_games.at(std::size_t(int(screen) - int(Screen::CARD12_SCREEN))).get();
    Q_ASSERT(placeholder); // a game the fixture plays for real has no placeholder
    return *placeholder;
}

QGraphicsItem *TerminalFixture::currentScreen() const
{
    return m_app->currentScreenItem();
}

LoginScreen *TerminalFixture::login() const
{
    return m_app->loginScreen();
}

LobbyScreen *TerminalFixture::lobby() const
{
    return m_app->lobbyScreen();
}

ExitBoxItem *TerminalFixture::exitBox() const
{
    // The scene lists its items topmost first, so the first match is the uppermost box; null means
    // that no box is on the scene.
    const QList<QGraphicsItem *> items = m_app->stage()->stageScene()->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == ExitBoxItem::Type)
            return static_cast<ExitBoxItem *>(item);
    }
    return nullptr;
}

void TerminalFixture::click(QGraphicsItem *item, Qt::MouseButton button)
{
    QVERIFY2(item, "no control to click");
    clickAt(item, item->boundingRect().center(), button);
}

void TerminalFixture::clickAt(QGraphicsItem *item, const QPointF &local, Qt::MouseButton button)
{
    QVERIFY2(item, "no control to click");
    Stage *stage = m_app->stage();
    // The point goes from item to scene to view coordinates, so scaling and moved parents are
    // accounted for. The event is sent to the viewport, the widget on which a graphics view takes
    // its mouse input.
    QTest::mouseClick(stage->viewport(), button, {}, stage->mapFromScene(item->mapToScene(local)));
}

namespace {
QPoint viewPointOf(Stage *stage, QGraphicsItem *item)
{
    return stage->mapFromScene(item->mapToScene(item->boundingRect().center()));
}
} // namespace

void TerminalFixture::pressOn(QGraphicsItem *item, Qt::MouseButton button)
{
    QVERIFY2(item, "no control to press");
    QTest::mousePress(m_app->stage()->viewport(), button, {}, viewPointOf(m_app->stage(), item));
}

void TerminalFixture::moveOnto(QGraphicsItem *item)
{
    QVERIFY2(item, "no control to move onto");
    QTest::mouseMove(m_app->stage()->viewport(), viewPointOf(m_app->stage(), item));
}

void TerminalFixture::releaseOn(QGraphicsItem *item, Qt::MouseButton button)
{
    QVERIFY2(item, "no control to release on");
    QTest::mouseRelease(m_app->stage()->viewport(), button, {}, viewPointOf(m_app->stage(), item));
}

void TerminalFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_app->stage()->viewport(), key, modifiers);
}

void TerminalFixture::type(const QString &text)
{
    QWidget *viewport = m_app->stage()->viewport();
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(viewport, char(ch.unicode()));
            continue;
        }
        // Qt Test maps only ASCII to keys; anything else arrives as text, as an input method would send it.
        QTest::sendKeyEvent(QTest::Press, viewport, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, viewport, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void TerminalFixture::typeInto(QGraphicsItem *entry, const QString &text)
{
    // The click gives the focus, then Ctrl+A and Delete empty the entry; an empty text therefore
    // just clears it.
    click(entry);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    type(text);
}

bool TerminalFixture::signIn(const QString &user, const QString &password, bool remember)
{
    LoginScreen *screen = login();
    if (!screen)
        return false;
    typeInto(screen->username_txt, user);
    typeInto(screen->password_txt, password);
    // The button is clicked only when its state differs from the one asked for, as a needless
    // click would switch it the wrong way.
    if (screen->loginRememberBtn->isActive() != remember)
        click(screen->loginRememberBtn);
    click(screen->LoginButton);
    // On until the lobby shows, or the form is ready again (refused, failed) or out of date.
    const bool settled = QTest::qWaitFor(
        [this] {
            // No login form means the terminal has moved on. The wait counts on the click having
            // disabled the button at once; if it were still enabled here, the wait would end
            // before the reply.
            const LoginScreen *form = login();
            return !form || form->LoginButton->isEnabled() || form->version_available->isVisible();
        },
        ReplyWaitMs);
    // A refusal also ends the wait, so the screen reached decides the result.
    return settled && m_app->currentScreen() == Screen::LOBBY_SCREEN;
}

bool TerminalFixture::enterGame(Screen game)
{
    LobbyScreen *screen = lobby();
    if (!screen)
        return false;
    ButtonItem *icon = nullptr;
    switch (game) {
    case Screen::CARD12_SCREEN:
        icon = screen->jokerGameIcon;
        break;
    case Screen::CARD16_SCREEN:
        icon = screen->card16GameIcon;
        break;
    case Screen::DOUBLE_CHANCE_SCREEN:
        icon = screen->doubleChanceGameIcon;
        break;
    case Screen::SINGLE_CHANCE_SCREEN:
        icon = screen->spin2winGameIcon;
        break;
    default:
        return false;
    }
    // Taken before the click, so replies to earlier entries do not count: after two of them the
    // wait is for the third.
    const int before = finishedCount(QStringLiteral("startgame"));
    click(icon);
    // The reply decides: the game's screen, or the lobby still (a refusal, a failure).
    return waitForReplies(QStringLiteral("startgame"), before + 1) && m_app->currentScreen() == game;
}

QJsonObject TerminalFixture::entryReply(Screen game, int gameTime, qint64 drawNumber)
{
    // These four keys are common to all games; a screen that is not a game gets nothing more.
    QJsonObject reply{{"status", true}, {"usercredit", 812.5}, {"gameplay", drawNumber}, {"gametime", gameTime}};
    const QString next = QStringLiteral("2027-01-01 02:32:00 PM");
    switch (game) {
    // The lists run in parallel, newest draw first: winner 4 belongs to 02:30 PM and is also the
    // win position, and the next draw follows two minutes later at 02:32.
    case Screen::CARD12_SCREEN:
        reply.insert("tovakjokerwinposition", 4);
        reply.insert("tovakjokerhistory", QJsonArray{4, 11, 0});
        reply.insert("tovakjokertime_history", QJsonArray{"02:30 PM", "02:28 PM", "02:26 PM"});
        reply.insert("tovakjokerbonus_history", QJsonArray{1, 2, 1});
        reply.insert("tovakjokernextdraw", next);
        reply.insert("game_message", "Twelve cards");
        break;
    case Screen::CARD16_SCREEN:
        reply.insert("card16winposition", 15);
        reply.insert("card16history", QJsonArray{15, 3});
        reply.insert("card16_history_time", QJsonArray{"14:30", "14:28"});
        reply.insert("card16bonus_history", QJsonArray{1, 1});
        reply.insert("card16nextdraw", next);
        break;
    case Screen::DOUBLE_CHANCE_SCREEN:
        // The two digit lists spell the combined one: 4 and 7 make 47, 1 and 2 make 12.
        reply.insert("dczelwinposition", 47);
        reply.insert("dczelhistory_andar", QJsonArray{4, 1});
        reply.insert("dczelhistory_bahar", QJsonArray{7, 2});
        reply.insert("dczel_history", QJsonArray{47, 12});
        reply.insert("dczelhistory_time", QJsonArray{"14:30", "14:28"});
        reply.insert("dczelhistory_bonus", QJsonArray{1, 3});
        reply.insert("dczelnextdraw", next);
        break;
    case Screen::SINGLE_CHANCE_SCREEN:
        reply.insert("singlezelwinposition", 9);
        reply.insert("singlezelhistory", QJsonArray{9, 0});
        reply.insert("singlezel_history_time", QJsonArray{"14:30", "14:28"});
        reply.insert("singlezelbonus_history", QJsonArray{1, 1});
        reply.insert("singlezelnextdraw", next);
        break;
    default:
        break;
    }
    return reply;
}

void TerminalFixture::advance(qint64 ms)
{
    TimeSource::instance().advance(ms);
}

bool TerminalFixture::waitForReplies(const QString &endpoint, int count)
{
    const bool arrived = waitUntil([&] { return finishedCount(endpoint) >= count; }, ReplyWaitMs);
    // Run after a time-out as well, so that whatever did arrive has taken effect before the caller
    // looks.
    runEventLoop();
    return arrived;
}

bool TerminalFixture::repliesDone() const
{
    return !m_app->server().hasRequestsOut();
}

bool TerminalFixture::waitIdle()
{
    // A request may leave on the next round of the event loop, not at once.
    QCoreApplication::processEvents();
    // A request sent while a reply is being handled keeps the wait going, so a chain of calls is
    // waited out within the one time bound.
    const bool idle = waitUntil([this] { return repliesDone(); }, ReplyWaitMs);
    runEventLoop();
    return idle;
}

void TerminalFixture::settle()
{
    // The failure is only recorded and this function left; the caller runs on unless it checks
    // currentTestFailed().
    QVERIFY2(waitIdle(), "a reply of the server did not come");
}

void TerminalFixture::runEventLoop()
{
    // Handling one event may post another, which a single round could miss; three rounds cover
    // short chains, and objects marked for deletion go last.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TerminalFixture::storeValue(const QString &store, const QString &key) const
{
    QSettings file(QDir(configDir()).filePath(store + QStringLiteral(".ini")), QSettings::IniFormat);
    // A missing key reads as an empty string, just like a stored empty value; storeHas() tells the
    // two apart.
    return file.value(key).toString();
}

bool TerminalFixture::storeHas(const QString &store, const QString &key) const
{
    QSettings file(QDir(configDir()).filePath(store + QStringLiteral(".ini")), QSettings::IniFormat);
    return file.contains(key);
}

void TerminalFixture::writeStore(const QString &store, const QList<QPair<QString, QString>> &values) const
{
    QSettings file(QDir(configDir()).filePath(store + QStringLiteral(".ini")), QSettings::IniFormat);
    for (const auto &[key, value] : values)
        file.setValue(key, value);
    // Writes the file now, so a terminal started next finds the values; keys not named here keep
    // theirs.
    file.sync();
}

QByteArray TerminalFixture::everythingOnDisk() const
{
    QByteArray all;
    // Takes in hidden files and subfolders, so a search of the result for a password covers more
    // than the known stores. A file that cannot be opened is left out.
    QDirIterator it(configDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

QString TerminalFixture::secretServiceMissing()
{
    // The probe runs once per process and its answer is kept, so a service that comes up later is
    // not noticed.
    static const QString reason = [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return QStringLiteral("no session bus");
        if (!bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
            return QStringLiteral("org.freedesktop.secrets is not running");
        // A locked or missing collection answers with an error; only a store that takes an entry counts.
        const QString probe = runPrefix() + QStringLiteral("-probe");
        // The probe's name ends in a word where the fixtures have a number, so it cannot touch an
        // entry of theirs.
        QKeychain::WritePasswordJob write(probe);
        write.setKey(SecretKey);
        write.setTextData(QStringLiteral("probe"));
        if (!runJob(write))
            return QStringLiteral("the Secret Service did not answer");
        if (write.error() != QKeychain::NoError)
            return write.errorString();
        QKeychain::DeletePasswordJob remove(probe);
        remove.setKey(SecretKey);
        // The outcome is ignored: the successful write has already answered the question, and this
        // only clears up.
        runJob(remove);
        return QString();
    }();
    return reason;
}

std::optional<QString> TerminalFixture::storedSecret() const
{
    QKeychain::ReadPasswordJob read(m_keychainService);
    read.setKey(SecretKey);
    // Null stands for a missing entry, a failed read and a time-out alike, so a test for absence
    // should first require the Secret Service.
    if (!runJob(read) || read.error() != QKeychain::NoError)
        return std::nullopt;
    return read.textData();
}

bool TerminalFixture::putSecret(const QString &password) const
{
    QKeychain::WritePasswordJob write(m_keychainService);
    write.setKey(SecretKey);
    write.setTextData(password);
    // The order matters: the error says something only once the job has finished.
    return runJob(write) && write.error() == QKeychain::NoError;
}

void TerminalFixture::removeSecret() const
{
    QKeychain::DeletePasswordJob remove(m_keychainService);
    remove.setKey(SecretKey);
    // The result is dropped on purpose, since the destructor calls this even when no password was
    // ever stored.
    runJob(remove);
}
