#include "support/SingleChFixture.h"

#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChInsufficientItem.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "print/RecordingPrinter.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonObject>
#include <QJsonArray>
#include <QTest>

Q_DECLARE_METATYPE(Scripted)

namespace {

const SingleChFixture::Setup Draws{.seed = 33};

QString demoUser()
{
    return QString::fromLatin1(SingleChFixture::DemoUser);
}

// A ticket on `digit` bought and won in the draw now running, left unclaimed: the game is in the next draw's
// betting with the win waiting.
QString winUnclaimed(SingleChFixture &f, int digit, int chips)
{
    for (int i = 0; i < chips; ++i)
        f.click(f.view()->positions()[digit]);
    f.click(f.view()->s2w_bet_btn);
    f.settle();
    if (!f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, digit, 1))
        return {};
    f.runToEnd();
    f.seconds(10);
    const QList<TicketInfo> tickets = f.server().tickets(demoUser());
    return tickets.isEmpty() ? QString() : tickets.last().id;
}

// The page's row of a ticket, if it lists it.
HistoryRow *rowOf(InfoPage *page, const QString &ticket)
{
    for (HistoryRow *row : page->historyPanel()->rows()) {
        if (row->Id() == ticket)
            return row;
    }
    return nullptr;
}

} // namespace

