// How the information page fills its lists and panels from the replies, pages, selects, shows details and the
// report, hides, and hands CLAIM, ALL CLAIM and CANCEL to its game.

#include "games/card16/Card16InfoPreset.h"
#include "games/doubleCh/DoubleChInfoPreset.h"
#include "games/singleCh/SingleChInfoPreset.h"
#include "games/info/InfoPageFixture.h"

#include "games/info/BetDetailsWindow.h"
#include "games/info/DetailsRow.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "games/info/ResultRow.h"
#include "games/info/RulesPanel.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/Theme.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// Drives the information page against a stubbed server: a test builds its own InfoPageFixture,
// queues or handles replies under a request name such as "gamesummary" or "printbet", opens or
// clicks, and compares what the panels then show. Queued replies go out in the order they were
// queued, so that order must match the order of the requests a test causes. Replies arrive through
// the event loop, so checks placed straight after a click see the page while its request is out,
// and checks on a reply's effect wait with QTRY_ macros. A slot whose name ends in _data supplies
// the rows for the test of the same name.
class InfoPageListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. Text formatted through the default QLocale then does not depend
    // on the machine, for example on a system that writes 12,50 for 12.50.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void historyRowsShowTheirTexts();
    void anEmptyListSaysSoOnlyOnceItsReplyIsIn();
    void shortOrMissingArraysShowEmptyTexts();
    void unreadableOrRefusedHistoryLeavesTheListEmpty_data();
    void unreadableOrRefusedHistoryLeavesTheListEmpty();
    void refusedHistoryMessageOfTheSixteenCardPage();
    void statusColours_data();
    void statusColours();
    void pagingThroughALongHistory();
    void replyPageDiffersFromThePageAskedFor();
    void selectionFollowsTheClickAndDropsWithTheList();
    void detailsWindowListsTheStakes();
    void detailsOfTheOtherGames_data();
    void detailsOfTheOtherGames();
    void refusedDetailsStayHidden();
    void resultsOfADay();
    void reportTotalsAndDates();
    void otherTabsEmptyTheReportTotals();
    void reportIsTakenOffTheScreenButTheHistoryIsNot();
    void exactlyOnePanelIsVisible();
    void bettingClosingHidesThePageAndTheNextOpeningStartsAgain();
    void closingThePageEmptiesTheLists();
    void claimCancelAndClaimAllGoToTheGame();
    void autoBetHidesFiveControls();
    void aFullPageScrolls();
    void onlyTheLatestRequestFillsTheList();
};

// While a page loads, "No tickets to show" (or "No draws to show") does not stand behind "Loading...".
void InfoPageListTest::anEmptyListSaysSoOnlyOnceItsReplyIsIn()
{
    InfoPageFixture f;
    // A successful reply with no tickets, so the list is just as empty before the reply as after
    // it; isWaiting() is what tells the two apart.
    f.server.queue("gamesummary", InfoPageFixture::summary(0));
    f.server.queue("gamedraws", QByteArray(R"({"status":true,"data":[]})"));
    f.page->open();
    // open() has already marked the page as loading when it returns, before the event loop could
    // deliver a reply.
    QVERIFY(f.page->isLoading());
    QVERIFY(f.page->historyPanel()->isWaiting());
    QTRY_VERIFY(!f.page->isLoading());
    QVERIFY(!f.page->historyPanel()->isWaiting());
    QCOMPARE(f.page->historyPanel()->rows().size(), 0);

    // The result panel has a waiting state of its own, so the same sequence is checked again for
    // the second list.
    f.clickTab(InfoTab::Result);
    QVERIFY(f.page->resultPanel()->isWaiting());
    QTRY_VERIFY(!f.page->isLoading());
    QVERIFY(!f.page->resultPanel()->isWaiting());
}

// The reply holds parallel arrays: entry i of each one belongs to row i. The arrays replaced here
// cover a full row and a row with an empty result and a cut-off time.
void InfoPageListTest::historyRowsShowTheirTexts()
{
    InfoPageFixture f;
    QJsonObject reply = InfoPageFixture::summary(2);
    // A date-time is cut into two texts: "2024-02-29 10:42:00 AM" gives "2024-02-29" for the date
    // and "10:42:00 AM" for the time.
    reply.insert("draw_time", QJsonArray{"2024-02-29 10:42:00 AM", "2024-02-28 11:02:00 PM"});
    reply.insert("ticket_time", QJsonArray{"2024-02-29 10:40:31 AM", "short"});
    // Result and bonus are joined into one text: 9 with a bonus of 2 reads "KH - 2X". An empty
    // string stands for a draw without a result and shows nothing, even though its bonus is 1.
    reply.insert("result", QJsonArray{9, ""});
    reply.insert("double_bonus", QJsonArray{2, 1});
    // Amounts may come as JSON numbers or as strings; both forms must reach the row as plain text,
    // "12.5" and "7".
    reply.insert("play", QJsonArray{12.5, "7"});
    f.server.queue("gamesummary", reply);
    f.page->open();
    QVERIFY(f.page->isLoading());
    QVERIFY(f.waitForRequests("gamesummary", 1));
    // The server having seen the request does not mean the page has handled the reply, so the row
    // count is polled.
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 2);
    QVERIFY(!f.page->isLoading());

    const HistoryRow *a = f.page->historyPanel()->rows().at(0);
    QCOMPARE(a->Id(), QStringLiteral("T1000"));
    QCOMPARE(a->text("txt_ticket_id"), QStringLiteral("T1000"));
    QCOMPARE(a->text("txt_game_id"), QStringLiteral("500"));
    QCOMPARE(a->text("txt_start_point"), QStringLiteral("1000"));
    QCOMPARE(a->text("txt_played"), QStringLiteral("12.5"));
    QCOMPARE(a->text("txt_won"), QStringLiteral("110"));
    QCOMPARE(a->text("txt_end"), QStringLiteral("990"));
    QCOMPARE(a->text("txt_end_point"), QStringLiteral("990"));
    QCOMPARE(a->text("txt_status"), QStringLiteral("PENDING"));
    QCOMPARE(a->text("txt_result"), QStringLiteral("KH - 2X"));
    QCOMPARE(a->text("txt_draw_date"), QStringLiteral("2024-02-29"));
    QCOMPARE(a->text("txt_draw_time"), QStringLiteral("10:42:00 AM"));
    QCOMPARE(a->text("txt_ticket_date"), QStringLiteral("2024-02-29"));
    QCOMPARE(a->text("txt_ticket_time"), QStringLiteral("10:40:31 AM"));
    QCOMPARE(a->pos(), QPointF(0, 0));

    const HistoryRow *b = f.page->historyPanel()->rows().at(1);
    // Rows are stacked 50 apart, so row i sits at y = 50 * i.
    QCOMPARE(b->pos(), QPointF(0, 50));
    QCOMPARE(b->text("txt_result"), QString()); // the draw has no result yet
    QCOMPARE(b->text("txt_played"), QStringLiteral("7"));
    // A date-time shorter than the cuts gives what is there.
    QCOMPARE(b->text("txt_ticket_date"), QStringLiteral("short"));
    // "short" has five characters and ends inside the date part, so nothing is left for the time.
    QCOMPARE(b->text("txt_ticket_time"), QString());
}

