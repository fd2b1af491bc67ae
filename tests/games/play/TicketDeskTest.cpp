/*
 * Runs the ticket desk of a BareGame through claim, claim of all wins and cancel for each of the
 * four games, against the fixture's server. The data functions pair a scripted reply with the
 * screen, texts and balance it must lead to, and the test of the same name plays one row in a
 * fresh fixture. A rule runs through the numbers: a reply's credit knows nothing of chips not yet
 * bought, so the shown balance is that credit less what lies on the board. The reply tests start
 * from one prepared state with marker texts, which tell a reply that writes nothing from one that
 * writes an empty text. The last test needs its order of steps: it buys a real ticket, claims it
 * through the history's row and then cancels it.
 */
#include "BareGame.h"

#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"

#include <QJsonObject>
#include <QTest>

namespace {

// A paid claim of 50 points that leaves a credit of 600, in the keys each game's server sends.
QJsonObject paidClaim(const QString &game)
{
    // The key names differ by game, so a reply built for one game can lack the credit another game
    // reads: card16 is given "usercredit" where card12 is given "credit".
    if (game == QLatin1String("card12"))
        return {{"status", true}, {"total_won", 50}, {"credit", 600}};
    if (game == QLatin1String("card16"))
        return {{"status", true}, {"totalwon", 50}, {"usercredit", 600}};
    // No won amount goes into this reply, and the expected text for the game names none either.
    if (game == QLatin1String("doubleCh"))
        return {{"status", true}, {"usercredit", 600}, {"gameplay", "88"}};
    // Any other name lands here, singleCh among the tests' rows.
    return {{"status", true}, {"total_won", 50}, {"credit", 600}};
}

// What the info line and the page say of that claim.
QString paidClaimText(const QString &game)
{
    // Only the card12 text carries the amount, so only there does a row check that the reply's 50
    // reaches the screen.
    return game == QLatin1String("card12") ? QStringLiteral("50 points Added Successfully")
                                           : QStringLiteral("Win Added Successfully");
}

// Signed in and in the game at 40 s, 10 points on the board (a balance of 9990), the information page built, and
// "before" on the info line and the page's message: what a reply leaves alone shows.
void stakedWithThePage(GameFixture &f)
{
    // A failed check inside this helper returns from the helper alone, which is why the tests call
    // it through STEP and not bare.
    STEP(f.signInAndEnterAt(40));
    BareGame &g = bare(f);
    // Chip 3 is the 10 point chip, so the starting credit of 10000 shows as 9990 while the stake
    // stays unbought.
    g.stake(0, 3);
    QCOMPARE(f.board().balance(), Money::fromPoints(9990));
    // The page has to exist before its message can be set; it is built here without being opened.
    QVERIFY(g.ensureInfoPage());
    g.infoPage()->setMessage(QStringLiteral("before"));
    g.info = QStringLiteral("before");
}

} // namespace

