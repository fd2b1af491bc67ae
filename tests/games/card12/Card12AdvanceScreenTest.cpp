/*
 * Clicks through the advance-draw page of the twelve-card screen and checks the outcome in three
 * places: the board, the page and the request log of a test server. A typical test stakes chips,
 * opens the page, chooses draws and confirms, which multiplies the board's total by the number of
 * draws; the bet button then sends one purchase per draw. Replies arrive through the event loop,
 * so checks on requests wait with a timeout first. Time moves by runSeconds from a start of 118
 * seconds left, and the tests depend on that start for their distance to the closing of betting.
 */
#include "support/Card12Fixture.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/LayerItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"

#include <QTest>

namespace {

// Form fields arrive as text. Comparing them as numbers keeps the tests independent of how the
// amount is written, so "20" and "20.00" both match 20.0; text that is no number gives 0 and fails
// against the non-zero amounts expected here.
double amount(const QString &formText)
{
    return formText.toDouble();
}

} // namespace

// The advance-draw page on the twelve-card screen, against the game server: choosing draws, the purchases of
// the chain and what is left afterwards, and the page while betting is closed.
class Card12AdvanceScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init before and cleanup after each test function and each data row, so a
    // purchase in one test cannot change the balance of 10000 points that the next one starts
    // from.
    void init();
    void cleanup();
    void buysTheBoardForEachChosenDraw_data();
    void buysTheBoardForEachChosenDraw();
    void refusedTicketStopsTheChain();
    void pageKeepsItsControlsWhileBettingIsClosed();
    void currentWhileBettingIsClosed();
    void emptyBoardInAdvanceModeBuysNothing();
    void clearEndsAdvanceMode();
    void autoBetInAdvanceModeBuysTheCurrentDrawOnce();

private:
    // Opens the page with the advance button and waits for the server's list.
    bool openPage();
    // Both accessors go through f on each call, so they follow the fixture that init built for the
    // running test. A pointer kept from an earlier test would no longer belong to it.
    Card12AdvancePageItem *page() const { return f->card12().advancePage(); }
    Card12ScreenItem *view() const { return f->card12().view(); }
    void placeTen(int card);

    std::unique_ptr<Card12Fixture> f;
};

void Card12AdvanceScreenTest::init()
{
    f = std::make_unique<Card12Fixture>();
    // Signing in needs a listening server, so a port of 0 ends the test here instead of in a later
    // timeout.
    QVERIFY(f->server().port() != 0);
    // Two seconds into a draw, so that betting stays open long enough.
    STEP(f->signInAndEnterAt(118));
    QVERIFY(page());
    // The advance button works only while betting is open, so openPage depends on this state.
    QVERIFY(f->card12().cycle().isBettingOpen());
}

void Card12AdvanceScreenTest::cleanup()
{
    f.reset();
}

// The result joins two conditions in order. The page must be visible directly after the click, and
// if it is not, the method returns false without waiting. The rows are then awaited with the event
// loop running, until the list has its full AdvanceDrawCount or ReplyWaitMs has passed. Tests may
// use row indexes only after this returned true.
bool Card12AdvanceScreenTest::openPage()
{
    f->click(view()->vessaAdvanceBtn);
    return view()->card12AdvanceDrawPage->isVisible() &&
           QTest::qWaitFor([this] { return page()->rows().size() == GameServer::AdvanceDrawCount; },
                           Card12Fixture::ReplyWaitMs);
}

// Selects the chip of ten again on each call, so it does not depend on what was selected before.
// The card is an index in the order of the bet_values field: cards 0 and 5 fill its first and
// sixth places. In advance mode the same click costs ten points for each chosen draw.
void Card12AdvanceScreenTest::placeTen(int card)
{
    f->click(view()->vessaChip_3);
    f->click(view()->cardCells().at(card));
}

void Card12AdvanceScreenTest::buysTheBoardForEachChosenDraw_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("one draw") << QList<int>{0};
    // The rows are out of order and have gaps, which shows that the purchases follow the order of
    // the clicks and not that of the list.
    QTest::newRow("three draws, not in a run") << QList<int>{4, 0, 2};
}

