/*
 * Plays the game through its real window against a scripted server and compares three views of the
 * same draw: what the screen shows, what the board holds and what the server has on account. A
 * test builds its own fixture, enters with a chosen number of seconds left, then moves time on by
 * seconds or frames and reads the outcome. Order matters throughout: results and scripted replies
 * have to be in place before the second that asks for them, and the wheels only move on when
 * frames are run.
 */
#include "support/DoubleChFixture.h"

#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/DoubleChWheel.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChCenterItem.h"
#include "games/doubleCh/ui/DoubleChHistoryItem.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/doubleCh/ui/DoubleChTimerBarItem.h"
#include "games/doubleCh/ui/DoubleChTooltipItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinPopupItem.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"

#include <QJsonObject>
#include <QMap>
#include <QTest>

#include <cmath>

// Lets QList<Scripted> travel through a QTest data column, as resultRetries() needs.
Q_DECLARE_METATYPE(Scripted)

namespace {

using Steps = QMap<int, QStringList>;

// Each test starts its fixture from this one setup, so they share the same starting conditions but
// no state.
const DoubleChFixture::Setup Draws{.seed = 28};
// The spin runs 151 display frames; a few more let the result display begin.
constexpr int SpinFrames = 160;

// Signing in and entering send requests of their own. They are left out here so that the schedule
// check sees only what the countdown sends.
bool isGameRequest(const QString &endpoint)
{
    return endpoint != QLatin1String("gamelogin") && endpoint != QLatin1String("loginmessage") &&
           endpoint != QLatin1String("startgame");
}

// Groups the game's requests by the second on the countdown when they were sent. Within one second
// the endpoints keep their sending order, so a comparison with an expected map checks the order as
// well.
Steps requestsBySecond(DoubleChFixture &f)
{
    Steps sent;
    for (const DoubleChFixture::Request &r : std::as_const(f.requests())) {
        if (isGameRequest(r.endpoint))
            sent[r.secondsLeft] << r.endpoint;
    }
    return sent;
}

// Enters in the period asked for with that many seconds on the countdown.
void enter(DoubleChFixture &f, bool longPeriod, int secondsLeft)
{
    if (longPeriod) {
        f.enterLongAt(secondsLeft);
    } else {
        // The period has to be chosen before the entry, because the entry takes the setting that
        // holds at that moment.
        f.choosePeriod(false);
        f.signInAndEnterAt(secondsLeft);
    }
}

// The server draw that ends the countdown now running.
qint64 endingDraw(DoubleChFixture &f)
{
    // A long period spans two server draws and ends with the even one. With draw 1001 running it
    // ends with 1002; with 1002 running it ends with 1002 itself. In the short period the running
    // draw is the answer.
    const qint64 draw = f.server().currentDraw();
    return f.cycle().schedule().longPeriod && draw % 2 != 0 ? draw + 1 : draw;
}

int modulo360(double degrees)
{
    // The remainder of a negative number is negative in C++, hence the second step: -90 gives -90,
    // then 270. An angle of 359.6 is rounded to 360 first and so becomes 0, not 360.
    return (int(std::lround(degrees)) % 360 + 360) % 360;
}

// Builds the answer to a clock check. The server reports the seconds already run of its 120 second
// draw, not those left: 70 run means 50 left, plus another 120 in a long period on an odd draw.
QJsonObject timeFixReply(int secondsRun, qint64 drawNumber)
{
    return {{"status", true}, {"seconds", secondsRun}, {"game_play", drawNumber}};
}

Stage *stage(DoubleChFixture &f)
{
    return f.app().stage();
}

} // namespace

