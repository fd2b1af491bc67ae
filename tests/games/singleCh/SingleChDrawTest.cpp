/*
 * Plays whole draws on the game's screen against the fixture's server and follows what the player
 * sees, what the server is asked and how the credit moves. Each test signs in, enters the game
 * with a chosen number of seconds left and then moves time on itself, by frames or seconds. A
 * drawn digit or a special reply has to be set before the second that asks for it. A draw goes
 * from open betting through the closed seconds to SPINNING, RESULT_SHOWN and back, or to
 * RESULT_WAIT when the countdown ends without a result.
 */
#include "support/SingleChFixture.h"

#include "games/info/InfoPage.h"
#include "games/singleCh/SingleChWheel.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChChipStackItem.h"
#include "games/singleCh/ui/SingleChHistoryItem.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTest>

// QFETCH carries QList<Scripted> through QVariant, which needs the element type known to the
// meta-type system. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Scripted)

namespace {

using Steps = QMap<int, QStringList>;

const SingleChFixture::Setup Draws{.seed = 33};

bool isDrawRequest(const QString &endpoint)
{
    return endpoint == QLatin1String("banneduser") || endpoint == QLatin1String("updatetime") ||
           endpoint == QLatin1String("drawbet") || endpoint == QLatin1String("playbet");
}

// The msg decides what the game does with the refusal: "fail" closes it at once, another text such
// as "busy" costs one try.
QJsonObject refusedResult(const QString &msg)
{
    return {{"status", false}, {"msg", msg}};
}

// The server counts seconds run, not seconds left: 11 s left of a 120 s draw is sent as 109.
QJsonObject serverSeconds(int secondsRun)
{
    return {{"status", true}, {"seconds", secondsRun}};
}

// Runs the spin out and the result display with it.
void finishSpin(SingleChFixture &f)
{
    // The limit of 400 frames turns a wheel that never stops into a failed check in the caller
    // instead of an endless loop.
    for (int i = 0; i < 400 && f.cycle().phase() == DrawPhase::SPINNING; ++i)
        f.frames(1);
}

} // namespace