// The number of rows follows the ticket ids alone. Here there are three ids, so three rows appear,
// and a field whose array is too short or absent is empty in that row only.
void InfoPageListTest::shortOrMissingArraysShowEmptyTexts()
{
    InfoPageFixture f;
    QJsonObject reply = InfoPageFixture::summary(3);
    reply.insert("game_play", QJsonArray{501}); // shorter than the ticket ids
    reply.insert("ticket_status", QJsonArray{"DONE", "NO WIN"});
    reply.remove("win"); // missing altogether
    reply.remove("draw_time");
    // Only row 0 has a result. Its 4 reads "QS - 2X" with the bonus that summary() supplies, while
    // row 2 finds no entry and stays empty.
    reply.insert("result", QJsonArray{4});
    f.server.queue("gamesummary", reply);
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 3);

    const auto rows = f.page->historyPanel()->rows();
    QCOMPARE(rows.at(0)->text("txt_game_id"), QStringLiteral("501"));
    QCOMPARE(rows.at(1)->text("txt_game_id"), QString());
    QCOMPARE(rows.at(2)->text("txt_status"), QString());
    QCOMPARE(rows.at(2)->text("txt_won"), QString());
    QCOMPARE(rows.at(2)->text("txt_draw_date"), QString());
    QCOMPARE(rows.at(0)->text("txt_result"), QStringLiteral("QS - 2X"));
    QCOMPARE(rows.at(2)->text("txt_result"), QString());
    // The last row still carries its own id, which shows that gaps in the other arrays do not
    // shift or drop rows.
    QCOMPARE(rows.at(2)->text("txt_ticket_id"), QStringLiteral("T1002"));
}

// Each body must leave the list empty, whether the server refused, the JSON cannot be parsed, or a
// needed field is missing, of the wrong type or out of range.
void InfoPageListTest::unreadableOrRefusedHistoryLeavesTheListEmpty_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("refused") << QByteArray(R"({"status":false,"msg":"nothing"})");
    QTest::newRow("ticket ids missing") << QByteArray(
        R"({"status":true,"play":[1,2],"current_page":1,"total_pages":1,"total_summary_act":2})");
    QTest::newRow("ticket ids not an array")
        << QByteArray(R"({"status":true,"game_id":"T1","current_page":1,"total_pages":1,"total_summary_act":1})");
    // The twelve cards are numbered 0 to 11, so 12 names no card. The ticket id itself is good,
    // yet the whole reply is rejected and not just the one result.
    QTest::newRow("a result beyond the cards") << QByteArray(
        R"({"status":true,"game_id":["T1"],"result":[12],"current_page":1,"total_pages":1,"total_summary_act":1})");
    // The ticket id is readable here too; without the paging numbers the reply is still not used.
    QTest::newRow("paging numbers missing") << QByteArray(R"({"status":true,"game_id":["T1"]})");
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
}

void InfoPageListTest::unreadableOrRefusedHistoryLeavesTheListEmpty()
{
    QFETCH(QByteArray, body);
    InfoPageFixture f;
    f.server.queue("gamesummary", body);
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    // The list is empty from the start, so the row count below proves something only after the
    // reply was handled. It also shows that a bad reply ends the loading state.
    QTRY_VERIFY(!f.page->isLoading());
    QCOMPARE(f.page->historyPanel()->rows().size(), 0);
    QVERIFY(!f.historyButton("btn_next")->isEnabled());
    QVERIFY(!f.historyButton("btn_prev")->isEnabled());
    // Frame 1 is the picture of a paging button that is off; one that is on shows frame 2, as in
    // pagingThroughALongHistory().
    QCOMPARE(f.historyButton("btn_next")->frame(), 1);
    QCOMPARE(f.page->message(), QString()); // the twelve-card page says nothing
}

// The reply carries no text of its own, so the message comes from the page. The twelve-card page
// stays silent on the same kind of refusal.
void InfoPageListTest::refusedHistoryMessageOfTheSixteenCardPage()
{
    InfoPageFixture f(Card16InfoPreset::config());
    f.server.queue("gamesummary", QByteArray(R"({"status":false})"));
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->message(), QStringLiteral("No data found !!!"));
    // Pressing the view button clears the old message at once, so it does not stand over the new
    // request.
    f.click(f.historyButton("btn_view"));
    QCOMPARE(f.page->message(), QString());
}

