#include "support/Card12Fixture.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/ui/FrameTicker.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QTest>

namespace {

constexpr qint64 DrawMs = 120000;

std::function<void(TerminalConfig &)> configureFor(const Card12Fixture::Setup &setup)
{
    if (setup.requestTimeoutMs <= 0)
        return {};
    return [timeout = setup.requestTimeoutMs](TerminalConfig &config) { config.requestTimeoutMs = timeout; };
}

} // namespace

Card12Fixture::Card12Fixture() : Card12Fixture(Setup{}) {}

Card12Fixture::Card12Fixture(const Setup &setup)
    : TerminalFixture(Start::Later, configureFor(setup)), m_painted(setup.painted)
{
    server().setSeed(setup.seed);
    connect(&server(), &GameServer::requestReceived, &m_recording, [this](const QString &endpoint) {
        const bool running = m_card12 && m_card12->cycle().isRunning();
        m_requests << Request{endpoint, running ? m_card12->cycle().secondsLeft() : -1};
    });
    // Started here rather than by the base, so that the terminal gets this fixture's games.
    if (setup.when == Start::Now)
        start();
}

Card12Fixture::~Card12Fixture() = default;

void Card12Fixture::prepare(TerminalApp &app)
{
    m_card12 = std::make_unique<Card12Screen>(app);
    app.registerGame(m_card12.get());
    for (Screen screen : {Screen::CARD16_SCREEN, Screen::DOUBLE_CHANCE_SCREEN, Screen::SINGLE_CHANCE_SCREEN})
        addPlaceholder(app, screen);
    connect(&app.sounds(), &SoundCues::cuePlayed, &m_recording, [this](const QString &cue) { m_cues << cue; });
    app.stage()->viewport()->setUpdatesEnabled(m_painted);
}

Card12ScreenItem *Card12Fixture::view() const
{
    return m_card12 ? m_card12->view() : nullptr;
}

void Card12Fixture::alignDraw(int secondsLeft, int msIntoSecond)
{
    const qint64 into = server().now().time().msecsSinceStartOfDay() % DrawMs;
    const qint64 wanted = DrawMs - qint64(secondsLeft) * 1000 + msIntoSecond;
    advance(((wanted - into) % DrawMs + DrawMs) % DrawMs);
}

void Card12Fixture::enterAt(int secondsLeft)
{
    alignDraw(secondsLeft, 500);
    STEP(settle());
    m_requests.clear();
    m_cues.clear();
    QVERIFY(enterGame(Screen::CARD12_SCREEN));
    QVERIFY(view());
    QCOMPARE(m_card12->cycle().secondsLeft(), secondsLeft);
    settle();
}

void Card12Fixture::signInAndEnterAt(int secondsLeft)
{
    QVERIFY(signIn());
    enterAt(secondsLeft);
}

void Card12Fixture::second()
{
    advance(1000);
    settle();
}

void Card12Fixture::seconds(int n)
{
    for (int i = 0; i < n && !QTest::currentTestFailed(); ++i)
        second();
}

void Card12Fixture::runSeconds(int n)
{
    for (int i = 0; i < n; ++i)
        advance(1000);
}

void Card12Fixture::runTo(int secondsLeft)
{
    QVERIFY2(m_card12, "the terminal has not been started");
    for (int guard = 0; guard < 400 && !QTest::currentTestFailed(); ++guard) {
        if (!m_card12->cycle().isRunning() || m_card12->cycle().secondsLeft() == secondsLeft)
            return;
        second();
    }
    QFAIL(qPrintable(QStringLiteral("the countdown never reached %1 (at %2)")
                         .arg(secondsLeft)
                         .arg(m_card12->cycle().secondsLeft())));
}

void Card12Fixture::runToEnd()
{
    runTo(1);
    if (!QTest::currentTestFailed() && m_card12->cycle().isRunning())
        second();
}

void Card12Fixture::frames(int n)
{
    for (int i = 0; i < n; ++i)
        advance(FrameTicker::FrameMs);
}

int Card12Fixture::requestCount(const QString &endpoint) const
{
    return int(server().requestsTo(endpoint).size());
}

Money Card12Fixture::serverCredit() const
{
    return Money::fromHundredths(server().credit(QString::fromLatin1(DemoUser)));
}

QString Card12Fixture::info() const
{
    return view() ? view()->vessaInfo_txt->text() : QString();
}

QString Card12Fixture::balanceText() const
{
    return view() ? view()->vessaBalanceAmt_txt->text() : QString();
}

Money Card12Fixture::unsentStakes() const
{
    return Money::fromPoints(m_card12->board().unsentStakes());
}
