#include "support/Card16Fixture.h"

#include "games/card16/Card16Table.h"
#include "games/card16/Card16Wheel.h"
#include "games/card16/screen/Card16Screen.h"
#include "games/card16/ui/Card16RingsSpinner.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/card16/ui/ChipStackItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/FrameTicker.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/WheelItem.h"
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

Q_DECLARE_METATYPE(Scripted)

namespace {

using Steps = QMap<int, QStringList>;

// The server's draws these tests were written against.
const Card16Fixture::Setup Draws{.seed = 16};

// Card indexes in wire order.
constexpr int JH = 0, QH = 4, KH = 8, AH = 12, AC = 15;

QJsonObject drawResult(const QJsonValue &winNumber, const QJsonValue &credit = 9990)
{
    return {{"status", true},
            {"usercredit", credit},
            {"win_number", winNumber},
            {"gameplay", "1841200"},
            {"gamebonus", "1"},
            {"win_amount", "0"},
            {"msg", ""},
            {"next_draw", "2027-01-01 10:42:00 AM"},
            {"card16history", QJsonArray{winNumber, 0}},
            {"card16history_time", QJsonArray{"10:40", "10:38"}},
            {"card16history_bonus", QJsonArray{1, 1}}};
}

// A ticket of 2 on the queen of hearts wins the draw (30); the board reopens with the win window still up.
void winADrawAndReopen(Card16Fixture &f)
{
    STEP(f.signInAndEnterAt(60));
    f.click(f.view()->heart_12);
    QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, QH, 1));
    f.click(f.view()->card16_bet_btn);
    STEP(f.settle());
    STEP(f.runToEnd());
    STEP(f.seconds(13));
    QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
}

bool isGameRequest(const QString &endpoint)
{
    return endpoint != QLatin1String("gamelogin") && endpoint != QLatin1String("loginmessage") &&
           endpoint != QLatin1String("startgame");
}

} // namespace

