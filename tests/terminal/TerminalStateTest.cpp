#include "support/TerminalFixture.h"

#include "terminal/LobbyScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A terminal with the twelve-card game alone: the lobby's other working icons have no game behind them.
class OneGameTerminal : public TerminalFixture
{
public:
    OneGameTerminal() : TerminalFixture(Start::Later) { start(); }

protected:
    void prepare(TerminalApp &app) override { addPlaceholder(app, Screen::CARD12_SCREEN); }
};

} // namespace

// The terminal's state objects as the rest of the terminal meets them: the settings reach the sound cues, the
// session's sign-in and sign-out reach what the screens show, and the lobby offers the games it has.
class TerminalStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void muteReachesTheCuesAndSignOutBringsTheStoredOneBack()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        QSignalSpy cues(&t.app().sounds(), &SoundCues::cuePlayed);

        // A game's sound button mutes without writing the store.
        t.app().settings().setMuteSound(true);
        t.app().sounds().play(QStringLiteral("placeBets"));
        QCOMPARE(cues.size(), 0);

        t.app().showScreen(Screen::LOGIN_SCREEN);
        QVERIFY(!t.app().settings().muteSound());
        t.app().sounds().play(QStringLiteral("placeBets"));
        QCOMPARE(cues.size(), 1);
    }

    void signOutEmptiesTheSessionButKeepsTheUser()
    {
        TerminalFixture t;
        QVERIFY(t.signIn());
        Session &session = t.app().session();
        QVERIFY(!session.api().isEmpty());
        QCOMPARE(session.balancePoints(), Money::fromPoints(DemoCreditPoints));
        QVERIFY(t.enterGame(Screen::CARD12_SCREEN));
        QVERIFY(session.game_count() > 0);
        QVERIFY(!session.nextDrawTime().isEmpty());

        QSignalSpy balance(&session, &Session::balancePointsChanged);
        t.app().showScreen(Screen::LOGIN_SCREEN);
        QVERIFY(session.api().isEmpty());
        QCOMPARE(session.balancePoints(), Money());
        QCOMPARE(balance.size(), 1);
        QCOMPARE(session.game_count(), 0);
        QVERIFY(session.nextDrawTime().isEmpty());
        QVERIFY(session.welcomeMsg().isEmpty());
        QCOMPARE(session.user(), QString::fromLatin1(TerminalFixture::DemoUser));
        QVERIFY(!session.store_id().isEmpty());
    }

    void anIconWithoutItsGameSendsNothing()
    {
        OneGameTerminal t;
        QVERIFY(t.signIn());
        t.click(t.lobby()->card16GameIcon);
        t.click(t.lobby()->spin2winGameIcon);
        t.settle();
        QCOMPARE(t.finishedCount(QStringLiteral("startgame")), 0);
        QCOMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);

        QVERIFY(t.enterGame(Screen::CARD12_SCREEN));
        QCOMPARE(t.finishedCount(QStringLiteral("startgame")), 1);
    }

private:
    static constexpr qint64 DemoCreditPoints = TerminalFixture::DemoCreditCents / 100;
};

QTEST_MAIN(TerminalStateTest)
#include "TerminalStateTest.moc"
