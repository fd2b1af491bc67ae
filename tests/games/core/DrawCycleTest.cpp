/*
 * Drives DrawCycle through the schedules of the card12, card16, double and single games and
 * compares what it signals, which phase it is in and how many seconds it has left. Time moves only
 * when a test advances the manual TimeSource or calls tick(), and the server's answers are plain
 * method calls, so no network or real waiting is involved. A typical test builds a cycle, attaches
 * a CycleRecorder, starts the countdown, runs to a chosen second, feeds in a reply and compares.
 * The recorder goes on before or after start() depending on whether the entry signals belong to
 * the check.
 */
#include "games/core/DrawCycle.h"

#include "CycleRecorder.h"
#include "games/card12/Card12Schedule.h"
#include "games/card16/Card16Schedule.h"
#include "games/doubleCh/DoubleChSchedule.h"
#include "games/singleCh/SingleChSchedule.h"
#include "utils/time/TimeSource.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Maps the game column of the data rows to a schedule. "double" and "doubleLong" are the same game
// with its short and long period. Any name not matched here gets the single schedule, so a new
// game needs its own branch before rows can use it.
DrawSchedule scheduleOf(const QString &game)
{
    if (game == QLatin1String("card12"))
        return Card12Schedule::schedule();
    if (game == QLatin1String("card16"))
        return Card16Schedule::schedule();
    if (game == QLatin1String("double"))
        return DoubleChSchedule::schedule(false);
    if (game == QLatin1String("doubleLong"))
        return DoubleChSchedule::schedule(true);
    return SingleChSchedule::schedule();
}

// Moves the clock shared by the whole process, which works as a test clock only between init() and
// cleanup(). The tests compare right after this call without running an event loop, so they rely
// on due ticks and delays being delivered before it returns.
void advanceMs(qint64 ms)
{
    TimeSource::instance().advance(ms);
}

// Lets the countdown's own clock run until it shows `left`; at 0 the run has completed and the next one started.
void runTo(DrawCycle &cycle, int left)
{
    // From 6 left to 5 this is 1 s, so 1000 ms. A target equal to or above the current second
    // advances nothing. After a run to 0, secondsLeft() already gives the next period, so a second
    // runTo(cycle, 0) crosses a whole further draw.
    const int seconds = cycle.secondsLeft() - left;
    if (seconds > 0)
        advanceMs(qint64(seconds) * 1000);
}

// A winPoints of 0 stands for a draw without a win, which selects the other display times. The
// card and the credit only fill the result; no test in this class compares them.
DrawResult resultWith(qint64 winPoints, int card = 3)
{
    DrawResult r;
    r.winNumber = card;
    r.winAmount = Money::fromPoints(winPoints);
    r.credit = Money::fromPoints(500);
    return r;
}

// A cycle whose draw result is in and whose countdown has just completed: the wheel turns.
struct Spinning
{
    explicit Spinning(const QString &game, qint64 win = 0)
        : cycle(scheduleOf(game))
        , recorder(cycle)
    {
        // Starting at 6 and running to 5 passes the second at which the schedules used here ask
        // for the result. The answer is then in hand before the countdown completes, so reaching 0
        // goes straight to SPINNING instead of RESULT_WAIT.
        cycle.start(6);
        runTo(cycle, 5);
        cycle.resultArrived(resultWith(win));
        runTo(cycle, 0);
    }
    // The order of these two members matters: the recorder's constructor connects to the cycle, so
    // the cycle has to be built first, and it is destroyed last.
    DrawCycle cycle;
    CycleRecorder recorder;
};

} // namespace

class DrawCycleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after every data row, not just every function, so
    // each row begins on the manual clock and a failed row still hands the shared clock back.
    void init() { TimeSource::instance().setManual(true); }
    void cleanup() { TimeSource::instance().setManual(false); }

    void eachSecondEmitsWhatIsDue_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("events");
        // The order inside a list is part of the check. At a second that has both checks, card12
        // asks the blocked check first, while card16 and double ask for the time fix first.
        const QStringList both{"blocked", "timefix"};
        const QStringList fixThenBlocked{"timefix", "blocked"};
        QTest::newRow("card12 90: blocked check, then time fix") << "card12" << 90 << both;
        QTest::newRow("card12 89: nothing") << "card12" << 89 << QStringList();
        QTest::newRow("card12 60") << "card12" << 60 << QStringList{"blocked"};
        QTest::newRow("card12 50") << "card12" << 50 << QStringList{"timefix"};
        QTest::newRow("card12 30") << "card12" << 30 << QStringList{"blocked"};
        QTest::newRow("card12 20") << "card12" << 20 << QStringList{"timefix"};
        QTest::newRow("card12 15: last chance") << "card12" << 15 << QStringList{"blocked", "lastchance"};
        QTest::newRow("card12 12: auto buy") << "card12" << 12 << QStringList{"autobuy"};
        QTest::newRow("card12 11: still open") << "card12" << 11 << QStringList();
        // The upper-case word is the phase change and the lower-case one the noMoreBets notice.
        // They are separate signals: here they share second 10, while single changes phase at 11
        // and gives the notice at 10.
        QTest::newRow("card12 10: betting closes") << "card12" << 10 << QStringList{"NO_MORE_BETS", "nomorebets"};
        QTest::newRow("card12 5: scene reset, result") << "card12" << 5 << QStringList{"scenereset", "request"};
        QTest::newRow("card16 80") << "card16" << 80 << fixThenBlocked;
        QTest::newRow("card16 50") << "card16" << 50 << fixThenBlocked;
        QTest::newRow("card16 25") << "card16" << 25 << fixThenBlocked;
        QTest::newRow("card16 20") << "card16" << 20 << QStringList{"lastchance"};
        QTest::newRow("card16 12: nothing") << "card16" << 12 << QStringList();
        // Betting is already closed when card16 and double signal the auto buy. Single has the
        // reverse order at the same second, with the purchase signalled while the phase is still
        // open.
        QTest::newRow("card16 11: closes, then buys")
            << "card16" << 11 << QStringList{"NO_MORE_BETS", "autobuy", "nomorebets", "scenereset"};
        QTest::newRow("card16 5") << "card16" << 5 << QStringList{"request"};
        QTest::newRow("double 80") << "double" << 80 << fixThenBlocked;
        QTest::newRow("double 15: an extra time fix") << "double" << 15 << QStringList{"timefix"};
        QTest::newRow("double 11") << "double" << 11 << QStringList{"NO_MORE_BETS", "autobuy", "nomorebets"};
        QTest::newRow("double 5") << "double" << 5 << QStringList{"request"};
        QTest::newRow("double long: no step before 120 left") << "doubleLong" << 200 << QStringList();
        QTest::newRow("double long 80 as short") << "doubleLong" << 80 << fixThenBlocked;
        QTest::newRow("single 90") << "single" << 90 << QStringList{"blocked"};
        QTest::newRow("single 25") << "single" << 25 << QStringList{"timefix"};
        QTest::newRow("single 20") << "single" << 20 << QStringList{"lastchance"};
        QTest::newRow("single 15") << "single" << 15 << QStringList{"blocked"};
        QTest::newRow("single 11: buys, then closes") << "single" << 11 << QStringList{"autobuy", "NO_MORE_BETS"};
        QTest::newRow("single 10: the notice a second later") << "single" << 10 << QStringList{"nomorebets"};
        QTest::newRow("single 5") << "single" << 5 << QStringList{"request"};
    }
    void eachSecondEmitsWhatIsDue()
    {
        QFETCH(QString, game);
        QFETCH(int, second);
        QFETCH(QStringList, events);
        DrawCycle cycle(scheduleOf(game));
        // Without auto bet the card12, card16 and single schedules would stay silent at their
        // auto-buy second, and the rows that expect "autobuy" would fail.
        cycle.setAutoBet(true);
        CycleRecorder rec(cycle);
        cycle.start(cycle.schedule().period);
        // Calls tick() directly, one per second, without the clock. Taking the events before each
        // tick throws away those of the earlier seconds, so after the loop only the signals of the
        // wanted second are left. For card12 at 90 that is 30 ticks from 120, the last of which
        // leaves "blocked" and "timefix".
        while (cycle.secondsLeft() > second) {
            rec.take();
            cycle.tick();
        }
        QCOMPARE(rec.events, events);
    }

    // The auto-buy step is signalled when auto bet is on, or whatever the setting in the double
    // game, but not while another purchase is waiting for its reply.
    void theAutoBuyStepHonoursTheSetting_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("autoBet");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("autoBuys");
        QTest::newRow("card12 with auto bet") << "card12" << true << false << 1;
        QTest::newRow("card12 without auto bet") << "card12" << false << false << 0;
        QTest::newRow("card12 with a purchase pending") << "card12" << true << true << 0;
        QTest::newRow("card16 without auto bet") << "card16" << false << false << 0;
        QTest::newRow("double buys the board without auto bet too") << "double" << false << false << 1;
        QTest::newRow("double with a purchase pending") << "double" << false << true << 0;
        QTest::newRow("single without auto bet") << "single" << false << false << 0;
    }
    void theAutoBuyStepHonoursTheSetting()
    {
        QFETCH(QString, game);
        QFETCH(bool, autoBet);
        QFETCH(bool, pending);
        QFETCH(int, autoBuys);
        DrawCycle cycle(scheduleOf(game));
        cycle.setAutoBet(autoBet);
        CycleRecorder rec(cycle);
        // The run from 14 to 10 crosses both auto-buy seconds in use, 12 for card12 and 11 for the
        // others, so one range serves each row.
        cycle.start(14);
        if (pending)
            QVERIFY(cycle.startPurchase());
        runTo(cycle, 10);
        QCOMPARE(rec.count("autobuy"), autoBuys);
    }

    // Betting opens on entry only with more seconds left than the game's closing second: card12
    // closes at 10, so 11 opens and 10 does not, while card16 closes at 11, so it takes 12. With 5
    // or fewer left the request second is already reached, and the result is asked for during
    // start().
    void entryOpensOrClosesBetting_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("requests");
        QTest::newRow("card12 with 11 left opens") << "card12" << 11 << "BETTING_OPEN" << 0;
        QTest::newRow("card12 with 10 left stays closed") << "card12" << 10 << "NO_MORE_BETS" << 0;
        QTest::newRow("card12 with 5 left asks for the result at once") << "card12" << 5 << "NO_MORE_BETS" << 1;
        QTest::newRow("card16 with 12 left opens") << "card16" << 12 << "BETTING_OPEN" << 0;
        QTest::newRow("card16 with 11 left stays closed") << "card16" << 11 << "NO_MORE_BETS" << 0;
        QTest::newRow("double with 11 left stays closed") << "double" << 11 << "NO_MORE_BETS" << 0;
        QTest::newRow("single with 12 left opens") << "single" << 12 << "BETTING_OPEN" << 0;
        QTest::newRow("single with 6 left waits for its 5") << "single" << 6 << "NO_MORE_BETS" << 0;
        QTest::newRow("120 s or more already run: closed, asks at once") << "card12" << 0 << "NO_MORE_BETS" << 1;
    }
    void entryOpensOrClosesBetting()
    {
        QFETCH(QString, game);
        QFETCH(int, secondsLeft);
        QFETCH(QString, phase);
        QFETCH(int, requests);
        DrawCycle cycle(scheduleOf(game));
        CycleRecorder rec(cycle);
        cycle.start(secondsLeft);
        QCOMPARE(CycleRecorder::phaseName(cycle.phase()), phase);
        QCOMPARE(rec.count("request"), requests);
        // Asking does not use up a try, only an unsuccessful reply does, so the count is still
        // full after the entry request.
        if (requests)
            QCOMPARE(cycle.resultTriesLeft(), cycle.schedule().resultTries);
        // The schedule's own request second does not come again in that run.
        runTo(cycle, 0);
        // Exactly one request per run, whichever way it came. With 11 left there is none on entry
        // and one at second 5, so max(0, 1) is 1. With 5 left the entry has already asked, and
        // max(1, 0) demands that the count stays at 1 instead of rising to 2.
        QCOMPARE(rec.count("request"), std::max(requests, secondsLeft > 5 ? 1 : 0));
    }

    void theEntryRunLengthFollowsThePeriod_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("secondsRun");
        QTest::addColumn<qint64>("drawNumber");
        QTest::addColumn<int>("runLength");
        // The length is the draw's 120 s less the seconds run, so 30 run leaves 90. In the long
        // period an odd draw number adds 120, giving 210, and an even one adds nothing. The short
        // period ignores the draw number, hence 90 for draw 7.
        QTest::newRow("nothing run yet") << "card12" << 0 << 1LL << 120;
        QTest::newRow("119 run: a run of one") << "card12" << 119 << 1LL << 1;
        QTest::newRow("long period, odd draw: a period more") << "doubleLong" << 30 << 7LL << 210;
        QTest::newRow("long period, even draw") << "doubleLong" << 30 << 8LL << 90;
        QTest::newRow("short period, odd draw") << "double" << 30 << 7LL << 90;
    }
    void theEntryRunLengthFollowsThePeriod()
    {
        QFETCH(QString, game);
        QFETCH(int, secondsRun);
        QFETCH(qint64, drawNumber);
        QFETCH(int, runLength);
        DrawCycle cycle(scheduleOf(game));
        cycle.start(cycle.schedule().serverSecondsLeft(secondsRun, drawNumber));
        QCOMPARE(cycle.secondsLeft(), runLength);
        CycleRecorder rec(cycle);
        advanceMs(1000);
        // Attached after start(), the recorder sees only the first tick. The display gets the
        // value after the decrement, so a run of one shows 0 at once.
        QCOMPARE(rec.shown, QList<int>{runLength - 1});
    }

    void aRunOfNoTicksIsRunAsOne()
    {
        // The server says 125 s of the draw have run: the countdown still reaches 0 and the next draw starts.
        DrawCycle cycle(Card12Schedule::schedule());
        CycleRecorder rec(cycle);
        cycle.start(DRAW_PERIOD - 125);
        QCOMPARE(rec.take(), (QStringList{"NO_MORE_BETS", "request"}));
        // DRAW_PERIOD - 125 is -5, which the cycle raises to a run of one tick. That single second
        // is what lets the countdown complete by its usual path. With no result in hand it enters
        // RESULT_WAIT, and the next full period is already counting.
        advanceMs(1000);
        QCOMPARE(rec.shown, QList<int>{0});
        QCOMPARE(rec.take(), (QStringList{"completed", "RESULT_WAIT"}));
        QCOMPARE(cycle.secondsLeft(), DRAW_PERIOD);
        advanceMs(1000);
        QCOMPARE(cycle.secondsLeft(), DRAW_PERIOD - 1);
    }

    void everyCompletionStartsAFullPeriod_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("period");
        QTest::newRow("card12") << "card12" << 120;
        QTest::newRow("double, short period") << "double" << 120;
        QTest::newRow("double, long period") << "doubleLong" << 240;
    }
    // Entering late shortens only the first run. After a start at 2 s the following countdown is
    // full again, 240 s in the long period, although no result has arrived and the cycle is still
    // waiting for one.
    void everyCompletionStartsAFullPeriod()
    {
        QFETCH(QString, game);
        QFETCH(int, period);
        DrawCycle cycle(scheduleOf(game));
        CycleRecorder rec(cycle);
        cycle.start(2);
        advanceMs(2000);
        QCOMPARE(rec.count("completed"), 1);
        QCOMPARE(cycle.secondsLeft(), period);
    }

    // The reply gives the seconds run, from which the server's seconds left follow: 120 - 75 = 45.
    // A local countdown showing more than that is late and restarts at the server's value. One
    // showing less is ahead, which is tolerated up to the game's limit and closes the game beyond
    // it. In these rows card16 still allows 7 s and closes at 8, double allows 9 and closes at 10,
    // and single does not close even at 40.
    void theTimeFixPullsBackALateCountdown_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<int>("secondsRun");
        QTest::addColumn<qint64>("drawNumber"); // -1: not sent
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("leftAfter");
        QTest::newRow("card12 server 45 left: restart at 45") << "card12" << 50 << 75 << -1LL << "restart" << 45;
        QTest::newRow("card12 server 55 left: nothing") << "card12" << 50 << 65 << -1LL << "nothing" << 50;
        QTest::newRow("card12 10 s ahead: still allowed") << "card12" << 50 << 60 << -1LL << "nothing" << 50;
        QTest::newRow("card12 server 65 left, 15 ahead: close") << "card12" << 50 << 55 << -1LL << "close" << 0;
        QTest::newRow("card12 125 s run: a run of one tick") << "card12" << 50 << 125 << -1LL << "restart" << 1;
        QTest::newRow("card16 countdown 62, server 60: restart") << "card16" << 62 << 60 << -1LL << "restart" << 60;
        QTest::newRow("card16 8 ahead: close") << "card16" << 52 << 60 << -1LL << "close" << 0;
        QTest::newRow("card16 7 ahead: nothing") << "card16" << 53 << 60 << -1LL << "nothing" << 53;
        // Equality counts as a restart here. The value stays at 60, but the second begins anew,
        // which the beat check in the test body can see.
        QTest::newRow("double on time: restart at the same value") << "double" << 60 << 60 << -1LL << "restart" << 60;
        QTest::newRow("double 9 ahead: nothing") << "double" << 51 << 60 << -1LL << "nothing" << 51;
        QTest::newRow("double 10 ahead: close") << "double" << 50 << 60 << -1LL << "close" << 0;
        // The draw number decides how far off the countdown is. With 30 s run, draw 7 has 120 - 30
        // + 120 = 210 left and draw 8 has 90. So 95 on the countdown is 5 s late for draw 8, but
        // 115 s ahead for draw 7.
        QTest::newRow("double long, odd draw: a period more") << "doubleLong" << 215 << 30 << 7LL << "restart" << 210;
        QTest::newRow("double long, even draw") << "doubleLong" << 95 << 30 << 8LL << "restart" << 90;
        QTest::newRow("double long, odd draw, far ahead: close") << "doubleLong" << 95 << 30 << 7LL << "close" << 0;
        QTest::newRow("single far ahead: never closes") << "single" << 20 << 60 << -1LL << "nothing" << 20;
        QTest::newRow("single late: restart") << "single" << 70 << 60 << -1LL << "restart" << 60;
    }
    void theTimeFixPullsBackALateCountdown()
    {
        QFETCH(QString, game);
        QFETCH(int, secondsLeft);
        QFETCH(int, secondsRun);
        QFETCH(qint64, drawNumber);
        QFETCH(QString, outcome);
        QFETCH(int, leftAfter);
        DrawCycle cycle(scheduleOf(game));
        CycleRecorder rec(cycle);
        cycle.start(secondsLeft);
        // Stopping half-way through a second makes a restart visible even when the number does not
        // change. An untouched countdown ticks 500 ms from here, a restarted one only after 1000
        // ms.
        advanceMs(500);
        cycle.timeFixArrived(secondsRun, drawNumber < 0 ? std::nullopt : std::optional<qint64>(drawNumber));
        if (outcome == QLatin1String("close")) {
            QVERIFY(!cycle.isRunning());
            QCOMPARE(rec.reasons, QList<CloseReason>{CloseReason::CountdownAhead});
            // A closed cycle has no countdown left to compare, so leftAfter is unused in the
            // "close" rows.
            return;
        }
        QCOMPARE(cycle.secondsLeft(), leftAfter);
        // A restarted run ticks a full second after the restart; an untouched one keeps its beat.
        advanceMs(500);
        // Neither start() nor a restart reports to the display, only ticks do. An empty list at
        // this point therefore means the old beat was dropped.
        QCOMPARE(rec.shown.isEmpty(), outcome == QLatin1String("restart"));
        advanceMs(500);
        QCOMPARE(rec.shown.last(), leftAfter - 1);
        QVERIFY(cycle.isRunning());
    }

    // A restart jumps over seconds whose steps would otherwise be lost. Those that change the draw
    // (auto buy, closing, notice, scene reset, result request) are made up in schedule order, and
    // the second landed on is included: 8 s behind lands on 12 and buys. The blocked check, time
    // fix and last chance are not made up, which is why the jump from 20 to 5 lists no
    // "lastchance" for second 15.
    void aRestartRunsTheSkippedStepsOnce_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("behind");
        QTest::addColumn<QStringList>("catchUp");
        QTest::newRow("card12 3 s behind: nothing that changes the draw") << "card12" << 3 << QStringList();
        QTest::newRow("card12 8 s behind: the 12 s auto buy") << "card12" << 8 << QStringList{"autobuy"};
        QTest::newRow("card12 10 s behind: also the closing")
            << "card12" << 10 << QStringList{"autobuy", "NO_MORE_BETS", "nomorebets"};
        QTest::newRow("card12 15 s behind: also the result request")
            << "card12" << 15 << QStringList{"autobuy", "NO_MORE_BETS", "nomorebets", "scenereset", "request"};
        QTest::newRow("card16 10 s behind: the 11 s step")
            << "card16" << 10 << QStringList{"NO_MORE_BETS", "autobuy", "nomorebets", "scenereset"};
        QTest::newRow("single 10 s behind: buy, close, notice")
            << "single" << 10 << QStringList{"autobuy", "NO_MORE_BETS", "nomorebets"};
    }
    void aRestartRunsTheSkippedStepsOnce()
    {
        QFETCH(QString, game);
        QFETCH(int, behind);
        QFETCH(QStringList, catchUp);
        DrawCycle cycle(scheduleOf(game));
        cycle.setAutoBet(true);
        CycleRecorder rec(cycle);
        cycle.start(21);
        // Second 20 runs normally and its events are taken away, so that what the list holds
        // afterwards comes from the jump alone.
        runTo(cycle, 20);
        rec.take();
        // At 20 s left the server has 20 - behind left.
        cycle.timeFixArrived(DRAW_PERIOD - (20 - behind));
        QCOMPARE(cycle.secondsLeft(), 20 - behind);
        QCOMPARE(rec.events, catchUp);
        if (catchUp.contains("request"))
            QCOMPARE(cycle.resultTriesLeft(), cycle.schedule().resultTries);

        // The rest of the draw runs from the server's second: every state change happens exactly once.
        runTo(cycle, 0);
        // Nothing was taken since the jump, so each count covers the made-up steps together with
        // the rest of the run. A step run at the jump and again on its own second would give 2.
        QCOMPARE(rec.count("autobuy"), 1);
        QCOMPARE(rec.count("NO_MORE_BETS"), 1);
        QCOMPARE(rec.count("nomorebets"), 1);
        QCOMPARE(rec.count("request"), 1);
        QCOMPARE(rec.count("timefix"), 0);
    }

    // Each unsuccessful reply costs one try, and the game closes when none is left: five for
    // card12, ten for the others. A wait or a tolerated refusal is followed by a pause before the
    // next request, a network failure by none. The refusal text must not be "fail", which would
    // close the game at the first reply.
    void theResultIsAskedForABoundedNumberOfTimes_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("card12: five waits") << "card12" << "wait" << 5 << 1000;
        QTest::newRow("card12: a refusal without fail counts as a wait") << "card12" << "refused" << 5 << 1000;
        QTest::newRow("card12: network failures ask again at once") << "card12" << "network" << 5 << 0;
        QTest::newRow("card16: ten waits") << "card16" << "wait" << 10 << 2000;
        QTest::newRow("card16: a refusal without fail counts as a wait") << "card16" << "refused" << 10 << 2000;
        QTest::newRow("double: ten waits") << "double" << "wait" << 10 << 2000;
        QTest::newRow("single: a refusal without fail counts as a wait") << "single" << "refused" << 10 << 2000;
        QTest::newRow("single: network failures") << "single" << "network" << 10 << 0;
    }
    void theResultIsAskedForABoundedNumberOfTimes()
    {
        QFETCH(QString, game);
        QFETCH(QString, reply);
        QFETCH(int, requests);
        QFETCH(int, waitMs);
        DrawCycle cycle(scheduleOf(game));
        CycleRecorder rec(cycle);
        cycle.start(6);
        runTo(cycle, 5);
        QCOMPARE(rec.count("request"), 1);
        for (int i = 1; i <= requests; ++i) {
            const int asked = rec.count("request");
            if (reply == QLatin1String("wait"))
                cycle.resultWait();
            else if (reply == QLatin1String("refused"))
                cycle.resultRefused(QStringLiteral("draw not ready"));
            else
                cycle.resultNetworkFailed();
            if (waitMs > 0) {
                // Stops 1 ms short of the pause to show that neither a new request nor the close
                // comes early. The last reply also gets its full pause: the cycle still runs here
                // and ends only with the final millisecond.
                advanceMs(waitMs - 1);
                QCOMPARE(rec.count("request"), asked); // not before the wait is over
                QVERIFY(cycle.isRunning());
                advanceMs(1);
            }
            // Reply i brings request i + 1, except the last one. For card12 replies 1 to 4 lead to
            // requests 2 to 5, and reply 5 closes the game without a sixth.
            if (i < requests) {
                QCOMPARE(rec.count("request"), asked + 1);
                QVERIFY(cycle.isRunning());
            }
        }
        QCOMPARE(rec.count("request"), requests);
        QVERIFY(!cycle.isRunning());
        QCOMPARE(rec.reasons, QList<CloseReason>{CloseReason::ResultTriesExhausted});
    }

    // What a refusal means depends on the game. Card12 closes on "fail" with either capital or
    // small first letter and treats other text as a wait; double closes whatever the text says.
    void aFailureReplyClosesTheGame_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("card12 fail") << "card12" << "fail" << true;
        QTest::newRow("card12 Fail") << "card12" << "Fail" << true;
        QTest::newRow("card12 another text asks again later") << "card12" << "later" << false;
        QTest::newRow("double closes on any refusal") << "double" << "later" << true;
    }
    void aFailureReplyClosesTheGame()
    {
        QFETCH(QString, game);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        DrawCycle cycle(scheduleOf(game));
        CycleRecorder rec(cycle);
        cycle.start(6);
        runTo(cycle, 5);
        cycle.resultRefused(message);
        QCOMPARE(!cycle.isRunning(), closes);
        QCOMPARE(rec.reasons, closes ? QList<CloseReason>{CloseReason::ResultFailed} : QList<CloseReason>{});
        if (!closes) {
            // The tolerated refusal acts like a wait: the second request follows after the
            // schedule's pause, with one try spent.
            advanceMs(cycle.schedule().resultWaitMs);
            QCOMPARE(rec.count("request"), 2);
            QCOMPARE(cycle.resultTriesLeft(), cycle.schedule().resultTries - 1);
        }
    }

    void aResultOnTheFourthTrySpinsAtTheCountdownsEnd()
    {
        DrawCycle cycle(Card12Schedule::schedule());
        CycleRecorder rec(cycle);
        cycle.start(6);
        runTo(cycle, 5);
        // The first request goes out at 5 left, and three waits of 1 s bring the others at 4, 3
        // and 2. The result thus arrives with 2 s to go and is held until the countdown ends, so
        // no spin may show at 1.
        for (int i = 0; i < 3; ++i) {
            cycle.resultWait();
            advanceMs(1000);
        }
        QCOMPARE(rec.count("request"), 4);
        cycle.resultArrived(resultWith(0));
        QVERIFY(cycle.isResultReceived());
        runTo(cycle, 1);
        QCOMPARE(rec.count("spin"), 0);
        rec.take();
        advanceMs(1000);
        // The completion is signalled before the phase changes, and the phase changes before the
        // spin starts, so a slot on spinStarted already finds SPINNING.
        QCOMPARE(rec.take(), (QStringList{"completed", "SPINNING", "spin"}));
        QCOMPARE(cycle.secondsLeft(), DRAW_PERIOD);
    }

    void aLateResultWaitsWithTheDisplayFrozen()
    {
        DrawCycle cycle(Card12Schedule::schedule());
        CycleRecorder rec(cycle);
        cycle.start(6);
        runTo(cycle, 0);
        QCOMPARE(rec.shown, (QList<int>{5, 4, 3, 2, 1, 0}));
        // Completing without a result freezes only the display. The countdown of the next draw has
        // begun underneath and must not lose the time spent waiting.
        QCOMPARE(cycle.phase(), DrawPhase::RESULT_WAIT);
        QVERIFY(cycle.isCountdownFrozen());

        // The next draw's countdown runs on; the display stays at 00.
        advanceMs(3000);
        QCOMPARE(cycle.secondsLeft(), 117);
        QCOMPARE(rec.shown.last(), 0);
        rec.take();
        cycle.resultArrived(resultWith(0));
        // No second "completed" appears, since that countdown ended earlier; a late result starts
        // the spin the moment it arrives.
        QCOMPARE(rec.take(), (QStringList{"SPINNING", "spin"}));
        advanceMs(1000);
        // The display joins the running countdown where it is by now. 119, 118 and 117 passed
        // while it was frozen and are not shown afterwards.
        QCOMPARE(rec.shown.last(), 116);
    }

    void aSecondAnswerDuringTheSpinIsNotTheNextDrawsResult()
    {
        Spinning s(QStringLiteral("card12"));
        QCOMPARE(s.cycle.phase(), DrawPhase::SPINNING);
        // A result kept from this call would be taken for the next draw's and spin the wheel with
        // an old number. Ending the next countdown in RESULT_WAIT proves that nothing was stored.
        s.cycle.resultArrived(resultWith(70));
        QVERIFY(!s.cycle.isResultReceived());
        s.cycle.spinFinished();
        runTo(s.cycle, 0);
        QCOMPARE(s.cycle.phase(), DrawPhase::RESULT_WAIT);
    }

    // Times are milliseconds after the wheel stops. Card16 first waits 1200 ms to show the result,
    // and its emptying times include that: 1200 + 5000 = 6200 with a win, 1200 + 4000 = 5200
    // without. Double empties at 5000 either way. Single shows its popup from 2000 to 6000, but
    // empties at 2000 when there is no win.
    void theResultDisplayRunsOnTheGamesTimes_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("win");
        QTest::addColumn<int>("shownAt");
        QTest::addColumn<int>("popupAt"); // -1: none
        QTest::addColumn<int>("emptyAt");
        QTest::newRow("card12 win: popup 1.2 s after the result") << "card12" << true << 0 << 1200 << 5000;
        QTest::newRow("card12 no win") << "card12" << false << 0 << -1 << 4000;
        QTest::newRow("card16 win: result 1.2 s after the stop") << "card16" << true << 1200 << 1200 << 6200;
        QTest::newRow("card16 no win") << "card16" << false << 1200 << -1 << 5200;
        QTest::newRow("double win") << "double" << true << 0 << 0 << 5000;
        QTest::newRow("double no win") << "double" << false << 0 << -1 << 5000;
        QTest::newRow("single win: popup at 2 s for 4 s") << "single" << true << 0 << 2000 << 6000;
        QTest::newRow("single no win: board empty at 2 s") << "single" << false << 0 << -1 << 2000;
    }
    void theResultDisplayRunsOnTheGamesTimes()
    {
        QFETCH(QString, game);
        QFETCH(bool, win);
        QFETCH(int, shownAt);
        QFETCH(int, popupAt);
        QFETCH(int, emptyAt);
        Spinning s(game, win ? 40 : 0);
        QMap<QString, int> at;
        int now = 0;
        // The slots are connected before spinFinished(), because a step without delay is signalled
        // inside that call and has to be noted at 0.
        connect(&s.cycle, &DrawCycle::resultShown, this, [&](const DrawResult &) { at["shown"] = now; });
        connect(&s.cycle, &DrawCycle::winPopupDue, this, [&](const DrawResult &r) {
            at["popup"] = now;
            QCOMPARE(r.winAmount, Money::fromPoints(40));
        });
        connect(&s.cycle, &DrawCycle::boardToEmpty, this, [&] { at["empty"] = now; });
        s.cycle.spinFinished();
        // The loop raises now before it advances the clock, so a slot firing during the advance
        // reads the time just reached. The steps of 100 ms hit each expected time exactly, and the
        // range goes past the latest one, 6200.
        for (; now < 8000; now += 100) {
            if (now > 0)
                advanceMs(100);
        }
        // The default of -1 stands for a signal that never came, which matches the -1 of the rows
        // without a popup.
        QCOMPARE(at.value("shown", -1), shownAt);
        QCOMPARE(at.value("popup", -1), popupAt);
        QCOMPARE(at.value("empty", -1), emptyAt);
        QCOMPARE(s.cycle.phase(), DrawPhase::BETTING_OPEN);
    }

    // While a purchase is out, betting is closed; the reply decides whether it opens again. That
    // depends on the seconds left, on who bought the ticket and, for a refusal, on the game:
    // card12 stays closed, double reopens unless auto bet bought the board, and single reopens
    // even then.
    void aPurchaseReplyReopensBettingByTheGamesRule_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("autoBet");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("replyAt");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("asksResult");
        QTest::newRow("card12 accepted with 11 left reopens") << "card12" << false << true << 11 << "BETTING_OPEN" << false;
        QTest::newRow("card12 accepted with 8 left") << "card12" << false << true << 8 << "NO_MORE_BETS" << false;
        // Below the request second a card12 reply asks for the result once more, whether the
        // ticket was accepted or refused. Double does not, as its row with 4 left shows.
        QTest::newRow("card12 accepted with 4 left asks again") << "card12" << false << true << 4 << "NO_MORE_BETS" << true;
        QTest::newRow("card12 auto bet keeps the bought board closed")
            << "card12" << true << true << 12 << "NO_MORE_BETS" << false;
        QTest::newRow("card12 refused stays closed") << "card12" << false << false << 11 << "NO_MORE_BETS" << false;
        QTest::newRow("card12 refused with 3 left asks again") << "card12" << false << false << 3 << "NO_MORE_BETS" << true;
        QTest::newRow("card16 accepted with 12 left reopens") << "card16" << false << true << 12 << "BETTING_OPEN" << false;
        QTest::newRow("card16 accepted with 11 left") << "card16" << false << true << 11 << "NO_MORE_BETS" << false;
        // Double needs more time to reopen than to open on entry: 12 left is already too late
        // here, though its betting closes at 11. Card16 still reopens with 12 left.
        QTest::newRow("double accepted with 13 left reopens") << "double" << false << true << 13 << "BETTING_OPEN" << false;
        QTest::newRow("double accepted with 12 left") << "double" << false << true << 12 << "NO_MORE_BETS" << false;
        QTest::newRow("double auto bet accepted") << "double" << true << true << 13 << "NO_MORE_BETS" << false;
        QTest::newRow("double balance refusal reopens") << "double" << false << false << 13 << "BETTING_OPEN" << false;
        QTest::newRow("double balance refusal, auto bet") << "double" << true << false << 13 << "NO_MORE_BETS" << false;
        QTest::newRow("double accepted with 4 left asks nothing") << "double" << false << true << 4 << "NO_MORE_BETS" << false;
        QTest::newRow("single auto bet accepted") << "single" << true << true << 13 << "NO_MORE_BETS" << false;
        QTest::newRow("single balance refusal empties the board: reopens")
            << "single" << true << false << 13 << "BETTING_OPEN" << false;
    }
    // The auto bet rows above buy at the auto-buy step; a ticket the user bought himself reopens betting whatever
    // auto bet says by the time its reply comes.
    void aTicketTheUserBoughtReopensBettingWhateverAutoBetSays()
    {
        DrawCycle cycle(Card12Schedule::schedule());
        cycle.start(40);
        QVERIFY(cycle.startPurchase(false));
        cycle.setAutoBet(true); // switched on while the ticket is out
        // Who bought the ticket is fixed when the purchase starts. Reading the current setting
        // instead would keep the board of a manual ticket and leave betting closed.
        QVERIFY(!cycle.purchaseKeepsBoard());
        cycle.purchaseAccepted();
        QCOMPARE(cycle.phase(), DrawPhase::BETTING_OPEN);
    }
    void aPurchaseReplyReopensBettingByTheGamesRule()
    {
        QFETCH(QString, game);
        QFETCH(bool, autoBet);
        QFETCH(bool, accepted);
        QFETCH(int, replyAt);
        QFETCH(QString, phase);
        QFETCH(bool, asksResult);
        DrawCycle cycle(scheduleOf(game));
        cycle.setAutoBet(autoBet);
        CycleRecorder rec(cycle);
        cycle.start(20);
        // The argument says whether the auto-buy step is the buyer, and starting the purchase is
        // itself what closes betting. The second attempt has to be turned down, because a reply
        // carries nothing here that would tell two open purchases apart.
        QVERIFY(cycle.startPurchase(autoBet)); // with auto bet: the auto-buy step's purchase
        QCOMPARE(cycle.phase(), DrawPhase::NO_MORE_BETS);
        QVERIFY(!cycle.startPurchase()); // one at a time
        runTo(cycle, replyAt);
        // Drops everything signalled on the way down, including any request at second 5, so the
        // count below covers only what the reply causes.
        rec.take();
        if (accepted)
            cycle.purchaseAccepted();
        else
            cycle.purchaseRefused();
        QVERIFY(!cycle.isPurchasePending());
        QCOMPARE(CycleRecorder::phaseName(cycle.phase()), phase);
        QCOMPARE(rec.count("request"), asksResult ? 1 : 0);
    }

    void autoBetKeepsBettingClosedUntilTheResultHasBeenShown()
    {
        DrawCycle cycle(Card12Schedule::schedule());
        cycle.setAutoBet(true);
        CycleRecorder rec(cycle);
        // Plays the part of the screen, which answers the auto-buy signal with a purchase. The
        // cycle only signals that the step is due and does not start one itself.
        connect(&cycle, &DrawCycle::autoBuyDue, this, [&] { QVERIFY(cycle.startPurchase(true)); });
        cycle.start(13);
        runTo(cycle, 12);
        cycle.purchaseAccepted(); // at 12 s left: manual mode would reopen here
        runTo(cycle, 5);
        cycle.resultArrived(resultWith(0));
        runTo(cycle, 0);
        cycle.spinFinished();
        advanceMs(cycle.schedule().resultShownWithoutWinMs);
        // Keeps the upper-case phase names and "empty" and drops the other words. Only one
        // NO_MORE_BETS remains: the phase is already closed when second 10 arrives, so no further
        // change is signalled.
        const QStringList phases = rec.events.filter(QRegularExpression("^[A-Z_]+$|^empty$"));
        // "empty" must come before the last BETTING_OPEN; otherwise new stakes could be placed on
        // a board that is about to be emptied.
        QCOMPARE(phases, (QStringList{"BETTING_OPEN", "NO_MORE_BETS", "SPINNING", "RESULT_SHOWN", "empty",
                                      "BETTING_OPEN"}));
    }

    void aFailureOfTheCycleClosesTheGame_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("reason"); // -1: stays open
        QTest::newRow("blocked check false") << 0 << int(CloseReason::Blocked);
        QTest::newRow("blocked check true") << 1 << -1;
        QTest::newRow("blocked check unreadable") << 2 << int(CloseReason::BlockedCheckUnreadable);
        QTest::newRow("time fix unreadable") << 3 << int(CloseReason::TimeFixUnreadable);
        QTest::newRow("draw result unreadable") << 4 << int(CloseReason::ResultUnreadable);
        QTest::newRow("purchase failed") << 5 << int(CloseReason::PurchaseFailed);
    }
    void aFailureOfTheCycleClosesTheGame()
    {
        QFETCH(int, failure);
        QFETCH(int, reason);
        DrawCycle cycle(Card12Schedule::schedule());
        CycleRecorder rec(cycle);
        cycle.start(60);
        // The failure column is an index into this array, so its order has to follow the data
        // rows. The purchase entry starts a ticket first, giving the failure a pending purchase to
        // end.
        const std::function<void()> failures[] = {
            [&] { cycle.blockedCheckArrived(false); },
            [&] { cycle.blockedCheckArrived(true); },
            [&] { cycle.blockedCheckUnreadable(); },
            [&] { cycle.timeFixUnreadable(); },
            [&] { cycle.resultUnreadable(); },
            [&] { QVERIFY(cycle.startPurchase()); cycle.purchaseFailed(); },
        };
        failures[failure]();
        // A negative reason marks the row that must leave the game open. The others expect a
        // stopped cycle and exactly one close signal.
        QCOMPARE(cycle.isRunning(), reason < 0);
        QCOMPARE(rec.reasons.size(), reason < 0 ? 0 : 1);
        if (reason >= 0)
            QCOMPARE(int(rec.reasons.first()), reason);
    }

    // Each moment leaves a different timer or wait pending, so that stop() is tried against all of
    // them and not just the countdown.
    void stopLeavesNothingRunning_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("moment");
        QTest::newRow("counting down") << "card12" << "counting";
        QTest::newRow("waiting to ask for the result again") << "card16" << "wait";
        QTest::newRow("waiting for a late result") << "card12" << "late";
        QTest::newRow("spinning") << "single" << "spinning";
        QTest::newRow("before the result display") << "card16" << "delay";
        QTest::newRow("before the WinPopup") << "card12" << "popup";
        QTest::newRow("showing the result") << "double" << "shown";
    }
    void stopLeavesNothingRunning()
    {
        QFETCH(QString, game);
        QFETCH(QString, moment);
        std::unique_ptr<Spinning> s;
        std::unique_ptr<DrawCycle> own;
        DrawCycle *cycle = nullptr;
        // These moments need a cycle without a result, which Spinning cannot give because it
        // always delivers one. The "late" case runs to 0 unanswered, and "wait" leaves the pause
        // before the next request pending.
        if (moment == QLatin1String("counting") || moment == QLatin1String("wait") || moment == QLatin1String("late")) {
            own = std::make_unique<DrawCycle>(scheduleOf(game));
            cycle = own.get();
            cycle->start(moment == QLatin1String("counting") ? 100 : 6);
            runTo(*cycle, moment == QLatin1String("late") ? 0 : 5);
            if (moment == QLatin1String("wait"))
                cycle->resultWait();
        } else {
            s = std::make_unique<Spinning>(game, 40);
            cycle = &s->cycle;
            if (moment != QLatin1String("spinning"))
                cycle->spinFinished();
            // 600 ms is half of card12's 1200 ms popup delay, so the result is shown and the popup
            // still outstanding.
            if (moment == QLatin1String("popup"))
                advanceMs(600);
        }
        // A fresh recorder leaves out the history of the set-up but is attached before stop(), so
        // a signal sent by stop() itself would count as well.
        CycleRecorder rec(*cycle);
        cycle->stop();
        QVERIFY(!cycle->isRunning());
        QVERIFY(!cycle->isBettingOpen());

        // Ten minutes outlast the longest period of 240 s, so a timer that survived would have
        // fired.
        advanceMs(10 * 60 * 1000);
        cycle->tick();
        cycle->spinFinished();
        cycle->resultWait();
        cycle->resultNetworkFailed();
        cycle->resultArrived(resultWith(10));
        // On a running card12 cycle 110 s run would mean a restart at 10 left. After stop() no
        // reply may bring the countdown back, nor may the failed check below signal a close.
        cycle->timeFixArrived(110);
        cycle->blockedCheckArrived(false);
        QVERIFY(!cycle->startPurchase());
        // Advances again because the calls above could have started a new timer, for example the
        // pause after resultWait(), which would stay unseen without more time.
        advanceMs(10 * 60 * 1000);
        QCOMPARE(rec.total(), 0);
    }

    void aQuickReentryShowsNoStalePopup()
    {
        Spinning s(QStringLiteral("card12"), 40);
        s.cycle.spinFinished();
        advanceMs(600); // inside the 1.2 s WinPopup delay
        s.cycle.stop();
        s.recorder.take();
        s.cycle.start(100);
        // The old popup would have been due 600 ms after the stop, well inside these 10 s. Had its
        // delay outlived stop(), it would now appear in the new run, whose own countdown has only
        // gone from 100 to 90 with betting open.
        advanceMs(10 * 1000);
        const QStringList after = s.recorder.take();
        QVERIFY2(!after.contains("popup") && !after.contains("empty") && !after.contains("shown"),
                 qPrintable(after.join(' ')));
        QCOMPARE(s.cycle.phase(), DrawPhase::BETTING_OPEN);
    }
};

QTEST_GUILESS_MAIN(DrawCycleTest)
#include "DrawCycleTest.moc"
