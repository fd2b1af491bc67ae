/*
 * Plays complete draws of the game through a fixture that owns the application, a scripted server
 * and the clock, then compares screen, board, draw cycle and server after each stage. A typical
 * test signs in at a chosen number of seconds left, fixes the card the server will draw, moves the
 * clock on, and reads the results. Data functions supply the rows for the test of the same name,
 * and each test or row builds its own fixture, so no state passes between them. Order matters: the
 * drawn card and the scripted replies are set before the clock reaches the second that asks for
 * them. Scripted replies are used up first, after which the server answers for itself. Some steps
 * wait for outstanding replies while others leave them pending, and the late-answer tests depend
 * on that difference.
 */
#include "support/Card12Fixture.h"

#include "games/card12/Card12Table.h"
#include "games/card12/Card12Wheel.h"
#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/core/WheelSpin.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "games/ui/LayerItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTest>

#include <cmath>

// Lets the data tables below carry Scripted, and lists of it, as columns, since QTest stores each
// cell by its meta type. The macro has to stand at global scope, hence its place before the
// anonymous namespace.
Q_DECLARE_METATYPE(Scripted)

namespace {

using Steps = QMap<int, QStringList>;

// The server's draws these tests were written against.
const Card12Fixture::Setup Draws{.seed = 12};

// A draw result as the server words it, with numbers as text where the row asks for it.
QJsonObject drawResult(const QJsonValue &winNumber, const QJsonValue &credit = 9990)
{
    // The drawn number is also put first in the history, in the same JSON type, so a row that
    // sends "3" as text tests text in both places.
    return {{"status", true},
            {"usercredit", credit},
            {"win_number", winNumber},
            {"gameplay", "1841200"},
            {"gamebonus", "1"},
            {"win_amount", "0"},
            {"msg", ""},
            {"tovakjokernext_draw", "2027-01-01 10:42:00 AM"},
            {"tovakjokerhistory", QJsonArray{winNumber, 0}},
            {"tovakjokerhistory_time", QJsonArray{"10:40 AM", "10:38 AM"}},
            {"tovakjokerhistory_bonus", QJsonArray{1}},
            {"game_message", "Hello"}};
}

// Sorts out the requests of signing in and entering, which are not part of the countdown's
// schedule. The test names what to leave out, not what to keep, so a request to a new endpoint
// still appears in the comparison.
bool isGameRequest(const QString &endpoint)
{
    return endpoint != QLatin1String("gamelogin") && endpoint != QLatin1String("loginmessage") &&
           endpoint != QLatin1String("startgame");
}

} // namespace