// The status must match exactly, including its case: "DONE" is green, while "done" is an unknown
// status and keeps the normal text colour.
void InfoPageListTest::statusColours_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("PENDING") << "PENDING" << QColor(0x0066FF);
    QTest::newRow("NO WIN") << "NO WIN" << QColor(0xFFCC66);
    QTest::newRow("DONE") << "DONE" << QColor(0x00CC00);
    QTest::newRow("CANCELLED") << "CANCELLED" << QColor(0xFF0000);
    QTest::newRow("any other keeps the text's colour") << "done" << QColor(Theme::Text);
}

void InfoPageListTest::statusColours()
{
    QFETCH(QString, status);
    QFETCH(QColor, colour);
    InfoPageFixture f;
    QJsonObject reply = InfoPageFixture::summary(1);
    reply.insert("ticket_status", QJsonArray{status});
    f.server.queue("gamesummary", reply);
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 1);
    QCOMPARE(f.page->historyPanel()->rows().at(0)->statusTextColour(), colour);
}

// The arguments of summary() are the number of rows, the current page, the total pages and
// total_summary_act. The replies walk from page 1 to 2 to 3 and back to 2.
void InfoPageListTest::pagingThroughALongHistory()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(50, 1, 3, 50));
    f.server.queue("gamesummary", InfoPageFixture::summary(50, 2, 3, 50));
    f.server.queue("gamesummary", InfoPageFixture::summary(12, 3, 3, 12));
    f.server.queue("gamesummary", InfoPageFixture::summary(50, 2, 3, 50));
    ButtonItem *next = f.historyButton("btn_next");
    ButtonItem *prev = f.historyButton("btn_prev");
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 50);
    QCOMPARE(next->frame(), 2);
    QVERIFY(next->isEnabled());
    // Page 1 has no page before it, so the previous button is off although there are three pages.
    QCOMPARE(prev->frame(), 1);
    QVERIFY(!prev->isEnabled());
    QCOMPARE(f.historyText("page_num"), QStringLiteral("1"));

    f.click(next);
    // While the request is out the page asked for shows and paging is off.
    QCOMPARE(f.historyText("page_num"), QStringLiteral("2"));
    QVERIFY(!next->isEnabled());
    QVERIFY(f.waitForRequests("gamesummary", 2));
    QCOMPARE(f.server.last("gamesummary").query.value("page"), QStringLiteral("2"));
    // Pages 1 and 2 both have 50 rows, so the row count cannot tell when the new reply is in. The
    // previous button can: it is off until page 2 has arrived.
    QTRY_VERIFY(prev->isEnabled());
    QVERIFY(next->isEnabled());

    f.click(next);
    QVERIFY(f.waitForRequests("gamesummary", 3));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 12);
    QCOMPARE(f.historyText("page_num"), QStringLiteral("3"));
    // Both signs of a last page are present: 3 of 3 pages, and a total_summary_act of 12, which is
    // below 50.
    QVERIFY(!next->isEnabled()); // the last page
    QVERIFY(prev->isEnabled());

    f.click(next); // not offered: nothing happens
    // Gives a request sent by mistake time to reach the server before the count is compared.
    QTest::qWait(30);
    QCOMPARE(f.server.count("gamesummary"), 3);

    f.click(prev);
    QVERIFY(f.waitForRequests("gamesummary", 4));
    QCOMPARE(f.server.last("gamesummary").query.value("page"), QStringLiteral("2"));
    // The state kept from the reply is polled here, because the page number text changes already
    // at the click.
    QTRY_COMPARE(f.page->historyPanel()->paging().cur_page_num, 2);
}

// The page asks for page 2 and the reply says it is page 4 of 5. The paging state takes the
// reply's number, while the text on the screen keeps the one asked for.
void InfoPageListTest::replyPageDiffersFromThePageAskedFor()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(50, 1, 5, 50));
    // The 49 is the point of this reply: by page numbers alone, 4 of 5, a next page would be
    // offered.
    f.server.queue("gamesummary", InfoPageFixture::summary(50, 4, 5, 49));
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_VERIFY(f.historyButton("btn_next")->isEnabled());
    f.click(f.historyButton("btn_next"));
    QVERIFY(f.waitForRequests("gamesummary", 2));
    QTRY_COMPARE(f.page->historyPanel()->paging().cur_page_num, 4);
    QCOMPARE(f.historyText("page_num"), QStringLiteral("2"));
    // total_summary_act below 50: no next page, whatever total_pages says.
    QVERIFY(!f.historyButton("btn_next")->isEnabled());
    QVERIFY(f.historyButton("btn_prev")->isEnabled());
}

void InfoPageListTest::selectionFollowsTheClickAndDropsWithTheList()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(4));
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 4);
    // Filling the list selects nothing; a ticket is selected only by a click.
    QCOMPARE(f.page->selectedTicket(), std::nullopt);

    const auto rows = f.page->historyPanel()->rows();
    f.click(rows.at(2));
    QCOMPARE(f.page->selectedTicket(), std::optional<QString>(QStringLiteral("T1002")));
    // Base frame 2 marks the selected row and frame 1 a plain one. The checks below show that a
    // second click moves the mark, so two rows are not marked together.
    QCOMPARE(rows.at(2)->baseFrame(), 2);
    f.click(rows.at(0));
    QCOMPARE(f.page->selectedTicket(), std::optional<QString>(QStringLiteral("T1000")));
    QCOMPARE(rows.at(0)->baseFrame(), 2);
    QCOMPARE(rows.at(2)->baseFrame(), 1);

    f.page->reloadCurrentPage();
    // The selection is gone as soon as the reload starts, not when its reply arrives. Otherwise
    // the details button could act on a ticket that the new list may not hold.
    QCOMPARE(f.page->selectedTicket(), std::nullopt);
    QVERIFY(f.waitForRequests("gamesummary", 2));
}