void Card12AdvanceScreenTest::buysTheBoardForEachChosenDraw()
{
    QFETCH(QList<int>, rows);
    const int n = int(rows.size());
    placeTen(0);
    placeTen(5);
    // Two chips of ten make 20 points for one draw. This is the base of the later sums: three
    // draws cost 60 and leave 9940.
    QCOMPARE(f->card12().board().totalBet(), qint64(20));
    QVERIFY(openPage());
    QStringList chosen;
    for (int r : rows) {
        Card12DrawRowItem *row = page()->rows().at(r);
        f->click(row->chkBox);
        QVERIFY(row->isChosen());
        // Frame 2 is the picture of a ticked box, so the look is checked along with the state
        // behind it.
        QCOMPARE(row->chkBox->frame(), 2);
        chosen << row->drawId();
    }
    QCOMPARE(page()->totalNo->text(), QString::number(n));
    // The row shows the draw's hour and minute and its AM or PM.
    QCOMPARE(page()->rows().at(rows.first())->timeText->text(), Card12AdvanceDraws::rowText(chosen.first()));
    // Eight characters are two digits each for hour and minute, the colon, a space and AM or PM.
    QCOMPARE(page()->rows().at(rows.first())->timeText->text().size(), 8);

    f->click(page()->advanceBtn);
    QVERIFY(!view()->card12AdvanceDrawPage->isVisible());
    QVERIFY(f->card12().advanceDraws().isAdvanceMode());
    QCOMPARE(view()->vessaBetAmt_txt->text(), QString::number(20 * n));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(10000 - 20 * n));

    // Emptying the log just before the click makes the counts below belong to this purchase alone.
    f->server().clearRequestLog();
    f->click(view()->vessaBet_btn);
    // The log reaches n when the last request has arrived, which can be before its reply is
    // handled. The wait for isPurchasePending therefore has to follow before the balance and the
    // mode are checked.
    QTRY_COMPARE_WITH_TIMEOUT(f->server().requestsTo(QStringLiteral("playbet")).size(), n,
                              Card12Fixture::ReplyWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!f->card12().cycle().isPurchasePending(), Card12Fixture::ReplyWaitMs);

    const QList<LoggedRequest> bets = f->server().requestsTo(QStringLiteral("playbet"));
    // For three draws the fields current_balance read 9980, 9960 and 9940, each with a total_bet
    // of 20: a request carries the stake of one draw and the balance after that ticket, not the 60
    // points of the whole chain.
    for (int i = 0; i < n; ++i) {
        const QMap<QString, QString> &fields = bets[i].fields;
        QCOMPARE(fields.value(QStringLiteral("advanceVarbl")), QStringLiteral("2"));
        QCOMPARE(fields.value(QStringLiteral("advance_draw")), chosen[i]);
        QCOMPARE(amount(fields.value(QStringLiteral("total_bet"))), 20.0);
        // The first from the balance before the board was counted for the draws, the others from the last credit.
        QCOMPARE(amount(fields.value(QStringLiteral("current_balance"))), 10000.0 - 20 * (i + 1));
        QCOMPARE(fields.value(QStringLiteral("bet_values")), QStringLiteral("[10,0,0,0,0,10,0,0,0,0,0,0]"));
        QCOMPARE(fields.value(QStringLiteral("house")), QStringLiteral("false"));
    }
    QCOMPARE(f->server().tickets(QStringLiteral("demo")).size(), n);

    // Back in current-draw mode with an empty board, the balance the server's, the whole chain as previous bet.
    QVERIFY(!f->card12().advanceDraws().isAdvanceMode());
    QVERIFY(f->card12().advanceDraws().chosenDraws().isEmpty());
    QCOMPARE(f->card12().board().totalBet(), qint64(0));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(10000 - 20 * n));
    // The server counts credit in hundredths of a point, hence the factor 100: 9940 points are
    // 994000.
    QCOMPARE(f->server().credit(QStringLiteral("demo")), qint64(10000 - 20 * n) * 100);
    QCOMPARE(view()->vessaBalanceAmt_txt->text(), Money::fromPoints(10000 - 20 * n).toText());
    QCOMPARE(f->card12().board().previousTotal(), qint64(20 * n));
    QVERIFY(view()->vessaInfo_txt->text().startsWith(QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :")));
    QVERIFY(f->card12().cycle().isBettingOpen());
}

void Card12AdvanceScreenTest::refusedTicketStopsTheChain()
{
    placeTen(0);
    QVERIFY(openPage());
    for (int r : {0, 1, 2})
        f->click(page()->rows().at(r)->chkBox);
    // The list is copied before the purchase, because a bought draw leaves the screen's own list.
    const QStringList chosen = f->card12().advanceDraws().chosenDraws();
    QCOMPARE(chosen.size(), 3);
    f->click(page()->advanceBtn);
    // The first ticket is bought as usual, the second refused.
    const QJsonObject refusal{{"status", false}, {"msg", "Draw closed"}, {"credit", 9990}};
    // The replies are used in request order. The delay of 0 lets the server handle the first
    // ticket itself, and the second gets the refusal. Its credit of 9990 is 10000 less the one
    // ticket of 10 points, so the balance checked below can be told from the 9970 shown before the
    // purchase.
    f->server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(0), Scripted::reply(refusal)});
    f->click(view()->vessaBet_btn);
    QTRY_COMPARE_WITH_TIMEOUT(f->server().requestsTo(QStringLiteral("playbet")).size(), 2,
                              Card12Fixture::ReplyWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!f->card12().cycle().isPurchasePending(), Card12Fixture::ReplyWaitMs);
    // A third request would arrive only after the refusal was handled. The short wait gives it
    // time to show up, so that the unchanged count of 2 means something.
    QTest::qWait(50);
    QCOMPARE(f->server().requestsTo(QStringLiteral("playbet")).size(), 2);
    QCOMPARE(f->server().tickets(QStringLiteral("demo")).size(), 1);
    // Advance mode, the refused draw and the one after it, and the chips stay; the balance is the server's;
    // betting stays closed for the rest of the draw.
    QVERIFY(f->card12().advanceDraws().isAdvanceMode());
    QCOMPARE(f->card12().advanceDraws().chosenDraws(), chosen.mid(1));
    QCOMPARE(f->card12().board().value(0), qint64(10));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(9990));
    QVERIFY(!f->card12().cycle().isBettingOpen());
}