// Whole draws of the double chance game against the stand-in server, in both periods: the countdown and its
// schedule, the clock check, the result with its tries, the two wheels, the result display and the reopening of
// the board, and leaving at every stage of it.
class DoubleChDrawTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the long period the entry second also settles which server draw is running: 210 left is
    // 90 left of an odd draw plus the whole 120 of the even one after it, while 90 left is already
    // within the even draw.
    void wholeDrawsEndToEnd_data()
    {
        QTest::addColumn<bool>("longPeriod");
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<int>("bonus");
        QTest::newRow("short period, entry at 40 s") << false << 40 << 1;
        QTest::newRow("short period, entry at 30 s, bonus 3") << false << 30 << 3;
        QTest::newRow("long period on an odd draw: 210 s") << true << 210 << 1;
        QTest::newRow("long period on an even draw: 90 s, bonus 2") << true << 90 << 2;
    }
    // Follows one winning draw with a ticket bought by hand, then a losing one whose chips are
    // bought by the 11-second step. Both go through the same fixture, so the second half depends
    // on the credit and the emptied board that the first half leaves.
    void wholeDrawsEndToEnd()
    {
        QFETCH(bool, longPeriod);
        QFETCH(int, entryLeft);
        QFETCH(int, bonus);
        DoubleChFixture f(Draws);
        STEP(enter(f, longPeriod, entryLeft));
        DoubleChScreen &game = f.doubleCh();
        DoubleChScreenItem *v = f.view();
        QVERIFY(game.board().isBettingOpen());
        QCOMPARE(f.info(), QStringLiteral("Place your bets."));
        QCOMPARE(f.status(), QStringLiteral("Place your bets."));
        QCOMPARE(f.balanceText(), QStringLiteral("10000.00"));
        QCOMPARE(f.cues().count(QStringLiteral("placeBets")), 1);

        // Chips through the window: the andar digit 5, the number 45, then row 4 (2 on each of 40 to 49).
        f.click(v->andarCells()[5]);
        f.click(v->doubleCells()[45]);
        f.click(v->rowHeaders()[4]);
        QCOMPARE(game.board().value(DoubleChTable::andarCell(5)), qint64(2));
        QCOMPARE(game.board().value(DoubleChTable::doubleCell(45)), qint64(4));
        QCOMPARE(game.board().value(DoubleChTable::doubleCell(49)), qint64(2));
        // The chip is worth 2: 2 on andar 5, 2 on 45 and 10 * 2 on the row make 24. The number 45
        // lies in row 4 too, which is why it holds 4.
        QCOMPARE(game.board().totalBet(), qint64(24));
        QCOMPARE(f.balanceText(), QStringLiteral("9976.00"));
        QCOMPARE(f.totalBetText(), QStringLiteral("24"));
        QCOMPARE(v->doubleCells()[45]->value(), QStringLiteral("4"));
        // Read while this countdown is still running. After the end the same call would name a
        // later draw, and the check of the next draw number below counts from this one.
        const qint64 drawn = endingDraw(f);
        QVERIFY(f.server().setResult(GameKind::DoubleChance, drawn, 45, bonus));

        f.click(v->double_buy_btn);
        STEP(f.settle());
        const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(DoubleChFixture::DemoUser));
        QCOMPARE(tickets.size(), 1);
        QCOMPARE(f.info(), QStringLiteral("Your Bet has been Accepted with id:") + tickets.first().id);
        // Buying empties the board but gives nothing back: the 24 points have moved from the board
        // to the ticket, so the balance text stays at 9976.00 and the server's credit now agrees
        // with it. The board still remembers the 24 as its previous total.
        QCOMPARE(game.board().totalBet(), qint64(0));
        QCOMPARE(f.balanceText(), QStringLiteral("9976.00"));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9976));
        QVERIFY(game.board().isBettingOpen());
        QCOMPARE(game.board().previousTotal(), qint64(24));

        STEP(f.runToEnd());
        // The result was asked for at 5 s and is already there, so the countdown's end leads
        // straight into the spin with no wait between.
        QCOMPARE(game.cycle().phase(), DrawPhase::SPINNING);
        QCOMPARE(f.cues().count(QStringLiteral("doubel_drum6")), 1);
        QCOMPARE(f.info(), QStringLiteral("For Amusement Only No Cash Value"));
        // The balance keeps its text until the wheels have stopped.
        QCOMPARE(f.balanceText(), QStringLiteral("9976.00"));
        f.frames(SpinFrames);
        QCOMPARE(game.cycle().phase(), DrawPhase::RESULT_SHOWN);
        // Andar pays 9 for 1 and a number 90 for 1, and the bonus multiplies both: 18 + 360 = 378,
        // or 1134 with bonus 3. The andar bet wins because 45 ends in 5; the row's other nine
        // chips are lost.
        const qint64 win = (2 * 9 + 4 * 90) * bonus;
        QCOMPARE(v->double_total_win_txt->text(), QString::number(win));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9976 + win));
        // The board's balance is the server's credit less the chips lying on the board that the
        // server has not been told of. No new chips are down here, so the two are equal.
        QCOMPARE(game.board().balance(), f.serverCredit() - f.unsentStakes());
        QCOMPARE(f.balanceText(), f.serverCredit().toFixed2());
        QCOMPARE(v->doubleCenter->resultText()->text(), QStringLiteral("45"));
        QCOMPARE(v->doubleCenter->frame(), bonus > 1 ? 3 : 2);
        // The first wheel gives the tens digit and the second the units digit, so 45 shows as 4
        // and 5.
        QCOMPARE(v->wheel_1_txt->text(), QStringLiteral("4"));
        QCOMPARE(v->wheel_2_txt->text(), QStringLiteral("5"));
        QVERIFY(v->outerArrow->isVisible() && v->innerArrow->isVisible());
        // The wheels may have made several turns in either direction, so only the place within one
        // turn is compared, rounded to whole degrees.
        QCOMPARE(modulo360(v->double_wheel->wheelRotation()), *DoubleChWheel::restAngle(4));
        QCOMPARE(modulo360(v->double_wheel->innerRotation()), *DoubleChWheel::restAngle(5));
        // Frame 3 marks a winning cell; after the display the cells are back on frame 1.
        for (int cell : DoubleChTable::winningCells(45))
            QCOMPARE(v->boardCells()[cell]->frame(), 3);
        QVERIFY(v->doublewin_popup->isVisible());
        QCOMPARE(v->doublewin_popup->winText()->text(), QString::number(win));
        QCOMPARE(f.cues().count(QStringLiteral("winsnd")), 1);
        // The newest result takes index 0 of the strip. The andar text is the units digit and the
        // bahar text the tens digit, the reverse of the order in which the number is read.
        QCOMPARE(v->wheel_number_history->numberText(0)->text(), QStringLiteral("45"));
        QCOMPARE(v->wheel_number_history->andarText(0)->text(), QStringLiteral("5"));
        QCOMPARE(v->wheel_number_history->baharText(0)->text(), QStringLiteral("4"));
        QCOMPARE(v->wheel_number_history->bonusText(0)->text(),
                 bonus > 1 ? QString::number(bonus) + QLatin1Char('K') : QStringLiteral("K"));
        // The draw number now names the next draw.
        QCOMPARE(v->unique_id_txt->text(), QString::number(drawn + 1));

        // Five seconds later the board is emptied and betting reopens.
        STEP(f.seconds(5));
        QCOMPARE(game.cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.info(), QStringLiteral("Place your bets."));
        for (DoubleChCellItem *cell : v->boardCells())
            QCOMPARE(cell->frame(), 1);
        QCOMPARE(v->double_total_win_txt->text(), QStringLiteral("0"));
        // The board is empty again, so no unsent stakes stand between the two amounts.
        QCOMPARE(game.board().balance(), f.serverCredit());
        // The win window stays up through this betting, standing where it hides no cell: a click on 45 puts a
        // chip on 45, in view.
        QVERIFY(v->doublewin_popup->isVisible());
        const QRectF window = v->doublewin_popup->sceneBoundingRect();
        for (DoubleChCellItem *cell : v->boardCells())
            QVERIFY2(!window.intersects(cell->sceneBoundingRect()), qPrintable(cell->objectName()));

        // A second draw without a win: the board's chips are bought at 11 s and lost.
        QVERIFY(f.server().setResult(GameKind::DoubleChance, endingDraw(f), 0, 1));
        // Two chips of 2 that cannot win: the result is 00, while the bets are on 45 and on the
        // bahar digit 9. No Buy is clicked, so the ticket has to come from the 11-second step
        // inside runToEnd().
        f.click(v->doubleCells()[45]);
        QCOMPARE(game.board().value(DoubleChTable::doubleCell(45)), qint64(2));
        f.click(v->baharCells()[9]);
        STEP(f.runToEnd());
        f.frames(SpinFrames);
        QCOMPARE(f.info(), QStringLiteral("BETTER LUCK NEXT TIME"));
        QCOMPARE(v->doubleCenter->resultText()->text(), QStringLiteral("00"));
        // One ticket from the Buy button and one from the automatic purchase; a total of 1 would
        // mean that the chips were never sent.
        QCOMPARE(f.server().tickets(QString::fromLatin1(DoubleChFixture::DemoUser)).size(), 2);
        // Only the 4 lost points have gone since the win: with bonus 1 that is 9976 + 378 - 4 =
        // 10350.
        QCOMPARE(f.serverCredit(), Money::fromPoints(9976 + win - 4));
        STEP(f.seconds(5));
        QCOMPARE(game.board().balance(), f.serverCredit());
        QCOMPARE(f.app().currentScreen(), Screen::DOUBLE_CHANCE_SCREEN);
    }

    // Sets the period through the lobby's own buttons rather than in the settings, then enters
    // twice to show that the choice is taken anew at each entry.
    void theLobbysSwitchChoosesThePeriod()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        f.click(f.find(QStringLiteral("lobbySettingsBtn")));
        f.click(f.find(QStringLiteral("longTimeSwitchBtn")));
        QCOMPARE(f.app().settings().timePeriod(), QStringLiteral("long"));
        f.click(findItem(f.find(QStringLiteral("lobbySettingsPage")), QStringLiteral("closeBtn")));
        // On an odd server draw 60 s in: 60 + 120 seconds on the countdown.
        f.alignDraw(60, 500);
        // On an even draw a long countdown would have only 60 s left. Moving on by one whole draw,
        // 120000 ms, keeps the place within the draw and changes only its number to odd.
        if (f.server().currentDraw() % 2 == 0)
            f.advance(120000);
        STEP(f.settle());
        QVERIFY(f.enterGame(Screen::DOUBLE_CHANCE_SCREEN));
        QCOMPARE(f.cycle().secondsLeft(), 180);
        QCOMPARE(f.server().requestsTo(QStringLiteral("startgame")).last().fields.value("timeperiod"),
                 QStringLiteral("long"));
        STEP(f.settle());
        // The bar takes its frame from a tick, so one second has to pass before it can be read; at
        // 179 left it stands on frame 1.
        STEP(f.second());
        QCOMPARE(f.view()->timer_slide->frame(), 1);
        f.doubleCh().close_doubleChGamefN();
        // Back in the lobby the short period takes the next entry.
        f.click(f.find(QStringLiteral("lobbySettingsBtn")));
        f.click(f.find(QStringLiteral("shortTimeSwitchBtn")));
        QCOMPARE(f.app().settings().timePeriod(), QStringLiteral("short"));
        f.click(findItem(f.find(QStringLiteral("lobbySettingsPage")), QStringLiteral("closeBtn")));
        QVERIFY(f.enterGame(Screen::DOUBLE_CHANCE_SCREEN));
        // Two checks are needed: a long period in its second half also has 120 s or less, so the
        // seconds alone would not tell the two apart.
        QVERIFY(f.cycle().secondsLeft() <= 120);
        QVERIFY(!f.cycle().schedule().longPeriod);
    }

    // Both rows expect the same requests. The long one starts at 239, so an extra request anywhere
    // in its first half would add a key to the map and fail.
    void eachScheduledSecondSendsItsRequests_data()
    {
        QTest::addColumn<bool>("longPeriod");
        QTest::addColumn<int>("entryLeft");
        QTest::newRow("short period") << false << 120;
        QTest::newRow("long period: nothing in the first 120 s") << true << 239;
    }
    void eachScheduledSecondSendsItsRequests()
    {
        QFETCH(bool, longPeriod);
        QFETCH(int, entryLeft);
        DoubleChFixture f(Draws);
        STEP(enter(f, longPeriod, entryLeft));
        // Stops at 1 and then ticks once more, so that the last second of the countdown is covered
        // as well.
        STEP(f.runTo(1));
        STEP(f.second());
        const QString banned = QStringLiteral("banneduser");
        const QString fix = QStringLiteral("updatetime");
        // The map is compared whole: a request at another second fails as surely as one that is
        // absent. There is no entry for 11, because the board is empty and the closing step has
        // nothing to buy.
        const Steps expected{{80, {fix, banned}}, {50, {fix, banned}}, {25, {fix, banned}}, {15, {fix}},
                             {5, {QStringLiteral("drawbet")}}};
        QCOMPARE(requestsBySecond(f), expected);
        // Ten ticking cues in one countdown, and one cue each for the last chance and for the
        // closing, whichever period is running.
        QCOMPARE(f.cues().count(QStringLiteral("timerSnd")), 10);
        QCOMPARE(f.cues().count(QStringLiteral("lastCh_Sound")), 1);
        QCOMPARE(f.cues().count(QStringLiteral("noBets")), 1);
    }

    void theCountdownBar()
    {
        DoubleChFixture f(Draws);
        STEP(f.enterLongAt(212));
        // The pointer is kept through the test, as the same item is read again after each jump in
        // time.
        DoubleChTimerBarItem *bar = f.view()->timer_slide;
        // Set up on frame 120 with its red layer.
        QCOMPARE(bar->frame(), 120);
        STEP(f.second());
        // 211 left: the long period's first seconds stand on frame 1, full and green.
        QCOMPARE(bar->frame(), 1);
        QCOMPARE(bar->secondsText()->text(), QStringLiteral("211"));
        QVERIFY(bar->isLayerVisible(DoubleChTimerBarItem::Layer::Green));
        STEP(f.runTo(20));
        // From 119 down the frame is 120 minus the seconds left: 100 at 20 s, where yellow begins,
        // and 110 at 10 s, where red begins.
        QCOMPARE(bar->frame(), 100);
        QVERIFY(bar->isLayerVisible(DoubleChTimerBarItem::Layer::Yellow));
        STEP(f.runTo(10));
        QCOMPARE(bar->frame(), 110);
        QVERIFY(bar->isLayerVisible(DoubleChTimerBarItem::Layer::Red));
        QCOMPARE(f.info(), QStringLiteral("No more bets."));
    }

    // The rows stand on both sides of two limits: betting is open at 12 s but closed at 11, and
    // from 5 s down the entry itself has to ask for the result, because the second that normally
    // does so is not ahead any more.
    void entryPhase_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("resultRequests");
        QTest::newRow("12 s: open") << 12 << true << 0;
        QTest::newRow("11 s: closed") << 11 << false << 0;
        QTest::newRow("10 s: closed") << 10 << false << 0;
        QTest::newRow("5 s: the result asked for at once") << 5 << false << 1;
        QTest::newRow("3 s: the result asked for at once") << 3 << false << 1;
    }
    void entryPhase()
    {
        QFETCH(int, entryLeft);
        QFETCH(bool, open);
        QFETCH(int, resultRequests);
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(entryLeft));
        QCOMPARE(f.doubleCh().board().isBettingOpen(), open);
        // This text is written on entry even with betting closed; only the cue tells the two cases
        // apart.
        QCOMPARE(f.info(), QStringLiteral("Place your bets."));
        QCOMPARE(f.cues().count(QStringLiteral("placeBets")), open ? 1 : 0);
        // Compares whether there was a request, not how many: the numbers in the column serve only
        // as yes or no.
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")) > 0, resultRequests > 0);
        STEP(f.second());
        // The first tick below 11 writes "No more bets."; the 11-second step comes only in a run that ticks it.
        QCOMPARE(f.info(), QStringLiteral("No more bets."));
        // Only the entry at 12 ticks onto 11. An entry at 11 goes straight on to 10, so it gets
        // the text but not the cue.
        QCOMPARE(f.cues().count(QStringLiteral("noBets")), entryLeft == 12 ? 1 : 0);
        QVERIFY(!f.doubleCh().board().isBettingOpen());
    }

    // The step at 11 s has three outcomes: a stake under the minimum of 2 is given back, a larger
    // one is bought and cleared, and with auto bet it is bought but stays on show.
    void theElevenSecondStep_data()
    {
        QTest::addColumn<bool>("autoBet");
        QTest::addColumn<qint64>("stake");
        QTest::addColumn<int>("tickets");
        QTest::newRow("manual, 1 point: refused, emptied, given back") << false << qint64(1) << 0;
        QTest::newRow("manual, 6 points: bought, emptied") << false << qint64(6) << 1;
        QTest::newRow("auto bet, 6 points: bought, kept in view") << true << qint64(6) << 1;
    }
    void theElevenSecondStep()
    {
        QFETCH(bool, autoBet);
        QFETCH(qint64, stake);
        QFETCH(int, tickets);
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        // Set between signing in and entering, so that the screen opens with auto bet already
        // decided and its Buy button shown or hidden to match.
        f.app().settings().setAutoBet_enabled(autoBet);
        STEP(f.enterAt(30));
        DoubleChScreen &game = f.doubleCh();
        QCOMPARE(f.view()->double_buy_btn->isVisible(), !autoBet);
        // The chip chosen on entry is worth 2 and would overshoot a stake of 1, so that row first
        // takes the chip of 1.
        if (stake == 1)
            f.click(f.view()->chips()[0]);
        // Clicks until the stake is reached: three clicks for 6 points with the chip of 2, one
        // click for 1 point.
        for (qint64 placed = 0; placed < stake; placed += game.board().chipValue())
            f.click(f.view()->doubleCells()[17]);
        QCOMPARE(game.board().totalBet(), stake);
        STEP(f.runTo(11));
        QCOMPARE(f.server().tickets(QString::fromLatin1(DoubleChFixture::DemoUser)).size(), tickets);
        // The ticket's reply comes after the closing notice; with 11 s left it does not reopen betting.
        QVERIFY(f.info().startsWith(tickets ? QStringLiteral("Your Bet has been Accepted with id:")
                                            : QStringLiteral("No more bets.")));
        QVERIFY(!game.board().isBettingOpen());
        QCOMPARE(game.board().totalBet(), autoBet ? stake : 0);
        // A board never bought comes back to the balance; a bought one is the server's.
        QCOMPARE(game.board().balance(), Money::fromPoints(10000 - (tickets ? stake : 0)));
        // Zero with auto bet as well, although its 6 points still lie on the board: once bought
        // they no longer count as unsent. Counting them would take the stake from the balance
        // twice.
        QCOMPARE(f.unsentStakes(), Money());
        if (autoBet) {
            STEP(f.runToEnd());
            f.frames(SpinFrames);
            QCOMPARE(game.board().totalBet(), stake); // on show through the spin
            STEP(f.seconds(5));
            QCOMPARE(game.board().totalBet(), qint64(0));
        }
    }

    // The Buy button turns down a stake of 1 before any request is made. The chip stays and
    // betting remains open, so the player can still add to it; the 11-second step, by contrast,
    // empties such a board.
    void buyBelowTheMinimumSendsNothing()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(30));
        f.click(f.view()->chips()[0]);
        f.click(f.view()->andarCells()[1]);
        f.click(f.view()->double_buy_btn);
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Bet must be 2 or more !"));
        QCOMPARE(f.status(), QStringLiteral("Bet must be 2 or more !"));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);
        QCOMPARE(f.doubleCh().board().totalBet(), qint64(1));
        QVERIFY(f.doubleCh().board().isBettingOpen());
    }

    // The rows stand on both sides of the limit. A server with 9 s more left than the countdown is
    // ignored, one with 10 s more closes the game, and one with less pulls the countdown down to
    // its own value.
    void timeFix_data()
    {
        QTest::addColumn<int>("serverLeft"); // at the fix sent at 50 s
        QTest::addColumn<bool>("closes");
        // Read only where the game stays open; the closing row's 0 is never compared.
        QTest::addColumn<int>("leftAfter");
        QTest::newRow("equal: restarts at the same value") << 50 << false << 50;
        QTest::newRow("9 s ahead of the server: left alone") << 59 << false << 50;
        QTest::newRow("10 s ahead: closes") << 60 << true << 0;
        QTest::newRow("behind: pulled back") << 44 << false << 44;
    }
    void timeFix()
    {
        QFETCH(int, serverLeft);
        QFETCH(bool, closes);
        QFETCH(int, leftAfter);
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(55));
        // Stops one second early: the clock check goes out on the tick to 50, and the scripted
        // reply has to be waiting by then.
        STEP(f.runTo(51));
        // The column holds seconds left and the reply wants seconds run: 59 left becomes 61 run,
        // 44 left becomes 76 run.
        f.server().setNextReplies(QStringLiteral("updatetime"),
                                  {Scripted::reply(timeFixReply(120 - serverLeft, f.server().currentDraw()))});
        STEP(f.second());
        if (closes) {
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            QVERIFY(!f.cycle().isRunning());
            return;
        }
        QCOMPARE(f.cycle().secondsLeft(), leftAfter);
        QCOMPARE(f.app().currentScreen(), Screen::DOUBLE_CHANCE_SCREEN);
    }

    // Covers a jump onto the closing second. The countdown does not tick from 12 to 11 here, so
    // the step must be started by the correction itself; the next tick would be 10 and the chips
    // would miss their purchase.
    void aTimeFixThatSkipsTheClosingSecondRunsIt()
    {
        // At 15 s the server says 11 are left: the countdown restarts at 11 and the 11-second step still runs.
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(30));
        f.click(f.view()->doubleCells()[3]);
        STEP(f.runTo(16));
        // 109 seconds run of 120 leave 11. The reply is set at 16 and used by the check that goes
        // out at 15.
        f.server().setNextReplies(QStringLiteral("updatetime"),
                                  {Scripted::reply(timeFixReply(109, f.server().currentDraw()))});
        STEP(f.second());
        QCOMPARE(f.cycle().secondsLeft(), 11);
        QVERIFY(!f.doubleCh().board().isBettingOpen());
        // One purchase, no more: landing on 11 must run the step a single time.
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        QCOMPARE(f.doubleCh().board().totalBet(), qint64(0));
    }

    // Both rows give the same correct number of seconds; they differ only in whether the reply
    // names its draw.
    void theLongPeriodTimeFix_data()
    {
        QTest::addColumn<bool>("withDrawNumber");
        QTest::addColumn<bool>("closes");
        QTest::newRow("with the draw number") << true << false;
        QTest::newRow("without it the long period cannot tell its draws apart") << false << true;
    }
    void theLongPeriodTimeFix()
    {
        QFETCH(bool, withDrawNumber);
        QFETCH(bool, closes);
        DoubleChFixture f(Draws);
        STEP(f.enterLongAt(90));
        // One second before the check at 80, so the reply is in place when it is asked for.
        STEP(f.runTo(81));
        // An even server draw with 40 s run: 80 left, on time.
        QJsonObject reply{{"status", true}, {"seconds", 40}};
        // 1002 is even, the second half of a long period, so the 80 s left in the server's draw
        // are also what is left on the countdown.
        if (withDrawNumber)
            reply.insert("game_play", 1002);
        f.server().setNextReplies(QStringLiteral("updatetime"), {Scripted::reply(reply)});
        STEP(f.second());
        if (closes) {
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            return;
        }
        QCOMPARE(f.app().currentScreen(), Screen::DOUBLE_CHANCE_SCREEN);
        // The session takes over the draw number from the reply, besides the seconds.
        QCOMPARE(f.app().session().game_count(), 1002);
        QCOMPARE(f.cycle().secondsLeft(), 80);

        // The same reply on an odd draw is 120 s further from the end: the countdown is far ahead and closes.
        STEP(f.runTo(51));
        // 70 run leave 50 in draw 1003, which is odd, so 50 + 120 = 170 are left against 50 on the
        // countdown. A gap of 120 s is well past the 10 that close the game.
        f.server().setNextReplies(QStringLiteral("updatetime"),
                                  {Scripted::reply({{"status", true}, {"seconds", 70}, {"game_play", 1003}})});
        STEP(f.second());
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
    }

    // The counterpart of the long period's case: one short countdown is one server draw, so the
    // seconds are enough. 70 run leave 50, the same as the countdown, and the game goes on.
    void aShortPeriodTimeFixMayLeaveOutTheDrawNumber()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(55));
        STEP(f.runTo(51));
        f.server().setNextReplies(QStringLiteral("updatetime"), {Scripted::reply({{"status", true}, {"seconds", 70}})});
        STEP(f.second());
        QCOMPARE(f.app().currentScreen(), Screen::DOUBLE_CHANCE_SCREEN);
        QCOMPARE(f.cycle().secondsLeft(), 50);
    }

    // Separates answers that lead to another try from those that end the game. "Wait" and a
    // dropped connection ask again; a refusal or an unreadable result closes on the first answer.
    void resultRetries_data()
    {
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("requests");
        // The scripted replies run out after nine, so the tenth request gets the server's own
        // result. Ten is also the limit: in the next row the tenth "wait" closes the game without
        // an eleventh request.
        QTest::newRow("nine waits, then the result") << Scripted::waits(9) << false << 10;
        QTest::newRow("ten waits close the game") << Scripted::waits(10) << true << 10;
        QTest::newRow("a refusal closes at once")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "Closed"}})} << true << 1;
        QTest::newRow("a result outside 00-99 is unreadable and closes")
            << QList<Scripted>{Scripted::reply({{"status", true},
                                                {"usercredit", 10000},
                                                {"win_number", 100},
                                                {"gameplay", 5},
                                                {"gamebonus", 1},
                                                {"win_amount", 0},
                                                {"dczelnextdraw", "2027-01-01 10:42:00"}})}
            << true << 1;
        // Two dropped requests and the one that succeeds make 3.
        QTest::newRow("network failures ask again at once")
            << QList<Scripted>{Scripted::drop(), Scripted::drop()} << false << 3;
    }
    void resultRetries()
    {
        QFETCH(QList<Scripted>, replies);
        QFETCH(bool, closes);
        QFETCH(int, requests);
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        // Set at 20 s, well before the first request at 5 s would use up a reply.
        f.server().setNextReplies(QStringLiteral("drawbet"), replies);
        STEP(f.runTo(5));
        // Two seconds between tries after "wait": ten tries take about 18 s after the first.
        for (int i = 0; i < 24 && f.app().currentScreen() == Screen::DOUBLE_CHANCE_SCREEN; ++i)
            STEP(f.second());
        // An exact count, taken after up to 24 s, so a try too many fails just as one too few
        // does.
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
        QCOMPARE(f.app().currentScreen() == Screen::LOBBY_SCREEN, closes);
        if (closes)
            return;
        f.frames(SpinFrames);
        // The rows get here at different times. With few tries the result display may already be
        // over and betting open again, with nine waits the wheels have only just turned, so both
        // phases are right.
        QVERIFY(f.doubleCh().cycle().phase() == DrawPhase::RESULT_SHOWN ||
                f.doubleCh().cycle().phase() == DrawPhase::BETTING_OPEN);
    }

    void aLateResultWaitsWithTheDisplayStill()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(10));
        // Tries go out at 5 s and then every 2 s. The seventh, 12 s after the first, gets the
        // result, which is about 7 s into the next countdown.
        f.server().setNextReplies(QStringLiteral("drawbet"), Scripted::waits(6));
        STEP(f.runToEnd());
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_WAIT);
        // Frame and seconds are noted at the moment the wait begins, to show afterwards that they
        // have not moved.
        DoubleChTimerBarItem *bar = f.view()->timer_slide;
        const int frame = bar->frame();
        const QString seconds = bar->secondsText()->text();
        STEP(f.second());
        // The new countdown counts on, its colour follows, its frame and seconds stand still.
        QCOMPARE(f.cycle().secondsLeft(), 119);
        QCOMPARE(bar->frame(), frame);
        QCOMPARE(bar->secondsText()->text(), seconds);
        QVERIFY(bar->isLayerVisible(DoubleChTimerBarItem::Layer::Green));
        // Seven seconds or so remain until the result. The limit of 12 lets a result that never
        // comes fail at the check below instead of looping for ever.
        for (int i = 0; i < 12 && f.cycle().phase() == DrawPhase::RESULT_WAIT; ++i)
            STEP(f.second());
        QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        f.frames(SpinFrames);
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
    }

    // Leaves by the close button and the exit box in the middle of the spin. What is checked
    // afterwards is silence: no cue, no spin and no countdown may outlive the visit.
    void closingDuringTheSpinStopsEverything()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(8));
        STEP(f.runToEnd());
        // 40 of the 151 frames, so the wheels are certainly still turning.
        f.frames(40);
        QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        f.click(f.view()->double_closeGame);
        QVERIFY(f.exitBox()->isVisible());
        f.click(f.exitBox()->Btn_Yes);
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(!f.doubleCh().isSpinning());
        // Cleared only after leaving, so any cue found later must come from something left
        // running.
        f.cues().clear();
        f.frames(200);
        // Longer than a whole 120 second draw, so each scheduled second would have come round once
        // if the countdown were still alive.
        STEP(f.seconds(130));
        QVERIFY(f.cues().isEmpty());
        QVERIFY(!f.cycle().isRunning());
    }

    void closingDuringTheResultWaitStopsItsTimer()
    {
        // A quick re-entry must not meet a result wait left running from the visit before.
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(8));
        // A single "wait" leaves a second try due 2 s later, and the game is closed before that
        // time comes.
        f.server().setNextReplies(QStringLiteral("drawbet"), Scripted::waits(1));
        STEP(f.runTo(5));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 1);
        f.doubleCh().close_doubleChGamefN();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(f.enterGame(Screen::DOUBLE_CHANCE_SCREEN));
        STEP(f.settle());
        // Counted after the entry has settled, because entering with 5 s or less sends a result
        // request of its own. Only requests beyond that one would come from the old visit.
        const int afterEntry = f.requestCount(QStringLiteral("drawbet"));
        STEP(f.seconds(3)); // the old wait would have asked again 2 s after its "wait"
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), afterEntry);
    }

    // A press held on a cell or a header repeats its step every 300 ms while the pointer stays on it; dragging
    // off it, the press still down, ends the hold there, so nothing more is staked than the user saw go on.
    void holdingACellOrAHeaderKeepsPlacing()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        DoubleChScreen &game = f.doubleCh();
        DoubleChScreenItem *v = f.view();
        // Reads the stake from the board itself, not from the text in the cell.
        const auto value = [&](int number) { return game.board().value(DoubleChTable::doubleCell(number)); };
        const QList<DoubleChCellItem *> numbers = v->doubleCells();

        // Held for one second: four chips, at the press and after 300, 600 and 900 ms.
        f.cues().clear();
        f.moveOnto(numbers[33]);
        f.pressOn(numbers[33]);
        f.advance(1000);
        f.releaseOn(numbers[33]);
        // Another second after the release: had the hold gone on, more chips would be down by the
        // next check.
        f.advance(1000);
        // Four chips of 2.
        QCOMPARE(value(33), qint64(8));
        // One coin cue a chip, and the ordinary click sound is not played on top of it.
        QCOMPARE(f.cues().count(QStringLiteral("coin_sound")), 4);
        QVERIFY(!f.cues().contains(QStringLiteral("click_sound")));
        QVERIFY(f.view()->double_tooltip->isVisible());
        QCOMPARE(f.view()->double_tooltip->numberText()->text(), QStringLiteral("33"));
        QCOMPARE(f.view()->double_tooltip->playText()->text(), QStringLiteral("8"));
        // The possible win for a number: 8 * 90 = 720.
        QCOMPARE(f.view()->double_tooltip->winText()->text(), QStringLiteral("720"));

        // Pressed, then dragged onto the next cell and held there: one chip, on the pressed cell only.
        f.pressOn(numbers[44]);
        f.moveOnto(numbers[45]);
        f.advance(1000);
        f.releaseOn(numbers[45]);
        QCOMPARE(value(44), qint64(2));
        QCOMPARE(value(45), qint64(0));
        QCOMPARE(game.board().totalBet(), qint64(10));

        // A held row: ten chips a step, one coin cue a step; dragged off, the first step alone.
        f.cues().clear();
        f.pressOn(v->rowHeaders()[6]);
        // 350 ms cover the step at the press and the one at 300 ms. Two steps put 4 on each cell
        // of the row and 40 on the board.
        f.advance(350);
        f.releaseOn(v->rowHeaders()[6]);
        f.advance(1000);
        QCOMPARE(value(60), qint64(4));
        QCOMPARE(value(69), qint64(4));
        QCOMPARE(f.cues().count(QStringLiteral("coin_sound")), 2);
        f.pressOn(v->rowHeaders()[7]);
        f.moveOnto(v->rowHeaders()[8]);
        f.advance(1000);
        f.releaseOn(v->rowHeaders()[8]);
        QCOMPARE(value(70), qint64(2));
        QCOMPARE(value(79), qint64(2));
        QCOMPARE(value(80), qint64(0));

        // A column dragged off while held, then taken back by a right-button press on its header.
        f.pressOn(v->columnHeaders()[1]);
        f.moveOnto(v->columnHeaders()[2]);
        f.advance(1000);
        f.releaseOn(v->columnHeaders()[2]);
        // Column 1 runs through 1, 11, 21 up to 91, one cell in each row. Dragged off at once, it
        // got the first step alone: 2 on each, 20 in total.
        QCOMPARE(value(1), qint64(2));
        QCOMPARE(value(91), qint64(2));
        QCOMPARE(value(2), qint64(0));
        // Frame 2 shows a header whose step has been placed; it returns to 1 when the step is
        // taken back.
        QCOMPARE(f.view()->columnHeaders()[1]->frame(), 2);
        f.click(v->columnHeaders()[1], Qt::RightButton);
        QCOMPARE(value(1), qint64(0));
        // This cell had 2 from row 7 and 2 from column 1. The right click takes off only the
        // column's share.
        QCOMPARE(value(71), qint64(2)); // the row's own chip stays
        QCOMPARE(f.view()->columnHeaders()[1]->frame(), 1);
        // 8 on 33, 2 on 44, two steps of row 6 and one of row 7: 70 points. The 20 of the column
        // have gone again.
        QCOMPARE(game.board().totalBet(), qint64(8 + 2 + 40 + 20));
    }

    // The tool tip of a cell with chips stands beside the pointer and follows it, wholly on the board (never over
    // the balance panel), and names the kind of bet.
    void theToolTipStandsAtThePointerOnTheBoard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("andar 7") << "andar" << 7 << "ANDAR";
        QTest::newRow("bahar 9, beside the balance panel") << "bahar" << 9 << "BAHAR";
        QTest::newRow("bahar 0") << "bahar" << 0 << "BAHAR";
        QTest::newRow("number 45") << "number" << 45 << "NUMBER";
        QTest::newRow("number 99") << "number" << 99 << "NUMBER";
    }
    void theToolTipStandsAtThePointerOnTheBoard()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(QString, label);
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        DoubleChScreenItem *v = f.view();
        DoubleChCellItem *cell = kind == QLatin1String("andar")   ? v->andarCells()[index]
                                 : kind == QLatin1String("bahar") ? v->baharCells()[index]
                                                                  : v->doubleCells()[index];
        // The union of the cells and both kinds of headers, in scene coordinates; the tip's place
        // is measured against it below.
        QRectF board;
        for (DoubleChCellItem *c : v->boardCells() + v->rowHeaders() + v->columnHeaders())
            board |= c->sceneBoundingRect();
        Stage *stage = f.app().stage();
        // Sends a real mouse move to the viewport and returns the same point in scene coordinates,
        // so the tip can be compared with where the pointer truly is.
        const auto pointTo = [&](const QPointF &local) {
            const QPointF scene = cell->mapToScene(local);
            QTest::mouseMove(stage->viewport(), stage->mapFromScene(scene));
            return scene;
        };
        const QRectF box = cell->box();
        pointTo(box.topLeft() + QPointF(6, 6));
        // Puts a chip down first, because the tip belongs to cells that hold chips.
        f.click(cell); // the click lands at the middle
        DoubleChTooltipItem *tip = v->double_tooltip;
        // Two opposite corners, 6 units inside the cell, make the tip follow the pointer and not
        // just stand at a fixed place for the cell.
        for (const QPointF &local : {box.topLeft() + QPointF(6, 6), box.bottomRight() - QPointF(6, 6)}) {
            const QPointF pointer = pointTo(local);
            // Waits while events are handled, since the tip need not be up at the moment the mouse
            // move returns.
            QTRY_VERIFY(tip->isVisible());
            QCOMPARE(tip->kind(), label);
            // The tip's text goes by the index on the whole board, not by the digit or number used
            // to pick the cell above.
            QCOMPARE(tip->numberText()->text(), DoubleChTable::cellText(v->boardCells().indexOf(cell)));
            const QRectF at = tip->sceneBox();
            // The tip stands beside the pointer, not under it, hence a margin of 30 units around
            // its box.
            QVERIFY2(at.adjusted(-30, -30, 30, 30).contains(pointer), "the tip stands at the pointer");
            QVERIFY2(board.adjusted(-12, -12, 12, 28).contains(at), "the tip stands on the board");
            // Being on the board is not enough: the tip must not hide one of the amounts either.
            for (TextItem *amount : {v->double_balance_txt, v->double_total_bet_txt, v->double_total_win_txt})
                QVERIFY(!at.intersects(amount->sceneBoundingRect()));
        }
    }

    // While betting is closed the empty cells dim; a cell holding chips (a board kept by auto bet) keeps its look.
    void closedBettingKeepsTheLookOfCellsWithChips()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        // Auto bet keeps the chips on the board after the purchase at 11 s. Without it the cells
        // would be empty by the time they are compared.
        f.app().settings().setAutoBet_enabled(true);
        STEP(f.enterAt(20));
        DoubleChScreenItem *v = f.view();
        // What the window shows of a cell.
        const auto look = [&](QGraphicsItem *item) {
            // Turns the item's place in the scene into viewport pixels and grabs just that part of
            // the window, so whatever is drawn over the cell counts too.
            const QRect r = stage(f)->mapFromScene(item->sceneBoundingRect()).boundingRect();
            return stage(f)->viewport()->grab(r).toImage();
        };
        f.click(v->baharCells()[3]);
        f.click(v->doubleCells()[27]);
        f.click(v->andarCells()[8]);
        // A pointer left on the last cell clicked could change its picture through hover or the
        // tool tip.
        QTest::mouseMove(stage(f)->viewport(), stage(f)->mapFromScene(QPointF(200, 650))); // off the board
        const QList<DoubleChCellItem *> withChips{v->baharCells()[3], v->doubleCells()[27], v->andarCells()[8]};
        QList<QImage> open;
        for (DoubleChCellItem *cell : withChips)
            open << look(cell);
        // An empty cell for comparison, taken while betting is open like the others.
        const QImage emptyOpen = look(v->doubleCells()[28]);
        // Passes 11, where the board is bought and closed, and the tick after it.
        STEP(f.runTo(10));
        QVERIFY(!f.doubleCh().board().isBettingOpen());
        // The pictures have to match exactly, pixel for pixel.
        for (int i = 0; i < withChips.size(); ++i)
            QVERIFY2(look(withChips[i]) == open[i], qPrintable(withChips[i]->objectName()));
        QVERIFY(!v->doubleCells()[28]->isEnabled());
        // The empty cell has to differ. This also shows that the grabbed pictures do catch the
        // dimming, so the equal ones above mean something.
        QVERIFY(look(v->doubleCells()[28]) != emptyOpen);
    }

    // A result that comes so late that its display ends with 11 s or less left keeps betting closed, and the
    // win's window with it: the window goes when betting next closes, not with the end of the display.
    void aLateResultDisplayKeepsTheWinInView()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(30));
        DoubleChScreenItem *v = f.view();
        QVERIFY(f.server().setResult(GameKind::DoubleChance, endingDraw(f), 45, 1));
        // 2 on the andar digit 5, which the result 45 makes a winner; without a win there would be
        // no window to look at.
        f.click(v->andarCells()[5]);
        f.click(v->double_buy_btn);
        STEP(f.settle());
        // Four waits put the fifth and successful try 8 s after the first, about 3 s into the next
        // countdown.
        f.server().setNextReplies(QStringLiteral("drawbet"), Scripted::waits(4));
        STEP(f.runToEnd());
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_WAIT);
        // While the result is awaited, the server's clock says the next draw is nearly over.
        f.server().setNextReplies(QStringLiteral("updatetime"),
                                  {Scripted::reply(timeFixReply(108, f.server().currentDraw()))});
        // Called directly, as no scheduled check falls in this second.
        f.doubleCh().doubleCh_timefix_fn();
        STEP(f.settle());
        QCOMPARE(f.cycle().secondsLeft(), 12);
        for (int i = 0; i < 10 && f.cycle().phase() == DrawPhase::RESULT_WAIT; ++i)
            STEP(f.second());
        QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        f.frames(SpinFrames);
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
        QVERIFY(v->doublewin_popup->isVisible());
        // The display has begun with 11 s or less left, so it must end in closed betting.
        QVERIFY(f.cycle().secondsLeft() <= 11);
        // The display lasts five seconds; eight leave some room and still end the loop.
        for (int i = 0; i < 8 && f.cycle().phase() == DrawPhase::RESULT_SHOWN; ++i)
            STEP(f.second());
        QCOMPARE(f.cycle().phase(), DrawPhase::NO_MORE_BETS);
        // The end of the display resets the win amount as usual, while the window stays: the two
        // are not cleared by the same step.
        QCOMPARE(v->double_total_win_txt->text(), QStringLiteral("0"));
        QVERIFY(v->doublewin_popup->isVisible());
    }

    // Chips that were never bought are known only to the terminal, so closing the game has to
    // return them to the session's balance itself.
    void leavingGivesBackTheUnsentStakes()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->chips()[3]); // 10
        f.click(f.view()->andarCells()[0]);
        f.click(f.view()->baharCells()[0]);
        // Two chips of 10 are down: 10000 - 20 = 9980.
        QCOMPARE(f.balanceText(), QStringLiteral("9980.00"));
        f.doubleCh().close_doubleChGamefN();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QCOMPARE(f.app().session().balancePoints(), Money::fromPoints(10000));
        // The server's credit stays at 10000 because no ticket was sent; the session has to agree
        // with it again.
        QCOMPARE(f.serverCredit(), Money::fromPoints(10000));
    }
};

// Needs the full application object, unlike a test of plain calculations: this one shows a window,
// sends mouse events and grabs pictures.
QTEST_MAIN(DoubleChDrawTest)
#include "DoubleChDrawTest.moc"
