// What each tab of the information page asks the server: the fields of gamedraws, gamesummary, printbet and
// account, with the date texts rewritten by position, the page query, `all` and `unclaimed`.

#include "games/card12/Card12InfoPreset.h"
#include "games/card16/Card16InfoPreset.h"
#include "games/doubleCh/DoubleChInfoPreset.h"
#include "games/singleCh/SingleChInfoPreset.h"
#include "games/info/InfoPageFixture.h"

#include "events/CalendarEvent.h"
#include "games/info/HistoryPanel.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "ui/controls/DateRangePicker.h"

#include <QSignalSpy>
#include <QTest>

// Each test drives the information page by clicks and picker events, then reads what reached the
// fixture's server: form fields, page query and number of requests per endpoint. A test builds its
// own InfoPageFixture, so counts start from nothing and grow through the test; the number given to
// waitForRequests is a running total, not the number of new requests. Requests travel through the
// event loop, so a wait has to come before the last request is read. Where nothing may be sent,
// the test waits a short fixed time and checks that the count has not moved.
class InfoPageRequestTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the default locale before any page is built, so number and date texts do not depend on
    // the settings of the machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void infoButtonAsksForTheFirstTab_data();
    void infoButtonAsksForTheFirstTab();
    void historyTabsAskForTheirList();
    void allBoxOfTheTwelveCardPageAsksForPageOneAgain();
    void allBoxOfTheOtherPagesOnlySwitches_data();
    void allBoxOfTheOtherPagesOnlySwitches();
    void historyDatesComeBackToTodayButTheResultDayStays();
    void resultDayIsSentAsYearMonthDay();
    void detailsAskForTheSelectedTicket();
    void reportAsksForTodayAtOnceAndOnView();
    void reportWithAnEmptyDateSendsNothing();
    void viewAndRefreshAskForPageOneWithTheDatesAsTheyStand();
};

// The expected values are texts because they are compared directly with decoded form fields. The
// unclaimed column also decides which tab must be open: "2" stands for Unclaimed, "1" for
// GameHistory.
void InfoPageRequestTest::infoButtonAsksForTheFirstTab_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("unclaimed");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("timeperiod"); // "" = not sent
    QTest::newRow("twelve-card opens GAME HISTORY") << "card12"
                                                    << "14"
                                                    << "1"
                                                    << "1"
                                                    << "";
    QTest::newRow("sixteen-card opens UNCLAIMED TICKETS, all 2") << "card16"
                                                                 << "15"
                                                                 << "2"
                                                                 << "2"
                                                                 << "";
    QTest::newRow("double chance sends its period") << "double"
                                                    << "28"
                                                    << "1"
                                                    << "1"
                                                    << "long";
    QTest::newRow("single chance opens UNCLAIMED TICKETS, all 2") << "single"
                                                                  << "33"
                                                                  << "2"
                                                                  << "2"
                                                                  << "";
}

// A name that matches no branch, "card12" among them, gets the twelve-card configuration. A new
// game therefore needs its own branch here, or its row runs against the twelve-card page.
static InfoPageConfig configNamed(const QString &game)
{
    if (game == QLatin1String("card16"))
        return Card16InfoPreset::config();
    if (game == QLatin1String("double"))
        return DoubleChInfoPreset::config();
    if (game == QLatin1String("single"))
        return SingleChInfoPreset::config();
    return Card12InfoPreset::config();
}