void Card12AdvanceScreenTest::pageKeepsItsControlsWhileBettingIsClosed()
{
    placeTen(0);
    QVERIFY(openPage());
    f->runSeconds(110); // 8 seconds left
    QVERIFY(!f->card12().cycle().isBettingOpen());
    QVERIFY(view()->card12AdvanceDrawPage->isVisible());

    Card12DrawRowItem *third = page()->rows().at(2);
    f->click(third->chkBox);
    QVERIFY(third->isChosen());
    QCOMPARE(page()->totalNo->text(), QStringLiteral("1"));
    // The shortcut ticks the first five rows. The third row was ticked by hand before and counts
    // once, so the total is 5 and not 6.
    f->click(page()->advDraw_randNo_5);
    QCOMPARE(page()->totalNo->text(), QStringLiteral("5"));
    for (int i = 0; i < page()->rows().size(); ++i)
        QCOMPARE(page()->rows().at(i)->isChosen(), i < 5);
    f->click(page()->advanceBtn);
    QVERIFY(f->card12().advanceDraws().isAdvanceMode());
    // Applying the draws still recounts the board after betting has closed: 10 points times five
    // draws are 50, leaving 9950.
    QCOMPARE(f->card12().board().totalBet(), qint64(50));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(9950));

    // The advance button itself needs betting open.
    f->click(view()->vessaAdvanceBtn);
    QVERIFY(!view()->card12AdvanceDrawPage->isVisible());

    // Five seconds before the draw advance mode ends; the board keeps its chips and total until it is emptied.
    f->runSeconds(3);
    QVERIFY(!f->card12().advanceDraws().isAdvanceMode());
    QVERIFY(f->card12().advanceDraws().chosenDraws().isEmpty());
    QCOMPARE(f->card12().board().totalBet(), qint64(50));
}

void Card12AdvanceScreenTest::currentWhileBettingIsClosed()
{
    placeTen(0);
    QVERIFY(openPage());
    // Ten draws at 10 points make 100. The page has to be opened a second time before the clock
    // moves, because its button does nothing once betting is closed.
    f->click(page()->advDraw_randNo_10);
    f->click(page()->advanceBtn);
    QCOMPARE(f->card12().board().totalBet(), qint64(100));
    QVERIFY(openPage()); // in advance mode the chosen draws come back ticked
    for (int i = 0; i < page()->rows().size(); ++i)
        QCOMPARE(page()->rows().at(i)->isChosen(), i < 10);
    QCOMPARE(page()->totalNo->text(), QStringLiteral("10"));
    f->runSeconds(109);
    QVERIFY(!f->card12().cycle().isBettingOpen());

    f->click(page()->currentBtn);
    QVERIFY(!view()->card12AdvanceDrawPage->isVisible());
    QVERIFY(!f->card12().advanceDraws().isAdvanceMode());
    // Returning to the current draw recounts the ten points for one draw, so 90 of the 100
    // deducted points come back and the balance is 9990.
    QCOMPARE(f->card12().board().totalBet(), qint64(10));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(9990));
    QCOMPARE(view()->vessaBetAmt_txt->text(), QStringLiteral("10"));
}

