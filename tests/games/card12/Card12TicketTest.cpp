#include "support/Card12Fixture.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/LayerItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(Scripted)

namespace {

// The server's draws these tests were written against.
const Card12Fixture::Setup Draws{.seed = 12};

QString ticketOf(const Card12Fixture &f)
{
    const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(Card12Fixture::DemoUser));
    return tickets.isEmpty() ? QString() : tickets.last().id;
}

} // namespace

// Buying, claiming and cancelling tickets on the twelve-card screen, against the stand-in server: its purchase
// form, its buttons and balance text, the whole claim of a win by the claim box, and what a visit left behind does.
// Every reply to a purchase, a claim, a claim of all wins and a cancel, with this game's texts, is the play layer's
// (tests/games/play).
class Card12TicketTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the twelve-card screen adds to the layer's purchase (whose replies the play layer's tests run for every
    // game): the form it sends, and the balance text, a refusal's credit in whole points.
    void purchaseReplies_data()
    {
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<QString>("infoAfter"); // "#" stands for the ticket's id
        QTest::addColumn<qint64>("boardAfter");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<bool>("bettingOpen");
        QTest::newRow("accepted") << QList<Scripted>{} << QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :#")
                                  << qint64(0) << QStringLiteral("9990") << true;
        QTest::newRow("refused for the balance takes the credit")
            << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "balance error"}, {"credit", 4321.5}})}
            << QString() << qint64(10) << QStringLiteral("4322") << false;
    }

    void purchaseReplies()
    {
        QFETCH(QList<Scripted>, replies);
        QFETCH(QString, infoAfter);
        QFETCH(qint64, boardAfter);
        QFETCH(QString, balanceAfter);
        QFETCH(bool, bettingOpen);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->vessaChip_3); // 10
        f.click(f.view()->spade_11);
        QCOMPARE(f.balanceText(), QStringLiteral("9990"));
        f.server().setNextReplies(QStringLiteral("playbet"), replies);
        f.click(f.view()->vessaBet_btn);
        STEP(f.settle());

        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("playbet"));
        QCOMPARE(sent.size(), 1);
        const QMap<QString, QString> form = sent.first().fields;
        QCOMPARE(form.value("bet_values"), QStringLiteral("[10,0,0,0,0,0,0,0,0,0,0,0]"));
        QCOMPARE(form.value("current_balance"), QStringLiteral("9990"));
        QCOMPARE(form.value("total_bet"), QStringLiteral("10"));
        QCOMPARE(form.value("house"), QStringLiteral("false"));
        QCOMPARE(form.value("print_stat"), QStringLiteral("2"));
        QCOMPARE(form.value("advanceVarbl"), QStringLiteral("1"));
        QCOMPARE(form.value("game_id"), QStringLiteral("14"));

        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QVERIFY(!f.card12().cycle().isPurchasePending());
        infoAfter.replace(QLatin1Char('#'), ticketOf(f));
        QCOMPARE(f.info(), infoAfter);
        QCOMPARE(f.card12().board().totalBet(), boardAfter);
        QCOMPARE(f.balanceText(), balanceAfter);
        QCOMPARE(f.card12().board().isBettingOpen(), bettingOpen);

        // Through the end of the draw: a refused board stays closed and is then dropped without refund; the
        // balance is the server's credit once the result has been shown.
        STEP(f.runTo(11));
        QCOMPARE(f.card12().board().isBettingOpen(), bettingOpen);
        STEP(f.runToEnd());
        STEP(f.seconds(6));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
        QCOMPARE(f.card12().board().balance(), f.serverCredit());
    }

    void acceptedTicketSetsUpRepeat()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        Card12ScreenItem *v = f.view();
        f.click(v->vessaChip_3);
        f.click(v->heart_13);
        f.click(v->vessaBet_btn);
        STEP(f.settle());
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
        QCOMPARE(v->vessaRepeat_btn->frame(), 2);
        f.click(v->vessaRepeat_btn);
        QCOMPARE(f.card12().board().value(9), qint64(10));
        QCOMPARE(f.balanceText(), QStringLiteral("9980"));
        // Repeat acts only on an empty board.
        f.click(v->vessaRepeat_btn);
        QCOMPARE(f.card12().board().totalBet(), qint64(10));
    }

    void twoQuickBetPressesSendOneTicket()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->club_12);
        f.card12().card12_buyTicket_fn();
        f.card12().card12_buyTicket_fn();
        f.click(f.view()->vessaBet_btn);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        QCOMPARE(f.server().tickets(QString::fromLatin1(Card12Fixture::DemoUser)).size(), 1);
        // An empty board sends nothing.
        f.click(f.view()->vessaBet_btn);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
    }

    void purchaseAcceptedLateInTheDraw_data()
    {
        QTest::addColumn<int>("replyAt");
        QTest::addColumn<bool>("reopens");
        QTest::addColumn<bool>("asksResult");
        QTest::newRow("11 s: reopens") << 11 << true << false;
        QTest::newRow("8 s: stays closed") << 8 << false << false;
        QTest::newRow("4 s: asks for the result") << 4 << false << true;
    }

    void purchaseAcceptedLateInTheDraw()
    {
        QFETCH(int, replyAt);
        QFETCH(bool, reopens);
        QFETCH(bool, asksResult);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(20));
        f.click(f.view()->club_12);
        // The ticket leaves at once; its reply comes at the second the row names.
        f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(300)});
        f.card12().card12_buyTicket_fn();
        while (f.card12().cycle().secondsLeft() > replyAt)
            f.advance(1000);
        const int before = f.requestCount(QStringLiteral("drawbet"));
        STEP(f.settle());
        QVERIFY(!f.card12().cycle().isPurchasePending());
        QCOMPARE(f.card12().board().isBettingOpen(), reopens);
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")) > before, asksResult);
    }

    void autoBetBuysAtTwelveAndKeepsTheChips()
    {
        Card12Fixture f(Draws);
        f.app().settings().setAutoBet_enabled(true);
        STEP(f.signInAndEnterAt(30));
        Card12ScreenItem *v = f.view();
        QVERIFY(!v->vessaBet_btn->isVisible());
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, 4, 1));
        f.click(v->spade_12);
        f.click(v->spade_12);
        f.click(v->heart_12);
        QCOMPARE(f.card12().board().totalBet(), qint64(6));
        STEP(f.runTo(13));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);
        STEP(f.second());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("playbet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("total_bet"), QStringLiteral("6"));
        QCOMPARE(f.requests().last().secondsLeft, 12);

        // The server holds the stakes now: the board stays as bought and takes no take-back or Clear.
        QVERIFY(!f.card12().board().isBettingOpen());
        QCOMPARE(f.card12().board().totalBet(), qint64(6));
        f.click(v->spade_12, Qt::RightButton);
        f.card12().card12_clear_all_bet_clicked();
        QCOMPARE(f.card12().board().value(4), qint64(4));
        QCOMPARE(f.balanceText(), QStringLiteral("9994"));
        STEP(f.runToEnd());
        STEP(f.second());
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::RESULT_SHOWN);
        QCOMPARE(f.card12().board().totalBet(), qint64(6));
        QCOMPARE(f.info(), QStringLiteral("YOU WON! 44"));
        STEP(f.seconds(5));
        QCOMPARE(f.card12().cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
        QCOMPARE(f.card12().board().balance(), f.serverCredit());
        QCOMPARE(f.serverCredit(), Money::fromPoints(10000 - 6 + 44));
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
    }

    void claimAWinByTheClaimBox()
    {
        Card12Fixture f(Draws);
        f.app().settings().setAutoClaim_enabled(false); // the win waits for its claim
        STEP(f.signInAndEnterAt(30));
        Card12ScreenItem *v = f.view();
        QVERIFY(f.server().setResult(GameKind::Card12, GameServer::NextDraw, 8, 1));
        f.click(v->vessaChip_3);
        f.click(v->spade_13);
        f.click(v->vessaBet_btn);
        STEP(f.settle());
        const QString id = ticketOf(f);
        QVERIFY(!id.isEmpty());
        STEP(f.runToEnd());
        STEP(f.seconds(6));
        QCOMPARE(f.card12().board().balance(), Money::fromPoints(9990));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9990));

        // Empty box first, then the ticket with 10 points lying on the board.
        f.click(v->vessaClaim_btn);
        QCOMPARE(f.info(), QStringLiteral("Specify your ticket id"));
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);
        f.click(v->diamond_11);
        v->vessaClaim_txt->setText(id);
        f.click(v->vessaClaim_btn);
        QCOMPARE(v->vessaClaim_txt->text(), QString());
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("110 points Added Successfully"));
        QCOMPARE(f.serverCredit(), Money::fromPoints(10100));
        QCOMPARE(f.balanceText(), QStringLiteral("10090"));
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("claimbet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("unique_id"), id);

        // The same ticket again.
        v->vessaClaim_txt->setText(id);
        f.click(v->vessaClaim_btn);
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("110 points are already claimed"));
        QCOMPARE(f.balanceText(), QStringLiteral("10090"));
    }

    void aPurchaseReplyFromAnEarlierVisitChangesNothing()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->vessaChip_3);
        f.click(f.view()->spade_11);
        f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(1500)});
        f.click(f.view()->vessaBet_btn);
        f.card12().vessaCard_closeGamefN();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        f.app().jokerGame_Print_SelectionfN();
        QTRY_COMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QVERIFY(f.card12().board().isBettingOpen());
        QVERIFY(!f.repliesDone()); // the old ticket's reply is still on its way
        f.click(f.view()->heart_13);
        QCOMPARE(f.card12().board().totalBet(), qint64(2));
        const QString shownBefore = f.balanceText();
        STEP(f.settle());
        QCOMPARE(f.server().tickets(QString::fromLatin1(Card12Fixture::DemoUser)).size(), 1);
        // The new visit's board, balance and info line are its own.
        QCOMPARE(f.card12().board().totalBet(), qint64(2));
        QCOMPARE(f.card12().board().value(9), qint64(2));
        QCOMPARE(f.balanceText(), shownBefore);
        QVERIFY(!f.info().startsWith(QStringLiteral("YOUR BET HAS BEEN ACCEPTED")));
        QVERIFY(f.card12().board().isBettingOpen());
        QCOMPARE(f.view()->vessaRepeat_btn->frame(), 1);
        // and it can buy.
        f.click(f.view()->vessaBet_btn);
        STEP(f.settle());
        QCOMPARE(f.server().tickets(QString::fromLatin1(Card12Fixture::DemoUser)).size(), 2);
    }

    // The advance chain's ticket and the advance list, sent on the first visit, come back on the second: a late
    // acceptance must not clear its board, a late failure must not close it, a late list must not open the page.
    void anAdvanceReplyFromAnEarlierVisitChangesNothing_data()
    {
        QTest::addColumn<bool>("buy");
        QTest::addColumn<int>("replyDelayMs");
        QTest::addColumn<int>("clientTimeoutMs");
        QTest::newRow("ticket accepted late") << true << 1500 << ServerClient::DefaultTimeoutMs;
        QTest::newRow("ticket timed out late") << true << 3000 << 600;
        QTest::newRow("list late") << false << 1500 << ServerClient::DefaultTimeoutMs;
    }

    void anAdvanceReplyFromAnEarlierVisitChangesNothing()
    {
        QFETCH(bool, buy);
        QFETCH(int, replyDelayMs);
        QFETCH(int, clientTimeoutMs);
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->vessaChip_3);
        f.click(f.view()->spade_11);
        if (buy) {
            f.click(f.view()->vessaAdvanceBtn);
            STEP(f.settle());
            QVERIFY(!f.card12().advancePage()->rows().isEmpty());
            f.click(f.card12().advancePage()->rows().at(0)->chkBox);
            f.click(f.card12().advancePage()->advanceBtn);
            QVERIFY(f.card12().advanceDraws().isAdvanceMode());
            f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(replyDelayMs)});
            f.app().server().setTimeoutMs(clientTimeoutMs);
            f.click(f.view()->vessaBet_btn);
        } else {
            f.server().setNextReplies(QStringLiteral("advancedraw"), {Scripted::delay(replyDelayMs)});
            f.click(f.view()->vessaAdvanceBtn);
        }
        f.card12().vessaCard_closeGamefN();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        f.app().jokerGame_Print_SelectionfN();
        QTRY_COMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QVERIFY(!f.repliesDone()); // the first visit's reply is still on its way
        f.click(f.view()->heart_13);
        const qint64 staked = f.card12().board().totalBet();
        QVERIFY(staked > 0);
        const QString shownBefore = f.balanceText();
        STEP(f.settle());
        QCOMPARE(f.app().currentScreen(), Screen::CARD12_SCREEN);
        QCOMPARE(f.card12().board().totalBet(), staked);
        QCOMPARE(f.balanceText(), shownBefore);
        QVERIFY(f.card12().board().isBettingOpen());
        QVERIFY(!f.view()->card12AdvanceDrawPage->isVisible());
        QVERIFY(f.card12().advancePage()->rows().isEmpty());
        QVERIFY(!f.card12().advanceDraws().isAdvanceMode());
    }

    // The claim box claims at once, whatever is out: two tickets typed one after the other are two requests, while
    // the history's ALL CLAIM waits for the replies.
    void theClaimBoxClaimsWhileAnotherClaimIsOut()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        Card12ScreenItem *v = f.view();
        f.server().setNextReplies(QStringLiteral("claimbet"), {Scripted::delay(500)});
        v->vessaClaim_txt->setText(QStringLiteral("000000000041"));
        f.click(v->vessaClaim_btn);
        QCOMPARE(v->vessaClaim_txt->text(), QString());
        QTRY_COMPARE(f.requestCount(QStringLiteral("claimbet")), 1);
        v->vessaClaim_txt->setText(QStringLiteral("000000000042"));
        f.click(v->vessaClaim_btn);
        QCOMPARE(v->vessaClaim_txt->text(), QString());
        f.card12().card12_claimAll_fn();
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 2);
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 0);
        QCOMPARE(f.server().requestsTo(QStringLiteral("claimbet")).first().fields.value("unique_id"),
                 QStringLiteral("000000000041"));
        QCOMPARE(f.server().requestsTo(QStringLiteral("claimbet")).last().fields.value("unique_id"),
                 QStringLiteral("000000000042"));
    }

    // Only the automatic purchase keeps its bought board on show: a ticket bought by hand reopens betting even
    // when auto bet was switched on while it was out.
    void aTicketBoughtByHandReopensBettingUnderAutoBet()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        Card12ScreenItem *v = f.view();
        f.click(v->heart_12);
        f.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(300)});
        f.click(v->vessaBet_btn);
        QVERIFY(!f.card12().board().isBettingOpen());
        f.card12().setAutoBet(true);
        STEP(f.settle());
        QVERIFY(f.info().startsWith(QStringLiteral("YOUR BET HAS BEEN ACCEPTED")));
        QVERIFY(f.card12().board().isBettingOpen());
        QCOMPARE(f.card12().board().totalBet(), qint64(0));
    }

    void signInAgainAfterExpired()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(60));
        f.click(f.view()->spade_11);
        f.server().expireSession(QString::fromLatin1(Card12Fixture::DemoUser));
        f.click(f.view()->vessaBet_btn);
        STEP(f.settle());
        QCOMPARE(f.app().currentScreen(), Screen::LOGIN_SCREEN);
        QVERIFY(f.signIn());
        STEP(f.enterAt(40));
        f.click(f.view()->club_13);
        f.click(f.view()->vessaBet_btn);
        STEP(f.settle());
        QCOMPARE(f.info(), QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :") + ticketOf(f));
        QCOMPARE(f.serverCredit(), Money::fromPoints(9998));
        QCOMPARE(f.balanceText(), QStringLiteral("9998"));
    }

    void ticketRepliesOffTheScreenAreDropped()
    {
        Card12Fixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        f.click(f.view()->spade_11);
        f.server().setNextReplies(QStringLiteral("claimbet"), {Scripted::delay(200)});
        f.card12().card12_claim_fn(QStringLiteral("000000000042"));
        f.card12().vessaCard_closeGamefN();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QCOMPARE(f.app().session().balancePoints(), Money::fromPoints(10000)); // the unsent chip came back
        STEP(f.settle());
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QCOMPARE(f.app().session().balancePoints(), Money::fromPoints(10000));
    }
};

QTEST_MAIN(Card12TicketTest)
#include "Card12TicketTest.moc"