// Whole draws of the twelve-card game against the stand-in server: the countdown and its schedule, the clock
// check, the result with its tries, the wheel, the result display and the reopening of the board, and leaving
// at every stage of it.
class Card12DrawTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With 6 points on the drawn card and a factor of 11, the three rows win 66, 198 and 66
    // points.
    void wholeDrawsEndToEnd_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<int>("bonus");
        QTest::newRow("entry at 40 s, plain win") << 40 << 1;
        QTest::newRow("entry at 25 s, bonus 3") << 25 << 3;
        QTest::newRow("entry at 12 s, plain win") << 12 << 1;
    }

    // Follows one ticket from the chip clicks to the payout, then runs a second draw without a
    // ticket on the same visit. The second half shows that the first draw leaves neither chips nor
    // a wrong balance behind.
    void wholeDrawsEndToEnd()
    {
        QFETCH(int, entryLeft);
        QFETCH(int, bonus);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(entryLeft));
        QCOMPARE(f.info(), QStringLiteral("AUTO CLAIM ENABLED")); // on by default: wins are paid with the result
        QVERIFY(f.card12().board().isBettingOpen());
        QCOMPARE(f.balanceText(), QStringLiteral("10000"));

        // Chips through the window: 2 on the queen of hearts twice, then the hearts suit (2 on each heart).
        Card12ScreenItem *v = f.view();
        const int queenOfHearts = 5;
        f.click(v->heart_12);
        f.click(v->heart_12);
        f.click(v->suite_heart);
        // Two clicks of 2 plus 2 from the suit make 6 on this card; the other two hearts hold 2
        // each, so the total is 6 + 2 + 2 = 10.
        QCOMPARE(f.card12().board().value(queenOfHearts), qint64(6));
        QCOMPARE(f.card12().board().totalBet(), qint64(10));
        QCOMPARE(f.balanceText(), QStringLiteral("9990"));
        QCOMPARE(v->heart_12->value(), QStringLiteral("6"));
        QCOMPARE(v->heart_11->value(), QStringLiteral("2"));
        // Fixed before the purchase and well before the terminal asks for the result, so the
        // payout can be worked out in advance.
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, queenOfHearts, bonus));

        f.click(v->vessaBet_btn);
        STEP(f.settle());
        const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(Card12Fixture::DemoUser));
        QCOMPARE(tickets.size(), 1);
        QCOMPARE(f.info(), QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :") + tickets.first().id);
        // The accepted stakes leave the board, but the balance stays at 9990: the chips had
        // already lowered it when they were placed, and the purchase must not take them off twice.
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
        QCOMPARE(f.balanceText(), QStringLiteral("9990"));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9990));
        // A purchase by hand does not close betting by itself. Even the row entered at 12 s still
        // has an open board here.
        QCOMPARE(f.card12().board().isBettingOpen(), entryLeft > 11);

        // The next draw's chips lie on the board while this one ends; they are the user's, not the server's.
        if (entryLeft > 12) {
            f.click(v->club_11);
            QCOMPARE(f.card12().board().totalBet(), qint64(2));
        }
        STEP(f.runToEnd());
        STEP(f.seconds(1)); // the spin: 40 display frames, well within a second
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        // Stake on the card times 11 times the bonus: 6 * 11 * 1 = 66, or 6 * 11 * 3 = 198.
        const qint64 win = 6 * 11 * bonus;
        QCOMPARE(f.view()->vessaWinAmt_txt->text(), QString::number(win));
        QCOMPARE(f.info(), QStringLiteral("YOU WON! ") + QString::number(win));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9990 + win));
        // The board still counts the chip that was never bought. In the first row the server has
        // 9990 + 66 = 10056 and the board 10054, while the text checked further down shows the
        // full 10056.
        QCOMPARE(f.card12().board().balance(), f.serverCredit() - f.unsentStakes());
        // The draw result's own history keys move the strip on: the drawn card first, with its bonus.
        HistoryStripItem *strip = v->card12_historyStrip;
        QVERIFY(strip->isSlotVisible(0));
        QCOMPARE(strip->nameText(0)->text(), QStringLiteral("QH"));
        QCOMPARE(strip->nameText(0)->color(), QColor(0xFF0000));
        QCOMPARE(strip->bonusIcon(0)->frame(), bonus);
        QCOMPARE(strip->suitIcon(0)->currentLabel(), QStringLiteral("heart"));
        QVERIFY(!strip->timeText(0)->text().isEmpty());
        QCOMPARE(v->vessaGameID_txt->text(), QString::number(f.server().currentDraw()));
        if (entryLeft > 12) {
            // The chip placed after the ticket was never bought; the server's credit stands in for it.
            QCOMPARE(f.card12().board().totalBet(), qint64(2));
            QCOMPARE(f.balanceText(), f.serverCredit().toText());
        }

        // A winning result stays up for 5 s. The spin ended within the second already run, so
        // these five seconds are enough to reach the reopening.
        STEP(f.seconds(5));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
        // Goes through every cell, not just the total, so that a chip left on one cell is reported
        // even if the total was reset separately.
        for (int cell = 0; cell < f.card12().board().cellCount(); ++cell)
            QCOMPARE(f.card12().board().value(cell), qint64(0));
        QCOMPARE(v->club_11->value(), QString());
        QCOMPARE(f.info(), QStringLiteral("Place Your Chips"));
        QCOMPARE(f.card12().board().balance(), f.serverCredit());
        QCOMPARE(f.balanceText(), f.serverCredit().toText());

        // A second draw without a ticket: the result comes, nothing is won, the balance stays the server's.
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, 0, 1));
        f.click(v->spade_13);
        STEP(f.runToEnd());
        STEP(f.seconds(1));
        QCOMPARE(f.info(), QStringLiteral("BETTER LUCK NEXT TIME"));
        QCOMPARE(f.view()->vessaWinText->text(), QStringLiteral("JS"));
        // Without a win the board reopens 4 s after the result, a second earlier than in the first
        // draw.
        STEP(f.seconds(4));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
        QCOMPARE(f.card12().board().balance(), f.serverCredit());
        // The session's balance is what the lobby shows after the game, so it has to agree with
        // the board and the server.
        QCOMPARE(f.app().session().balancePoints(), f.serverCredit());
        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
    }

    // Runs one countdown from 120 to 0 and groups the logged requests by the second in which they
    // went out. The whole map is compared, so a request at an unplanned second fails the test just
    // as a missing one does.
    void eachScheduledSecondSendsItsRequests()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(120));
        STEP(f.runTo(1));
        STEP(f.second());
        Steps sent;
        for (const Card12Fixture::Request &r : std::as_const(f.requests())) {
            if (isGameRequest(r.endpoint))
                sent[r.secondsLeft] << r.endpoint;
        }
        const QString banned = QStringLiteral("banneduser");
        const QString timeFix = QStringLiteral("updatetime");
        // The order within a second counts too, as the lists are compared element by element: at
        // 90 s the blocked check goes out before the time fix.
        const Steps expected{{90, {banned, timeFix}}, {60, {banned}}, {50, {timeFix}}, {30, {banned}},
                             {20, {timeFix}}, {15, {banned}}, {5, {QStringLiteral("drawbet")}}};
        QCOMPARE(sent, expected);
        // The cues of the last seconds: one tick each from 9 down to 0.
        QCOMPARE(f.cues().count(QStringLiteral("timerSnd")), 10);
        QVERIFY(f.cues().contains(QStringLiteral("noBets")));
    }

    // The rows sit on both sides of two limits: betting is open at 11 s and closed at 10 s, and
    // the result is requested at 5 s but not yet at 6 s.
    void entryPhase_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("resultRequests");
        QTest::newRow("11 s: open") << 11 << true << QStringLiteral("Place Your Chips") << 0;
        QTest::newRow("10 s: closed") << 10 << false << QStringLiteral("No More Bets") << 0;
        QTest::newRow("6 s: closed, no result yet") << 6 << false << QStringLiteral("No More Bets") << 0;
        QTest::newRow("5 s: asks for the result at once") << 5 << false << QStringLiteral("No More Bets") << 1;
    }

    // Enters at a given second and expects the board, message and sound to match it at once,
    // without waiting for a tick to pass the limit.
    void entryPhase()
    {
        QFETCH(int, entryLeft);
        QFETCH(bool, open);
        QFETCH(QString, info);
        QFETCH(int, resultRequests);
        Card12Fixture f(Draws);
        // With auto claim on, its own message would stand in the info line after entry, as
        // wholeDrawsEndToEnd shows, and hide the phase message compared here.
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.signInAndEnterAt(entryLeft));
        QCOMPARE(f.card12().board().isBettingOpen(), open);
        QCOMPARE(f.info(), info);
        QVERIFY(f.cues().contains(open ? QStringLiteral("placeBets") : QStringLiteral("noBets")));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), resultRequests);
        QCOMPARE(f.card12().board().selectedChip(), 1); // the chip of 2
        // The entry reply's own history keys fill the strip; its draw number is the server's.
        QVERIFY(f.view()->card12_historyStrip->isSlotVisible(0));
        QVERIFY(!f.view()->card12_historyStrip->nameText(0)->text().isEmpty());
        QVERIFY(!f.view()->card12_historyStrip->timeText(0)->text().isEmpty());
        QCOMPARE(f.view()->vessaGameID_txt->text(), QString::number(f.server().currentDraw()));
        // Whatever the entry, the draw ends on the wheel and the next one opens.
        STEP(f.runToEnd());
        // Nothing is staked, so the board reopens 4 s after the result. Six seconds cover the spin
        // and that wait.
        STEP(f.seconds(6));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::BETTING_OPEN);
        // One request in total for every row: entries above 5 s send it when they reach that
        // second, and the entry at 5 s, which has sent it already, does not send it again.
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 1);
    }

    // Checks the text and colour of the seconds: green while there is time, red near the end, and
    // single digits padded to two places, so 9 reads "09".
    void countdownDisplay()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(120));
        STEP(f.second());
        QCOMPARE(f.view()->vessaTimer_txt->text(), QStringLiteral("119"));
        QCOMPARE(f.view()->vessaTimer_txt->color(), QColor(0x00FF00));
        STEP(f.runTo(9));
        QCOMPARE(f.view()->vessaTimer_txt->text(), QStringLiteral("09"));
        QCOMPARE(f.view()->vessaTimer_txt->color(), QColor(0xFA2A05));
        STEP(f.runToEnd());
        QCOMPARE(f.view()->vessaTimer_txt->text(), QStringLiteral("00"));
    }

    // The server reports seconds already run in a draw of 120 s, so its seconds left are 120 minus
    // that value: 75 run means 45 left. The names of the rows use the seconds left.
    void timeFix_data()
    {
        QTest::addColumn<int>("at");           // the terminal's seconds left when the time fix goes out
        QTest::addColumn<int>("serverSeconds"); // the seconds the server says have run
        QTest::addColumn<bool>("autoBet");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("purchases");
        QTest::addColumn<int>("resultRequests");
        QTest::addColumn<bool>("bettingOpen");
        // The terminal has 50 s and the server 45, so the terminal is 5 s behind and takes over
        // the server's value.
        QTest::newRow("server 45 left: restart at 45") << 50 << 75 << false << false << 45 << 0 << 0 << true;
        // The same gap the other way round: the server has 55 s left, 5 more than the terminal,
        // and the countdown is left as it is.
        QTest::newRow("server 55 left: nothing") << 50 << 65 << false << false << 50 << 0 << 0 << true;
        // 120 - 55 = 65 s left on the server against 50 here. This row returns early in the test,
        // so its last four columns are not compared.
        QTest::newRow("server 65 left: 15 ahead, closes") << 50 << 55 << false << true << 0 << 0 << 0 << false;
        // The countdown jumps from 20 to 12 and the purchase is still made once. Betting is closed
        // here at 12 s, unlike after the purchase by hand at 12 s in wholeDrawsEndToEnd.
        QTest::newRow("8 behind at 20: the auto buy still runs") << 20 << 108 << true << false << 12 << 1 << 0 << false;
        // 120 - 110 = 10 s left, the second at which betting closes, so the purchase has to be
        // made before the closing takes effect.
        QTest::newRow("10 behind at 20: buys and closes betting") << 20 << 110 << true << false << 10 << 1 << 0 << false;
        // The purchase reply, at 5 s left, asks once more: the first answer may not have known the ticket.
        QTest::newRow("15 behind at 20: buys, closes, asks for the result")
            << 20 << 115 << true << false << 5 << 1 << 2 << false;
    }

    // Sends one scripted server time at a scheduled fix and checks what the jump sets off. Actions
    // belonging to the skipped seconds are either caught up, such as the auto buy and the result
    // request, or left out, such as the blocked check.
    void timeFix()
    {
        QFETCH(int, at);
        QFETCH(int, serverSeconds);
        QFETCH(bool, autoBet);
        QFETCH(bool, closes);
        QFETCH(int, leftAfter);
        QFETCH(int, purchases);
        QFETCH(int, resultRequests);
        QFETCH(bool, bettingOpen);
        Card12Fixture f(Draws);
        f.app().settings().setAutoBet_enabled(autoBet);
        // Entering 5 s before the fix, at 55 or 25, keeps the other scheduled requests out of the
        // way: none falls between the entry and the fix.
        STEP(f.signInAndEnterAt(at + 5));
        // Puts the chip chosen on entry, worth 2, on card 0. The auto buy needs a stake to send,
        // and the closing row needs one to give back.
        f.card12().card12_bettingStarts(0);
        QCOMPARE(f.card12().board().totalBet(), qint64(2));
        f.server().setNextReplies(QStringLiteral("updatetime"),
                                {Scripted::reply({{"status", true}, {"seconds", serverSeconds}})});
        // Stops one second short, so that the next single step is the one that sends the fix and
        // handles its answer.
        STEP(f.runTo(at + 1));
        STEP(f.second());
        QCOMPARE(f.requestCount(QStringLiteral("updatetime")), 1);
        if (closes) {
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            QVERIFY(!f.card12().cycle().isRunning());
            // The unsent chip goes back to the balance the lobby shows.
            QCOMPARE(f.app().session().balancePoints(), Money::fromPoints(10000));
            return;
        }
        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QCOMPARE(f.card12().cycle().secondsLeft(), leftAfter);
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), purchases);
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), resultRequests);
        QCOMPARE(f.requestCount(QStringLiteral("banneduser")), 0); // a skipped blocked check is not run
        QCOMPARE(f.card12().board().isBettingOpen(), bettingOpen);
        // The countdown goes on from the server's second, one a tick.
        STEP(f.second());
        // For example, a restart at 45 must read 44 after one tick. A second timer left running by
        // the restart would take off more.
        QCOMPARE(f.card12().cycle().secondsLeft(), leftAfter - 1);
    }

    // Separates two kinds of failure: an answer that says blocked or cannot be used closes the
    // game, while a dropped connection is tolerated and the countdown goes on.
    void clockAndBlockedReplies_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<bool>("closes");
        QTest::newRow("blocked") << QStringLiteral("banneduser") << Scripted::reply({{"status", false}}) << true;
        QTest::newRow("blocked check unreadable") << QStringLiteral("banneduser") << Scripted::rawText("x") << true;
        QTest::newRow("blocked check dropped") << QStringLiteral("banneduser") << Scripted::drop() << false;
        QTest::newRow("blocked check true") << QStringLiteral("banneduser") << Scripted::reply({{"status", true}})
                                            << false;
        // An empty array is valid JSON, but it is not the object with named fields that the reply
        // has to be, so it counts as unreadable.
        QTest::newRow("time fix unreadable") << QStringLiteral("updatetime") << Scripted::rawText("[]") << true;
        QTest::newRow("time fix without seconds") << QStringLiteral("updatetime")
                                                  << Scripted::reply({{"status", true}}) << true;
        QTest::newRow("time fix dropped") << QStringLiteral("updatetime") << Scripted::drop() << false;
    }

    // From 92 to 89 the run passes just one scheduled second, 90, where both the blocked check and
    // the time fix go out. One scripted reply is therefore enough for either endpoint, and exactly
    // one request is expected.
    void clockAndBlockedReplies()
    {
        QFETCH(QString, endpoint);
        QFETCH(Scripted, reply);
        QFETCH(bool, closes);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(92));
        f.server().setNextReplies(endpoint, {reply});
        STEP(f.runTo(89));
        QCOMPARE(f.requestCount(endpoint), 1);
        QCOMPARE(f.app().currentScreen(), closes ? Screen::LOBBY_SCREEN : Screen::CARD12_SCREEN);
        // Leaving the screen is not enough: the cycle has to stop with it, or it would go on
        // sending requests from the lobby.
        QCOMPARE(f.card12().cycle().isRunning(), !closes);
        if (!closes)
            QCOMPARE(f.card12().cycle().secondsLeft(), 89);
    }

    // A draw gets five tries. A wait, another refusal or a dropped connection uses up one of them;
    // "fail" in either spelling and an unreadable reply end the game at the first answer.
    void resultReplies_data()
    {
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("shown"); // the result name once the wheel stops
        const QJsonObject other{{"status", false}, {"msg", "not yet"}};
        QTest::newRow("five waits close the game") << Scripted::waits(5) << true << 5 << QString();
        // Three waits are scripted, so the fourth request reaches the server's own result, card 7,
        // the queen of diamonds.
        QTest::newRow("true at the fourth try") << Scripted::waits(3) << false << 4 << QStringLiteral("QD");
        QTest::newRow("another refusal costs a try and asks again")
            << QList<Scripted>{Scripted::reply(other), Scripted::reply(other)} << false << 3 << QStringLiteral("QD");
        QTest::newRow("fail closes at once")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "fail"}})} << true << 1 << QString();
        QTest::newRow("Fail closes at once")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "Fail"}})} << true << 1 << QString();
        QTest::newRow("unreadable closes") << QList<Scripted>{Scripted::rawText("<html>")} << true << 1 << QString();
        QTest::newRow("a dropped connection is a try, asked again at once")
            << QList<Scripted>{Scripted::drop(), Scripted::drop()} << false << 3 << QStringLiteral("QD");
        QTest::newRow("five dropped connections close the game")
            << QList<Scripted>(5, Scripted::drop()) << true << 5 << QString();
        // The scripted reply replaces the server's answer completely: the wheel shows card 3, the
        // jack of diamonds, although the server was set to card 7.
        QTest::newRow("numbers as text") << QList<Scripted>{Scripted::reply(drawResult("3", "9990.5"))} << false << 1
                                         << QStringLiteral("JD");
        // The cards are numbered 0 to 11, so 12 is the first number past the end. It must be
        // refused before it is used to look up a name or a wheel position.
        QTest::newRow("card index 12 is unreadable")
            << QList<Scripted>{Scripted::reply(drawResult(12))} << true << 1 << QString();
        QTest::newRow("empty result text is unreadable")
            << QList<Scripted>{Scripted::reply(drawResult(""))} << true << 1 << QString();
        // A default QJsonValue is JSON null, so the key is present in the reply but holds no
        // number.
        QTest::newRow("credit missing is unreadable")
            << QList<Scripted>{Scripted::reply(drawResult(3, QJsonValue()))} << true << 1 << QString();
    }

    // Plays the scripted answers to the result request, then lets the draw end. The tries are
    // counted after the end, when the game has either closed or shown a card.
    void resultReplies()
    {
        QFETCH(QList<Scripted>, replies);
        QFETCH(bool, closes);
        QFETCH(int, requests);
        QFETCH(QString, shown);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(12)); // before the server closes the draw, 8 s before its end
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, 7, 1));
        f.server().setNextReplies(QStringLiteral("drawbet"), replies);
        STEP(f.runToEnd());
        STEP(f.seconds(2));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
        if (closes) {
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            QVERIFY(!f.card12().cycle().isRunning());
            // Goes on for three more seconds to show that closing also cancels a further try that
            // might still have been planned.
            STEP(f.seconds(3));
            QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
            return;
        }
        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        QCOMPARE(f.view()->vessaWinText->text(), shown);
        // The next countdown of 120 s starts as the old one ends, behind the result display: two
        // seconds later it reads 118.
        QCOMPARE(f.view()->vessaTimer_txt->text(), QStringLiteral("118"));
    }

    // Covers a result that arrives after the countdown has reached zero. The game must wait
    // without spinning, keep betting closed, and start the wheel when the answer comes, while the
    // next draw's seconds already run.
    void resultAfterTheCountdownsEnd()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(12)); // before the server closes the draw, 8 s before its end
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, 3, 1));
        // The reply is held back in real time while the terminal's clock runs through the draw's end.
        f.server().setNextReplies(QStringLiteral("drawbet"), {Scripted::delay(400)});
        STEP(f.runTo(6));
        // Moves the clock without waiting for replies, which keeps the result outstanding. Nine
        // seconds from 6 left run 3 s into the next draw, so the cycle has 120 - 3 = 117 s left.
        f.runSeconds(9);
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_WAIT);
        QCOMPARE(f.card12().cycle().secondsLeft(), 117);
        // The display holds "00" during the wait although the cycle has moved on to 117; it
        // follows the new countdown again once the result is shown.
        QCOMPARE(f.view()->vessaTimer_txt->text(), QStringLiteral("00"));
        QVERIFY(!f.card12().board().isBettingOpen());
        QVERIFY(!f.repliesDone());
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 1);
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::SPINNING);
        QCOMPARE(f.view()->vessaOuterWheel->wheelRotation(), 271.0);
        // The wheel moves for 40 frames, so 45 are enough to bring it to rest: 271 + 810 = 1081
        // degrees.
        f.frames(45);
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        QCOMPARE(f.view()->vessaOuterWheel->wheelRotation(), 1081.0);
        QCOMPARE(f.view()->vessaWinText->text(), QStringLiteral("JD"));
        STEP(f.second());
        QCOMPARE(f.view()->vessaTimer_txt->text(), QStringLiteral("116"));
        // Only the one request: a result that came is not asked for again.
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 1);
    }

    void spinFramesAndEndAngle_data()
    {
        QTest::addColumn<int>("card");
        // A sample of cards from the first, 0, to the last, 11, with the row named after the card.
        for (int card : {0, 3, 6, 11})
            QTest::newRow(qPrintable(Card12Table::cardName(card))) << card;
    }

    // Records the wheel's angle frame by frame and checks the motion itself, then checks that it
    // stops at the position belonging to the drawn card.
    void spinFramesAndEndAngle()
    {
        QFETCH(int, card);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(12)); // before the server closes the draw, 8 s before its end
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, card, 1));
        STEP(f.runTo(1));
        WheelItem *wheel = f.view()->vessaOuterWheel;
        QList<qreal> angles;
        // Single frames are used to catch the very start of the spin, before the wheel has moved.
        // The limit of 200 makes a spin that never starts fail the check below and not hang the
        // test.
        for (int i = 0; i < 200 && f.card12().cycle().phase() != DrawPhase::SPINNING; ++i)
            f.frames(1);
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::SPINNING);
        const std::optional<WheelSpin> spin = Card12Wheel::spin(card);
        // Checks that a spin exists for this card. The motion is judged from the angles the wheel
        // really takes, not from this value.
        QVERIFY(spin);
        const qreal start = wheel->wheelRotation();
        angles << start;
        for (int i = 0; i < 100 && f.card12().cycle().phase() == DrawPhase::SPINNING; ++i) {
            f.frames(1);
            // Frames in which the wheel stands still are left out, so the list holds the start and
            // one entry for each movement.
            if (wheel->wheelRotation() != angles.last())
                angles << wheel->wheelRotation();
        }
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        // 40 moving frames of falling speed, 810 degrees in all, and the wheel rests on the drawn card.
        QCOMPARE(angles.size(), 41);
        QCOMPARE(angles[1] - angles[0], 30.0);
        QCOMPARE(angles[40] - angles[39], 10.5);
        QCOMPARE(angles.last(), start + 810.0);
        const std::optional<double> rest = Card12Wheel::restAngle(card);
        // A failed QVERIFY returns from the test, so the dereference below is reached just when
        // there is a rest angle.
        QVERIFY(rest);
        // Takes off whole turns and then measures the shorter way round. A remainder of 359
        // degrees is really 1 degree off, which is why 360 - off is compared as well.
        const double off = std::fmod(std::fabs(angles.last() - *rest), 360.0);
        QVERIFY2(std::min(off, 360.0 - off) <= 2.0, qPrintable(QString::number(off)));
        QVERIFY(f.cues().contains(QStringLiteral("Snd_Tovak_Wheel")));
        QVERIFY(f.cues().contains(QStringLiteral("tingSnd")));
    }

    // Combines win or loss with bonus or no bonus, since the bonus decides which animation names
    // the card and the win decides the message, colour, glow and sound.
    void resultDisplays_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<bool>("wins");
        QTest::newRow("plain win") << 2 << 1 << true;
        QTest::newRow("bonus 3 win") << 2 << 3 << true;
        QTest::newRow("plain loss") << 9 << 1 << false;
        QTest::newRow("bonus 2 loss") << 9 << 2 << false;
    }

    // The stake is 10 on the jack of clubs, card 2. Drawing card 2 therefore wins 110, or 330 with
    // bonus 3, and drawing card 9 wins nothing.
    void resultDisplays()
    {
        QFETCH(int, card);
        QFETCH(int, bonus);
        QFETCH(bool, wins);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        Card12ScreenItem *v = f.view();
        f.card12().card12_coin_select_fn(3); // 10
        f.card12().card12_bettingStarts(2);  // JC
        f.card12().card12_buyTicket_fn();
        STEP(f.settle());
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, card, bonus));
        STEP(f.runToEnd());
        STEP(f.seconds(1));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        const qint64 win = wins ? 10 * 11 * bonus : 0;
        // With a bonus the card is named by the animation and the plain text stays empty; without
        // one it is the other way round. The bonus decides this for losing draws too.
        if (bonus > 1) {
            QCOMPARE(v->vessaWinText->text(), QString());
            QVERIFY(v->winTweens->isVisible());
            // Frames count from 1 and cards from 0, so card 2 stands on frame 3.
            QCOMPARE(v->mc_tween->frame(), card + 1);
            QVERIFY(v->card12_bonusAnim->isVisible());
            QCOMPARE(v->bonusAnimWindow->frame(), bonus);
            QVERIFY(!v->bonus_window->isVisible());
        } else {
            QCOMPARE(v->vessaWinText->text(), Card12Table::cardName(card));
            QVERIFY(v->bonus_window->isVisible());
            QCOMPARE(v->bonus_window->frame(), 1);
            QVERIFY(!v->winTweens->isVisible());
            QVERIFY(!v->card12_bonusAnim->isVisible());
        }
        QVERIFY(v->highlight_mc->isVisible());
        QVERIFY(!v->vessaWin_popUp->isVisible());
        if (wins) {
            QCOMPARE(f.info(), QStringLiteral("YOU WON! ") + QString::number(win));
            QCOMPARE(v->vessaWinAmt_txt->color(), QColor(0xFFFF00));
            QVERIFY(v->glow_rotation_mc->isVisible());
            // Coins fall only when a win and a bonus come together; a plain win has the glow but
            // no coins.
            QCOMPARE(v->coin_animation->isPlaying(), bonus > 1);
            QVERIFY(f.cues().contains(QStringLiteral("vessa_youwin")));
        } else {
            QCOMPARE(f.info(), QStringLiteral("BETTER LUCK NEXT TIME"));
            QVERIFY(v->vessaWinAmt_txt->color() != QColor(0xFFFF00));
            QVERIFY(!f.cues().contains(QStringLiteral("vessa_youwin")));
        }
        QCOMPARE(f.balanceText(), f.serverCredit().toText());
        // The stake is paid whether or not the draw wins. With bonus 3 the credit becomes 10000 -
        // 10 + 330 = 10320.
        QCOMPARE(f.serverCredit(), Money::fromPoints(10000 - 10 + win));

        // The WinPopup 1.2 s after the result, then the board reopens 5 s (with a win) or 4 s after it.
        STEP(f.seconds(2));
        QCOMPARE(v->vessaWin_popUp->isVisible(), wins);
        if (wins)
            QCOMPARE(v->vessaWin_popUp->winText()->text(), QString::number(win));
        // The result came during the first second. A win has now run 5 s since the draw's end, so
        // it is less than 5 s old; a loss has run 4 s and is less than 4 s old. One more second
        // takes either past its limit.
        STEP(f.seconds(wins ? 2 : 1));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        STEP(f.seconds(1));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::BETTING_OPEN);
        QVERIFY(!v->vessaWin_popUp->isVisible());
        QCOMPARE(f.info(), QStringLiteral("Place Your Chips"));
        QCOMPARE(f.card12().board().balance(), f.serverCredit());
    }

    // Works through the board with real clicks, following the stakes of each card, the total and
    // the balance together, and ends with the same controls on a closed board.
    void boardThroughTheWindow()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        Card12ScreenItem *v = f.view();
        const Card12Board &board = f.card12().board();
        f.click(v->vessaChip_2); // 5
        QCOMPARE(board.selectedChip(), 2);
        QCOMPARE(v->vessaChip_2->frame(), 2);
        QCOMPARE(v->vessaChip_1->frame(), 1);
        f.click(v->street_12); // 5 on each queen
        f.click(v->suite_spade); // 5 on JS, QS, KS
        // The four queens take 4 * 5 = 20 and the three spades 3 * 5 = 15. The queen of spades is
        // in both groups and so holds 10.
        QCOMPARE(board.totalBet(), qint64(35));
        QCOMPARE(board.value(4), qint64(10)); // QS
        QCOMPARE(v->spade_12->value(), QStringLiteral("10"));
        QCOMPARE(v->heart_12->value(), QStringLiteral("5"));
        QCOMPARE(v->spade_11->value(), QStringLiteral("5"));
        QCOMPARE(f.balanceText(), QStringLiteral("9965"));

        // Right clicks: the queen of spades gives back its last chip (the suit's), the queens' street its chips.
        f.click(v->spade_12, Qt::RightButton);
        QCOMPARE(board.value(4), qint64(5));
        QCOMPARE(v->spade_11->value(), QStringLiteral("5")); // the suit's other cards keep their own stakes
        f.click(v->street_12, Qt::RightButton);
        QCOMPARE(board.value(4), qint64(0));
        QCOMPARE(v->spade_12->value(), QString());
        QCOMPARE(v->heart_12->value(), QString());
        // 35 less 5 for the single card and 4 * 5 for the street leaves 10: the jack and the king
        // of spades with 5 each.
        QCOMPARE(board.totalBet(), qint64(10));
        QCOMPARE(f.balanceText(), QStringLiteral("9990"));

        f.click(v->vessaDouble_btn);
        // Each stake is doubled, not just the total: the two spades go from 5 to 10.
        QCOMPARE(board.totalBet(), qint64(20));
        QCOMPARE(v->spade_13->value(), QStringLiteral("10"));
        f.click(v->vessaClear_btn);
        QCOMPARE(board.totalBet(), qint64(0));
        QCOMPARE(f.balanceText(), QStringLiteral("10000"));

        f.click(v->vessaRand_4);
        // The cards are picked at random, so the test counts how many hold a stake without
        // expecting particular ones. Four cards at the selected chip of 5 give the total of 20.
        int held = 0;
        for (int card = 0; card < 12; ++card)
            held += board.value(card) > 0 ? 1 : 0;
        QCOMPARE(held, 4);
        QCOMPARE(board.totalBet(), qint64(20));

        // Betting closed: nothing on the board answers, nor the claim box.
        STEP(f.runTo(10));
        f.click(v->heart_11);
        f.click(v->suite_heart);
        f.click(v->vessaRand_2);
        f.click(v->vessaDouble_btn);
        f.click(v->vessaClear_btn);
        f.click(v->spade_13, Qt::RightButton);
        v->vessaClaim_txt->setText(QStringLiteral("000000000042"));
        f.click(v->vessaClaim_btn);
        STEP(f.settle());
        // The random chips from before the closing stay as they are: neither doubled, cleared nor
        // taken back.
        QCOMPARE(board.totalBet(), qint64(20));
        QCOMPARE(f.balanceText(), QStringLiteral("9980"));
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);
        // The typed number stays in the box, so a claim refused while betting is closed does not
        // have to be typed again.
        QCOMPARE(v->vessaClaim_txt->text(), QStringLiteral("000000000042"));
        QCOMPARE(f.info(), QStringLiteral("No More Bets."));
    }

    // The spin takes 40 frames, so 10 frames fall inside it and 60 fall shortly after the result.
    // At 150 the popup, due 1.2 s after the result, is up.
    void leavingStopsEverything_data()
    {
        QTest::addColumn<int>("framesAfterTheEnd"); // display frames after the countdown's end before leaving
        QTest::addColumn<bool>("reenter");
        QTest::newRow("during the spin") << 10 << false;
        QTest::newRow("during RESULT_SHOWN, before the popup") << 60 << false;
        QTest::newRow("during RESULT_SHOWN, popup up") << 150 << false;
        QTest::newRow("during RESULT_SHOWN, then back in at once") << 60 << true;
    }

    // Leaves in the middle of a winning bonus draw, when the wheel, popup, sounds and reopening
    // may all still be due, and checks that none of them acts later in the lobby or in a new
    // visit.
    void leavingStopsEverything()
    {
        QFETCH(int, framesAfterTheEnd);
        QFETCH(bool, reenter);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        f.card12().card12_coin_select_fn(3);
        f.card12().card12_bettingStarts(2);
        f.card12().card12_buyTicket_fn();
        STEP(f.settle());
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, 2, 2));
        STEP(f.runTo(1));
        for (int i = 0; i < 200 && f.card12().cycle().phase() != DrawPhase::SPINNING; ++i)
            f.frames(1);
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::SPINNING);
        f.frames(framesAfterTheEnd);
        if (framesAfterTheEnd > 40)
            QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);

        f.card12().vessaCard_show_exit();
        f.app().Exit_Game();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        STEP(f.settle());
        QVERIFY(!f.card12().cycle().isRunning());
        // Timers are looked up by type, so one added later is covered without changing the test,
        // and a failure gives its name. The cycle is searched separately, so its timers are
        // covered whether or not it is a child of the game.
        for (Timer *timer : f.card12().findChildren<Timer *>())
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        for (Timer *timer : f.card12().cycle().findChildren<Timer *>())
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));

        if (reenter) {
            f.requests().clear();
            f.app().jokerGame_Print_SelectionfN();
            QTRY_COMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
            STEP(f.settle());
            if (!f.card12().board().isBettingOpen())
                return; // entered too close to the draw's end to place a chip; nothing to look at
            f.card12().card12_bettingStarts(4);
            // The chip of 10 was selected before leaving. A total of 2 shows that a new visit
            // starts with the chip of 2 again.
            QCOMPARE(f.card12().board().totalBet(), qint64(2));
            f.cues().clear();
            // Six seconds are longer than the 5 s a win stays up. A reopening left over from the
            // old visit would fall in this time and clear the new chip.
            STEP(f.seconds(6));
            QVERIFY(!f.view()->vessaWin_popUp->isVisible());
            QCOMPARE(f.card12().board().value(4), qint64(2));
            QVERIFY(!f.cues().contains(QStringLiteral("vessa_youwin")));
            QVERIFY(!f.cues().contains(QStringLiteral("clear_sound")));
            return;
        }

        const int before = f.server().requestLog().size();
        f.cues().clear();
        // The next draw has already begun, so 40 s carry the clock past 90 s left, where a cycle
        // still running would send its blocked check and time fix.
        for (int i = 0; i < 40; ++i)
            STEP(f.second());
        QCOMPARE(f.cues(), QStringList());
        QCOMPARE(f.server().requestLog().size(), before);
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
    }
    // A blocked check sent on one visit and answered on the next belongs to the visit that is gone: the new visit
    // stays open, and its own checks decide.
    void aBlockedCheckOfAnEarlierVisitChangesNothing()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(92));
        f.server().setBlocked(GameKind::Card12, true);
        f.server().setNextReplies(QStringLiteral("banneduser"), {Scripted::delay(1500)});
        STEP(f.runTo(91));
        // The checks are counted before the step, so the wait below looks for the one new request
        // whatever the entry sent.
        const int checks = f.requestCount(QStringLiteral("banneduser"));
        f.advance(1000); // 90 left: the check goes out, its "blocked" answer held back
        QTRY_COMPARE(f.requestCount(QStringLiteral("banneduser")), checks + 1);
        // The block is lifted only after the check has reached the server. The held-back answer
        // still says blocked, while the second visit finds the game open.
        f.server().setBlocked(GameKind::Card12, false);
        f.card12().vessaCard_closeGamefN();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        f.app().jokerGame_Print_SelectionfN();
        QTRY_COMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        // Makes sure the test proves something: had the old answer come in before the second
        // entry, the new visit would not have been put to the test.
        QVERIFY(!f.repliesDone()); // the first visit's check is still on its way
        STEP(f.settle());
        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QVERIFY(f.card12().cycle().isRunning());
    }
    // The fix at 20 s answered only after the run has ended (a slow line: the time-out is longer than a draw's
    // last twenty seconds) speaks of a draw that is over: the next draw's countdown keeps its own seconds.
    void aTimeFixAnsweredAfterItsRunEndedIsDropped()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(25));
        f.server().setNextReplies(QStringLiteral("updatetime"), {Scripted::delay(700)});
        STEP(f.runTo(21));
        f.advance(1000); // 20 left: the fix goes out, its answer held back
        QTRY_COMPARE(f.requestCount(QStringLiteral("updatetime")), 1);
        // From 20 s left, 25 more seconds end the draw and run about 5 s into the next, leaving
        // some 115. The check for more than 100 confirms that a new countdown is running.
        f.runSeconds(25);
        const int left = f.card12().cycle().secondsLeft();
        QVERIFY(left > 100);
        STEP(f.settle());
        // Waiting for replies does not move the clock, so a change in the seconds here could come
        // only from the late answer.
        QCOMPARE(f.card12().cycle().secondsLeft(), left);
        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
    }

    // The entry's message runs in the strip: the game keeps it from its entry reply (the terminal knows no game).
    void theEntrysMessageRunsInTheStrip()
    {
        Card12Fixture f(Draws);
        f.server().setGameMessage(QStringLiteral("Twelve cards tonight"));
        STEP(f.signInAndEnterAt(60));
        QCOMPARE(f.app().session().gameMessage(), QStringLiteral("Twelve cards tonight"));
        QCOMPARE(f.view()->card12_MsgBox->text(), QStringLiteral("Twelve cards tonight"));
    }

    // The board's seconds belong to the visit: a game left in the last seconds of a draw and entered again early
    // in one gives its buttons their looks at once, not only from the first tick.
    void theButtonLooksFollowTheBoardAtOnceOnReentry()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(30));
        // At 8 s betting is closed, so the visit ends with the buttons in their closed state,
        // which the next entry must not take over.
        STEP(f.runTo(8));
        f.card12().vessaCard_closeGamefN();
        STEP(f.enterAt(60));
        Card12ScreenItem *v = f.view();
        f.click(v->heart_12);
        QCOMPARE(f.card12().board().totalBet(), qint64(2));
        // No second is run between the entry and this check. A tick would refresh the buttons and
        // hide looks left over from the earlier visit.
        QCOMPARE(v->vessaDouble_btn->frame(), 2);
        QCOMPARE(v->vessaClear_btn->frame(), 2);
    }
};

QTEST_MAIN(Card12DrawTest)
#include "Card12DrawTest.moc"