void InfoPageRequestTest::infoButtonAsksForTheFirstTab()
{
    QFETCH(QString, game);
    QFETCH(QString, gameId);
    QFETCH(QString, unclaimed);
    QFETCH(QString, all);
    QFETCH(QString, timeperiod);
    InfoPageFixture f(configNamed(game));
    // The period is Long for all four games, so a request without timeperiod shows that the game's
    // configuration leaves it out, not that there was no period to send.
    f.period = TimePeriod::Long;

    QVERIFY(f.page->open());
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    const auto r = f.server.last(QStringLiteral("gamesummary"));
    QCOMPARE(r.query.value(QStringLiteral("page")), QStringLiteral("1"));
    QCOMPARE(r.query.value(QStringLiteral("api_token")), QStringLiteral("token-1"));
    QCOMPARE(r.fields.value(QStringLiteral("game_id")), gameId);
    // The page shows this day as 29/02/2024. Its parts are put in the order year, month, day and
    // joined with dashes, which gives 2024-02-29.
    QCOMPARE(r.fields.value(QStringLiteral("dt1")), QStringLiteral("2024-02-29"));
    QCOMPARE(r.fields.value(QStringLiteral("dt2")), QStringLiteral("2024-02-29"));
    QCOMPARE(r.fields.value(QStringLiteral("unclaimed")), unclaimed);
    QCOMPARE(r.fields.value(QStringLiteral("all")), all);
    // Presence is tested on its own because value() gives an empty text both for a missing field
    // and for a field sent empty.
    QCOMPARE(r.fields.contains(QStringLiteral("timeperiod")), !timeperiod.isEmpty());
    if (!timeperiod.isEmpty())
        QCOMPARE(r.fields.value(QStringLiteral("timeperiod")), timeperiod);
    QCOMPARE(f.page->currentTab(), unclaimed == QLatin1String("2") ? InfoTab::Unclaimed : InfoTab::GameHistory);
}

// Both history tabs use the gamesummary endpoint and differ in the unclaimed field: "2" for
// Unclaimed, "1" for GameHistory. Each click on a tab must send a fresh request, hence the totals
// 2 and 3.
void InfoPageRequestTest::historyTabsAskForTheirList()
{
    InfoPageFixture f;
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));

    f.clickTab(InfoTab::Unclaimed);
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 2));
    QCOMPARE(f.server.last(QStringLiteral("gamesummary")).fields.value(QStringLiteral("unclaimed")),
             QStringLiteral("2"));
    // Frame 3 marks the open tab and frame 1 the other one. Checking both shows that the old tab's
    // button was released as well.
    QCOMPARE(f.page->tabButton(InfoTab::Unclaimed)->frame(), 3);
    QCOMPARE(f.page->tabButton(InfoTab::GameHistory)->frame(), 1);

    f.clickTab(InfoTab::GameHistory);
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 3));
    QCOMPARE(f.server.last(QStringLiteral("gamesummary")).fields.value(QStringLiteral("unclaimed")),
             QStringLiteral("1"));
    QCOMPARE(f.page->tabButton(InfoTab::GameHistory)->frame(), 3);
}

// On this page the box sends a request by itself, and the list starts over from page 1. The test
// goes to page 2 first, since otherwise page 1 in the third request would prove nothing.
void InfoPageRequestTest::allBoxOfTheTwelveCardPageAsksForPageOneAgain()
{
    InfoPageFixture f;
    // The first reply has to offer a further page, because the second request of this test comes
    // from the next button.
    f.server.queue(QStringLiteral("gamesummary"), InfoPageFixture::summary(50, 1, 3, 50));
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    f.click(f.historyButton(QStringLiteral("btn_next")));
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 2));
    QCOMPARE(f.server.last(QStringLiteral("gamesummary")).query.value(QStringLiteral("page")), QStringLiteral("2"));

    ButtonItem *all = f.historyButton(QStringLiteral("history_all_enable_btn"));
    f.click(all);
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 3));
    // The frame and the field move together: frame 2 goes with all = "2", frame 1 with all = "1".
    QCOMPARE(all->frame(), 2);
    auto r = f.server.last(QStringLiteral("gamesummary"));
    QCOMPARE(r.fields.value(QStringLiteral("all")), QStringLiteral("2"));
    QCOMPARE(r.query.value(QStringLiteral("page")), QStringLiteral("1"));

    // A second click undoes the first and again asks at once, so the total reaches 4.
    f.click(all);
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 4));
    QCOMPARE(all->frame(), 1);
    QCOMPARE(f.server.last(QStringLiteral("gamesummary")).fields.value(QStringLiteral("all")), QStringLiteral("1"));
}