// The place in play_details is the card number, and only stakes other than 0 get a row. In the
// first reply the places 1, 9 and 11 hold 5, 10 and 20, which gives the rows JH, KH and KD.
void InfoPageListTest::detailsWindowListsTheStakes()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(2));
    f.server.queue(
        "printbet",
        QByteArray(R"({"status":true,"play_details":[0,5,0,0,0,0,0,0,0,10,0,20],"winposition":9,"winamount":110})"));
    // The stakes may also come as a string that itself holds the JSON array, and the win position
    // as an empty string. Both must be accepted, since the window is expected to open on this
    // reply.
    f.server.queue(
        "printbet",
        QByteArray(R"({"status":true,"play_details":"[0,0,0,0,0,0,0,0,0,0,0,0]","winposition":"","winamount":0})"));
    f.server.queue("printbet", QByteArray(R"({"status":true,"play_details":[3],"winposition":0,"winamount":0})"));
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 2);
    BetDetailsWindow *window = f.page->historyPanel()->detailsWindow();

    // The details button works on the selected ticket. The selection stays while the window is
    // opened and closed, so the later presses need no new click on a row.
    f.click(f.page->historyPanel()->rows().at(0));
    f.click(f.historyButton("btn_details"));
    QVERIFY(f.waitForRequests("printbet", 1));
    QTRY_VERIFY(window->isVisible());
    auto rows = window->rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0)->betPosition(), QStringLiteral("JH"));
    QCOMPARE(rows.at(0)->play(), QStringLiteral("5"));
    QCOMPARE(rows.at(0)->won(), QString());
    QCOMPARE(rows.at(1)->betPosition(), QStringLiteral("KH"));
    // The winning position is 9, so only the KH row shows the 110 won; the other two stakes leave
    // that text empty.
    QCOMPARE(rows.at(1)->won(), QStringLiteral("110"));
    QCOMPARE(rows.at(2)->betPosition(), QStringLiteral("KD"));
    // Rows lie 50 apart here as well, so the third one is at 2 * 50 = 100.
    QCOMPARE(rows.at(2)->pos(), QPointF(0, 100));

    f.click(window->closeButton());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->rows().size(), 3); // the rows stay until the next details request

    // All stakes 0: an empty window.
    f.click(f.historyButton("btn_details"));
    // The press itself empties the window, before the second reply is in, so stakes of the
    // previous request cannot be taken for those of the new one.
    QCOMPARE(window->rows().size(), 0);
    QVERIFY(f.waitForRequests("printbet", 2));
    // A successful reply opens the window even when there is no stake to list; the refused ones in
    // refusedDetailsStayHidden() do not.
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->rows().size(), 0);

    // A short stake list; a stake on the win position with nothing won shows no won text.
    f.click(window->closeButton());
    f.click(f.historyButton("btn_details"));
    QVERIFY(f.waitForRequests("printbet", 3));
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->rows().size(), 1);
    QCOMPARE(window->rows().at(0)->betPosition(), QStringLiteral("JS"));
    QCOMPARE(window->rows().at(0)->won(), QString());
}

// The games differ in the keys of their reply, in the names of the positions and in the distance
// between rows, so each has a reply in its own form and the rows expected from it.
void InfoPageListTest::detailsOfTheOtherGames_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<QStringList>("won");
    QTest::addColumn<qreal>("secondRowAt");
    // The stakes come under "playdetails" here, without the underscore that the twelve-card reply
    // has. Place 14 is the card AD and also the winning position, so its row shows the 90.
    QTest::newRow("sixteen-card: stakes at 1 and 14")
        << "card16"
        << QByteArray(
               R"({"status":true,"playdetails":[0,4,0,0,0,0,0,0,0,0,0,0,0,0,6,0],"winposition":14,"winamount":90})")
        << QStringList{"JS", "AD"} << QStringList{"", "90"} << qreal(50);
    // This reply spells its keys "win_position" and "win_amount", and the rows are 30 apart
    // instead of 50.
    QTest::newRow("single chance: stakes on 3 and 5, draw of 5")
        << "single"
        << QByteArray(R"({"status":true,"play_details":[0,0,0,2,0,7,0,0,0,0],"win_position":5,"win_amount":63})")
        << QStringList{"Singles : 3", "Singles : 5"} << QStringList{"", "63"} << qreal(30);
    // A draw of 7 is read as the two digits 07. Andar is matched with the last digit, 7, and Bahar
    // with the first, 0, so both win, as does the double 07. The stake on Bahar 1 loses and shows
    // no amount. The doubles come as one string parted by commas, where the eighth entry belongs
    // to 07.
    QTest::newRow("double chance: a draw of 07")
        << "double"
        << QByteArray(
               R"({"status":true,"dczelwinposition":"7","dczelsingle_bets_andar":[0,0,0,0,0,0,0,5,0,0],"dczelsingle_bets_bahar":[2,1,0,0,0,0,0,0,0,0],"dczeldouble_bets":"0,0,0,0,0,0,0,3","dczelandar_won":45,"dczelbahar_won":18,"dczeldouble_won":270})")
        << QStringList{"Andar : 7", "Bahar : 0", "Bahar : 1", "Doubles : 07"} << QStringList{"45", "18", "", "270"}
        << qreal(50);
}