void Card12AdvanceScreenTest::emptyBoardInAdvanceModeBuysNothing()
{
    QVERIFY(openPage());
    f->click(page()->advDraw_randNo_2);
    f->click(page()->advanceBtn);
    QVERIFY(f->card12().advanceDraws().isAdvanceMode());
    // Two draws of an empty board cost nothing. Advance mode can be entered without chips, and the
    // check for a minimum bet comes with the bet button.
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(10000));
    f->server().clearRequestLog();
    f->click(view()->vessaBet_btn);
    QCOMPARE(view()->vessaInfo_txt->text(), QStringLiteral("Bet must be 2 or more !"));
    QVERIFY(!f->card12().cycle().isPurchasePending());
    // No request is expected, so there is no event to wait for. The pause gives a wrongly sent one
    // time to reach the log.
    QTest::qWait(50);
    QVERIFY(f->server().requestsTo(QStringLiteral("playbet")).isEmpty());
}

void Card12AdvanceScreenTest::clearEndsAdvanceMode()
{
    placeTen(0);
    QVERIFY(openPage());
    f->click(page()->advDraw_randNo_5);
    f->click(page()->advanceBtn);
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(9950));
    QVERIFY(openPage());
    // Clear is clicked while the page is open. It has to close the page, give back the 50 points
    // of five draws and return to one draw; if the draw count stayed at five, the next chip would
    // cost 50 instead of 10.
    f->click(view()->vessaClear_btn);
    QVERIFY(!view()->card12AdvanceDrawPage->isVisible());
    QVERIFY(!f->card12().advanceDraws().isAdvanceMode());
    QVERIFY(f->card12().advanceDraws().chosenDraws().isEmpty());
    QCOMPARE(f->card12().board().totalBet(), qint64(0));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(10000));
    // The next chip counts once.
    placeTen(1);
    QCOMPARE(f->card12().board().totalBet(), qint64(10));
    QCOMPARE(f->card12().board().balance(), Money::fromPoints(9990));
}

void Card12AdvanceScreenTest::autoBetInAdvanceModeBuysTheCurrentDrawOnce()
{
    f->click(view()->vessasettingsBtn);
    f->click(f->card12().settingsPage()->pelmarAutoBetBtn);
    f->click(f->card12().settingsPage()->close);
    QVERIFY(f->app().settings().autoBet_enabled());
    placeTen(0);
    QVERIFY(openPage());
    f->click(page()->advDraw_randNo_2);
    f->click(page()->advanceBtn);
    QCOMPARE(f->card12().board().totalBet(), qint64(20));
    f->server().clearRequestLog();
    // From 118 seconds this leads to 12 seconds left, where the automatic bet is sent. No click on
    // the bet button is involved.
    f->runSeconds(106); // 12 seconds left
    QTRY_COMPARE_WITH_TIMEOUT(f->server().requestsTo(QStringLiteral("playbet")).size(), 1,
                              Card12Fixture::ReplyWaitMs);
    const QMap<QString, QString> fields = f->server().requestsTo(QStringLiteral("playbet")).first().fields;
    QCOMPARE(fields.value(QStringLiteral("advanceVarbl")), QStringLiteral("2"));
    // Two draws were chosen, yet one request goes out, for the session's next draw. It carries the
    // total of both draws, 20, and the balance after it, 9980, while bet_values holds the 10
    // points of a single draw.
    QCOMPARE(fields.value(QStringLiteral("advance_draw")), f->app().session().nextDrawTime());
    QCOMPARE(amount(fields.value(QStringLiteral("total_bet"))), 20.0);
    QCOMPARE(amount(fields.value(QStringLiteral("current_balance"))), 9980.0);
    QCOMPARE(fields.value(QStringLiteral("bet_values")), QStringLiteral("[10,0,0,0,0,0,0,0,0,0,0,0]"));
    QTRY_VERIFY_WITH_TIMEOUT(!f->card12().cycle().isPurchasePending(), Card12Fixture::ReplyWaitMs);
    QTest::qWait(50);
    QCOMPARE(f->server().requestsTo(QStringLiteral("playbet")).size(), 1);
}

// QTEST_MAIN sets up the application object that the screen's items and the event loop need. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Card12AdvanceScreenTest)
#include "Card12AdvanceScreenTest.moc"