// For the sixteen-card and single chance pages all is "2" even before a click, as
// infoButtonAsksForTheFirstTab shows; there the click changes the picture of the box but not the
// field. For double chance the value goes from "1" to "2".
void InfoPageRequestTest::allBoxOfTheOtherPagesOnlySwitches_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("allAfterOneClick");
    QTest::newRow("double chance: the next request carries it") << "double"
                                                                << "2";
    QTest::newRow("sixteen-card: always 2") << "card16"
                                            << "2";
    QTest::newRow("single chance: always 2") << "single"
                                             << "2";
}

void InfoPageRequestTest::allBoxOfTheOtherPagesOnlySwitches()
{
    QFETCH(QString, game);
    QFETCH(QString, allAfterOneClick);
    InfoPageFixture f(configNamed(game));
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));

    ButtonItem *all = f.historyButton(QStringLiteral("history_all_enable_btn"));
    f.click(all);
    // There is no event to wait for when nothing should be sent, so an unwanted request gets 30 ms
    // to arrive before the count is checked.
    QTest::qWait(30);
    QCOMPARE(all->frame(), 2);
    QCOMPARE(f.server.count(QStringLiteral("gamesummary")), 1);

    // The changed box has an effect only when something else asks for the list, here the view
    // button.
    f.click(f.historyButton(QStringLiteral("btn_view")));
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 2));
    QCOMPARE(f.server.last(QStringLiteral("gamesummary")).fields.value(QStringLiteral("all")), allAfterOneClick);

    // A new entry to the screen puts the box back on 1.
    f.page->setUp(f.context);
    QCOMPARE(all->frame(), 1);
}

// Both dates are changed before the page is opened. open() must put the history dates back to
// today while leaving the day of the result tab as picked, so the order of pick, open and check
// carries the meaning of this test.
void InfoPageRequestTest::historyDatesComeBackToTodayButTheResultDayStays()
{
    InfoPageFixture f;
    // Pickers are looked up inside their own panel, because the name rprtFrmCalendar is used in
    // the history panel and again in the report panel.
    auto *resultPicker = f.find<DateRangePicker>(f.page->resultPanel(), QStringLiteral("rsltCalendar"));
    auto *fromPicker = f.find<DateRangePicker>(f.page->historyPanel(), QStringLiteral("rprtFrmCalendar"));
    QVERIFY(resultPicker && fromPicker);
    QCOMPARE(f.find<TextItem>(f.page->resultPanel(), QStringLiteral("select_date"))->text(),
             QStringLiteral("29/02/2024"));

    // A day picked in a picker is written into its text on APPLY.
    resultPicker->setStartDate(QDate(2024, 1, 5));
    Q_EMIT resultPicker->calendarEvent(CalendarEvent(CalendarEvent::APPLY));
    fromPicker->setStartDate(QDate(2024, 2, 1));
    // The history text follows DATE_RANGE_CHANGE as well as APPLY. The expected 01/02/2024 is the
    // first of February, with the day in front.
    Q_EMIT fromPicker->calendarEvent(CalendarEvent(CalendarEvent::DATE_RANGE_CHANGE));
    QCOMPARE(f.historyText(QStringLiteral("fromDate")), QStringLiteral("01/02/2024"));

    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    QCOMPARE(f.historyText(QStringLiteral("fromDate")), QStringLiteral("29/02/2024"));
    QCOMPARE(f.historyText(QStringLiteral("toDate")), QStringLiteral("29/02/2024"));

    f.clickTab(InfoTab::Result);
    QVERIFY(f.waitForRequests(QStringLiteral("gamedraws"), 1));
    QCOMPARE(f.find<TextItem>(f.page->resultPanel(), QStringLiteral("select_date"))->text(),
             QStringLiteral("05/01/2024"));
    // The picked day has outlived open() and the tab change, and the request carries it too:
    // 05/01/2024 is sent as 2024/01/05.
    QCOMPARE(f.server.last(QStringLiteral("gamedraws")).fields.value(QStringLiteral("dt")),
             QStringLiteral("2024/01/05"));
}