// Single chance tickets against the stand-in server: the purchase form and the replies that keep the game (by hand
// and under auto bet), the printed purchase, claim and cancel tickets, claims by id, by row and all at once, and
// what leaving gives back. Every reply with this game's texts and balance rules is the play layer's
// (tests/games/play).
class SingleChTicketTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The replies that close the game are the play layer's rows.
    void thePurchaseReply_data()
    {
        QTest::addColumn<bool>("autoBet");
        QTest::addColumn<QList<Scripted>>("reply");
        QTest::addColumn<QString>("info");
        QTest::addColumn<qint64>("totalAfter");
        QTest::addColumn<QString>("balance");
        QTest::newRow("accepted: emptied")
            << false << QList<Scripted>{} << QStringLiteral("Your Bet has been Accepted with id : ") << 0LL << QStringLiteral("9994.00");
        QTest::newRow("accepted under auto bet: kept in view")
            << true << QList<Scripted>{} << QStringLiteral("Your Bet has been Accepted with id : ") << 6LL << QStringLiteral("9994.00");
        // The server's balance stands, and the refused chips are not added back to it.
        QTest::newRow("balance error") << false
                                       << QList<Scripted>{Scripted::reply(
                                              {{"status", false}, {"msg", "balance error"}, {"balance", "500"}})}
                                       << QStringLiteral("YOUR BET NOT ACCEPTED") << 0LL
                                       << QStringLiteral("500.00");
    }
    void thePurchaseReply()
    {
        QFETCH(bool, autoBet);
        QFETCH(QList<Scripted>, reply);
        QFETCH(QString, info);
        QFETCH(qint64, totalAfter);
        QFETCH(QString, balance);
        SingleChFixture f(Draws);
        f.app().settings().setAutoBet_enabled(autoBet);
        STEP(f.signInAndEnterAt(autoBet ? 14 : 40));
        f.click(f.view()->s2w_bet2);
        f.click(f.view()->s2w_bet2);
        f.click(f.view()->s2w_bet5);
        f.server().setNextReplies(QStringLiteral("playbet"), reply);
        if (autoBet) {
            STEP(f.runTo(11)); // the closing buys the board
        } else {
            f.click(f.view()->s2w_bet_btn);
        }
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        const LoggedRequest sent = f.server().requestsTo(QStringLiteral("playbet")).last();
        QCOMPARE(sent.fields.value(QStringLiteral("bet_values")), QStringLiteral("[0,0,4,0,0,2,0,0,0,0]"));
        QCOMPARE(sent.fields.value(QStringLiteral("total_bet")), QStringLiteral("6"));
        QCOMPARE(sent.fields.value(QStringLiteral("current_balance")), QStringLiteral("9994"));
        QCOMPARE(sent.fields.value(QStringLiteral("house")), QStringLiteral("false"));
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        QVERIFY(f.info().startsWith(info));
        QCOMPARE(f.board().totalBet(), totalAfter);
        QCOMPARE(f.balanceText(), balance);
        QCOMPARE(f.board().previousTotal(), 6);
        QCOMPARE(f.board().isBettingOpen(), !autoBet);
        if (!autoBet)
            QVERIFY(f.view()->s2w_previous_btn->isVisible() == (f.board().balance() >= Money::fromPoints(6)));
    }

    // Buy shows only while chips lie on the board; an empty board is never bought, by hand or by auto bet.
    void anEmptyBoardIsNeverBought_data()
    {
        QTest::addColumn<bool>("autoBet");
        QTest::newRow("by hand") << false;
        QTest::newRow("under auto bet") << true;
    }
    void anEmptyBoardIsNeverBought()
    {
        QFETCH(bool, autoBet);
        SingleChFixture f(Draws);
        f.app().settings().setAutoBet_enabled(autoBet);
        STEP(f.signInAndEnterAt(14));
        SingleChScreenItem *v = f.view();
        QVERIFY(!v->s2w_bet_btn->isVisible());
        f.click(v->s2w_bet6);
        QCOMPARE(v->s2w_bet_btn->isVisible(), !autoBet);
        f.click(v->s2w_bet6, Qt::RightButton);
        QCOMPARE(f.board().totalBet(), 0);
        QVERIFY(!v->s2w_bet_btn->isVisible());
        f.click(v->s2w_bet_btn); // where Buy stood
        STEP(f.runTo(10));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);
        QCOMPARE(f.info(), QStringLiteral("No More Bets."));
    }

    // What the board offers a user: the chip of 2 chosen at entry, each chip placing its value, the random picks
    // placing 2, 4, 6 and 8 chips on distinct digits.
    void theChipsAndPicksOfTheBoard()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        SingleChScreenItem *v = f.view();
        f.click(v->s2w_bet9);
        QCOMPARE(f.stakes(), (QList<qint64>{0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
        f.click(v->s2w_clear_btn);
        const QList<ChipItem *> chips = v->chips();
        QCOMPARE(chips.size(), 8);
        for (int i = 0; i < chips.size(); ++i) {
            f.click(chips[i]);
            f.click(v->positions()[i]);
        }
        QCOMPARE(f.stakes(), (QList<qint64>{1, 2, 5, 10, 50, 100, 500, 1000, 0, 0}));
        QCOMPARE(f.totalBetText(), QStringLiteral("1668.00"));
        QCOMPARE(f.balanceText(), QStringLiteral("8332.00"));
        f.click(chips[1]);
        const QList<ButtonItem *> picks = v->randomPicks();
        QCOMPARE(picks.size(), 4);
        for (int i = 0; i < picks.size(); ++i) {
            f.click(picks[i]);
            // The pick starts from an empty board: only its own chips lie there.
            QCOMPARE(f.stakes().count(2), 2 * (i + 1));
            QCOMPARE(f.stakes().count(0), 10 - 2 * (i + 1));
            QCOMPARE(f.balanceText(), Money::fromPoints(10000 - 4 * (i + 1)).toFixed2());
        }
    }

    // The total win of the last draw stays in view through the next betting until a chip is placed; a chip that
    // is refused, by itself, by odd or by a random pick, leaves it.
    void theWinStaysUntilAChipIsPlaced_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("chip");
        QTest::addColumn<QString>("totalWin");
        QTest::newRow("a chip placed") << QStringLiteral("digit") << 2LL << QStringLiteral("0.00");
        QTest::newRow("odd placing chips") << QStringLiteral("odd") << 2LL << QStringLiteral("0.00");
        QTest::newRow("a chip refused") << QStringLiteral("digit") << 50LL << QStringLiteral("18.00");
        QTest::newRow("odd placing none") << QStringLiteral("odd") << 50LL << QStringLiteral("18.00");
        QTest::newRow("a random pick placing none") << QStringLiteral("pick") << 50LL << QStringLiteral("18.00");
    }
    void theWinStaysUntilAChipIsPlaced()
    {
        QFETCH(QString, action);
        QFETCH(qint64, chip);
        QFETCH(QString, totalWin);
        SingleChFixture f(Draws);
        f.server().setCredit(demoUser(), 2100); // 21 points: a win of 18 leaves less than a chip of 50
        STEP(f.signInAndEnterAt(40));
        QVERIFY(!winUnclaimed(f, 4, 1).isEmpty());
        SingleChScreenItem *v = f.view();
        QVERIFY(f.board().isBettingOpen());
        QCOMPARE(f.totalWinText(), QStringLiteral("18.00"));
        QVERIFY(f.board().balance() < Money::fromPoints(50));
        const QList<qint64> values{1, 2, 5, 10, 50, 100, 500, 1000};
        f.click(v->chips()[values.indexOf(chip)]);
        if (action == QLatin1String("digit"))
            f.click(v->s2w_bet1);
        else if (action == QLatin1String("odd"))
            f.click(v->s2w_odd_btn);
        else
            f.click(v->randomPicks()[0]);
        QCOMPARE(f.board().totalBet() > 0, chip == 2);
        QCOMPARE(f.totalWinText(), totalWin);
    }

    void aShortBalanceShowsThePopUpButOddIsQuiet()
    {
        SingleChFixture f(Draws);
        f.server().setCredit(demoUser(), 500); // five points
        STEP(f.signInAndEnterAt(60));
        SingleChScreenItem *v = f.view();
        f.click(v->s2w_odd_btn);
        QCOMPARE(f.stakes(), (QList<qint64>{0, 2, 0, 2, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(f.balanceText(), QStringLiteral("1.00"));
        QVERIFY(!v->insufficient_balance->isVisible());
        QVERIFY(f.cues().contains(QStringLiteral("betSltSound")));
        f.click(v->s2w_bet8);
        QVERIFY(v->insufficient_balance->isVisible());
        QCOMPARE(f.banner(), QStringLiteral("top_up"));
        QCOMPARE(f.board().value(8), 0);
        f.advance(1000);
        f.click(v->insufficient_balance->ok_btn());
        f.advance(1000);
        QVERIFY(!v->insufficient_balance->isVisible());
    }

    void aPurchasePrintsWhileThePrintToggleIsOn_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void aPurchasePrintsWhileThePrintToggleIsOn()
    {
        QFETCH(bool, print);
        RecordingPrinter printer;
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        SingleChScreenItem *v = f.view();
        // Printing starts on; the toggle switches it and stores the setting.
        QCOMPARE(v->s2w_print_enable_btn->frame(), 2);
        f.click(v->s2w_print_enable_btn);
        if (print)
            f.click(v->s2w_print_enable_btn);
        QCOMPARE(v->s2w_print_enable_btn->frame(), print ? 2 : 1);
        QCOMPARE(f.app().settings().print_enabled(), print);
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("printEnabled")),
                 print ? QStringLiteral("true") : QStringLiteral("false"));
        for (BetCellItem *cell : v->positions())
            f.click(cell);
        f.click(v->s2w_bet_btn);
        STEP(f.settle());
        QCOMPARE(f.server().requestsTo(QStringLiteral("playbet")).last().fields.value(QStringLiteral("house")),
                 QStringLiteral("true"));
        QCOMPARE(printer.jobs().size(), print ? 1 : 0);
        if (!print)
            return;
        const QString ticket = f.server().tickets(demoUser()).last().id;
        QCOMPARE(printer.jobs().last().page.ticketId(), ticket);
        const QStringList lines = printer.lastLines();
        QCOMPARE(lines.size(), 14); // all ten digits staked: five stake lines
        QCOMPARE(lines.at(3), QStringLiteral(" Game ID     : ") + v->unique_id_txt->text());
        QCOMPARE(lines.at(9), QStringLiteral("\t0\t2\t1\t2"));
        // The job started, and the game corrected its clock.
        QVERIFY(printer.jobs().last().started);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("updatetime")), 1);
    }

    // What only prints the ticket never undoes it: without the stakes, or with one of the printed fields of the
    // wrong kind, nothing is printed, and the ticket stands as accepted.
    void aPurchaseWithoutItsTicketFieldsPrintsNothing_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        const QJsonObject whole{{"status", true},       {"unique_id", "77001"},         {"drawtime", "10:02"},
                                {"bettime", "10:00:13"}, {"playdetails", "0,2,0,0,0,0,0,0,0,0"}, {"totalbet", 2}};
        QJsonObject noStakes = whole;
        noStakes.remove(QStringLiteral("playdetails"));
        QTest::newRow("no stakes") << noStakes;
        QJsonObject oddTotal = whole;
        oddTotal.insert(QStringLiteral("totalbet"), QStringLiteral("abc"));
        QTest::newRow("a total that is no number") << oddTotal;
        QJsonObject oddTime = whole;
        oddTime.insert(QStringLiteral("drawtime"), QJsonObject{{"at", 1}});
        QTest::newRow("a draw time that is no text") << oddTime;
        QJsonObject oddBetTime = whole;
        oddBetTime.insert(QStringLiteral("bettime"), QJsonArray{1});
        QTest::newRow("a ticket time that is no text") << oddBetTime;
    }
    void aPurchaseWithoutItsTicketFieldsPrintsNothing()
    {
        QFETCH(QJsonObject, reply);
        RecordingPrinter printer;
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        QCOMPARE(f.view()->s2w_print_enable_btn->frame(), 2);
        f.click(f.view()->s2w_bet1);
        f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::reply(reply)});
        f.click(f.view()->s2w_bet_btn);
        STEP(f.settle());
        QCOMPARE(printer.jobs().size(), 0);
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        QCOMPARE(f.info(), QStringLiteral("Your Bet has been Accepted with id : 77001"));
        QCOMPARE(f.board().totalBet(), 0);
        QVERIFY(f.board().isBettingOpen());
    }

    // The history's CLAIM and ALL CLAIM wait while a claim is out, and answer again once a history tab is opened
    // again: they never look live while they are deaf.
    void reopeningAHistoryTabGivesTheClaimButtonsBack()
    {
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->s2w_info_btn);
        STEP(f.settle());
        InfoPage *page = f.game().infoPage();
        QVERIFY(page && page->isVisible());
        auto *allClaim = f.find<ButtonItem>(QStringLiteral("btn_allClaim"));
        f.server().setNextReplies(QStringLiteral("claimallbet"), {Scripted::delay(800)});
        f.click(allClaim);
        QTRY_COMPARE(f.requestCount(QStringLiteral("claimallbet")), 1);
        QVERIFY(!allClaim->isEnabled());
        f.click(allClaim);
        f.click(f.find<ButtonItem>(QStringLiteral("unclaimed_btn")));
        QVERIFY(allClaim->isEnabled());
        QVERIFY(f.find<ButtonItem>(QStringLiteral("btn_claim"))->isEnabled());
        f.click(allClaim);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 2);
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
    }

    void aClaimByTheBoxPrintsItsTicket()
    {
        RecordingPrinter printer;
        SingleChFixture f(Draws);
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.signInAndEnterAt(40));
        const QString ticket = winUnclaimed(f, 4, 1);
        QVERIFY(!ticket.isEmpty());
        QCOMPARE(printer.jobs().size(), 1); // the purchase, printing being on
        printer.clear();
        QVERIFY(f.board().isBettingOpen());
        const Money credit = f.serverCredit();
        // Chips on the board stay taken from the balance the claim brings.
        f.click(f.view()->s2w_bet1);
        f.click(f.view()->s2w_bet1);
        f.typeInto(f.view()->s2w_claim_txt, ticket);
        f.click(f.view()->s2w_claim_btn);
        QCOMPARE(f.view()->s2w_claim_txt->text(), QString()); // emptied at once
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        QCOMPARE(f.banner(), QStringLiteral("dynamic"));
        QCOMPARE(f.view()->s2w_msg->txt_msg()->text(), QStringLiteral("Win Added Successfully"));
        QCOMPARE(f.serverCredit(), credit + Money::fromPoints(18));
        QCOMPARE(f.balanceText(), (f.serverCredit() - Money::fromPoints(4)).toFixed2());
        QCOMPARE(f.totalBetText(), QStringLiteral("4.00"));
        QCOMPARE(printer.jobs().size(), 1);
        QCOMPARE(printer.jobs().last().page.ticketId(), ticket);
        const QStringList lines = printer.lastLines();
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.at(6), QStringLiteral(" Win Point   : 18"));

        // An empty box asks for an id and sends nothing.
        f.click(f.view()->s2w_claim_btn);
        QCOMPARE(f.info(), QStringLiteral("Specify your ticket id"));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 1);
    }

    // A claim from the box while the page was never opened reloads nothing; the page, opened after it, asks afresh
    // and shows the ticket claimed.
    void thePageOpenedAfterAClaimShowsItClaimed()
    {
        SingleChFixture f(Draws);
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.signInAndEnterAt(40));
        const QString ticket = winUnclaimed(f, 4, 1);
        QVERIFY(!ticket.isEmpty());
        f.typeInto(f.view()->s2w_claim_txt, ticket);
        f.click(f.view()->s2w_claim_btn);
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Win Added Successfully"));
        QVERIFY(!f.game().infoPage());
        QCOMPARE(f.requestCount(QStringLiteral("gamesummary")), 0);

        f.click(f.view()->s2w_info_btn);
        STEP(f.settle());
        InfoPage *page = f.game().infoPage();
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->currentTab(), InfoTab::Unclaimed);
        QCOMPARE(f.requestCount(QStringLiteral("gamesummary")), 1);
        QVERIFY(!rowOf(page, ticket)); // no longer waiting for its claim
        f.click(f.find<ButtonItem>(QStringLiteral("history_btn")));
        STEP(f.settle());
        QCOMPARE(page->currentTab(), InfoTab::GameHistory);
        HistoryRow *row = rowOf(page, ticket);
        QVERIFY(row);
        QCOMPARE(row->text(QStringLiteral("txt_status")), QStringLiteral("DONE"));
        QCOMPARE(row->text(QStringLiteral("txt_won")), QStringLiteral("18"));
    }

    void claimsFromTheHistoryPage()
    {
        RecordingPrinter printer;
        SingleChFixture f(Draws);
        f.app().settings().setAutoClaim_enabled(false);
        STEP(f.signInAndEnterAt(40));
        const QString ticket = winUnclaimed(f, 7, 2);
        QVERIFY(!ticket.isEmpty());
        const QString other = winUnclaimed(f, 2, 1);
        QVERIFY(!other.isEmpty() && other != ticket);
        printer.clear();
        f.click(f.view()->s2w_info_btn);
        STEP(f.settle());
        InfoPage *page = f.game().infoPage();
        QVERIFY(page->isVisible());
        QCOMPARE(page->currentTab(), InfoTab::Unclaimed);
        QCOMPARE(f.server().requestsTo(QStringLiteral("gamesummary")).last().fields.value(QStringLiteral("all")),
                 QStringLiteral("2"));

        // CLAIM with no row chosen only clears the page's message.
        f.click(f.find<ButtonItem>(QStringLiteral("btn_claim")));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);

        HistoryRow *row = rowOf(page, ticket);
        QVERIFY(row);
        f.click(row);
        f.click(f.find<ButtonItem>(QStringLiteral("btn_claim")));
        STEP(f.settle());
        QCOMPARE(page->message(), QStringLiteral("Win Added Successfully"));
        QCOMPARE(printer.jobs().size(), 1);
        QCOMPARE(printer.lastLines().at(6), QStringLiteral(" Win Point   : 36"));

        // ALL CLAIM pays the other win, prints nothing and says so on the page only.
        const Money credit = f.serverCredit();
        f.view()->s2w_info_txt->setText(QString());
        f.click(f.find<ButtonItem>(QStringLiteral("btn_allClaim")));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 1);
        QCOMPARE(f.serverCredit(), credit + Money::fromPoints(18));
        QCOMPARE(page->message(), QStringLiteral("Win Added Successfully"));
        QCOMPARE(f.info(), QString());
        QCOMPARE(f.balanceText(), f.serverCredit().toFixed2());
        QCOMPARE(printer.jobs().size(), 1);
    }

    void aCancelAlwaysPrints()
    {
        RecordingPrinter printer;
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->s2w_print_enable_btn);
        QCOMPARE(f.view()->s2w_print_enable_btn->frame(), 1);
        f.click(f.view()->s2w_bet3);
        f.click(f.view()->s2w_bet_btn);
        STEP(f.settle());
        const QString ticket = f.server().tickets(demoUser()).last().id;
        f.singleCh().singleCh_cancel_ticket_fn(ticket);
        STEP(f.settle());
        QCOMPARE(f.balanceText(), QStringLiteral("10000.00"));
        QCOMPARE(printer.jobs().size(), 1);
        QCOMPARE(printer.jobs().last().page.ticketId(), ticket);
        QCOMPARE(printer.lastLines().size(), 9);
        QCOMPARE(printer.lastLines().at(6), QStringLiteral(" Total Point  : 2"));

        // A refused cancel says so and prints nothing.
        f.server().setNextReplies(QStringLiteral("deletebet"), {Scripted::reply({{"status", false}})});
        f.singleCh().singleCh_cancel_ticket_fn(ticket);
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("Ticket Cancel failed."));
        QCOMPARE(printer.jobs().size(), 1);
    }

    // Leaving gives back exactly the stakes the server knows nothing of.
    void leavingGivesBackOnlyTheUnsentStakes_data()
    {
        QTest::addColumn<QString>("board");
        QTest::newRow("chips never sent") << QStringLiteral("unsent");
        QTest::newRow("bought and kept in view under auto bet") << QStringLiteral("auto bet");
        QTest::newRow("in a purchase still on its way") << QStringLiteral("pending");
        QTest::newRow("settled by the draw's credit") << QStringLiteral("after the result");
    }
    void leavingGivesBackOnlyTheUnsentStakes()
    {
        QFETCH(QString, board);
        SingleChFixture f(Draws);
        const bool autoBet = board == QLatin1String("auto bet");
        f.app().settings().setAutoBet_enabled(autoBet);
        STEP(f.signInAndEnterAt(board == QLatin1String("after the result") || autoBet ? 13 : 60));
        f.click(f.view()->s2w_bet6);
        f.click(f.view()->s2w_bet8);
        if (autoBet) {
            STEP(f.runTo(10));
            QCOMPARE(f.board().totalBet(), 4);
        } else if (board == QLatin1String("pending")) {
            f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(3000)});
            f.click(f.view()->s2w_bet_btn);
            QVERIFY(f.cycle().isPurchasePending());
        } else if (board == QLatin1String("after the result")) {
            STEP(f.runToEnd());
            QCOMPARE(f.board().totalBet(), 4); // unbought chips stay through the draw
        }
        f.click(f.view()->s2w_close_btn);
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        STEP(f.settle());
        QCOMPARE(f.app().session().balancePoints(), f.serverCredit());
    }
};

QTEST_MAIN(SingleChTicketTest)
#include "SingleChTicketTest.moc"
