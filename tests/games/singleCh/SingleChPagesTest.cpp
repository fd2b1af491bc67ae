/*
 * Plays the single chance game through a fixture that joins the terminal to its in-process server,
 * then reads what the information page shows. One test follows a single ticket from bet to draw,
 * then from its history row to the details window and on to the day's results. The other signs in
 * with auto bet already on and checks which controls are gone and which settings were stored. Each
 * test builds its own fixture, so they share nothing but the setup constant.
 */
#include "support/SingleChFixture.h"

#include "games/info/BetDetailsWindow.h"
#include "games/info/DetailsRow.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "games/info/ResultPanel.h"
#include "games/info/ResultRow.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "games/ui/BetCellItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"

#include <QTest>

namespace {

const SingleChFixture::Setup Draws{.seed = 33};

} // namespace

// The single chance information page with the stand-in server's single chance replies, read by the terminal's
// own readers: the day's results, a ticket's history row and its details, and what the page hides under auto bet.
class SingleChPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A bonus of 1 means no bonus: the history writes it as N, while the day's results leave it
    // out and show the bare digit.
    void aDrawnTicketShowsItsResultAndDetails_data()
    {
        QTest::addColumn<int>("bonus");
        QTest::addColumn<QString>("historyResult");
        QTest::addColumn<QString>("dayResult");
        QTest::newRow("no bonus") << 1 << QStringLiteral("5 - N") << QStringLiteral("5");
        QTest::newRow("bonus 2") << 2 << QStringLiteral("5 - 2X") << QStringLiteral("5 - 2X");
    }
    void aDrawnTicketShowsItsResultAndDetails()
    {
        QFETCH(int, bonus);
        QFETCH(QString, historyResult);
        QFETCH(QString, dayResult);
        SingleChFixture f(Draws);
        STEP(f.signInAndEnterAt(40));
        // No chip is picked first, so the clicks use the one already selected. It is worth 2: one
        // click puts 2 on digit 3, two clicks put 4 on digit 5, and the ticket's played total is
        // 6.
        f.click(f.view()->s2w_bet3);
        f.click(f.view()->s2w_bet5);
        f.click(f.view()->s2w_bet5);
        f.click(f.view()->s2w_bet_btn);
        STEP(f.settle());
        const QString ticket = f.server().tickets(QString::fromLatin1(SingleChFixture::DemoUser)).last().id;
        // The result is set after the bet is in and before the draw runs, so it applies to this
        // ticket's draw. Digit 5 wins and digit 3 loses, which covers both kinds of details row.
        QVERIFY(f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, 5, bonus));
        STEP(f.runToEnd());
        STEP(f.seconds(10));
        QVERIFY(f.board().isBettingOpen());

        f.click(f.view()->s2w_info_btn);
        STEP(f.settle());
        InfoPage *page = f.game().infoPage();
        QCOMPARE(page->currentTab(), InfoTab::Unclaimed);
        page->showTab(InfoTab::GameHistory);
        STEP(f.settle());
        HistoryRow *row = nullptr;
        // The row is found by ticket id, so the test does not depend on the order of the list.
        for (HistoryRow *r : page->historyPanel()->rows()) {
            if (r->Id() == ticket)
                row = r;
        }
        QVERIFY(row);
        QCOMPARE(row->text(QStringLiteral("txt_result")), historyResult);
        QCOMPARE(row->text(QStringLiteral("txt_played")), QStringLiteral("6"));

        f.click(row);
        page->historyPanel()->detailsPressed();
        STEP(f.settle());
        BetDetailsWindow *window = page->historyPanel()->detailsWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->rows().size(), 2);
        QCOMPARE(window->rows().at(0)->betPosition(), QStringLiteral("Singles : 3"));
        QCOMPARE(window->rows().at(0)->play(), QStringLiteral("2"));
        QCOMPARE(window->rows().at(0)->won(), QString());
        QCOMPARE(window->rows().at(1)->betPosition(), QStringLiteral("Singles : 5"));
        // The stake of 4 pays nine times, multiplied by the bonus: 36 without one, 72 with bonus
        // 2. The losing row above has an empty text, not a zero.
        QCOMPARE(window->rows().at(1)->won(), QString::number(4 * 9 * bonus));
        QCOMPARE(window->rows().at(1)->y() - window->rows().at(0)->y(), 30.0);

        page->showTab(InfoTab::Result);
        STEP(f.settle());
        QVERIFY(!page->resultPanel()->rows().isEmpty());
        QCOMPARE(page->resultPanel()->rows().first()->drawResult(), dayResult);
    }

    void autoBetHidesTheTicketControls()
    {
        SingleChFixture f(Draws);
        f.app().settings().setAutoBet_enabled(true);
        STEP(f.signInAndEnterAt(60));
        SingleChScreenItem *v = f.view();
        for (QGraphicsItem *hidden :
             std::initializer_list<QGraphicsItem *>{v->s2w_bet_btn, v->bet_disableBtn, v->s2w_print_enable_btn,
                                                    v->s2w_autoclaim_enable_btn, v->s2w_claim_btn})
            QVERIFY(!hidden->isVisible());
        // Auto bet leaves printing off and auto claim on, both in the live settings and as text in
        // the store.
        QVERIFY(!f.app().settings().print_enabled());
        QVERIFY(f.app().settings().autoClaim_enabled());
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("printEnabled")), QStringLiteral("false"));
        QCOMPARE(f.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoClaimEnabled")),
                 QStringLiteral("true"));

        f.click(v->s2w_info_btn);
        STEP(f.settle());
        InfoPage *page = f.game().infoPage();
        QVERIFY(page->isVisible());
        QCOMPARE(page->currentTab(), InfoTab::Unclaimed);
        QCOMPARE(f.server().requestsTo(QStringLiteral("gamesummary")).last().fields.value(QStringLiteral("unclaimed")),
                 QStringLiteral("2"));
        for (const char *name : {"unclaimed_btn", "btn_cancel", "btn_claim", "btn_allClaim", "btn_refresh"})
            QVERIFY2(!f.find<ButtonItem>(QString::fromLatin1(name))->isVisible(), name);
    }
};

QTEST_MAIN(SingleChPagesTest)
#include "SingleChPagesTest.moc"