// gamedraws takes its single day in dt with slashes, unlike the dashes of dt1 and dt2 in
// gamesummary and account. Double chance is used here because its configuration sends the period,
// so timeperiod can be checked on this endpoint too.
void InfoPageRequestTest::resultDayIsSentAsYearMonthDay()
{
    InfoPageFixture f(DoubleChInfoPreset::config());
    f.period = TimePeriod::Long;
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    f.clickTab(InfoTab::Result);
    QVERIFY(f.waitForRequests(QStringLiteral("gamedraws"), 1));
    auto r = f.server.last(QStringLiteral("gamedraws"));
    QCOMPARE(r.fields.value(QStringLiteral("game_id")), QStringLiteral("28"));
    QCOMPARE(r.fields.value(QStringLiteral("dt")), QStringLiteral("2024/02/29"));
    QCOMPARE(r.fields.value(QStringLiteral("timeperiod")), QStringLiteral("long"));

    // The view button asks again even though the day has not changed; there is no check for an
    // equal request.
    f.click(f.find<ButtonItem>(f.page->resultPanel(), QStringLiteral("btn_view")));
    QVERIFY(f.waitForRequests(QStringLiteral("gamedraws"), 2));
}

void InfoPageRequestTest::detailsAskForTheSelectedTicket()
{
    InfoPageFixture f;
    f.server.queue(QStringLiteral("gamesummary"), InfoPageFixture::summary(3));
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    // A request seen by the server does not mean that its reply has been shown yet, so the rows
    // are polled until all three are there.
    QTRY_COMPARE(f.page->historyPanel()->rows().size(), 3);

    f.click(f.historyButton(QStringLiteral("btn_details")));
    QTest::qWait(30);
    QCOMPARE(f.server.count(QStringLiteral("printbet")), 0); // nothing selected, nothing sent

    // The second row is clicked rather than the first, so that T1001 can only come from the
    // selection and not from a default of row 0.
    f.click(f.page->historyPanel()->rows().at(1));
    f.click(f.historyButton(QStringLiteral("btn_details")));
    QVERIFY(f.waitForRequests(QStringLiteral("printbet"), 1));
    auto r = f.server.last(QStringLiteral("printbet"));
    QCOMPARE(r.fields.value(QStringLiteral("unique_id")), QStringLiteral("T1001"));
    QCOMPARE(r.fields.value(QStringLiteral("uid")), QStringLiteral("1001"));
    QCOMPARE(r.fields.value(QStringLiteral("game_id")), QStringLiteral("14"));
    // Only the presence of dev is checked, as its value is not part of what this test settles.
    QVERIFY(r.fields.contains(QStringLiteral("dev")));
}