// The ticket desk under each game's real description: the claim by the claim box and by the history's row, the
// claim of all wins and the cancel, every reply to them, their texts and what they do to the balance.
class TicketDeskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows that do not keep the game leave text and balance empty, because the test returns once
    // it has seen the lobby and never compares them.
    void claimReplies_data()
    {
        QTest::addColumn<QString>("game");
        // Scripted can be a column only because BareGame.h declares it as a metatype.
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<bool>("keepsTheGame");
        QTest::addColumn<QString>("textAfter"); // the info line's and the page's
        QTest::addColumn<QString>("balanceAfter");
        // The 10000 of the start less the 10 on the board: what a claim that pays nothing must
        // leave.
        const QString unchanged = QStringLiteral("9990.00");
        for (const QString &game : gameNames()) {
            const bool card12 = game == QLatin1String("card12");
            // Returns a pointer to the new row so that each use can dereference it and stream the
            // values in column order. The game's name in front keeps row names distinct across the
            // four games.
            auto row = [&](const char *name) { return &QTest::addRow("%s: %s", qPrintable(game), name); };
            *row("paid: the credit less the board")
                << game << Scripted::reply(paidClaim(game)) << true
                << paidClaimText(game)
                << QStringLiteral("590.00");
            // Both credit keys are taken out because the games use different ones; removing a key
            // that is absent does nothing. The status stays true, so the missing credit alone is
            // what makes the reply unreadable.
            QJsonObject noCredit = paidClaim(game);
            noCredit.remove(QStringLiteral("credit"));
            noCredit.remove(QStringLiteral("usercredit"));
            *row("paid without its credit is unreadable") << game << Scripted::reply(noCredit) << false << QString()
                                                          << QString();
            // Only the twelve-card game words the server's "Already Claimed" itself.
            const QJsonObject claimed{{"status", false}, {"msg", "Already Claimed"}, {"totalwon", 50}};
            // Each variant is a copy, so the inserted draw status does not reach the others. The
            // "totalwon" of 50 they share is the number in card12's "50 points are already
            // claimed".
            QJsonObject active = claimed;
            active.insert(QStringLiteral("drawstatus"), QStringLiteral("Active"));
            QJsonObject cancelled = claimed;
            cancelled.insert(QStringLiteral("drawstatus"), QStringLiteral("Cancel"));
            QJsonObject pending = claimed;
            pending.insert(QStringLiteral("drawstatus"), QStringLiteral("Pending"));
            // What the games other than card12 show for all three draw statuses: the server's
            // message, word for word.
            const QString asSent = QStringLiteral("Already Claimed");
            *row("already claimed") << game << Scripted::reply(active) << true
                                    << (card12 ? QStringLiteral("50 points are already claimed") : asSent) << unchanged;
            *row("already claimed, a cancelled ticket")
                << game << Scripted::reply(cancelled) << true
                << (card12 ? QStringLiteral("claim not possible with cancelled ticket") : asSent) << unchanged;
            *row("already claimed, another draw status") << game << Scripted::reply(pending) << true
                                                         << (card12 ? QStringLiteral("before") : asSent) << unchanged;
            *row("another refusal shows its text")
                << game << Scripted::reply({{"status", false}, {"msg", "Invalid ticket"}}) << true
                << QStringLiteral("Invalid ticket") << unchanged;
            *row("a refusal without a text shows the empty text")
                << game << Scripted::reply({{"status", false}, {"msg", ""}}) << true << QString() << unchanged;
            *row("another status shows nothing")
                << game << Scripted::reply({{"status", "maybe"}, {"msg", "Invalid ticket"}}) << true
                << QStringLiteral("before") << unchanged;
            *row("unreadable closes") << game << Scripted::rawText("{") << false << QString() << QString();
            *row("dropped connection closes") << game << Scripted::drop() << false << QString() << QString();
        }
        // Amounts sent as text must be read with their fractions: a credit of 600.5 less the 10
        // staked gives 590.50, and the won 12.5 appears in the message unrounded.
        QTest::newRow("card12: paid, numbers as text")
            << QStringLiteral("card12")
            << Scripted::reply({{"status", true}, {"total_won", "12.5"}, {"credit", "600.5"}}) << true
            << QStringLiteral("12.5 points Added Successfully") << QStringLiteral("590.50");
    }
    // By the claim box, with ALL CLAIM pressed while the claim is out.
    void claimReplies()
    {
        // The fetched names and types must match the columns declared in the data function.
        QFETCH(QString, game);
        QFETCH(Scripted, reply);
        QFETCH(bool, keepsTheGame);
        QFETCH(QString, textAfter);
        QFETCH(QString, balanceAfter);
        GameFixture f(bareGame(game));
        STEP(stakedWithThePage(f));
        BareGame &g = bare(f);
        // Counted before the claim, so that requests made while entering the game and building the
        // page do not pass for the reload checked below.
        const int summaries = f.requestCount(QStringLiteral("gamesummary"));
        f.server().setNextReplies(QStringLiteral("claimbet"), {reply});
        g.claimBox()->setText(QStringLiteral("000000000042"));
        // The box is emptied as soon as the claim is sent, so its text is compared before any
        // reply has been handled.
        g.tickets().claimFromBox(g.claimBox());
        QCOMPARE(g.claimBox()->text(), QString());
        // ALL CLAIM waits while the claim is out.
        g.tickets().claimAll();
        STEP(f.settle());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("claimbet"));
        // The size is checked first, since first() on an empty list is not allowed.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("unique_id"), QStringLiteral("000000000042"));
        QCOMPARE(sent.first().fields.value("game_id"), gameIdCode(g.gameId()));
        // Still none after everything has settled: the press made during the claim was dropped,
        // not kept for later.
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 0);
        QCOMPARE(f.app().currentScreen(), keepsTheGame ? g.screen() : Screen::LOBBY_SCREEN);
        if (!keepsTheGame)
            return;
        // One expected text serves both places, since a claim's outcome is written to the info
        // line and to the page alike.
        QCOMPARE(g.info, textAfter);
        QCOMPARE(g.infoPage()->message(), textAfter);
        QCOMPARE(f.board().balance().toFixed2(), balanceAfter);
        // A claim moves the credit only; the 10 points staked stay on the board whatever the
        // reply.
        QCOMPARE(f.board().totalBet(), qint64(10));
        // A paid claim asks for the history page again.
        const bool paid = balanceAfter != QLatin1String("9990.00");
        // Compared as two truth values, so it holds both ways: a paid claim must ask again, and a
        // claim that paid nothing must not.
        QCOMPARE(f.requestCount(QStringLiteral("gamesummary")) > summaries, paid);
        // Claims respond again after the reply.
        g.tickets().claimAll();
        STEP(f.settle());
        // Exactly one, from the press just made; a kept earlier press would make it two.
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 1);
    }

    // An empty box asks for an id; with betting closed the box claims nothing.
    void theClaimBoxAsksForAnIdAndWaitsForBetting_data()
    {
        rowPerGame();
    }
    void theClaimBoxAsksForAnIdAndWaitsForBetting()
    {
        QFETCH(QString, game);
        GameFixture f(bareGame(game));
        STEP(f.signInAndEnterAt(40));
        BareGame &g = bare(f);
        // The box is still as buildView made it, with no text, and betting is open, so the missing
        // id is the only thing to stop the claim.
        g.tickets().claimFromBox(g.claimBox());
        QCOMPARE(g.info, QStringLiteral("Specify your ticket id"));
        STEP(f.runTo(10));
        STEP(f.seconds(2));
        QVERIFY(!f.board().isBettingOpen());
        // Cleared so that any text written by the three calls below would be noticed.
        g.info.clear();
        g.claimBox()->setText(QStringLiteral("000000000042"));
        g.tickets().claimFromBox(g.claimBox());
        g.tickets().claimAll();
        g.tickets().cancel(QStringLiteral("000000000042"));
        // Unlike a claim that is sent, one stopped by closed betting leaves the typed id in the
        // box, and no text explains it.
        QCOMPARE(g.claimBox()->text(), QStringLiteral("000000000042"));
        QCOMPARE(g.info, QString());
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);
        QCOMPARE(f.requestCount(QStringLiteral("claimallbet")), 0);
        QCOMPARE(f.requestCount(QStringLiteral("deletebet")), 0);
    }

    void claimAllReplies_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<bool>("keepsTheGame");
        QTest::addColumn<QString>("pageAfter");
        QTest::addColumn<QString>("infoAfter");
        QTest::addColumn<QString>("balanceAfter");
        for (const QString &game : gameNames()) {
            // The description is needed for claimAllOnInfoLine, which decides whether a paid row
            // expects the info line to change or to keep its marker.
            const GameDescription d = describedGame(game);
            auto row = [&](const char *name) { return &QTest::addRow("%s: %s", qPrintable(game), name); };
            // The single chance game says a paid claim of all wins on the page only.
            *row("paid") << game << Scripted::reply({{"status", true}, {"credit", 500}}) << true
                         << QStringLiteral("Win Added Successfully")
                         << (d.tickets.claimAllOnInfoLine ? QStringLiteral("Win Added Successfully")
                                                          : QStringLiteral("before"))
                         << QStringLiteral("490.00");
            *row("refused") << game << Scripted::reply({{"status", false}, {"msg", "No wins to claim"}}) << true
                            << QStringLiteral("No wins to claim") << QStringLiteral("No wins to claim")
                            << QStringLiteral("9990.00");
            *row("another status shows nothing") << game << Scripted::reply({{"status", "yes"}}) << true
                                                 << QStringLiteral("before") << QStringLiteral("before")
                                                 << QStringLiteral("9990.00");
            *row("unreadable closes") << game << Scripted::rawText("ok") << false << QString() << QString()
                                      << QString();
            *row("dropped connection closes") << game << Scripted::drop() << false << QString() << QString()
                                              << QString();
        }
    }
    // Page and info line are compared separately here, because a paid claim of all wins can reach
    // one without the other. The balance follows the usual rule: a credit of 500 less the 10
    // staked shows 490.
    void claimAllReplies()
    {
        QFETCH(QString, game);
        QFETCH(Scripted, reply);
        QFETCH(bool, keepsTheGame);
        QFETCH(QString, pageAfter);
        QFETCH(QString, infoAfter);
        QFETCH(QString, balanceAfter);
        GameFixture f(bareGame(game));
        STEP(stakedWithThePage(f));
        BareGame &g = bare(f);
        f.server().setNextReplies(QStringLiteral("claimallbet"), {reply});
        // Pressed twice while it is out: one request.
        f.click(f.find<ButtonItem>(QStringLiteral("btn_allClaim")));
        g.tickets().claimAll();
        STEP(f.settle());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("claimallbet"));
        QCOMPARE(sent.size(), 1);
        // A claim of all wins names the game but no ticket, which sets it apart from a single
        // claim.
        QVERIFY(!sent.first().fields.contains("unique_id"));
        QCOMPARE(sent.first().fields.value("game_id"), gameIdCode(g.gameId()));
        QCOMPARE(f.app().currentScreen(), keepsTheGame ? g.screen() : Screen::LOBBY_SCREEN);
        if (!keepsTheGame)
            return;
        QCOMPARE(g.infoPage()->message(), pageAfter);
        QCOMPARE(g.info, infoAfter);
        QCOMPARE(f.board().balance().toFixed2(), balanceAfter);
    }

    void cancelReplies_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<Scripted>("reply");
        QTest::addColumn<bool>("keepsTheGame");
        QTest::addColumn<QString>("pageAfter");
        QTest::addColumn<QString>("infoAfter");
        QTest::addColumn<QString>("balanceAfter");
        // A refused cancel shows this fixed text in both places; the server's own message, such as
        // "Draw closed", is not shown.
        const QString failed = QStringLiteral("Ticket Cancel failed.");
        const QString before = QStringLiteral("before");
        for (const QString &game : gameNames()) {
            // Two outcomes differ from the claims: a status that is not a true boolean counts as a
            // refusal with its text instead of showing nothing, and a dropped connection keeps the
            // game open instead of closing it.
            auto row = [&](const char *name) { return &QTest::addRow("%s: %s", qPrintable(game), name); };
            // A cancel says so on the page only.
            *row("cancelled") << game << Scripted::reply({{"status", true}, {"newcredit", 700}}) << true
                              << QStringLiteral("Ticket Cancelled Successfully") << before << QStringLiteral("690.00");
            *row("refused") << game << Scripted::reply({{"status", false}, {"msg", "Draw closed"}}) << true << failed
                            << failed << QStringLiteral("9990.00");
            *row("status as text is a refusal") << game << Scripted::reply({{"status", "true"}, {"newcredit", 700}})
                                                << true << failed << failed << QStringLiteral("9990.00");
            *row("cancelled without its credit is unreadable") << game << Scripted::reply({{"status", true}}) << false
                                                               << QString() << QString() << QString();
            *row("unreadable closes") << game << Scripted::rawText("") << false << QString() << QString() << QString();
            // A cancel that never reached the server changed nothing there.
            *row("dropped connection shows nothing")
                << game << Scripted::drop() << true << before << before << QStringLiteral("9990.00");
        }
    }
    void cancelReplies()
    {
        QFETCH(QString, game);
        QFETCH(Scripted, reply);
        QFETCH(bool, keepsTheGame);
        QFETCH(QString, pageAfter);
        QFETCH(QString, infoAfter);
        QFETCH(QString, balanceAfter);
        GameFixture f(bareGame(game));
        STEP(stakedWithThePage(f));
        BareGame &g = bare(f);
        f.server().setNextReplies(QStringLiteral("deletebet"), {reply});
        // The id is handed over directly, so no history row has to be chosen; the choice by row is
        // covered by the last test.
        g.tickets().cancel(QStringLiteral("000000000042"));
        STEP(f.settle());
        const QList<LoggedRequest> sent = f.server().requestsTo(QStringLiteral("deletebet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.value("unique_id"), QStringLiteral("000000000042"));
        QCOMPARE(f.app().currentScreen(), keepsTheGame ? g.screen() : Screen::LOBBY_SCREEN);
        if (!keepsTheGame)
            return;
        QCOMPARE(g.infoPage()->message(), pageAfter);
        QCOMPARE(g.info, infoAfter);
        // A cancel's credit arrives as "newcredit" and is treated like the others: 700 less the 10
        // staked is 690.
        QCOMPARE(f.board().balance().toFixed2(), balanceAfter);
    }

    // The history's CLAIM and CANCEL act on the row chosen, with a click; without one CLAIM only clears the
    // page's message. A pending ticket cancelled gives its stakes back, less the chips still on the board.
    void theHistorysRowIsClaimedAndCancelled_data()
    {
        rowPerGame();
    }
    void theHistorysRowIsClaimedAndCancelled()
    {
        QFETCH(QString, game);
        GameFixture f(bareGame(game));
        STEP(f.signInAndEnterAt(60));
        BareGame &g = bare(f);
        g.stake(0, 3);
        // The second chip brings the stake on cell 0 to 20, and buying it takes the server's
        // credit from 10000 to 9980.
        g.stake(0, 3);
        QVERIFY(g.buyBoard());
        STEP(f.settle());
        QCOMPARE(f.serverCredit(), Money::fromPoints(9980));
        // These chips never reach the server, yet they are taken off each balance shown from here
        // on.
        g.stake(1, 3); // 10 more, not bought
        QVERIFY(g.openInfoPage());
        STEP(f.settle());
        InfoPage *page = g.infoPage();
        f.click(page->tabButton(InfoTab::GameHistory));
        STEP(f.settle());
        QCOMPARE(page->currentTab(), InfoTab::GameHistory);

        // A marker text, since an already empty message could not show that CLAIM clears it.
        page->setMessage(QStringLiteral("before"));
        f.click(f.find<ButtonItem>(QStringLiteral("btn_claim")));
        STEP(f.settle());
        QCOMPARE(page->message(), QString());
        QCOMPARE(f.requestCount(QStringLiteral("claimbet")), 0);

        const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(GameFixture::DemoUser));
        QCOMPARE(tickets.size(), 1);
        QVERIFY(!page->historyPanel()->rows().isEmpty());
        f.click(page->historyPanel()->rows().first());
        // With a single ticket bought, the first row must be that ticket, and the click must make
        // its id the page's choice.
        QCOMPARE(page->selectedTicket(), std::optional<QString>(tickets.first().id));
        // The paid reply is scripted, so the ticket needs no win. It does not touch the server's
        // own account either: the 600 shows only as 590 on the board, and the credit kept by the
        // server stays 9980.
        f.server().setNextReplies(QStringLiteral("claimbet"), {Scripted::reply(paidClaim(game))});
        // Counted afresh, because opening the page and changing its tab may already have asked for
        // summaries.
        int summaries = f.requestCount(QStringLiteral("gamesummary"));
        f.click(f.find<ButtonItem>(QStringLiteral("btn_claim")));
        STEP(f.settle());
        QCOMPARE(f.server().requestsTo(QStringLiteral("claimbet")).last().fields.value("unique_id"),
                 tickets.first().id);
        QCOMPARE(page->message(), paidClaimText(game));
        QCOMPARE(f.board().balance(), Money::fromPoints(590));
        QVERIFY(f.requestCount(QStringLiteral("gamesummary")) > summaries);

        summaries = f.requestCount(QStringLiteral("gamesummary"));
        QVERIFY(!page->historyPanel()->rows().isEmpty());
        // The row is looked up and chosen again, since the paid claim has asked for the history
        // anew and the earlier rows should not be relied on.
        f.click(page->historyPanel()->rows().first());
        // No reply is scripted for the cancel, so the server carries it out on the real ticket and
        // its account and ticket status can be checked.
        f.click(f.find<ButtonItem>(QStringLiteral("btn_cancel")));
        STEP(f.settle());
        QCOMPARE(f.server().requestsTo(QStringLiteral("deletebet")).last().fields.value("unique_id"),
                 tickets.first().id);
        QCOMPARE(page->message(), QStringLiteral("Ticket Cancelled Successfully"));
        // The ticket's 20 points return to the 9980. The board then shows 9990, as the 10 unbought
        // points still lie on it.
        QCOMPARE(f.serverCredit(), Money::fromPoints(10000));
        QCOMPARE(f.board().balance(), Money::fromPoints(9990));
        QCOMPARE(f.server().tickets(QString::fromLatin1(GameFixture::DemoUser)).last().status,
                 QStringLiteral("CANCELLED"));
        QVERIFY(f.requestCount(QStringLiteral("gamesummary")) > summaries);
    }
};

// The test class is declared in this source file, so the moc output included below has to come
// after it; without that include its meta-object code would not be compiled in.
QTEST_MAIN(TicketDeskTest)
#include "TicketDeskTest.moc"
