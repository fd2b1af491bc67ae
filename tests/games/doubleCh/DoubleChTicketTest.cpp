/*
 * Plays the game through its own screen and then compares three things: the requests the server
 * logged, the texts and balance on view, and the state of the board behind them. Each test builds
 * its own fixture and mostly follows one order: sign in, change settings, enter with a given
 * number of seconds left, stake, queue a scripted reply, press, settle, compare. Settings come
 * before the entry where the game has to start with them, and a scripted reply has to be queued
 * before the press that uses it. Checks placed before settle() look at what a press does at once,
 * those after it at what the reply did.
 */
#include "support/DoubleChFixture.h"

#include "games/doubleCh/DoubleChDescription.h"
#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/info/BetDetailsWindow.h"
#include "games/info/DetailsRow.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "games/info/ResultRow.h"
#include "games/info/RulesPanel.h"
#include "games/ui/ChipItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// Lets a Scripted travel in a QVariant, which is how QTest stores the values of a data row; lists
// of it are covered too. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Scripted)

namespace {

// One fixed seed shared by all the fixtures here. A test that depends on a particular result sets
// it with setResult() and does not rely on what the seed draws.
const DoubleChFixture::Setup Draws{.seed = 29};

// Gives the id of the last ticket in the demo user's list, or an empty string when there is none.
// Call it after settle(), when the server has answered the purchase.
QString ticketOf(DoubleChFixture &f)
{
    const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(DoubleChFixture::DemoUser));
    return tickets.isEmpty() ? QString() : tickets.last().id;
}

// 5 on andar 3 and 2 on the number 42: a shown balance of 9993.
void stakeTheExample(DoubleChFixture &f)
{
    // The chip is clicked before its cell because a cell takes the chip selected at that moment.
    // The order 5, then 2 also leaves the 2 selected for whatever the test clicks next.
    DoubleChScreenItem *v = f.view();
    f.click(v->chips()[2]); // 5
    f.click(v->andarCells()[3]);
    f.click(v->chips()[1]); // 2
    f.click(v->doubleCells()[42]);
}

// Picks the way in by where the app stands: the long period has its own entry, a user already in
// the lobby only enters, and otherwise the sign-in comes first. That lets a test sign in early to
// change a setting and still use this helper.
void enter(DoubleChFixture &f, bool longPeriod, int secondsLeft)
{
    if (longPeriod)
        f.enterLongAt(secondsLeft);
    else if (f.app().currentScreen() == Screen::LOBBY_SCREEN)
        f.enterAt(secondsLeft);
    else
        f.signInAndEnterAt(secondsLeft);
}

} // namespace