void InfoPageListTest::detailsOfTheOtherGames()
{
    QFETCH(QString, game);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, positions);
    QFETCH(QStringList, won);
    QFETCH(qreal, secondRowAt);
    // A name other than "card16" or "single" selects the double chance page.
    const InfoPageConfig config = game == QLatin1String("card16")   ? Card16InfoPreset::config()
                                  : game == QLatin1String("single") ? SingleChInfoPreset::config()
                                                                    : DoubleChInfoPreset::config();
    InfoPageFixture f(config);
    QJsonObject summary = InfoPageFixture::summary(1);
    // An empty result is a draw that has none yet. The history row is then valid for each game,
    // whatever range its results have.
    summary.insert("result", QJsonArray{""});
    f.server.queue("gamesummary", summary);
    f.server.queue("printbet", reply);
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 1);
    f.click(f.page->historyPanel()->rows().at(0));
    f.click(f.historyButton("btn_details"));
    QVERIFY(f.waitForRequests("printbet", 1));
    BetDetailsWindow *window = f.page->historyPanel()->detailsWindow();
    QTRY_VERIFY(window->isVisible());
    QStringList shownPositions, shownWon;
    for (const DetailsRow *row : window->rows()) {
        shownPositions << row->betPosition();
        shownWon << row->won();
    }
    QCOMPARE(shownPositions, positions);
    QCOMPARE(shownWon, won);
    // The second row's y is the row distance itself. The comparison of the positions above has
    // already made sure that a second row exists.
    QCOMPARE(window->rows().at(1)->pos().y(), secondRowAt);
}

// One reply is a refusal and the other is not JSON. Neither may open the window, and the first
// failure must not stop the button from asking again.
void InfoPageListTest::refusedDetailsStayHidden()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(1));
    f.server.queue("printbet", QByteArray(R"({"status":false})"));
    f.server.queue("printbet", QByteArray("garbage"));
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 1);
    f.click(f.page->historyPanel()->rows().at(0));
    for (int n = 1; n <= 2; ++n) {
        f.click(f.historyButton("btn_details"));
        QVERIFY(f.waitForRequests("printbet", n));
        // The window is hidden both before and after the reply, so there is no change to poll for;
        // a fixed wait lets the page handle the reply first.
        QTest::qWait(20);
        QVERIFY(!f.page->historyPanel()->detailsWindow()->isVisible());
    }
}

// A result may be a number or a string, and the bonus is shown only when it is above 1: 11 with a
// bonus of 3 reads "KD - 3X", with 1 just "KD". The last draw has no bonus field and is treated
// the same way.
void InfoPageListTest::resultsOfADay()
{
    InfoPageFixture f;
    f.server.queue(
        "gamedraws",
        QByteArray(
            R"({"status":true,"data":[{"drawtime":"10:42 AM","result":11,"double_bonus":3},{"drawtime":"10:40 AM","result":"11","double_bonus":1},{"drawtime":"10:38 AM","result":0}]})"));
    f.server.queue("gamedraws", QByteArray(R"({"status":true,"data":[]})"));
    f.page->open();
    f.clickTab(InfoTab::Result);
    QVERIFY(f.page->isLoading());
    QVERIFY(f.waitForRequests("gamedraws", 1));
    QTRY_COMPARE(f.page->resultPanel()->rows().size(), 3);
    QVERIFY(!f.page->isLoading());
    const auto rows = f.page->resultPanel()->rows();
    QCOMPARE(rows.at(0)->drawTime(), QStringLiteral("10:42 AM"));
    QCOMPARE(rows.at(0)->drawResult(), QStringLiteral("KD - 3X"));
    QCOMPARE(rows.at(1)->drawResult(), QStringLiteral("KD"));
    QCOMPARE(rows.at(2)->drawResult(), QStringLiteral("JS"));
    // Result rows are 53 apart, so the third one is at 2 * 53 = 106.
    QCOMPARE(rows.at(2)->pos(), QPointF(0, 106));

    f.click(f.find<ButtonItem>(f.page->resultPanel(), "btn_view"));
    QVERIFY(f.waitForRequests("gamedraws", 2));
    // The row count alone would not show that the empty reply has been handled, so the test waits
    // for the end of loading.
    QTRY_VERIFY(!f.page->isLoading());
    QCOMPARE(f.page->resultPanel()->rows().size(), 0);
}

