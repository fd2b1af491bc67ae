// Closing the twelve-card game at any moment of its draw (betting open, a purchase out, waiting for the result,
// the wheel turning, the result on show) stops all of it: no timer of the game keeps running, no timed request
// goes out afterwards, and the lobby stays put however long the clock runs.

#include "reliability/ReliabilitySetup.h"

#include "games/card12/screen/Card12Screen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "utils/time/TimeSource.h"

#include <QTest>

namespace {

enum class Moment
{
    BettingOpen,
    PurchaseOut,
    ResultWait,
    Spinning,
    ResultShown,
};

QList<Timer *> runningTimers(QObject &owner)
{
    QList<Timer *> running;
    const QList<Timer *> timers = owner.findChildren<Timer *>();
    for (Timer *timer : timers) {
        if (timer->isActive())
            running << timer;
    }
    return running;
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class ClosedGameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeStopsEverything_data();
    void closeStopsEverything();
};

void ClosedGameTest::closeStopsEverything_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::newRow("betting open") << Moment::BettingOpen;
    QTest::newRow("purchase out") << Moment::PurchaseOut;
    QTest::newRow("waiting for the result") << Moment::ResultWait;
    QTest::newRow("wheel turning") << Moment::Spinning;
    QTest::newRow("result shown") << Moment::ResultShown;
}

void ClosedGameTest::closeStopsEverything()
{
    QFETCH(Moment, moment);
    Card12Fixture rig(Reliability::Setup);
    rig.start();
    QVERIFY(rig.signIn());
    rig.alignDraw(30);
    QVERIFY(rig.enterGame(Screen::CARD12_SCREEN));
    Card12Screen &game = rig.card12();
    DrawCycle &cycle = game.cycle();

    switch (moment) {
    case Moment::BettingOpen:
        rig.seconds(3);
        QVERIFY(game.board().isBettingOpen());
        break;
    case Moment::PurchaseOut:
        game.card12_coin_select_fn(0);
        game.card12_bettingStarts(5);
        rig.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(Reliability::TimeoutMs / 2)});
        game.card12_buyTicket_fn();
        QVERIFY(cycle.isPurchasePending());
        break;
    case Moment::ResultWait:
        // The result request goes out at five seconds left and is still on the wire when the countdown ends.
        rig.server().setNextReplies(QStringLiteral("drawbet"), {Scripted::delay(Reliability::TimeoutMs / 2)});
        rig.seconds(24);
        rig.advance(6500);
        QCOMPARE(cycle.phase(), DrawPhase::RESULT_WAIT);
        break;
    case Moment::Spinning:
        rig.seconds(30);
        rig.advance(200);
        QCOMPARE(cycle.phase(), DrawPhase::SPINNING);
        break;
    case Moment::ResultShown:
        for (int i = 0; i < 200 && cycle.phase() != DrawPhase::RESULT_SHOWN; ++i) {
            rig.advance(250);
            QVERIFY(rig.waitIdle());
        }
        QCOMPARE(cycle.phase(), DrawPhase::RESULT_SHOWN);
        break;
    }

    rig.app().Exit_Game();
    QCOMPARE(rig.app().currentScreen(), Screen::LOBBY_SCREEN);
    // What was already on the wire lands (and finds the lobby); only what is sent from now on counts.
    QVERIFY(rig.waitIdle());
    const qsizetype logged = rig.server().requestLog().size();
    rig.seconds(3 * 120);
    QCOMPARE(rig.app().currentScreen(), Screen::LOBBY_SCREEN);
    QVERIFY(!cycle.isRunning());
    const QList<Timer *> running = runningTimers(game) + runningTimers(cycle) + runningTimers(game.board());
    QVERIFY2(running.isEmpty(), qPrintable(QStringLiteral("%1 timers of the closed game still run").arg(running.size())));
    const QList<LoggedRequest> log = rig.server().requestLog();
    for (qsizetype i = logged; i < log.size(); ++i) {
        const QString &endpoint = log[i].endpoint;
        QVERIFY2(endpoint != QLatin1String("updatetime") && endpoint != QLatin1String("banneduser")
                     && endpoint != QLatin1String("drawbet"),
                 qPrintable(QStringLiteral("the closed game still sent %1").arg(endpoint)));
    }
}

QTEST_MAIN(ClosedGameTest)
#include "ClosedGameTest.moc"