// Whole draws of the sixteen-card game against the stand-in server: the countdown and its schedule, the clock
// check, the result with its tries, the two rings, the result display and the reopening of the board, the balance
// through all of it, and leaving at every stage.
class Card16DrawTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every clear redraws every cell: a drawn card that held nothing loses its winner mark when the next draw's
    // board is emptied, so only the latest winner is marked; in manual mode the closing second's clear takes that
    // one away too.
    void onlyTheLatestWinnerKeepsItsMark_data()
    {
        QTest::addColumn<bool>("autoBet");
        QTest::newRow("manual") << false;
        QTest::newRow("auto bet") << true;
    }
    void onlyTheLatestWinnerKeepsItsMark()
    {
        QFETCH(bool, autoBet);
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        Card16ScreenItem *v = f.view();
        f.card16().setAutoBet(autoBet);
        const auto winnerMarked = [&](int card) {
            return f.view()->cardCells().value(card)->frame() == int(Card16Table::Winner);
        };
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, KH, 1));
        STEP(f.runToEnd());
        STEP(f.seconds(8));
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
        QVERIFY(winnerMarked(KH));
        STEP(f.seconds(5));
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QVERIFY(winnerMarked(KH));

        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, QH, 1));
        STEP(f.runTo(11));
        QCOMPARE(winnerMarked(KH), autoBet);
        STEP(f.runToEnd());
        STEP(f.seconds(8));
        QVERIFY(winnerMarked(QH));
        STEP(f.seconds(5));
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QVERIFY(winnerMarked(QH));
        QVERIFY(!winnerMarked(KH));
        int marked = 0;
        for (BetCellItem *cell : v->cardCells())
            marked += cell->frame() == int(Card16Table::Winner);
        QCOMPARE(marked, 1);
        STEP(f.runTo(11));
        QCOMPARE(winnerMarked(QH), autoBet);
    }

    void wholeDrawsEndToEnd()
    {
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        Card16ScreenItem *v = f.view();
        QCOMPARE(f.info(), QStringLiteral("PLACE YOUR CHIPS!"));
        QVERIFY(f.board().isBettingOpen());
        QCOMPARE(f.balanceText(), QStringLiteral("10000.00"));

        // Through the window: 2 on the queen of hearts, the hearts row (2 on each heart), the aces column.
        f.click(v->heart_12);
        f.click(v->suite_heart);
        f.click(v->street_14);
        QCOMPARE(f.board().value(QH), 4);
        QCOMPARE(f.board().value(AH), 4);
        QCOMPARE(f.board().value(AC), 2);
        QCOMPARE(f.board().totalBet(), 18);
        QCOMPARE(f.balanceText(), QStringLiteral("9982.00"));
        QCOMPARE(v->totalBet_txt->text(), QStringLiteral("18.00"));
        QCOMPARE(v->heart_12->value(), QStringLiteral("4"));
        QCOMPARE(v->suite_heart->value(), QStringLiteral("2"));
        QCOMPARE(Card16ScreenItem::stackOf(v->heart_12)->frame(), 2);
        QCOMPARE(f.board().balance(), f.serverCredit() - f.unsentStakes());
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, AH, 2));

        f.click(v->card16_bet_btn);
        STEP(f.settle());
        const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(Card16Fixture::DemoUser));
        QCOMPARE(tickets.size(), 1);
        QCOMPARE(f.info(), QStringLiteral("Bet Accepted with id: ") + tickets.first().id);
        QCOMPARE(f.board().totalBet(), 0);
        QCOMPARE(f.board().previousTotal(), 18);
        QCOMPARE(f.serverCredit(), Money::fromPoints(9982));
        QCOMPARE(f.board().balance(), f.serverCredit() - f.unsentStakes());
        QVERIFY(f.board().isBettingOpen());
        QCOMPARE(v->card16_previous_btn->frame(), 2);

        // A chip for the next draw lies on the board, unsent, when betting closes: it goes back at 11 s.
        f.click(v->club_11);
        QCOMPARE(f.board().balance(), f.serverCredit() - f.unsentStakes());
        STEP(f.runTo(11));
        QCOMPARE(f.board().totalBet(), 0);
        QCOMPARE(f.board().balance(), f.serverCredit());
        QCOMPARE(f.info(), QStringLiteral("No More Bets."));

        // The rings turn at the display's frame rate, opposite ways, and rest together on the drawn card.
        STEP(f.runToEnd());
        QCOMPARE(f.cycle().phase(), DrawPhase::SPINNING);
        WheelItem *wheel = v->card16_wheel;
        const double outerStart = wheel->wheelRotation();
        const double innerStart = wheel->innerRotation();
        f.frames(30);
        QVERIFY(wheel->wheelRotation() > outerStart);
        QVERIFY(wheel->innerRotation() < innerStart);
        STEP(f.seconds(8));
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
        QCOMPARE(Card16Wheel::normalised(wheel->wheelRotation()), *Card16Wheel::restAngle(AH));
        QCOMPARE(Card16Wheel::normalised(wheel->innerRotation()), *Card16Wheel::restAngle(AH));
        const qint64 win = 4 * 15 * 2;
        QCOMPARE(v->win_txt->text(), Money::fromPoints(win).toFixed2());
        QCOMPARE(f.info(), QStringLiteral("YOU WON! ") + QString::number(win));
        QVERIFY(v->card16_win_popup->isVisible());
        QCOMPARE(v->heart_14->frame(), int(Card16Table::Winner));
        // Bonus 2: the bonus clips in place of rank and suit.
        QVERIFY(!v->street_win->isVisible());
        QVERIFY(v->winTweens->isVisible());
        QCOMPARE(v->mc_tween->frame(), AH + 1);
        QCOMPARE(f.serverCredit(), Money::fromPoints(9982 + win));
        QCOMPARE(f.board().balance(), f.serverCredit() - f.unsentStakes());
        QCOMPARE(f.balanceText(), f.serverCredit().toFixed2());
        // The draw result's history moves the strip on: the drawn card first, with its bonus.
        HistoryStripItem *strip = v->card16_historyStrip;
        QVERIFY(strip->isSlotVisible(0));
        QCOMPARE(strip->nameText(0)->text(), QStringLiteral("A"));
        QCOMPARE(strip->suitIcon(0)->currentLabel(), QStringLiteral("heart"));
        QCOMPARE(strip->bonusIcon(0)->frame(), 2);
        QCOMPARE(v->unique_id_txt->text(), QString::number(f.server().currentDraw()));

        // 5 s after a win the board reopens; the win pop-up stays until the closing second.
        STEP(f.seconds(5));
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.info(), QStringLiteral("PLACE YOUR CHIPS!"));
        QVERIFY(v->card16_win_popup->isVisible());
        QCOMPARE(v->heart_14->frame(), int(Card16Table::Winner));

        // A second draw: Repeat puts the ticket back, it is bought and loses; the balance stays the server's.
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, JH, 1));
        f.click(v->card16_previous_btn);
        QCOMPARE(f.board().totalBet(), 18);
        f.click(v->card16_bet_btn);
        STEP(f.settle());
        STEP(f.runTo(11));
        QVERIFY(!v->card16_win_popup->isVisible());
        STEP(f.runToEnd());
        STEP(f.seconds(8));
        QCOMPARE(f.info(), QStringLiteral("YOU WON! 30")); // 2 on JH, from the hearts row
        QVERIFY(v->street_win->isVisible());
        QCOMPARE(v->street_win->currentLabel(), QStringLiteral("J"));
        QCOMPARE(v->suite_win->currentLabel(), QStringLiteral("heart"));
        QCOMPARE(f.board().balance(), f.serverCredit() - f.unsentStakes());
        STEP(f.seconds(5));
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.board().balance(), f.serverCredit());
        QCOMPARE(f.app().session().balancePoints(), f.serverCredit());
        QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
    }

    // The win of a draw stays in view after the board reopens, until the first chip tried on a card or a Repeat
    // redraws it: its display ended, so it reads 0.
    void theWinTextAfterBettingReopens_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("a chip placed") << QStringLiteral("place");
        QTest::newRow("a chip refused under the minimum") << QStringLiteral("refused");
        QTest::newRow("Repeat") << QStringLiteral("repeat");
    }
    void theWinTextAfterBettingReopens()
    {
        QFETCH(QString, action);
        Card16Fixture f(Draws);
        STEP(winADrawAndReopen(f));
        Card16ScreenItem *v = f.view();
        QCOMPARE(v->win_txt->text(), QStringLiteral("30.00"));

        if (action == QLatin1String("place")) {
            f.click(v->club_11);
            QCOMPARE(f.board().value(3), 2);
        } else if (action == QLatin1String("refused")) {
            f.click(v->chip_0);
            f.click(v->club_11);
            QCOMPARE(f.info(), QStringLiteral("MINIMUM BET IS:2"));
            QCOMPARE(f.board().totalBet(), 0);
        } else {
            f.click(v->card16_previous_btn);
            QCOMPARE(f.board().totalBet(), 2);
        }
        QCOMPARE(v->win_txt->text(), QStringLiteral("0.00"));
    }

    // The win window stays up while betting is open again, until the closing second: it stands clear of every
    // cell of the board, and a click on any card puts a chip on it.
    void theWinWindowHidesNoCell()
    {
        Card16Fixture f(Draws);
        STEP(winADrawAndReopen(f));
        Card16ScreenItem *v = f.view();
        QVERIFY(v->card16_win_popup->isVisible());
        const QRectF window = v->card16_win_popup->sceneBoundingRect();
        const QList<BetCellItem *> cells = v->boardCells();
        for (BetCellItem *cell : cells)
            QVERIFY2(!window.intersects(cell->sceneBoundingRect()), qPrintable(cell->objectName()));
        const QList<BetCellItem *> cards = v->cardCells();
        for (BetCellItem *card : cards)
            f.click(card);
        for (int card = 0; card < cards.size(); ++card)
            QCOMPARE(f.board().value(card), 2);
    }

    void eachScheduledSecondSendsItsRequests()
    {
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(120));
        STEP(f.runTo(1));
        STEP(f.second());
        Steps sent;
        for (const Card16Fixture::Request &r : std::as_const(f.requests())) {
            if (isGameRequest(r.endpoint))
                sent[r.secondsLeft] << r.endpoint;
        }
        const QStringList fixThenBlocked{QStringLiteral("updatetime"), QStringLiteral("banneduser")};
        const Steps expected{
            {80, fixThenBlocked}, {50, fixThenBlocked}, {25, fixThenBlocked}, {5, {QStringLiteral("drawbet")}}};
        QCOMPARE(sent, expected);
        QCOMPARE(f.cues().count(QStringLiteral("lastCh_Sound")), 1);
        QCOMPARE(f.cues().count(QStringLiteral("noBets")), 1);
        QCOMPARE(f.cues().count(QStringLiteral("timerSnd")), 0); // no tick cue in this game
    }

    void entryPhase_data()
    {
        QTest::addColumn<int>("entryLeft");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("resultRequests");
        QTest::newRow("12 s: open") << 12 << true << QStringLiteral("PLACE YOUR CHIPS!") << 0;
        QTest::newRow("11 s: closed, no text, no cue") << 11 << false << QString() << 0;
        QTest::newRow("5 s: asks for the result at once") << 5 << false << QString() << 1;
    }
    void entryPhase()
    {
        QFETCH(int, entryLeft);
        QFETCH(bool, open);
        QFETCH(QString, info);
        QFETCH(int, resultRequests);
        Card16Fixture f(Draws);
        f.app().settings().setAutoBet_enabled(true);
        STEP(f.signInAndEnterAt(entryLeft));
        f.board().setBettingOpen(f.board().isBettingOpen()); // no change: only reads
        QCOMPARE(f.board().isBettingOpen(), open);
        QCOMPARE(f.info(), info);
        QCOMPARE(f.cues().contains(QStringLiteral("placeBets")), open);
        QVERIFY(!f.cues().contains(QStringLiteral("noBets")));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), resultRequests);
        QCOMPARE(f.board().selectedChip(), 1); // the chip of 2
        QVERIFY(f.view()->card16_historyStrip->isSlotVisible(0));
        if (open) {
            // The first tick, at 11, closes betting again: no purchase from an empty board.
            STEP(f.second());
            QVERIFY(!f.board().isBettingOpen());
            QCOMPARE(f.info(), QStringLiteral("No More Bets."));
        } else if (entryLeft == 11) {
            STEP(f.second());
            QCOMPARE(f.info(), QStringLiteral("No More Bets.")); // the tick at 10 s writes it
        }
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);
        STEP(f.runToEnd());
        STEP(f.seconds(12));
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 1);
    }

    void theWheelOnEntry_data()
    {
        QTest::addColumn<QJsonValue>("lastResult");
        QTest::addColumn<QJsonArray>("history");
        QTest::addColumn<QJsonArray>("bonuses");
        QTest::addColumn<double>("angle"); // the rings' rotation
        QTest::addColumn<bool>("rankAndSuit");
        QTest::addColumn<bool>("bonus");
        QTest::newRow("AC at rest, rank and suit")
            << QJsonValue(15) << QJsonArray{15, 3} << QJsonArray{1, 1} << -67.5 << true << false;
        QTest::newRow("the newest draw had a bonus: the bonus clips")
            << QJsonValue("2") << QJsonArray{"2", 3} << QJsonArray{3, 1} << -45.0 << false << true;
        QTest::newRow("a last result off the board is none")
            << QJsonValue(16) << QJsonArray{16, 3} << QJsonArray{2, 1} << 0.0 << false << false;
        QTest::newRow("an empty history means no bonus")
            << QJsonValue(8) << QJsonArray{} << QJsonArray{} << 0.0 << true << false;
    }
    void theWheelOnEntry()
    {
        QFETCH(QJsonValue, lastResult);
        QFETCH(QJsonArray, history);
        QFETCH(QJsonArray, bonuses);
        QFETCH(double, angle);
        QFETCH(bool, rankAndSuit);
        QFETCH(bool, bonus);
        Card16Fixture f(Draws);
        QVERIFY(f.signIn());
        f.alignDraw(60, 500);
        QJsonObject entry = Card16Fixture::entryReply(Screen::CARD16_SCREEN, 60, f.server().currentDraw());
        entry.insert("card16winposition", lastResult);
        entry.insert("card16history", history);
        entry.insert("card16bonus_history", bonuses);
        f.server().setNextReplies(QStringLiteral("startgame"), {Scripted::reply(entry)});
        QVERIFY(f.enterGame(Screen::CARD16_SCREEN));
        STEP(f.settle());
        Card16ScreenItem *v = f.view();
        QVERIFY(v);
        QCOMPARE(v->card16_wheel->wheelRotation(), angle);
        QCOMPARE(v->card16_wheel->innerRotation(), angle);
        QCOMPARE(v->street_win->isVisible(), rankAndSuit);
        QCOMPARE(v->suite_win->isVisible(), rankAndSuit);
        QCOMPARE(v->winTweens->isVisible(), bonus);
        QCOMPARE(v->card16_bonusAnim->isVisible(), bonus);
        if (bonus)
            QCOMPARE(v->mc_tween->frame(), 3); // the newest history entry, JD, + 1
        // Entries off the board leave their history slot empty; the rest show.
        const bool firstShown = !history.isEmpty() && history.first().toVariant().toInt() < 16;
        QCOMPARE(v->card16_historyStrip->isSlotVisible(0), firstShown);
        QCOMPARE(v->card16_historyStrip->isSlotVisible(1), history.size() > 1);
        QVERIFY(f.board().isBettingOpen());
    }

    void countdownDisplay()
    {
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(120));
        STEP(f.second());
        QCOMPARE(f.view()->timer_mc_16->text(), QStringLiteral("119"));
        QCOMPARE(f.view()->timer_mc_16->color(), QColor(0x2AC0D8));
        STEP(f.runTo(10));
        QCOMPARE(f.view()->timer_mc_16->text(), QStringLiteral("10"));
        QCOMPARE(f.view()->timer_mc_16->color(), QColor(0x2AC0D8));
        STEP(f.second());
        QCOMPARE(f.view()->timer_mc_16->text(), QStringLiteral("09"));
        QCOMPARE(f.view()->timer_mc_16->color(), QColor(0xFA2A05));
        STEP(f.runToEnd());
        QCOMPARE(f.view()->timer_mc_16->text(), QStringLiteral("00"));
        STEP(f.second());
        QCOMPARE(f.view()->timer_mc_16->text(), QStringLiteral("119")); // a fresh run's first tick
    }

    void timeFix_data()
    {
        QTest::addColumn<int>("at");         // the scheduled second at which the time fix goes out
        QTest::addColumn<int>("serverLeft"); // the server's seconds left in its draw at that moment
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("resultRequests");
        QTest::addColumn<bool>("bettingOpen");
        QTest::newRow("2 s late: the run restarts with the server's seconds") << 80 << 78 << false << 78 << 0 << true;
        QTest::newRow("8 s ahead: closes") << 50 << 58 << true << 0 << 0 << false;
        QTest::newRow("7 s ahead: nothing") << 50 << 57 << false << 50 << 0 << true;
        QTest::newRow("14 s late at 25: the closing second runs") << 25 << 11 << false << 11 << 0 << false;
        QTest::newRow("20 s late at 25: also the result request") << 25 << 5 << false << 5 << 1 << false;
        QTest::newRow("the server's draw over: a run of one tick") << 25 << -5 << false << 1 << 1 << false;
    }
    void timeFix()
    {
        QFETCH(int, at);
        QFETCH(int, serverLeft);
        QFETCH(bool, closes);
        QFETCH(int, leftAfter);
        QFETCH(int, resultRequests);
        QFETCH(bool, bettingOpen);
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(at + 3));
        f.click(f.view()->heart_11);
        QCOMPARE(f.board().totalBet(), 2);
        f.server().setNextReplies(QStringLiteral("updatetime"),
                                  {Scripted::reply({{"status", true}, {"seconds", DRAW_PERIOD - serverLeft}})});
        STEP(f.runTo(at + 1));
        STEP(f.second());
        QCOMPARE(f.requestCount(QStringLiteral("updatetime")), 1);
        if (closes) {
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            QVERIFY(!f.cycle().isRunning());
            // The unsent chip goes back to the balance the lobby shows.
            QCOMPARE(f.app().session().balancePoints(), Money::fromPoints(10000));
            return;
        }
        QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
        QCOMPARE(f.cycle().secondsLeft(), leftAfter);
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), resultRequests);
        QCOMPARE(f.board().isBettingOpen(), bettingOpen);
        if (!bettingOpen) {
            // The skipped closing second gave the unbought chip back.
            QCOMPARE(f.board().totalBet(), 0);
            QCOMPARE(f.board().balance(), Money::fromPoints(10000));
            QCOMPARE(f.info(), QStringLiteral("No More Bets."));
        }
        STEP(f.second());
        QCOMPARE(f.cycle().secondsLeft(), leftAfter > 1 ? leftAfter - 1 : DRAW_PERIOD);
    }

    void resultReplies_data()
    {
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<int>("closesAfterMs"); // -1: the game goes on
        QTest::addColumn<int>("requests");
        const QJsonObject other{{"status", false}, {"msg", "not yet"}};
        QTest::newRow("ten waits: closes 2 s after the tenth") << Scripted::waits(10) << 2000 << 10;
        QTest::newRow("true at the fourth try") << Scripted::waits(3) << -1 << 4;
        QTest::newRow("another refusal costs a try and asks again 2 s later")
            << QList<Scripted>{Scripted::reply(other), Scripted::reply(other)} << -1 << 3;
        QTest::newRow("fail closes at once")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "fail"}})} << 0 << 1;
        QTest::newRow("Fail closes at once")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "Fail"}})} << 0 << 1;
        QTest::newRow("unreadable closes") << QList<Scripted>{Scripted::rawText("<html>")} << 0 << 1;
        QTest::newRow("a dropped connection is a try, asked again at once")
            << QList<Scripted>{Scripted::drop(), Scripted::drop()} << -1 << 3;
        QTest::newRow("nine waits, then a network failure on the tenth: closes at once")
            << (Scripted::waits(9) << Scripted::drop()) << 0 << 10;
        QTest::newRow("card index 16 is unreadable") << QList<Scripted>{Scripted::reply(drawResult(16))} << 0 << 1;
        QTest::newRow("numbers as text") << QList<Scripted>{Scripted::reply(drawResult("15", "9990.5"))} << -1 << 1;
    }
    void resultReplies()
    {
        QFETCH(QList<Scripted>, replies);
        QFETCH(int, closesAfterMs);
        QFETCH(int, requests);
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(12));
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, AC, 1));
        f.server().setNextReplies(QStringLiteral("drawbet"), replies);
        STEP(f.runTo(5));
        // Each wait is answered by another request 2 s later: the tenth comes 18 s after the first.
        for (int i = 0; i < 20 && f.requestCount(QStringLiteral("drawbet")) < requests && f.cycle().isRunning(); ++i)
            STEP(f.second());
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
        if (closesAfterMs >= 0) {
            if (closesAfterMs > 0) {
                QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
                f.advance(closesAfterMs - 1);
                STEP(f.settle());
                QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
                f.advance(1);
                STEP(f.settle());
            }
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            QVERIFY(!f.cycle().isRunning());
            STEP(f.seconds(5));
            QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
            return;
        }
        // The rings turn to the result once it is in (at the countdown's end, or when it comes after it).
        for (int i = 0; i < 20 && f.cycle().phase() != DrawPhase::RESULT_SHOWN; ++i)
            STEP(f.second());
        QCOMPARE(f.app().currentScreen(), Screen::CARD16_SCREEN);
        QCOMPARE(f.cycle().phase(), DrawPhase::RESULT_SHOWN);
        QCOMPARE(f.view()->street_win->currentLabel(), QStringLiteral("A"));
        QCOMPARE(f.view()->suite_win->currentLabel(), QStringLiteral("club"));
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), requests);
    }

    void closingAtAnyMomentLeavesNothingRunning_data()
    {
        QTest::addColumn<int>("msAfterTheEnd"); // after the countdown's end, with the result in
        QTest::newRow("during the spin") << 2000;
        QTest::newRow("in the 1.2 s before the result display") << 6500;
        QTest::newRow("during the result display") << 8000;
        QTest::newRow("with the result request out") << -4000;
    }
    void closingAtAnyMomentLeavesNothingRunning()
    {
        QFETCH(int, msAfterTheEnd);
        Card16Fixture f(Draws);
        STEP(f.signInAndEnterAt(30));
        f.click(f.view()->heart_11);
        f.click(f.view()->card16_bet_btn);
        STEP(f.settle());
        QVERIFY(f.server().setResult(GameKind::Card16, GameServer::NextDraw, JH, 1));
        if (msAfterTheEnd < 0) {
            f.server().setNextReplies(QStringLiteral("drawbet"), {Scripted::delay(300)});
            STEP(f.runTo(6));
            f.runSeconds(1);
            QVERIFY(!f.repliesDone());
        } else {
            STEP(f.runToEnd());
            f.advance(msAfterTheEnd);
        }
        f.click(f.view()->card16_btn_Close);
        f.click(f.exitBox()->Btn_Yes);
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY(!f.cycle().isRunning());
        QVERIFY(!f.card16().rings().isSpinning());
        const int cues = int(f.cues().size());
        STEP(f.settle());
        STEP(f.seconds(20));
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QCOMPARE(int(f.cues().size()), cues);
        // The lobby shows the credit of the last reply the game had: the draw's result once it came, else the
        // credit less the ticket bought; no stake of the board stays deducted.
        QCOMPARE(f.app().session().balancePoints(), msAfterTheEnd < 0 ? Money::fromPoints(9998) : f.serverCredit());
    }
};

QTEST_MAIN(Card16DrawTest)
#include "Card16DrawTest.moc"