// The amounts come as numbers and strings and are shown with two decimals. The panel shows the
// dates as the server sent them, while the totals kept by the page hold them with the day first.
void InfoPageListTest::reportTotalsAndDates()
{
    InfoPageFixture f;
    f.server.queue(
        "account",
        QByteArray(
            R"({"status":true,"from_date":"2024-02-01 00:00:00","to_date":"2024-02-29","play_point":12.5,"win_point":"7.239","commission_point":0.004,"ntp_point":-3,"agent_point":"1000"})"));
    f.page->open();
    f.clickTab(InfoTab::Report);
    QVERIFY(f.waitForRequests("account", 1));
    QGraphicsObject *datas = f.find(f.page->reportPanel(), "datas");
    // The block with the amounts stays hidden until a good report has filled it, so its visibility
    // is the sign that the texts can be read.
    QTRY_VERIFY(datas->isVisible());
    const auto shown = [&](const char *name) { return f.find<TextItem>(datas, QString::fromLatin1(name))->text(); };
    QCOMPARE(shown("txt_frmDate"), QStringLiteral("2024-02-01 00:00:00"));
    QCOMPARE(shown("txt_toDate"), QStringLiteral("2024-02-29"));
    QCOMPARE(shown("txt_play"), QStringLiteral("12.50"));
    QCOMPARE(shown("txt_win"), QStringLiteral("7.24"));
    QCOMPARE(shown("txt_comm"), QStringLiteral("0.00"));
    QCOMPARE(shown("txt_ntp"), QStringLiteral("-3.00"));
    QCOMPARE(shown("txt_opt"), QStringLiteral("1000.00"));

    const ReportTotals &t = f.page->reportTotals();
    // Only the date part is turned round, from 2024-02-01 to 01/02/2024; a time behind it is kept,
    // and a date without one gets none.
    QCOMPARE(t.report_fromDate, QStringLiteral("01/02/2024 00:00:00"));
    QCOMPARE(t.report_toDate, QStringLiteral("29/02/2024"));
    QCOMPARE(t.report_salePoint, Money::fromHundredths(1250));
    // The amount is rounded to hundredths before it is kept, so 7.239 becomes 724 and agrees with
    // the 7.24 on the screen.
    QCOMPARE(t.report_winPoint, Money::fromHundredths(724));
    // 0.004 rounds to nothing and equals an empty amount.
    QCOMPARE(t.report_comnPoint, Money());
    QCOMPARE(t.report_optPoint, Money::fromPoints(1000));

    // A refused report leaves the block hidden and empty.
    f.server.queue("account", QByteArray(R"({"status":false})"));
    f.click(f.find<ButtonItem>(f.page->reportPanel(), "btn_view"));
    // Both checks come before the wait for the request: the press itself hides and empties the
    // block, so old amounts do not stand there while a new report is fetched.
    QVERIFY(!datas->isVisible());
    QCOMPARE(shown("txt_play"), QString());
    QVERIFY(f.waitForRequests("account", 2));
    QTest::qWait(20);
    QVERIFY(!datas->isVisible());
}

void InfoPageListTest::otherTabsEmptyTheReportTotals()
{
    InfoPageFixture f;
    // The amounts left out of this reply do not make it unreadable; the sale amount alone is
    // enough for the checks.
    const QByteArray report = R"({"status":true,"from_date":"2024-02-29","to_date":"2024-02-29","play_point":5})";
    for (InfoTab tab : {InfoTab::Result, InfoTab::GameHistory, InfoTab::Unclaimed, InfoTab::Rules}) {
        f.server.queue("account", report);
        f.page->open();
        f.clickTab(InfoTab::Report);
        // The totals must be filled before the tab changes, or the comparison below would hold
        // without anything having been emptied. The previous pass left them empty, so this wait
        // cannot succeed on an old report.
        QTRY_COMPARE(f.page->reportTotals().report_salePoint, Money::fromPoints(5));
        f.clickTab(tab);
        // Compares the whole struct with a new one, so the dates have to be emptied along with the
        // amounts.
        QCOMPARE(f.page->reportTotals(), ReportTotals{});
    }
}

// "Taken off the screen" means accepted while the user is on another screen. A history reply that
// arrives then is dropped, while a report still fills the totals.
void InfoPageListTest::reportIsTakenOffTheScreenButTheHistoryIsNot()
{
    InfoPageFixture f;
    // The handler runs when the request reaches the server, so the screen changes after the page
    // has asked and before it gets the answer.
    f.server.setHandler("gamesummary", [&f](const InfoServerStub::Request &) {
        f.currentScreen = 2; // the user went back to the lobby meanwhile
        return QJsonDocument(InfoPageFixture::summary(3)).toJson();
    });
    f.page->open();
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QTest::qWait(30);
    QCOMPARE(f.page->historyPanel()->rows().size(), 0);

    // The user is back on the game's screen before the report tab is clicked; only the reply must
    // find the lobby again.
    f.currentScreen = 3;
    f.server.setHandler("account", [&f](const InfoServerStub::Request &) {
        f.currentScreen = 2;
        return QByteArray(R"({"status":true,"from_date":"2024-02-29","to_date":"2024-02-29","play_point":5})");
    });
    f.clickTab(InfoTab::Report);
    QVERIFY(f.waitForRequests("account", 1));
    QTRY_COMPARE(f.page->reportTotals().report_salePoint, Money::fromPoints(5));
}

// There are five tabs but four panels, because Unclaimed and GameHistory share the history panel.
// The frame of the tab buttons is what tells those two apart.
void InfoPageListTest::exactlyOnePanelIsVisible()
{
    InfoPageFixture f;
    f.page->open();
    // Collects the names of all visible panels, so a second panel left showing fails the
    // comparison just as a missing one does. The casts give the four pointers the common type that
    // the list needs.
    const auto visible = [&] {
        QStringList out;
        for (QGraphicsObject *p : {static_cast<QGraphicsObject *>(f.page->resultPanel()),
                                   static_cast<QGraphicsObject *>(f.page->historyPanel()),
                                   static_cast<QGraphicsObject *>(f.page->reportPanel()),
                                   static_cast<QGraphicsObject *>(f.page->rulesPanel())}) {
            if (p->isVisible())
                out << p->objectName();
        }
        return out;
    };
    QCOMPARE(visible(), QStringList{"info_gamehistory"});
    const QList<QPair<InfoTab, QString>> tabs = {{InfoTab::Result, "info_result"},
                                                 {InfoTab::Report, "info_report"},
                                                 {InfoTab::Rules, "info_rules"},
                                                 {InfoTab::Unclaimed, "info_gamehistory"},
                                                 {InfoTab::GameHistory, "info_gamehistory"}};
    for (const auto &[tab, panel] : tabs) {
        f.clickTab(tab);
        QCOMPARE(visible(), QStringList{panel});
        // Frame 3 belongs to the current tab and frame 1 to the others, and all five buttons are
        // checked after each click so that no earlier one stays marked.
        for (InfoTab t : {InfoTab::Result, InfoTab::GameHistory, InfoTab::Unclaimed, InfoTab::Report, InfoTab::Rules})
            QCOMPARE(f.page->tabButton(t)->frame(), t == tab ? 3 : 1);
    }
    f.clickTab(InfoTab::Rules);
    // The rules need no reply, so changing to them from the history tab must also end the loading
    // state.
    QVERIFY(!f.page->isLoading());
    QVERIFY(f.page->rulesPanel()->pane()->contentHeight() > 576); // the twelve-card rules need the pane
}

