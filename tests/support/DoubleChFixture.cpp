/*
 * Runs the shared game fixture with the double chance screen, and can enter the game at a chosen
 * moment of the long period, which spans two draws of 120 seconds.
 */
#include "support/DoubleChFixture.h"

#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/doubleCh/ui/DoubleChStatusBarItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/TextItem.h"

#include <QTest>

namespace {

std::unique_ptr<GameScreen> makeDoubleCh(const GameHost &host)
{
    return std::make_unique<DoubleChScreen>(host);
}

constexpr qint64 DrawMs = 120000;

} // namespace

DoubleChFixture::DoubleChFixture() : GameFixture(makeDoubleCh) {}

DoubleChFixture::DoubleChFixture(const Setup &setup) : GameFixture(makeDoubleCh, setup) {}

DoubleChScreen &DoubleChFixture::doubleCh()
{
    return static_cast<DoubleChScreen &>(game());
}

DoubleChScreenItem *DoubleChFixture::view()
{
    return doubleCh().view();
}

void DoubleChFixture::choosePeriod(bool longPeriod)
{
    app().settings().setTimePeriod(longPeriod ? QStringLiteral("long") : QStringLiteral("short"));
}

// The first half of a long period is an odd draw, the second an even one. For 200 seconds left,
// the clock is set to 80 before the end of an odd draw; for 80, to the same point of an even one.
// A failed check returns from this function only, so callers must test for failure themselves.
void DoubleChFixture::enterLongAt(int secondsLeft)
{
    QVERIFY(secondsLeft >= 1 && secondsLeft <= 2 * 120);
    if (app().currentScreen() != Screen::LOBBY_SCREEN)
        QVERIFY(signIn());
    choosePeriod(true);
    const bool odd = secondsLeft > 120;
    alignDraw(odd ? secondsLeft - 120 : secondsLeft, 500);
    // One whole draw further flips the parity and keeps the seconds left.
    if ((server().currentDraw() % 2 != 0) != odd)
        advance(DrawMs);
    STEP(settle());
    QCOMPARE(server().currentDraw() % 2 != 0, odd);
    // Emptied just before entry, so that what is recorded from here on starts with entering the
    // game.
    requests().clear();
    cues().clear();
    QVERIFY(enterGame(Screen::DOUBLE_CHANCE_SCREEN));
    QCOMPARE(cycle().secondsLeft(), secondsLeft);
    settle();
}

QString DoubleChFixture::info()
{
    return view() ? view()->double_info_txt->text() : QString();
}

QString DoubleChFixture::status()
{
    return view() ? view()->status_bar_mc->text()->text() : QString();
}

QString DoubleChFixture::balanceText()
{
    return view() ? view()->double_balance_txt->text() : QString();
}

QString DoubleChFixture::totalBetText()
{
    return view() ? view()->double_total_bet_txt->text() : QString();
}