// The double chance tickets against the stand-in server: the purchase form, the replies in the long period and on
// the status bar, the previous bet, the claim by id with its draw number, the claim of all wins in the long period;
// and the information page with this game's results, details and rules. Every reply with this game's texts and
// balance rules is the play layer's (tests/games/play).
class DoubleChTicketTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePurchaseForm_data()
    {
        QTest::addColumn<bool>("longPeriod");
        QTest::addColumn<bool>("autoClaim");
        // Two rows are enough to see both values of each field, since timeperiod is checked
        // against the period alone and print_stat against auto claim alone.
        QTest::newRow("short period, auto claim on") << false << true;
        QTest::newRow("long period, auto claim off") << true << false;
    }
    void thePurchaseForm()
    {
        QFETCH(bool, longPeriod);
        QFETCH(bool, autoClaim);
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        // Set between sign-in and entry, so that the game starts with this value.
        f.app().settings().setAutoClaim_enabled(autoClaim);
        STEP(enter(f, longPeriod, longPeriod ? 200 : 60));
        stakeTheExample(f);
        // The stakes leave the shown balance as they are placed, before any ticket is sent: 10000
        // - 5 - 2 = 9993.
        QCOMPARE(f.balanceText(), QStringLiteral("9993.00"));
        f.click(f.view()->double_buy_btn);
        STEP(f.settle());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("playbet"));
        // QCOMPARE leaves the test when it fails, so first() below is not reached with an empty
        // list.
        QCOMPARE(sent.size(), 1);
        const QMap<QString, QString> form = sent.first().fields;
        QCOMPARE(form.value("game_id"), QStringLiteral("28"));
        QCOMPARE(form.value("timeperiod"), longPeriod ? QStringLiteral("long") : QStringLiteral("short"));
        // Ten amounts joined by commas, the position being the digit: the 5 stands at index 3. An
        // unused group is sent as ten zeros, not left out.
        QCOMPARE(form.value("bet_andar"), QStringLiteral("0,0,0,5,0,0,0,0,0,0"));
        QCOMPARE(form.value("bet_bahar"), QStringLiteral("0,0,0,0,0,0,0,0,0,0"));
        // The hundred numbers follow the same scheme, so the 2 on number 42 stands at index 42.
        QStringList doubles(100, QStringLiteral("0"));
        doubles[42] = QStringLiteral("2");
        QCOMPARE(form.value("bet_double"), doubles.join(QLatin1Char(',')));
        QCOMPARE(form.value("total_bet"), QStringLiteral("7"));
        // The balance goes out with the stakes already taken off and without the decimals that the
        // screen shows.
        QCOMPARE(form.value("current_balance"), QStringLiteral("9993"));
        QCOMPARE(form.value("house"), QStringLiteral("false"));
        QCOMPARE(form.value("game_play"), QStringLiteral("0")); // no claim accepted yet since start-up
        // The field follows the auto claim setting: "2" with it on, "1" with it off.
        QCOMPARE(form.value("print_stat"), autoClaim ? QStringLiteral("2") : QStringLiteral("1"));
        QVERIFY(!form.contains("bet_values"));
        // Only the beginning is compared, because the ticket id follows it.
        QVERIFY(f.info().startsWith(QStringLiteral("Your Bet has been Accepted with id:")));
        QCOMPARE(f.status(), f.info());
        // A ticket that has gone out becomes the previous bet, here 5 + 2 = 7.
        QCOMPARE(f.doubleCh().board().previousTotal(), qint64(7));
        QCOMPARE(f.cues().count(QStringLiteral("got_my_ticket")), 1);
    }

    void purchaseReplies_data()
    {
        // The last two columns hold the info line's last text and the balance shown afterwards. An
        // empty balance says that the reply carried none, so the lobby must still show the 9993.00
        // left after staking.
        QTest::addColumn<bool>("longPeriod");
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<Screen>("screenAfter");
        QTest::addColumn<QString>("infoAfter");
        QTest::addColumn<QString>("balanceAfter");
        const auto game = Screen::DOUBLE_CHANCE_SCREEN;
        const auto lobby = Screen::LOBBY_SCREEN;
        // The short period's other replies are the play layer's rows; the long period's draw is this game's own.
        for (bool longPeriod : {false, true}) {
            const char *period = longPeriod ? "long" : "short";
            // The one refusal here that keeps the game open. Its balance replaces the shown one:
            // 40 becomes "40.00", not 9993 or 10000.
            QTest::addRow("%s: balance error takes the server's balance", period)
                << longPeriod << Scripted::reply({{"status", false}, {"msg", "balance error"}, {"balance", 40}})
                << game << QStringLiteral("YOUR BET NOT ACCEPTED") << QStringLiteral("40.00");
            if (!longPeriod)
                continue;
            QTest::addRow("%s: win_exists closes", period)
                << longPeriod << Scripted::reply({{"status", false}, {"msg", "win_exists"}}) << lobby
                << QStringLiteral("Your Bet not Accepted") << QString();
            // An unlisted message closes the game like win_exists, but this reply carries a
            // balance, so the lobby shows 5.00.
            QTest::addRow("%s: another refusal closes", period)
                << longPeriod << Scripted::reply({{"status", false}, {"msg", "Draw closed"}, {"balance", 5}})
                << lobby << QStringLiteral("Your Bet not Accepted") << QStringLiteral("5.00");
            // The two empty strings are fillers: the test ends as soon as it has seen the login
            // screen.
            QTest::addRow("%s: Expired signs out", period)
                << longPeriod << Scripted::reply({{"status", false}, {"msg", "Expired"}}) << Screen::LOGIN_SCREEN
                << QString() << QString();
            // The status is a text here, neither true nor false, so the reply counts as neither an
            // acceptance nor a refusal and no text is shown before the game closes.
            QTest::addRow("%s: another status closes", period)
                << longPeriod << Scripted::reply({{"status", "maybe"}}) << lobby << QString() << QString();
            // Not JSON at all, unlike the row above, whose reply can be read but has an unknown
            // status.
            QTest::addRow("%s: unreadable closes", period)
                << longPeriod << Scripted::rawText("<html>") << lobby << QString() << QString();
            QTest::addRow("%s: a dropped connection closes", period)
                << longPeriod << Scripted::drop() << lobby << QString() << QString();
        }
    }
    void purchaseReplies()
    {
        QFETCH(bool, longPeriod);
        QFETCH(Scripted, reply);
        QFETCH(Screen, screenAfter);
        QFETCH(QString, infoAfter);
        QFETCH(QString, balanceAfter);
        DoubleChFixture f(Draws);
        STEP(enter(f, longPeriod, longPeriod ? 150 : 60));
        stakeTheExample(f);
        QString lastWords;
        TextItem *infoLine = f.view()->double_info_txt;
        // The text is caught at the moment the line is hidden, because by the time settle()
        // returns the game has closed. With infoLine as the context object the connection ends
        // when the item is deleted.
        connect(infoLine, &QGraphicsObject::visibleChanged, infoLine, [&] {
            if (!infoLine->isVisible())
                lastWords = infoLine->text();
        });
        // Queued before the press, so that this reply answers the purchase instead of the server's
        // own handling.
        f.server().setNextReplies(QStringLiteral("playbet"), {reply});
        f.click(f.view()->double_buy_btn);
        STEP(f.settle());
        QCOMPARE(f.app().currentScreen(), screenAfter);
        if (screenAfter == Screen::LOGIN_SCREEN)
            return;
        DoubleChScreen &game = f.doubleCh();
        // Whatever the reply was, the purchase must no longer count as pending, or the game would
        // go on waiting for an answer it has already had.
        QVERIFY(!game.cycle().isPurchasePending());
        if (screenAfter != Screen::DOUBLE_CHANCE_SCREEN) {
            // Closing the game must also stop its countdown, so that no later second acts on a
            // screen that has been left.
            QVERIFY(!game.cycle().isRunning());
            // A refusal that closes the game says so first: the info line's last words as the screen went.
            QCOMPARE(lastWords, infoAfter);
            // The stakes went out with the ticket: leaving gives none back; the next entry brings the server's
            // credit. A credit the refusal carried is the balance the lobby shows.
            QCOMPARE(f.app().session().balancePoints().toFixed2(), balanceAfter.isEmpty() ? QStringLiteral("9993.00") : balanceAfter);
            // The scripted reply took the place of the server's own handling, so no ticket was
            // booked and its credit is still the full 10000, whatever the lobby shows.
            QCOMPARE(f.serverCredit(), Money::fromPoints(10000));
            return;
        }
        QCOMPARE(f.info(), infoAfter);
        QCOMPARE(f.status(), infoAfter);
        QCOMPARE(f.balanceText(), balanceAfter);
        // The refused board is the previous bet, the board is empty, and nothing is left to give back twice.
        QCOMPARE(game.board().previousTotal(), qint64(7));
        QCOMPARE(game.board().totalBet(), qint64(0));
        // The stakes were taken over by the ticket. If they still counted as unsent, a later
        // refund would add 7 points to a balance that the server has already set.
        QCOMPARE(f.unsentStakes(), Money());
        QVERIFY(game.board().isBettingOpen());
        // Clearing an empty board must not pay anything back: with the refused 7 returned by
        // mistake the balance would read 47.00 here.
        game.doubleCh_clear_all_fn();
        QCOMPARE(f.balanceText(), balanceAfter);
        // 40 covers the previous bet of 7: it goes back on the empty board.
        game.doubleCh_previousBet_fn();
        QCOMPARE(game.board().totalBet(), qint64(7));
        // The repeated bet is paid from the server's 40: 40 - 7 = 33.
        QCOMPARE(f.balanceText(), QStringLiteral("33.00"));
    }

    // Presses the button and then calls two further purchase functions directly, with no settle()
    // between them, so that the later calls come before the first reply has been handled. One
    // request in the log shows that they were turned away.
    void twoQuickBuyPressesSendOneTicket()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        stakeTheExample(f);
        f.click(f.view()->double_buy_btn);
        f.doubleCh().doubleCh_bet_ok_fn();
        f.doubleCh().doubleCh_PurchaseTicket_fn();
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
    }

    // The two rows stand on either side of the limit: with 13 seconds left an accepted ticket
    // opens the board again, with 12 it does not.
    void betaccepted_data()
    {
        QTest::addColumn<int>("buyAt");
        QTest::addColumn<bool>("reopens");
        QTest::newRow("13 s left: betting reopens") << 13 << true;
        QTest::newRow("12 s left: it stays closed until the result has been shown") << 12 << false;
    }
    void betaccepted()
    {
        QFETCH(int, buyAt);
        QFETCH(bool, reopens);
        DoubleChFixture f(Draws);
        // Entering at 20 leaves time to stake with the board open; the clock then runs down to the
        // second under test.
        STEP(f.signInAndEnterAt(20));
        stakeTheExample(f);
        STEP(f.runTo(buyAt));
        f.click(f.view()->double_buy_btn);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        // Looked at once the reply is in, since it is the acceptance that may open betting again.
        QCOMPARE(f.doubleCh().board().isBettingOpen(), reopens);
        // Bought at 12 and still pending at 11 or not: no second ticket at the closing second.
        STEP(f.runTo(10));
        // Running to 10 passes second 11, at which the game sends whatever lies on the board by
        // itself. The ticket already bought must not go out again there.
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
    }

    void aTicketBoughtAtElevenIsThePreviousBet_data()
    {
        // The column is a list so that a row can leave it empty: with nothing queued, the server
        // answers the purchase itself.
        QTest::addColumn<QList<Scripted>>("reply");
        QTest::newRow("accepted") << QList<Scripted>{};
        QTest::newRow("refused for the balance") << QList<Scripted>{
            Scripted::reply({{"status", false}, {"msg", "balance error"}, {"balance", 40}})};
    }
    void aTicketBoughtAtElevenIsThePreviousBet()
    {
        // The board is emptied in the same step that buys it; the previous bet is still the ticket that went out,
        // whatever the reply says of it.
        QFETCH(QList<Scripted>, reply);
        // The ticket goes out without a press on the buy button: the stakes are left lying and the
        // clock runs on to 11.
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        stakeTheExample(f);
        // Read before the closing second, because the board is empty once the ticket has gone out.
        const qint64 staked = f.doubleCh().board().totalBet();
        f.server().setNextReplies(QStringLiteral("playbet"), reply);
        STEP(f.runTo(11));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        QCOMPARE(f.doubleCh().board().previousTotal(), staked);
        // Cell 3 is andar 3. Its amount is checked as well as the total, since repeating the bet
        // needs to know where each chip lay.
        QCOMPARE(f.doubleCh().board().cell(3).rebet, qint64(5));
    }

    void claimAWinByTheClaimBox()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        f.app().settings().setAutoClaim_enabled(false); // the win waits for its claim
        STEP(f.enterAt(30));
        DoubleChScreenItem *v = f.view();
        // Set before the draw takes place. With 42 and a bonus of 1, the 2 points on number 42 win
        // 2 * 90 = 180, while the 5 on andar 3 lose because the units digit is 2.
        QVERIFY(f.server().setResult(GameKind::DoubleChance, GameServer::NextDraw, 42, 1));
        stakeTheExample(f);
        f.click(v->double_buy_btn);
        STEP(f.settle());
        const QString id = ticketOf(f);
        QVERIFY(!id.isEmpty());
        STEP(f.runToEnd());
        // Gives the game time to show the result. The credit compared next must still be 9993, for
        // with auto claim off the win of 180 is not added yet.
        STEP(f.seconds(8));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9993));

        // Empty box first, then the ticket with 10 points lying on the board.
        f.click(v->double_claim_btn);
        QCOMPARE(f.info(), QStringLiteral("Specify your ticket id"));
        QCOMPARE(f.status(), QStringLiteral("Specify your ticket id"));
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);
        // These 10 points stay unsent during the claim. They show that the new credit is not
        // simply copied to the screen, but has the open stakes taken off first.
        f.click(v->chips()[3]);
        f.click(v->baharCells()[8]);
        v->double_claim_txt->setText(id);
        f.click(v->double_claim_btn);
        // Compared before settle(): the box is emptied by the press itself, not by the reply.
        QCOMPARE(v->double_claim_txt->text(), QString());
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9993 + 180));
        // The server's credit is 9993 + 180 = 10173, and the 10 points still on bahar 8 leave
        // 10163.
        QCOMPARE(f.balanceText(), QStringLiteral("10163.00"));
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("claimbet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("unique_id"), id);
        QCOMPARE(sent.first().fields.value("game_id"), QStringLiteral("28"));

        // The next purchase carries the claim's draw number as its game_play.
        QVERIFY(f.doubleCh().doubleCh_gamePlay > 0);
        // Buys the 10 points that have lain on bahar 8 since before the claim, so the board needs
        // no new stake.
        f.click(v->double_buy_btn);
        STEP(f.settle());
        const QList<LoggedRequest> bought = f.server().requestsTo(QStringLiteral("playbet"));
        // The last request is the one meant, since the log also holds the first purchase of this
        // test.
        QCOMPARE(bought.last().fields.value("game_play"), QString::number(f.doubleCh().doubleCh_gamePlay));
    }

    // The claim's texts on the status bar too, and the paid claim's draw number kept for the next purchase.
    void claimReplies_data()
    {
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<QString>("infoAfter");
        QTest::addColumn<QString>("balanceAfter");
        // 500 less the 10 points on the board gives 490. The draw number comes as the text "88"
        // and has to be kept as the number 88.
        QTest::newRow("paid: the credit less the board")
            << Scripted::reply({{"status", true}, {"usercredit", 500}, {"gameplay", "88"}})
            << QStringLiteral("Win Added Successfully") << QStringLiteral("490.00");
        // A refused claim changes no money: the 10000 less the 10 staked stay as they were.
        QTest::newRow("refused shows its text") << Scripted::reply({{"status", false}, {"msg", "Invalid ticket"}})
                                                << QStringLiteral("Invalid ticket") << QStringLiteral("9990.00");
    }
    void claimReplies()
    {
        QFETCH(Scripted, reply);
        QFETCH(QString, infoAfter);
        QFETCH(QString, balanceAfter);
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->chips()[3]);
        f.click(f.view()->doubleCells()[10]);
        QCOMPARE(f.balanceText(), QStringLiteral("9990.00"));
        f.server().setNextReplies(QStringLiteral("claimbet"), {reply});
        // Called directly with an id, so the claim box plays no part here. The id need not exist,
        // because the queued reply answers instead of a lookup.
        f.doubleCh().doubleCh_claim_fn(QStringLiteral("000000000042"));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 1);
        QCOMPARE(f.app().currentScreen(), Screen::DOUBLE_CHANCE_SCREEN);
        QCOMPARE(f.info(), infoAfter);
        QCOMPARE(f.status(), infoAfter);
        QCOMPARE(f.balanceText(), balanceAfter);
        // A claim, paid or refused, leaves the chips where they are.
        QCOMPARE(f.doubleCh().board().totalBet(), qint64(10));
        // The text tells the two rows apart: only the paid reply brings a draw number, so only
        // there is it compared.
        if (infoAfter.startsWith(QStringLiteral("Win")))
            QCOMPARE(f.doubleCh().doubleCh_gamePlay, qint64(88));
    }

    // The claim of all wins carries the lobby's period.
    void aClaimOfAllWinsInTheLongPeriod()
    {
        DoubleChFixture f(Draws);
        STEP(f.enterLongAt(200));
        // An open stake of 10, so that the final balance shows whether the credit was reduced by
        // it.
        f.click(f.view()->chips()[3]);
        f.click(f.view()->doubleCells()[10]);
        // This reply names the new credit "credit", where the claim by id uses "usercredit". 500 -
        // 10 gives the 490.00 compared below.
        f.server().setNextReplies(QStringLiteral("claimallbet"), {Scripted::reply({{"status", true}, {"credit", 500}})});
        f.doubleCh().doubleCh_claimAll_fn();
        STEP(f.settle());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("claimallbet"));
        QCOMPARE(sent.size(), 1);
        // The request names no ticket, which is what sets it apart from a claim by id.
        QVERIFY(!sent.first().fields.contains("unique_id"));
        QCOMPARE(sent.first().fields.value("timeperiod"), QStringLiteral("long"));
        QCOMPARE(f.app().currentScreen(), Screen::DOUBLE_CHANCE_SCREEN);
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        QCOMPARE(f.balanceText(), QStringLiteral("490.00"));
    }

    void autoBetHidesTheTicketControls()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        // The other two settings are put to the opposite of what auto bet demands, so the checks
        // below can only pass if the entry has changed them.
        f.app().settings().setAutoBet_enabled(true);
        f.app().settings().setAutoClaim_enabled(false);
        f.app().settings().setPrint_enabled(true);
        STEP(f.enterAt(60));
        DoubleChScreenItem *v = f.view();
        // The list type is written out because the items are of different classes, from which the
        // compiler could not deduce a common pointer type.
        for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{
                 v->double_buy_btn, v->double_claim_btn, v->double_claim_txt, v->double_drawTime,
                 v->double_print_enable_btn, v->double_autoclaim_enable_btn})
            QVERIFY(!item->isVisible());
        // Entering with auto bet on has switched auto claim on and printing off.
        QVERIFY(f.app().settings().autoClaim_enabled());
        QVERIFY(!f.app().settings().print_enabled());
        // The switched values must also have reached the store, not just the settings object in
        // memory.
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoClaimEnabled")), QStringLiteral("true"));
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("printEnabled")), QStringLiteral("false"));
        // The information page follows the same rule: with wins claimed automatically, the tab for
        // unclaimed tickets is hidden.
        f.doubleCh().display_info_doubleCh_gamehistory_fn();
        QVERIFY(!f.doubleCh().infoPage()->tabButton(InfoTab::Unclaimed)->isVisible());
    }

    void theTogglesRespondWhileBettingIsOpen()
    {
        DoubleChFixture f(Draws);
        // At 14 betting is still open, and second 11, where it is closed, is only three seconds
        // away.
        STEP(f.signInAndEnterAt(14));
        DoubleChScreenItem *v = f.view();
        // The starting state is read, not assumed, so the test holds whichever way the sound
        // stands.
        const bool muted = f.app().settings().muteSound();
        f.click(v->doubleZel_music_btn);
        QCOMPARE(f.app().settings().muteSound(), !muted);
        // The button shows the state after the click: frame 2 when muted, frame 1 when not. Muted
        // before therefore means frame 1 now.
        QCOMPARE(v->doubleZel_music_btn->frame(), muted ? 1 : 2);
        f.click(v->double_autoclaim_enable_btn);
        // Compares the store with the setting, without saying which way the click turned it: the
        // two must agree.
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoClaimEnabled")),
                 f.app().settings().autoClaim_enabled() ? QStringLiteral("true") : QStringLiteral("false"));
        STEP(f.runTo(11));
        const bool mutedNow = f.app().settings().muteSound();
        // With betting closed the same toggle has to do nothing, so the value read just before
        // must still stand.
        f.doubleCh().dblCh_Toggle_Sound();
        QCOMPARE(f.app().settings().muteSound(), mutedNow);
    }

    void resultsOfADayAsNumbersAndAsTexts()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        // The rows mix numbers and texts for the result and the bonus on purpose, since both forms
        // have to give the same kind of text. The reply is queued before the Result tab is shown.
        f.server().setNextReplies(
            QStringLiteral("gamedraws"),
            {Scripted::reply({{"status", true},
                              {"data", QJsonArray{QJsonObject{{"drawtime", "10:02"}, {"result", "07"}, {"double_bonus", "1"}},
                                                  QJsonObject{{"drawtime", "10:04"}, {"result", 7}, {"double_bonus", 3}},
                                                  QJsonObject{{"drawtime", "10:06"}, {"result", 45}, {"double_bonus", "2"}},
                                                  QJsonObject{{"drawtime", "10:08"}, {"result", 0}, {"double_bonus", ""}},
                                                  QJsonObject{{"drawtime", "10:10"}, {"result", ""}, {"double_bonus", ""}}}}})});
        f.doubleCh().display_info_doubleCh_gamehistory_fn();
        InfoPage *page = f.doubleCh().infoPage();
        page->showTab(InfoTab::Result);
        STEP(f.settle());
        const QList<ResultRow *> rows = page->resultPanel()->rows();
        QCOMPARE(rows.size(), 5);
        // A result is written with two digits, and a bonus above 1 is added, as in "07 - 3X". A
        // bonus of 1 or an empty one adds nothing. The number 0 is a real result and gives "00",
        // whereas an empty text stays empty.
        const QStringList expected = {"07", "07 - 3X", "45 - 2X", "00", ""};
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i]->drawResult(), expected[i]);
        // A draw without a result keeps its row and its time.
        QCOMPARE(rows[4]->drawTime(), QStringLiteral("10:10"));
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("gamedraws"));
        QCOMPARE(sent.last().fields.value("timeperiod"), QStringLiteral("short"));
        QCOMPARE(sent.last().fields.value("game_id"), QStringLiteral("28"));
    }

    void theHistoryAndTheDetailsOfATicket()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        // Keeps the win unclaimed, so that the ticket is not settled by the game itself during the
        // test.
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.enterAt(30));
        // Fixes the draw on 07, which the five stakes below are chosen around: three of them win
        // and two lose.
        QVERIFY(f.server().setResult(GameKind::DoubleChance, GameServer::NextDraw, 7, 1));
        DoubleChScreenItem *v = f.view();
        // No chip is picked first, so each cell gets the chip that is selected on entry. The
        // winnings of 18 and 180 checked at the end are 2 points at 9 and 90 times.
        f.click(v->andarCells()[7]);
        f.click(v->baharCells()[0]);
        f.click(v->baharCells()[3]);
        f.click(v->doubleCells()[7]);
        f.click(v->doubleCells()[70]);
        f.click(v->double_buy_btn);
        STEP(f.settle());
        const QString id = ticketOf(f);
        STEP(f.runToEnd());
        STEP(f.seconds(8));
        f.doubleCh().display_info_doubleCh_gamehistory_fn();
        STEP(f.settle());
        HistoryPanel *history = f.doubleCh().infoPage()->historyPanel();
        QCOMPARE(history->rows().size(), 1);
        HistoryRow *row = history->rows().first();
        QCOMPARE(row->Id(), id);
        // The N stands where a higher bonus would be written, as in "45 - 2X".
        QCOMPARE(row->text(QStringLiteral("txt_result")), QStringLiteral("7 - N"));
        // The details are those of the selected row, so the selection has to come before the
        // press.
        history->selectRow(row);
        history->detailsPressed();
        STEP(f.settle());
        BetDetailsWindow *window = history->detailsWindow();
        QVERIFY(window->isVisible());
        // Three groups in order: andar, bahar, doubles; the drawn 07 marks andar 7, bahar 0 and 07.
        QStringList positions, won;
        // Collects both columns in one pass, so that equal positions in the two lists belong to
        // the same row.
        for (const DetailsRow *r : window->rows()) {
            positions << r->betPosition();
            won << r->won();
        }
        QCOMPARE(positions, (QStringList{"Andar : 7", "Bahar : 0", "Bahar : 3", "Doubles : 07", "Doubles : 70"}));
        // A losing stake keeps its row but shows an empty amount, not a 0: bahar 3 and number 70.
        QCOMPARE(won, (QStringList{"18", "18", "", "180", ""}));
    }

    // A history row says the draw's result as the server wrote it: "07" stays "07", 7 stays 7.
    void theHistorySaysTheResultAsTheServerSendsIt()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        // Builds one column of the reply. The history comes as parallel arrays, so element 0 of
        // all the arrays together makes the row of ticket T1, and the arrays need equal lengths.
        const auto column = [](std::initializer_list<QJsonValue> values) { return QJsonArray(values); };
        const QJsonObject page{{"status", true},
                               {"game_id", column({"T1", "T2", "T3", "T4"})},
                               {"game_play", column({"11", "12", "13", "14"})},
                               {"start_point", column({"100", "100", "100", "100"})},
                               {"play", column({"2", "2", "2", "2"})},
                               {"win", column({"0", "0", "0", "0"})},
                               {"end", column({"98", "98", "98", "98"})},
                               {"end_point", column({"98", "98", "98", "98"})},
                               {"ticket_status", column({"No Win", "No Win", "Pending", "No Win"})},
                               {"result", column({"07", 7, "", "45"})},
                               {"double_bonus", column({1, 1, "", 2})},
                               {"draw_time", column({"2027-01-04 10:00:00", "2027-01-04 10:02:00",
                                                     "2027-01-04 10:04:00", "2027-01-04 10:06:00"})},
                               {"ticket_time", column({"2027-01-04 09:59:00", "2027-01-04 10:01:00",
                                                       "2027-01-04 10:03:00", "2027-01-04 10:05:00"})},
                               {"current_page", 1},
                               {"total_pages", 1},
                               {"total_summary_act", 4}};
        f.server().setNextReplies(QStringLiteral("gamesummary"), {Scripted::reply(page)});
        // Opening the page is enough to send the history request, which takes the reply queued
        // above.
        f.click(f.view()->double_info_btn);
        STEP(f.settle());
        QStringList shown;
        for (HistoryRow *row : f.doubleCh().infoPage()->historyPanel()->rows())
            shown << row->text(QStringLiteral("txt_result"));
        // The bonus of 1 becomes N and 2 becomes 2X, while the pending ticket, which has no result
        // yet, shows nothing at all.
        QCOMPARE(shown, (QStringList{"07 - N", "7 - N", "", "45 - 2X"}));
    }

    // In the long period the history and the results ask with timeperiod "long"; the details and the report never
    // send the period. A click on the ALL box only switches it: its state goes with the next history request.
    void theInformationPageRequests()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.enterLongAt(150));
        DoubleChScreenItem *v = f.view();
        f.click(v->andarCells()[4]);
        f.click(v->double_buy_btn);
        STEP(f.settle());
        f.click(v->double_info_btn);
        STEP(f.settle());
        InfoPage *page = f.doubleCh().infoPage();
        HistoryPanel *history = page->historyPanel();
        // Gives the fields of the latest request to an endpoint, or an empty map if there was
        // none. An empty map also passes a check that a field is absent, so such checks below come
        // after one on the number of requests.
        const auto last = [&](const QString &endpoint) {
            const QList<LoggedRequest> sent = f.server().requestsTo(endpoint);
            return sent.isEmpty() ? QMap<QString, QString>() : sent.last().fields;
        };
        const QString summary = QStringLiteral("gamesummary");
        QCOMPARE(last(summary).value("timeperiod"), QStringLiteral("long"));
        QCOMPARE(last(summary).value("all"), QStringLiteral("1"));
        // Found by name inside the history panel, because the report panel has a btn_view of its
        // own.
        auto *allBox = findItem<ButtonItem>(history, QStringLiteral("history_all_enable_btn"));
        auto *view = findItem<ButtonItem>(history, QStringLiteral("btn_view"));
        // Opening the page has already asked once, so later counts are measured from here and not
        // from 0.
        const int asked = f.requestCount(summary);
        f.click(allBox);
        STEP(f.settle());
        QCOMPARE(f.requestCount(summary), asked);
        f.click(view);
        STEP(f.settle());
        QCOMPARE(f.requestCount(summary), asked + 1);
        QCOMPARE(last(summary).value("all"), QStringLiteral("2"));
        // The second click turns the box back, and the request sent by VIEW carries "1" again.
        f.click(allBox);
        f.click(view);
        STEP(f.settle());
        QCOMPARE(last(summary).value("all"), QStringLiteral("1"));
        QCOMPARE(last(summary).value("timeperiod"), QStringLiteral("long"));

        // Without a row there would be nothing to click, and first() must not be called on an
        // empty list.
        QVERIFY(!history->rows().isEmpty());
        f.click(history->rows().first());
        f.click(findItem<ButtonItem>(history, QStringLiteral("btn_details")));
        STEP(f.settle());
        // Shows that the details were really asked for, which gives the absence check below its
        // meaning.
        QCOMPARE(f.requestCount(QStringLiteral("printbet")), 1);
        QVERIFY(!last(QStringLiteral("printbet")).contains("timeperiod"));

        f.click(page->tabButton(InfoTab::Result));
        STEP(f.settle());
        QVERIFY(f.requestCount(QStringLiteral("gamedraws")) >= 1);
        QCOMPARE(last(QStringLiteral("gamedraws")).value("timeperiod"), QStringLiteral("long"));

        f.click(page->tabButton(InfoTab::Report));
        // The lookup is limited to the report panel, so this is not the history's button of the
        // same name.
        f.click(findItem<ButtonItem>(page->reportPanel(), QStringLiteral("btn_view")));
        STEP(f.settle());
        QVERIFY(f.requestCount(QStringLiteral("account")) >= 1);
        QVERIFY(!last(QStringLiteral("account")).contains("timeperiod"));
    }

    // With auto bet on, the history page keeps GAME HISTORY, VIEW, DETAILS, the ALL box and paging, and hides the
    // UNCLAIMED TICKETS tab, CANCEL, CLAIM, ALL CLAIM and REFRESH; with auto bet off at the next entry they show.
    void autoBetHidesTheHistoryPagesTicketButtons()
    {
        DoubleChFixture f(Draws);
        QVERIFY(f.signIn());
        const QStringList ticketButtons{"btn_cancel", "btn_claim", "btn_allClaim", "btn_refresh"};
        const QStringList kept{"btn_view", "btn_details", "history_all_enable_btn", "btn_prev", "btn_next"};
        // Both passes use one fixture and one signed-in user, so the second also shows that the
        // entry reads the setting afresh and that buttons hidden in the first pass come back.
        for (bool autoBet : {true, false}) {
            f.app().settings().setAutoBet_enabled(autoBet);
            STEP(f.enterAt(60));
            f.click(f.view()->double_info_btn);
            STEP(f.settle());
            InfoPage *page = f.doubleCh().infoPage();
            QVERIFY(page->isVisible());
            QCOMPARE(page->currentTab(), InfoTab::GameHistory);
            QCOMPARE(page->tabButton(InfoTab::Unclaimed)->isVisible(), !autoBet);
            for (const QString &name : ticketButtons)
                QVERIFY2(findItem<ButtonItem>(page->historyPanel(), name)->isVisible() == !autoBet, qPrintable(name));
            for (const QString &name : kept)
                QVERIFY2(findItem<ButtonItem>(page->historyPanel(), name)->isVisible(), qPrintable(name));
            // Back to the lobby, from where the next pass can enter again.
            f.doubleCh().close_doubleChGamefN();
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        }
    }

    void detailsFromShortAndTextLists()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        // One pending ticket, needed only so that there is a row to select; its empty result must
        // give an empty text.
        f.server().setNextReplies(
            QStringLiteral("gamesummary"),
            {Scripted::reply({{"status", true}, {"game_id", QJsonArray{"000000000042"}}, {"game_play", QJsonArray{5}},
                              {"start_point", QJsonArray{100}}, {"play", QJsonArray{7}}, {"win", QJsonArray{0}},
                              {"end", QJsonArray{93}}, {"end_point", QJsonArray{93}},
                              {"ticket_status", QJsonArray{"PENDING"}}, {"result", QJsonArray{""}},
                              {"double_bonus", QJsonArray{""}}, {"draw_time", QJsonArray{"2027-01-01 10:02:00 AM"}},
                              {"ticket_time", QJsonArray{"2027-01-01 10:01:00 AM"}}, {"current_page", 1},
                              {"total_pages", 1}, {"total_summary_act", 1}})});
        // Lists shorter than 10, 10 and 100, one of them as a text, and the win position as a text.
        f.server().setNextReplies(
            QStringLiteral("printbet"),
            {Scripted::reply({{"status", true}, {"dczelwinposition", "45"},
                              {"dczelsingle_bets_andar", QJsonArray{0, 0, 0, 0, 0, 5}},
                              {"dczelsingle_bets_bahar", "0,0,0,0,2"}, {"dczeldouble_bets", QJsonArray{1}},
                              {"dczelandar_won", 45}, {"dczelbahar_won", 0}, {"dczeldouble_won", 0}})});
        // Both replies are queued by now: opening the page takes the first, pressing for the
        // details the second.
        f.doubleCh().display_info_doubleCh_gamehistory_fn();
        STEP(f.settle());
        HistoryPanel *history = f.doubleCh().infoPage()->historyPanel();
        QCOMPARE(history->rows().size(), 1);
        QCOMPARE(history->rows().first()->text(QStringLiteral("txt_result")), QString());
        history->selectRow(history->rows().first());
        history->detailsPressed();
        STEP(f.settle());
        BetDetailsWindow *window = history->detailsWindow();
        QVERIFY(window->isVisible());
        QStringList positions, won;
        for (const DetailsRow *r : window->rows()) {
            positions << r->betPosition();
            won << r->won();
        }
        // Missing entries count as no stake. The 5 at index 5 gives andar 5, the 2 at index 4 of
        // the text gives bahar 4, and the single entry of the doubles is number 00.
        QCOMPARE(positions, (QStringList{"Andar : 5", "Bahar : 4", "Doubles : 00"}));
        // The win position 45 makes andar 5 and bahar 4 the winning cells. Andar shows its 45,
        // while bahar was sent with a win of 0 and shows an empty text, as does the losing 00.
        QCOMPARE(won, (QStringList{"45", "", ""}));
    }

    // The RULES tab, reached through the window, tells this game's own numbers: its pay factors, limits, ticket
    // minimum and closing second, as the board and the draw apply them.
    void theRulesAreTheGamesOwn()
    {
        DoubleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->double_info_btn);
        STEP(f.settle());
        InfoPage *page = f.doubleCh().infoPage();
        f.click(page->tabButton(InfoTab::Rules));
        QVERIFY(page->rulesPanel()->isVisible());
        // The rules are read from the description, not from the items on the page; the click above
        // shows only that the tab opens the panel.
        const InfoPageConfig config = DoubleChDescription::make().infoPage;
        QCOMPARE(config.rulesTitle, QStringLiteral("HOW TO PLAY DOUBLE CHANCE"));
        // All sections are joined into one text, so a fact may move to another paragraph or
        // section without breaking the test.
        QString all;
        for (const RulesSection &section : config.rules)
            all += section.paragraphs.join(QLatin1Char(' ')) + QLatin1Char(' ');
        const auto says = [&](const QString &fact) { return all.contains(fact); };
        // One andar cell and one number stand for their groups, whose pay factors and maximums
        // differ.
        const int andar = DoubleChTable::andarCell(3);
        const int number = DoubleChTable::doubleCell(42);
        // The expected phrases are built from the table's own values. If a factor or limit changes
        // there and the text is not rewritten, the phrase is no longer found and the test fails.
        QVERIFY(says(QStringLiteral("pays %1 times").arg(DoubleChTable::payFactorOf(andar))));
        QVERIFY(says(QStringLiteral("pays %1 times").arg(DoubleChTable::payFactorOf(number))));
        QVERIFY(says(QStringLiteral("holds at most %1 points").arg(DoubleChTable::maximumOf(andar))));
        QVERIFY(says(QStringLiteral("at most %1.").arg(DoubleChTable::maximumOf(number))));
        // This value and the next come from the running game, so the text is held against what the
        // game applies.
        QVERIFY(says(QStringLiteral("at least %1 points").arg(f.doubleCh().description().purchase.minimumTotal)));
        QVERIFY(says(QStringLiteral("%1 seconds before the draw").arg(f.cycle().schedule().reopenAbove)));
    }
};

// Unlike the spin test, this one needs a GUI application, since it works on graphics items.
QTEST_MAIN(DoubleChTicketTest)
#include "DoubleChTicketTest.moc"
