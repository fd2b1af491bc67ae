/*
 * Plays one real game inside the terminal fixture and steers it by its countdown. The base is told
 * to start later, so that a start made here reaches this prepare(), which builds the game,
 * registers it and fills the other screens with placeholders. A test then lines the shared clock
 * up with a server draw, enters the game and steps on by seconds, while two connections record the
 * requests and the sound cues.
 */
#include "support/GameFixture.h"

#include "games/play/GameScreen.h"
#include "games/ui/FrameTicker.h"
#include "terminal/SoundCues.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/Stage.h"

#include <QTest>

namespace {

// The time of day is taken modulo this length; a day holds exactly 720 of them, so the rhythm runs
// on unbroken over midnight.
constexpr qint64 DrawMs = 120000;

std::function<void(TerminalConfig &)> configureFor(const GameFixture::Setup &setup)
{
    if (setup.requestTimeoutMs <= 0)
        return {};
    return [timeout = setup.requestTimeoutMs](TerminalConfig &config) { config.requestTimeoutMs = timeout; };
}

} // namespace

GameFixture::GameFixture(MakeGame make) : GameFixture(std::move(make), Setup{}) {}

GameFixture::GameFixture(MakeGame make, const Setup &setup)
    : TerminalFixture(Start::Later, configureFor(setup)), m_make(std::move(make)), m_painted(setup.painted)
{
    server().setSeed(setup.seed);
    connect(&server(), &GameServer::requestReceived, &m_recording, [this](const QString &endpoint) {
        // A request that comes before prepare() has made the game is recorded with -1 too.
        const bool running = m_game && m_game->cycle().isRunning();
        m_requests << Request{endpoint, running ? m_game->cycle().secondsLeft() : -1};
    });
    // Started here rather than by the base, so that the terminal gets this fixture's games.
    if (setup.when == Start::Now)
        start();
}

GameFixture::~GameFixture() = default;

void GameFixture::prepare(TerminalApp &app)
{
    m_game = m_make(app.host());
    app.registerGame(m_game.get());
    for (Screen screen :
         {Screen::CARD12_SCREEN, Screen::CARD16_SCREEN, Screen::DOUBLE_CHANCE_SCREEN, Screen::SINGLE_CHANCE_SCREEN}) {
        if (screen != m_game->screen())
            addPlaceholder(app, screen);
    }
    connect(&app.sounds(), &SoundCues::cuePlayed, &m_recording, [this](const QString &cue) { m_cues << cue; });
    app.stage()->viewport()->setUpdatesEnabled(m_painted);
}

DrawCycle &GameFixture::cycle()
{
    return m_game->cycle();
}

BetBoard &GameFixture::board()
{
    return m_game->board();
}

void GameFixture::alignDraw(int secondsLeft, int msIntoSecond)
{
    // For 60 seconds left and 500 ms into the second, the wanted offset is 120000 - 60000 + 500 =
    // 60500. From an offset of 100000 the difference is -39500, and the double modulo makes that
    // 80500, since the clock may only move forward.
    const qint64 into = server().now().time().msecsSinceStartOfDay() % DrawMs;
    const qint64 wanted = DrawMs - qint64(secondsLeft) * 1000 + msIntoSecond;
    advance(((wanted - into) % DrawMs + DrawMs) % DrawMs);
}

void GameFixture::enterAt(int secondsLeft)
{
    alignDraw(secondsLeft, 500);
    STEP(settle());
    // Drops what sign-in and settling recorded, so a test's counts begin with the entry itself.
    m_requests.clear();
    m_cues.clear();
    QVERIFY(enterGame(m_game->screen()));
    QVERIFY(currentScreen());
    QCOMPARE(m_game->cycle().secondsLeft(), secondsLeft);
    settle();
}

void GameFixture::signInAndEnterAt(int secondsLeft)
{
    QVERIFY(signIn());
    enterAt(secondsLeft);
}

void GameFixture::second()
{
    advance(1000);
    settle();
}

void GameFixture::seconds(int n)
{
    for (int i = 0; i < n && !QTest::currentTestFailed(); ++i)
        second();
}

void GameFixture::runSeconds(int n)
{
    for (int i = 0; i < n; ++i)
        advance(1000);
}

void GameFixture::runTo(int secondsLeft)
{
    QVERIFY2(m_game, "the terminal has not been started");
    for (int guard = 0; guard < 400 && !QTest::currentTestFailed(); ++guard) {
        // A stopped cycle ends the run without a failure, so returning does not prove that the
        // second was reached.
        if (!m_game->cycle().isRunning() || m_game->cycle().secondsLeft() == secondsLeft)
            return;
        second();
    }
    QFAIL(qPrintable(QStringLiteral("the countdown never reached %1 (at %2)")
                         .arg(secondsLeft)
                         .arg(m_game->cycle().secondsLeft())));
}

void GameFixture::runToEnd()
{
    // With 1 on the countdown, one more second makes the last tick; a cycle that has already
    // stopped gets none.
    runTo(1);
    if (!QTest::currentTestFailed() && m_game->cycle().isRunning())
        second();
}

void GameFixture::frames(int n)
{
    for (int i = 0; i < n; ++i)
        advance(FrameTicker::FrameMs);
}

int GameFixture::requestCount(const QString &endpoint) const
{
    return int(server().requestsTo(endpoint).size());
}

Money GameFixture::serverCredit() const
{
    return Money::fromHundredths(server().credit(QString::fromLatin1(DemoUser)));
}

Money GameFixture::unsentStakes() const
{
    return Money::fromPoints(m_game->board().unsentStakes());
}