// Whole draws of the single chance game against the stand-in server: the countdown and its schedule, the clock
// check, the result with its tries, the wheel, the result display and the reopening of the board, and leaving at
// every stage of it.
class SingleChDrawTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows differ in the bonus, which multiplies the win: 6 x 9 x 1 = 54, x 2 = 108 and x 12 =
    // 648.
    void wholeDrawsEndToEnd_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<int>("bonus");
        QTest::newRow("entry at 60 s, plain win") << 60 << 1;
        QTest::newRow("entry at 30 s, bonus 2") << 30 << 2;
        // Past ten the badges still say what the win was multiplied by.
        QTest::newRow("entry at 40 s, bonus 12") << 40 << 12;
    }
    // Follows two draws in one visit: first a winning ticket plus a chip that is never bought,
    // then a draw with only an unbought chip. Unbought chips must cost nothing in the end.
    void wholeDrawsEndToEnd()
    {
        QFETCH(int, entryLeft);
        QFETCH(int, bonus);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(entryLeft));
        SingleChScreenItem *v = f.view();
        QVERIFY(f.board().isBettingOpen());
        QCOMPARE(f.balanceText(), QStringLiteral("10000.00"));
        QCOMPARE(f.banner(), QStringLiteral("place_chip"));
        QVERIFY(f.cues().contains(QStringLiteral("placeBets")));

        // Two chips of 2 on digit 3, then odd: 2 more on each odd digit.
        f.click(v->s2w_bet3);
        f.click(v->s2w_bet3);
        f.click(v->s2w_odd_btn);
        // Digit 3 holds 2 + 2 + 2 = 6 and the other four odd digits 2 each, 14 in all.
        QCOMPARE(f.stakes(), (QList<qint64>{0, 2, 0, 6, 0, 2, 0, 2, 0, 2}));
        QCOMPARE(f.totalBetText(), QStringLiteral("14.00"));
        QCOMPARE(f.balanceText(), QStringLiteral("9986.00"));
        // The pile shows the sum, not the clicks: 6 made of three chips of 2 is drawn with images
        // 5 and 1.
        QCOMPARE(f.view()->stack(3)->images(), (QList<int>{5, 1}));
        QVERIFY(f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, 3, bonus));

        f.click(v->s2w_bet_btn);
        // The purchase is answered later, so ticket, messages and credit can be checked only after
        // this.
        STEP(f.settle());
        const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(SingleChFixture::DemoUser));
        QCOMPARE(tickets.size(), 1);
        QCOMPARE(f.info(), QStringLiteral("Your Bet has been Accepted with id : ") + tickets.first().id);
        QCOMPARE(f.banner(), QStringLiteral("bet_accepted"));
        QCOMPARE(v->s2w_msg->txt_id()->text(), QStringLiteral("WITH ID: ") + tickets.first().id);
        QVERIFY(f.cues().contains(QStringLiteral("got_my_ticket")));
        QCOMPARE(f.board().totalBet(), qint64(0)); // without auto bet the bought board is emptied at once
        QCOMPARE(f.balanceText(), QStringLiteral("9986.00"));
        // The server has now taken the 14 as well. The shown balance already left them out when
        // the chips were placed, so the purchase does not change it.
        QCOMPARE(f.serverCredit(), Money::fromPoints(9986));
        QVERIFY(f.board().isBettingOpen());

        // A chip for nobody's ticket lies on the board while the draw ends: the draw's credit settles it.
        f.click(v->s2w_bet0);
        STEP(f.runToEnd());
        QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        QVERIFY(v->s2w_center_bonus_anim->isVisible());
        QVERIFY(f.cues().contains(QStringLiteral("Snd_Tovak_Wheel")));
        finishSpin(f);
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
        // The 6 on the drawn digit pay nine times, then the bonus; the 8 on the other digits are
        // lost.
        const qint64 win = 6 * 9 * bonus;
        QCOMPARE(f.totalWinText(), Money::fromPoints(win).toFixed2());
        QCOMPARE(v->s2w_center_result_txt->text(), QStringLiteral("3"));
        QVERIFY(v->s2w_center_result->isVisible());
        QCOMPARE(v->s2w_center_bonus->frame(), bonus);
        QVERIFY(v->s2w_wheel_glow->isVisible());
        QCOMPARE(v->s2w_wheel->wheelRotation(), double(*SingleChWheel::angle(3)));
        QCOMPARE(v->unique_id_txt->text(), QString::number(f.server().currentDraw()));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9986 + win));
        // With the result in, the chip left on 0 no longer counts as an unsent stake, so the
        // board's balance is the full credit although the text still shows 2 less than before the
        // chip.
        QCOMPARE(f.board().balance(), f.serverCredit() - f.unsentStakes());
        QCOMPARE(f.unsentStakes(), Money());
        // The new balance waits for the board to be emptied: the text still takes the chip off the old one.
        QCOMPARE(f.balanceText(), QStringLiteral("9984.00"));

        // The WinPopup two seconds after the stop, with the win as a plain number, then four seconds of it.
        STEP(f.seconds(1));
        QVERIFY(!v->s2w_win_popup->isVisible());
        STEP(f.seconds(1));
        QVERIFY(v->s2w_win_popup->isVisible());
        QCOMPARE(v->s2w_win_popup->winText()->text(), QString::number(win));
        QCOMPARE(v->s2w_win_popup->bonusBadge()->multiplier(), bonus);
        QCOMPARE(f.balanceText(), QStringLiteral("9984.00"));
        QCOMPARE(f.banner(), QStringLiteral("you_win"));
        // Two seconds of delay and four of WinPopup: a winning draw reopens betting six seconds
        // after the wheel stops.
        STEP(f.seconds(4));
        QVERIFY(!v->s2w_win_popup->isVisible());
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.stakes(), QList<qint64>(10, 0));
        QCOMPARE(f.totalWinText(), Money::fromPoints(win).toFixed2()); // the win stays in view
        QCOMPARE(f.balanceText(), f.serverCredit().toFixed2());
        QCOMPARE(f.banner(), QStringLiteral("place_chip"));
        // The strip has moved on: the drawn digit first, with its bonus.
        const SingleChHistoryItem::Box &latest = v->s2w_hist_pannel->box(0);
        // Frame 4 stands for digit 3, since the frames count from 1.
        QCOMPARE(latest.box->frame(), 4);
        QCOMPARE(bonus > 1 ? latest.bonusnumber_txt->text() : latest.number_txt->text(), QStringLiteral("3"));
        QCOMPARE(latest.bns->frame(), bonus);
        QCOMPARE(v->s2w_hist_pannel->x(), v->s2w_hist_pannel->initx);

        // A draw without a ticket: the board empties and betting reopens two seconds after the stop.
        QVERIFY(f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, 7, 1));
        f.click(v->s2w_bet9);
        // This text already lacks the 2 for the chip on 9. It has to stay unchanged until the
        // board is emptied, even with the result in view.
        const QString before = f.balanceText();
        STEP(f.runToEnd());
        finishSpin(f);
        QCOMPARE(v->s2w_center_result_txt->text(), QStringLiteral("7"));
        QCOMPARE(f.totalWinText(), QStringLiteral("0.00"));
        QCOMPARE(f.balanceText(), before);
        STEP(f.seconds(1));
        QCOMPARE(f.balanceText(), before);
        STEP(f.seconds(1));
        // Without a win there is no WinPopup to wait for, so betting reopens after two seconds,
        // not six.
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QVERIFY(!v->s2w_win_popup->isVisible());
        QCOMPARE(f.stakes(), QList<qint64>(10, 0));
        // Board, session and text have to agree again once the chip that was never bought is
        // returned.
        QCOMPARE(f.board().balance(), f.serverCredit());
        QCOMPARE(f.app().session().balancePoints(), f.serverCredit());
        QCOMPARE(f.balanceText(), f.serverCredit().toFixed2());
    }

    // Runs one full countdown and checks what single seconds set off: the last chance at 20, the
    // closing at 11, the notice at 10 and the red clock from 9.
    void eachScheduledSecondDoesItsStep()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(120));
        STEP(f.runTo(21));
        QVERIFY(f.cues().count(QStringLiteral("lastCh_Sound")) == 0);
        STEP(f.second());
        QCOMPARE(f.banner(), QStringLiteral("last_chance"));
        QCOMPARE(f.cues().count(QStringLiteral("lastCh_Sound")), 1);
        STEP(f.runTo(12));
        // The page stays one second past the closing.
        f.click(f.view()->s2w_info_btn);
        STEP(f.settle());
        QVERIFY(f.game().infoPage()->isVisible());
        STEP(f.second());
        // At 11 the board closes and its buttons vanish, but the page opened at 12 stays; the tick
        // to 10 takes it away and brings the notice.
        QVERIFY(!f.board().isBettingOpen());
        QVERIFY(!f.view()->s2w_odd_btn->isVisible());
        QVERIFY(f.game().infoPage()->isVisible());
        STEP(f.second());
        QVERIFY(!f.game().infoPage()->isVisible());
        QCOMPARE(f.banner(), QStringLiteral("no_more"));
        QCOMPARE(f.info(), QStringLiteral("No More Bets."));
        QCOMPARE(f.clockText(), QStringLiteral("00 : 10"));
        STEP(f.second());
        QCOMPARE(f.clockText(), QStringLiteral("00 : 09"));
        QCOMPARE(f.view()->s2w_time_txt->color(), QColor(0xfa, 0x2a, 0x05));
        STEP(f.runTo(1));
        STEP(f.second());

        Steps sent;
        // Requests are grouped by the second they were sent in. Comparing the whole map also
        // catches one that is sent twice, in a wrong second or not at all.
        for (const SingleChFixture::Request &r : std::as_const(f.requests())) {
            if (isDrawRequest(r.endpoint))
                sent[r.secondsLeft] << r.endpoint;
        }
        const QString banned = QStringLiteral("banneduser");
        // No playbet is expected, as no chip was placed.
        const Steps expected{{90, {banned}}, {60, {banned}},
                             {30, {banned}}, {25, {QStringLiteral("updatetime")}},
                             {15, {banned}}, {5, {QStringLiteral("drawbet")}}};
        QCOMPARE(sent, expected);
        QCOMPARE(f.cues().count(QStringLiteral("timerSnd")), 10);
        QCOMPARE(f.cues().count(QStringLiteral("noBets")), 1);
        QCOMPARE(f.clockText(), QStringLiteral("00 : 00"));
    }

    // The first tick after a full period shows 119 s. clockText() gives no text for 120, so the
    // clock can't read two full minutes.
    void theClockNeverShowsAFullPeriod()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(120));
        STEP(f.second());
        QCOMPARE(f.clockText(), QStringLiteral("01 : 59"));
        QCOMPARE(f.view()->s2w_time_txt->color(), QColor(Qt::black));
    }

    // Entry joins a draw that is already running, so steps whose second has come must take effect
    // at once: betting is closed at 11 s, and at 5 s the result is requested.
    void entryAtTheEdgeSeconds_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("resultRequests");
        QTest::newRow("12 s: open, the first tick closes") << 12 << true << 0;
        QTest::newRow("11 s: closed") << 11 << false << 0;
        QTest::newRow("6 s: closed, no result yet") << 6 << false << 0;
        QTest::newRow("5 s: asks for the result at once") << 5 << false << 1;
    }
    void entryAtTheEdgeSeconds()
    {
        QFETCH(int, entryLeft);
        QFETCH(bool, open);
        QFETCH(int, resultRequests);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(entryLeft));
        QCOMPARE(f.board().isBettingOpen(), open);
        QCOMPARE(f.view()->s2w_odd_btn->isVisible(), open);
        // A player who comes in after the closing gets no banner at all, not even "no_more".
        QCOMPARE(f.banner(), open ? QStringLiteral("place_chip") : QString());
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), resultRequests);
        if (resultRequests)
            QCOMPARE(f.cycle().resultTriesLeft(), 10);
        // The first tick writes the clock.
        QCOMPARE(f.clockText(), QString());
        STEP(f.second());
        QVERIFY(!f.board().isBettingOpen());
        QCOMPARE(f.clockText(), SingleChDisplay::clockText(entryLeft - 1));
    }

    // At 25 s the server's seconds decide: a countdown behind it restarts at its value and runs the steps it jumps
    // over, once and in order; one ahead of it, by any amount, is left alone (this game has no closing margin).
    void theTimeFix_data()
    {
        QTest::addColumn<int>("serverLeft");
        QTest::addColumn<int>("shownNext");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("purchases");
        QTest::addColumn<int>("resultRequests");
        QTest::addColumn<int>("notices");
        QTest::newRow("a second behind") << 24 << 23 << true << 0 << 0 << 0;
        QTest::newRow("on time") << 25 << 24 << true << 0 << 0 << 0;
        // A server with 119 s left is 94 s ahead of the countdown, which still goes on from 25 to
        // 24.
        QTest::newRow("far ahead: left alone") << 119 << 24 << true << 0 << 0 << 0;
        // The jump from 25 to 11 passes the closing, where auto bet buys the chip on the board;
        // the notice belongs to 10 and isn't reached.
        QTest::newRow("14 s behind: the closing and the auto buy") << 11 << 10 << false << 1 << 0 << 0;
        QTest::newRow("15 s behind: also the notice") << 10 << 9 << false << 1 << 0 << 1;
        // A jump to 5 takes in closing, purchase, notice and result request, each exactly once.
        QTest::newRow("20 s behind: also the result") << 5 << 4 << false << 1 << 1 << 1;
    }
    void theTimeFix()
    {
        QFETCH(int, serverLeft);
        QFETCH(int, shownNext);
        QFETCH(bool, open);
        QFETCH(int, purchases);
        QFETCH(int, resultRequests);
        QFETCH(int, notices);
        SingleChFixture f(Draws);
        // Auto bet and the chip on 4 are both needed: the purchase at the closing is what the
        // playbet count shows.
        f.app().settings().setAutoBet_enabled(true);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->s2w_bet4);
        // Time stops at 26 because the reply has to be in place before the tick to 25 sends the
        // request.
        STEP(f.runTo(26));
        f.server().setNextReplies(QStringLiteral("updatetime"), {Scripted::reply(serverSeconds(120 - serverLeft))});
        STEP(f.second());
        STEP(f.settle());
        QCOMPARE(f.board().isBettingOpen(), open);
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), purchases);
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), resultRequests);
        QCOMPARE(f.cues().count(QStringLiteral("noBets")), notices);
        STEP(f.second());
        QCOMPARE(f.clockText(), SingleChDisplay::clockText(shownNext));
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
    }

    void aTimeFixToTheEndStillCompletesTheDraw()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        STEP(f.runTo(26));
        // 120 seconds run means 0 left, so the countdown is put straight to its end.
        f.server().setNextReplies(QStringLiteral("updatetime"), {Scripted::reply(serverSeconds(120))});
        STEP(f.second());
        STEP(f.seconds(2));
        // The run of less than one tick ran as one: the draw asked for its result (the server, whose draw is not
        // over, says wait) and the next run began.
        QVERIFY(f.requestCount(QStringLiteral("drawbet")) >= 1);
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_WAIT);
        QVERIFY(f.cycle().secondsLeft() > 100);
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
    }

    // A result has ten tries. Waits and other refusals use them up; "fail" and an unreadable reply
    // close the game without using the rest.
    void theResultIsAskedForAgain_data()
    {
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("closes");
        // The replies set by a row are used up first, then the server answers by itself: nine
        // waits and its result make ten requests.
        QTest::newRow("nine waits, then the result") << Scripted::waits(9) << 10 << false;
        QTest::newRow("ten waits close the game") << Scripted::waits(10) << 10 << true;
        QList<Scripted> refusals(10, Scripted::reply(refusedResult(QStringLiteral("busy"))));
        // mid(0, 3) takes three of the ten refusals, so the fourth request gets the result.
        QTest::newRow("another refusal costs a try") << refusals.mid(0, 3) << 4 << false;
        QTest::newRow("ten other refusals close the game") << refusals << 10 << true;
        QTest::newRow("fail closes at once")
            << QList<Scripted>{Scripted::reply(refusedResult(QStringLiteral("fail")))} << 1 << true;
        QTest::newRow("a network failure asks again at once") << QList<Scripted>{Scripted::drop()} << 2 << false;
        QTest::newRow("unreadable closes") << QList<Scripted>{Scripted::rawText("<html>")} << 1 << true;
    }
    void theResultIsAskedForAgain()
    {
        QFETCH(QList<Scripted>, replies);
        QFETCH(int, requests);
        QFETCH(bool, closes);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        f.server().setNextReplies(QStringLiteral("drawbet"), replies);
        STEP(f.runTo(5));
        // Ten tries two seconds apart are over 20 s after the first request, so 25 s see each row
        // to its end.
        STEP(f.seconds(25));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
        QCOMPARE(f.app().currentScreen(), closes ? Screen::LOBBY_SCREEN : Screen::SINGLE_CHANCE_SCREEN);
        // A game that goes on must have received its result, which is what starts a spin.
        if (!closes)
            QVERIFY(f.singleCh().spin());
    }

    // A true result whose digit is no digit cannot be turned to: the reply is of the wrong kind.
    void aResultOutsideTheDigitsClosesTheGame()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        // Status is true and the other fields are filled in, so the reply is turned down for its
        // 12 and not as a refusal.
        const QJsonObject result{{"status", true},
                                 {"usercredit", 9000},
                                 {"win_number", 12},
                                 {"gameplay", "1841200"},
                                 {"gamebonus", "1"},
                                 {"win_amount", "0"},
                                 {"next_draw", "2027-01-01 10:42:00 AM"},
                                 {"singlezelhistory", QJsonArray{12, 3}},
                                 {"singlezelhistory_time", QJsonArray{"10:40", "10:38"}},
                                 {"singlezelhistory_bonus", QJsonArray{1, 1}}};
        f.server().setNextReplies(QStringLiteral("drawbet"), {Scripted::reply(result)});
        STEP(f.runTo(5));
        STEP(f.settle());
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(!f.singleCh().spin());
    }

    // For both checks an unreadable reply closes the game and a lost one is ignored; a blocked
    // user is put out as well.
    void theChecksThatCloseAndThoseIgnored_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("second");
        QTest::addColumn<QList<Scripted>>("reply");
        QTest::addColumn<bool>("closes");
        QTest::newRow("blocked") << QStringLiteral("banneduser") << 90
                                 << QList<Scripted>{Scripted::reply({{"status", false}})} << true;
        QTest::newRow("blocked check unreadable")
            << QStringLiteral("banneduser") << 90 << QList<Scripted>{Scripted::rawText("?")} << true;
        QTest::newRow("blocked check lost")
            << QStringLiteral("banneduser") << 90 << QList<Scripted>{Scripted::drop()} << false;
        QTest::newRow("time fix unreadable")
            << QStringLiteral("updatetime") << 25 << QList<Scripted>{Scripted::rawText("?")} << true;
        QTest::newRow("time fix lost") << QStringLiteral("updatetime") << 25 << QList<Scripted>{Scripted::drop()}
                                       << false;
    }
    void theChecksThatCloseAndThoseIgnored()
    {
        QFETCH(QString, endpoint);
        QFETCH(int, second);
        QFETCH(QList<Scripted>, reply);
        QFETCH(bool, closes);
        SingleChFixture f(Draws);
        // Two seconds of lead leave time to set the reply before the countdown reaches the second
        // that sends the request.
        STEP(f.signInAndEnterAt(second + 2));
        f.server().setNextReplies(endpoint, reply);
        STEP(f.runTo(second));
        STEP(f.settle());
        // There is one request even when the reply was lost: unlike the result, these checks are
        // not repeated.
        QCOMPARE(f.requestCount(endpoint), 1);
        QCOMPARE(f.app().currentScreen(), closes ? Screen::LOBBY_SCREEN : Screen::SINGLE_CHANCE_SCREEN);
    }

    // The tenth wait still gets its two seconds before the game gives up, so the closing comes 20
    // s after the first request, not 18.
    void theLastWaitClosesTwoSecondsLater()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        f.server().setNextReplies(QStringLiteral("drawbet"), Scripted::waits(10));
        STEP(f.runTo(5));
        // The first request goes out at 5 s and nine more follow two seconds apart, the last of
        // them 18 s later.
        for (int i = 0; i < 9; ++i)
            STEP(f.seconds(2));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 10);
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        // Meanwhile the countdown has ended without a result: the clock waits, the bar runs on.
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_WAIT);
        const QString frozen = f.clockText();
        // The bar's place is read before the tick because it has to move during it, while the
        // clock stands still.
        const qreal bar = f.view()->s2w_timer_masktop->x();
        STEP(f.second());
        QCOMPARE(f.clockText(), frozen);
        QVERIFY(f.view()->s2w_timer_masktop->x() > bar);
        STEP(f.second());
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
    }

    void theWheelStopsOnEveryDigit_data()
    {
        QTest::addColumn<int>("digit");
        for (int digit = 0; digit < 10; ++digit)
            QTest::newRow(qPrintable(QString::number(digit))) << digit;
    }
    void theWheelStopsOnEveryDigit()
    {
        QFETCH(int, digit);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(14));
        QVERIFY(f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, digit, 1));
        STEP(f.runToEnd());
        QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        finishSpin(f);
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
        // The spin takes the same number of frames for each digit; only the angle differs.
        QCOMPARE(f.singleCh().spin()->frames(), SingleChWheel::StopFrame);
        QCOMPARE(f.view()->s2w_wheel->wheelRotation(), double(*SingleChWheel::angle(digit)));
        QCOMPARE(f.view()->highlights()[digit]->frame() < 11, true);
    }

    // Leaving in the middle of the result: nothing of the old visit may touch the next one.
    void closingDuringTheResult_data()
    {
        QTest::addColumn<int>("framesBeforeClose");
        // A value of -1 means the wheel has not stopped yet; only then is framesBeforeClose used.
        QTest::addColumn<int>("msAfterStop");
        QTest::newRow("during the spin") << 60 << -1;
        QTest::newRow("during the two second delay") << 0 << 1000;
        // 3000 ms is one second into the WinPopup, which shows from 2 to 6 s after the stop.
        QTest::newRow("while the WinPopup shows") << 0 << 3000;
    }
    void closingDuringTheResult()
    {
        QFETCH(int, framesBeforeClose);
        QFETCH(int, msAfterStop);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(30));
        // The ticket on 6 and the drawn 6 make a win, without which the WinPopup row would have
        // nothing to close.
        f.click(f.view()->s2w_bet6);
        f.click(f.view()->s2w_bet_btn);
        STEP(f.settle());
        QVERIFY(f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, 6, 1));
        STEP(f.runToEnd());
        if (msAfterStop < 0) {
            f.frames(framesBeforeClose);
            QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        } else {
            finishSpin(f);
            f.advance(msAfterStop);
        }
        f.click(f.view()->s2w_close_btn_small);
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(!f.singleCh().spin());

        // At once back in, and chips on the board: the old display's timers are gone with the old visit.
        QVERIFY(f.enterGame(Screen::SINGLE_CHANCE_SCREEN));
        STEP(f.settle());
        QVERIFY(f.board().isBettingOpen());
        f.click(f.view()->s2w_bet1);
        f.click(f.view()->s2w_bet2);
        const Money balance = f.board().balance();
        // The old display would have ended at most 6 s after the wheel's stop and emptied the
        // board, so 8 s are enough for a leftover timer of it to show.
        STEP(f.seconds(8));
        QCOMPARE(f.stakes(), (QList<qint64>{0, 2, 2, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(f.board().balance(), balance);
        QVERIFY(!f.view()->s2w_win_popup->isVisible());
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
    }

    void theCloseControlsLeaveAtOnceInEveryPhase_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<bool>("small");
        QTest::newRow("betting, the large control") << 60 << false;
        QTest::newRow("no more bets, the small control") << 8 << true;
    }
    void theCloseControlsLeaveAtOnceInEveryPhase()
    {
        QFETCH(int, entryLeft);
        QFETCH(bool, small);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(entryLeft));
        f.click(small ? f.view()->s2w_close_btn_small : f.view()->s2w_close_btn);
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(!f.cycle().isRunning());
        STEP(f.seconds(3));
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
    }

    void theTogglesAnswerOnlyWhileBettingIsOpen()
    {
        SingleChFixture f(Draws);
        // Entry at 13 leaves betting open for the first clicks, and the two seconds further down
        // reach the closing at 11.
        STEP(f.signInAndEnterAt(13));
        SingleChScreenItem *v = f.view();
        // The setting may be on or off at the start, so the expected values are derived from it.
        const bool autoClaim = f.app().settings().autoClaim_enabled();
        f.click(v->s2w_autoclaim_enable_btn);
        QCOMPARE(f.app().settings().autoClaim_enabled(), !autoClaim);
        QCOMPARE(f.banner(), autoClaim ? QStringLiteral("autoclaim_off") : QStringLiteral("autoclaim_on"));
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoClaimEnabled")),
                 autoClaim ? QStringLiteral("false") : QStringLiteral("true"));
        // The sound toggle mutes without writing the setting.
        const QString storedSound = f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("soundEnabled"));
        f.click(v->s2w_music_btn);
        QVERIFY(f.app().settings().muteSound());
        QCOMPARE(v->s2w_music_btn->frame(), 2);
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("soundEnabled")), storedSound);
        f.click(v->s2w_music_btn);
        QVERIFY(!f.app().settings().muteSound());

        STEP(f.seconds(2)); // betting closed
        f.click(v->s2w_music_btn);
        f.click(v->s2w_autoclaim_enable_btn);
        f.click(v->s2w_print_enable_btn);
        f.click(v->s2w_info_btn);
        // The settings must still have the values they had before the four clicks; print is on
        // from the start.
        QVERIFY(!f.app().settings().muteSound());
        QCOMPARE(f.app().settings().autoClaim_enabled(), !autoClaim);
        QVERIFY(f.app().settings().print_enabled());
        QVERIFY(!f.game().infoPage()); // nothing opened, nothing built
    }

    // A digit under the pointer when betting closes, left while betting is closed, is not lit when betting
    // reopens; the pointer's next visit lights it again.
    void aDigitLeftWhileBettingIsClosedForgetsItsHover()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        SingleChScreenItem *v = f.view();
        ButtonItem *digit = v->s2w_bet5;
        f.moveOnto(digit);
        // Hover arrives through the event loop, so QTRY_VERIFY keeps trying instead of checking
        // once.
        QTRY_VERIFY(digit->isHovered());
        // The closing comes after nine ticks, from 20 to 11; the limit of 20 only keeps a failure
        // from looping forever.
        for (int i = 0; i < 20 && f.board().isBettingOpen(); ++i)
            STEP(f.second());
        QVERIFY(!f.board().isBettingOpen());
        // The pointer has to leave the digit while betting is closed, as that is the exit the
        // digit must not miss.
        f.moveOnto(v->s2w_claim_btn);
        STEP(f.runToEnd());
        finishSpin(f);
        for (int i = 0; i < 20 && !f.board().isBettingOpen(); ++i)
            STEP(f.second());
        QVERIFY(f.board().isBettingOpen());
        QVERIFY(!digit->isHovered());
        f.moveOnto(digit);
        QTRY_VERIFY(digit->isHovered());
    }

    // Unlike the close controls, Escape keeps the game open and shows the exit box.
    void escapeAsksFirst()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.key(Qt::Key_Escape);
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        QVERIFY(f.exitBox()->isVisible());
    }
};

// The items, the pointer moves and QTRY_VERIFY need an application with an event loop, so
// QTEST_MAIN is used here.
QTEST_MAIN(SingleChDrawTest)
#include "SingleChDrawTest.moc"