// hidePage() only hides: the tab and the rows stay as they were. It is the next open() that goes
// back to the history tab and its first page.
void InfoPageListTest::bettingClosingHidesThePageAndTheNextOpeningStartsAgain()
{
    InfoPageFixture f;
    f.server.queue("gamedraws", QByteArray(R"({"status":true,"data":[{"drawtime":"10:42 AM","result":1}]})"));
    f.page->open();
    f.clickTab(InfoTab::Result);
    QTRY_COMPARE(f.page->resultPanel()->rows().size(), 1);

    f.bettingOpen = false;
    f.page->hidePage();
    QVERIFY(!f.page->isVisible());
    QCOMPARE(f.page->currentTab(), InfoTab::Result); // nothing else changes
    QCOMPARE(f.page->resultPanel()->rows().size(), 1);
    // open() reports through its return value whether the page was opened, and leaves it hidden
    // when it refuses.
    QVERIFY(!f.page->open()); // the info button does not respond while betting is closed
    QVERIFY(!f.page->isVisible());

    f.bettingOpen = true;
    // The first opening has sent a history request already, so the new one is counted from here.
    const int before = f.server.count("gamesummary");
    QVERIFY(f.page->open());
    QVERIFY(f.page->isVisible());
    QCOMPARE(f.page->currentTab(), InfoTab::GameHistory);
    QVERIFY(f.waitForRequests("gamesummary", before + 1));
    QCOMPARE(f.server.last("gamesummary").query.value("page"), QStringLiteral("1"));
}

// Unlike hidePage(), the page's own close button drops the rows and the selection, and it does so
// at once, without waiting for a reply.
void InfoPageListTest::closingThePageEmptiesTheLists()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(5));
    f.page->open();
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 5);
    f.click(f.page->historyPanel()->rows().at(0));
    f.click(f.find<ButtonItem>(f.page, "close_btn"));
    QVERIFY(!f.page->isVisible());
    QCOMPARE(f.page->historyPanel()->rows().size(), 0);
    QCOMPARE(f.page->selectedTicket(), std::nullopt);
    QCOMPARE(f.historyButton("history_all_enable_btn")->frame(), 1);
}

void InfoPageListTest::claimCancelAndClaimAllGoToTheGame()
{
    InfoPageFixture f;
    // The page only announces the three presses through signals, and the spies stand in for the
    // game that listens to them.
    QSignalSpy claims(f.page, &InfoPage::claimPressed);
    QSignalSpy claimAlls(f.page, &InfoPage::claimAllPressed);
    QSignalSpy cancels(f.page, &InfoPage::cancelPressed);
    f.server.queue("gamesummary", InfoPageFixture::summary(2));
    f.page->open();
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 2);
    f.page->setMessage("an old message");

    // No row has been selected, and the signal is sent all the same. The page does not check for a
    // ticket, so whoever receives the signal has to.
    f.click(f.historyButton("btn_claim"));
    QCOMPARE(claims.count(), 1);
    // The press clears the old message, which leaves the field free for the outcome of this claim.
    QCOMPARE(f.page->message(), QString());
    f.click(f.historyButton("btn_cancel"));
    QCOMPARE(cancels.count(), 1);
    f.click(f.historyButton("btn_allClaim"));
    QCOMPARE(claimAlls.count(), 1);

    // While a claim is out CLAIM and ALL CLAIM do not respond; CANCEL does.
    f.page->setClaimButtonsResponding(false);
    f.click(f.historyButton("btn_claim"));
    f.click(f.historyButton("btn_allClaim"));
    f.click(f.historyButton("btn_cancel"));
    // The two claim counts have not moved, while CANCEL has gone from 1 to 2.
    QCOMPARE(claims.count(), 1);
    QCOMPARE(claimAlls.count(), 1);
    QCOMPARE(cancels.count(), 2);
    // Opening a history tab makes them respond again.
    f.clickTab(InfoTab::Unclaimed);
    f.click(f.historyButton("btn_claim"));
    QCOMPARE(claims.count(), 2);

    // Betting closed for a purchase: the three buttons do not respond.
    f.bettingOpen = false;
    f.click(f.historyButton("btn_claim"));
    f.click(f.historyButton("btn_allClaim"));
    f.click(f.historyButton("btn_cancel"));
    QCOMPARE(claims.count(), 2);
    QCOMPARE(claimAlls.count(), 1);
    QCOMPARE(cancels.count(), 2);

    // The game's success reply asks for the same page again.
    f.bettingOpen = true;
    const int before = f.server.count("gamesummary");
    f.page->setMessage("10 points Added Successfully");
    f.page->reloadCurrentPage();
    QVERIFY(f.waitForRequests("gamesummary", before + 1));
    // Reloading leaves the message alone, unlike a press of CLAIM, so the user can still read the
    // success text while the list is fetched again.
    QCOMPARE(f.page->message(), QStringLiteral("10 points Added Successfully"));
    // The reload keeps the tab as well as the page: Unclaimed was opened last, and its requests
    // carry the value "2" in this field.
    QCOMPARE(f.server.last("gamesummary").fields.value("unclaimed"), QStringLiteral("2"));
}