// Opening the report tab sends account without any button being pressed. The view button then
// sends it again with the date text as it stands at that moment.
void InfoPageRequestTest::reportAsksForTodayAtOnceAndOnView()
{
    InfoPageFixture f;
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    f.clickTab(InfoTab::Report);
    QVERIFY(f.waitForRequests(QStringLiteral("account"), 1));
    auto r = f.server.last(QStringLiteral("account"));
    QCOMPARE(r.fields.value(QStringLiteral("game_id")), QStringLiteral("14"));
    QCOMPARE(r.fields.value(QStringLiteral("dt1")), QStringLiteral("2024-02-29"));
    QCOMPARE(r.fields.value(QStringLiteral("dt2")), QStringLiteral("2024-02-29"));
    QVERIFY(!r.fields.contains(QStringLiteral("timeperiod")));
    QVERIFY(!f.page->isLoading()); // the report does not use the loading sign

    auto *from = f.find<DateRangePicker>(f.page->reportPanel(), QStringLiteral("rprtFrmCalendar"));
    // The 31st cannot be a month and the year differs from today's, so any mix-up in the order of
    // the date's parts would show in the text 2023-12-31.
    from->setStartDate(QDate(2023, 12, 31));
    Q_EMIT from->calendarEvent(CalendarEvent(CalendarEvent::APPLY));
    f.click(f.find<ButtonItem>(f.page->reportPanel(), QStringLiteral("btn_view")));
    QVERIFY(f.waitForRequests(QStringLiteral("account"), 2));
    QCOMPARE(f.server.last(QStringLiteral("account")).fields.value(QStringLiteral("dt1")),
             QStringLiteral("2023-12-31"));
}

void InfoPageRequestTest::reportWithAnEmptyDateSendsNothing()
{
    InfoPageFixture f;
    f.page->open();
    f.clickTab(InfoTab::Report);
    QVERIFY(f.waitForRequests(QStringLiteral("account"), 1));
    // The text is emptied directly, since a picker writes a date into it and would not leave it
    // blank.
    f.find<TextItem>(f.page->reportPanel(), QStringLiteral("toDate"))->setText(QString());
    f.click(f.find<ButtonItem>(f.page->reportPanel(), QStringLiteral("btn_view")));
    QTest::qWait(30);
    // The total stays at the one request sent when the tab was opened; the empty date is answered
    // on the page with a message instead.
    QCOMPARE(f.server.count(QStringLiteral("account")), 1);
    QCOMPARE(f.page->reportPanel()->message(), QStringLiteral("Select To date to find report"));
}

// Both buttons start from page 1 again, but unlike open() they keep the dates that the player
// picked. The list is first moved to its second page so that the return to page 1 can be seen.
void InfoPageRequestTest::viewAndRefreshAskForPageOneWithTheDatesAsTheyStand()
{
    InfoPageFixture f;
    // The spy has to exist before the click, because it counts only signals emitted after it was
    // connected.
    QSignalSpy refreshed(f.page, &InfoPage::refreshPressed);
    f.server.queue(QStringLiteral("gamesummary"), InfoPageFixture::summary(50, 1, 2, 50));
    f.page->open();
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 1));
    f.click(f.historyButton(QStringLiteral("btn_next")));
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 2));

    auto *to = f.find<DateRangePicker>(f.page->historyPanel(), QStringLiteral("rprtToCalendar"));
    // The chosen day lies after the fixture's today, 29 February, and must be sent as it is,
    // without being pulled back.
    to->setStartDate(QDate(2024, 3, 2));
    Q_EMIT to->calendarEvent(CalendarEvent(CalendarEvent::APPLY));
    f.click(f.historyButton(QStringLiteral("btn_refresh")));
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 3));
    auto r = f.server.last(QStringLiteral("gamesummary"));
    QCOMPARE(r.query.value(QStringLiteral("page")), QStringLiteral("1"));
    QCOMPARE(r.fields.value(QStringLiteral("dt2")), QStringLiteral("2024-03-02"));
    // Counted before the view button is clicked, so the one signal belongs to the refresh button.
    QCOMPARE(refreshed.count(), 1);

    f.click(f.historyButton(QStringLiteral("btn_view")));
    QVERIFY(f.waitForRequests(QStringLiteral("gamesummary"), 4));
    QCOMPARE(f.historyButton(QStringLiteral("btn_view"))->label(), QStringLiteral("VIEW HISTORY"));
}

// The class with Q_OBJECT is declared in this .cpp file, so its moc output has to be included
// after it; without that the meta-object code would be missing at link time.
QTEST_MAIN(InfoPageRequestTest)
#include "InfoPageRequestTest.moc"