// The five controls are the Unclaimed tab button and the four history buttons named below. The
// details button stays, and leaving auto-bet mode brings the five back.
void InfoPageListTest::autoBetHidesFiveControls()
{
    InfoPageFixture f(Card16InfoPreset::config());
    const QStringList historyControls = {"btn_cancel", "btn_claim", "btn_allClaim", "btn_refresh"};
    f.context.autoBet = true;
    // The page gets the changed mode through setUp(), so the call comes after the change to the
    // context and before open().
    f.page->setUp(f.context);
    f.page->open();
    QVERIFY(!f.page->tabButton(InfoTab::Unclaimed)->isVisible());
    for (const QString &name : historyControls)
        QVERIFY2(!f.historyButton(name)->isVisible(), qPrintable(name));
    QVERIFY(f.historyButton("btn_details")->isVisible());
    // The page opens on the Unclaimed tab although that tab's button is hidden, and the request
    // below has to agree with it.
    QCOMPARE(f.page->currentTab(), InfoTab::Unclaimed); // still lists the unclaimed tickets
    QVERIFY(f.waitForRequests("gamesummary", 1));
    QCOMPARE(f.server.last("gamesummary").fields.value("unclaimed"), QStringLiteral("2"));

    f.context.autoBet = false;
    f.page->setUp(f.context);
    f.page->open();
    QVERIFY(f.page->tabButton(InfoTab::Unclaimed)->isVisible());
    for (const QString &name : historyControls)
        QVERIFY(f.historyButton(name)->isVisible());

    // The twelve-card page hides nothing in auto-bet mode.
    InfoPageFixture card12;
    card12.context.autoBet = true;
    card12.page->setUp(card12.context);
    card12.page->open();
    QVERIFY(card12.page->tabButton(InfoTab::Unclaimed)->isVisible());
    QVERIFY(card12.historyButton("btn_claim")->isVisible());
}

void InfoPageListTest::aFullPageScrolls()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(50, 1, 2, 50));
    f.page->open();
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 50);
    ScrollPaneItem *pane = f.page->historyPanel()->pane();
    // Fifty rows of 50 each make 2500.
    QCOMPARE(pane->contentHeight(), 2500.0);
    QCOMPARE(pane->scrollPosition(), 0.0);

    // A drag that starts on a row scrolls the list and selects nothing.
    HistoryRow *row = f.page->historyPanel()->rows().at(2);
    const QPoint start = f.driver.centreOf(row);
    QTest::mousePress(f.driver.view.viewport(), Qt::LeftButton, {}, start);
    // The move event is built by hand so that it carries the left button as held down, which is
    // what makes it a drag. It ends 120 pixels above the start.
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(0, 120)),
                     f.driver.view.viewport()->mapToGlobal(QPointF(start - QPoint(0, 120))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.driver.view.viewport(), &move);
    QTest::mouseRelease(f.driver.view.viewport(), Qt::LeftButton, {}, start - QPoint(0, 120));
    // The list follows the pointer one to one, so 120 pixels of drag scroll it by 120. The events
    // are handled directly, so no wait is needed.
    QCOMPARE(pane->scrollPosition(), 120.0);
    QCOMPARE(f.page->selectedTicket(), std::nullopt);

    // The wheel over a row scrolls the pane beneath it.
    const QPointF over = f.driver.centreOf(f.page->historyPanel()->rows().at(4));
    // After the drag row 4, at 200 in the list, lies at 200 - 120 = 80 in the pane and can be
    // pointed at. The angle of -120 is one usual wheel step towards the user.
    QWheelEvent wheel(over, f.driver.view.viewport()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.driver.view.viewport(), &wheel);
    // One wheel step moves the list by 60, from 120 to 180.
    QCOMPARE(pane->scrollPosition(), 180.0);

    // Neither the rows nor their panel keep pixmaps: fifty rows' worth would push the page's and the screen's
    // own caches out of Qt's pixmap cache, and every frame of the list would draw those again.
    QCOMPARE(row->cacheMode(), QGraphicsItem::NoCache);
    QCOMPARE(f.page->historyPanel()->cacheMode(), QGraphicsItem::NoCache);
}

// The three replies have 3, 5 and 7 rows, so the row count tells which of them filled the list. If
// both early replies were used there would be 8.
void InfoPageListTest::onlyTheLatestRequestFillsTheList()
{
    InfoPageFixture f;
    f.server.queue("gamesummary", InfoPageFixture::summary(3));
    f.server.queue("gamesummary", InfoPageFixture::summary(5));
    f.server.queue("gamesummary", InfoPageFixture::summary(7));
    // Two requests out before either reply: the list shows the second one's rows only, not both.
    f.page->open();
    // The view button asks again while the first request is still out, which makes the first reply
    // outdated before it arrives.
    f.click(f.historyButton("btn_view"));
    QVERIFY(f.waitForRequests("gamesummary", 2));
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 5);
    // The right count could still be spoiled by a reply handled late, so it is checked a second
    // time after a pause.
    QTest::qWait(30);
    QCOMPARE(f.page->historyPanel()->rows().size(), 5);
    QVERIFY(!f.page->isLoading());

    // A reply to the last visit's request does not fill the next visit's list.
    f.page->reloadCurrentPage();
    // setUp() begins a new visit while the reload's request is still out. The 7 rows of its reply
    // belong to the old visit and must be dropped, which leaves the list empty.
    f.page->setUp(f.context);
    QVERIFY(f.waitForRequests("gamesummary", 3));
    QTest::qWait(30);
    QCOMPARE(f.page->historyPanel()->rows().size(), 0);
}

// Supplies main() with the application object that the view and the events need. The moc file is
// included after it because the class with Q_OBJECT is declared in a .cpp file and not in a
// header.
QTEST_MAIN(InfoPageListTest)
#include "InfoPageListTest.moc"
