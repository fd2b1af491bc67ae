#include "BareGame.h"

#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"

#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace {

QString lastTicket(const GameFixture &f)
{
    const QList<TicketInfo> tickets = f.server().tickets(QString::fromLatin1(GameFixture::DemoUser));
    return tickets.isEmpty() ? QString() : tickets.last().id;
}

bool isCardGame(const QString &game)
{
    return game.startsWith(QLatin1String("card"));
}

} // namespace

// The play layer under each game's real description alone: the draw, the purchase and every reply to it by each
// game's rules, the minimum, the information page's building, the close routine's refund.
class PlayLayerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aWholeDrawOnTheLayerAlone()
    {
        GameFixture f(bareGame(QStringLiteral("singleCh")));
        STEP(f.signInAndEnterAt(30));
        BareGame &game = bare(f);
        QVERIFY(f.board().isBettingOpen());
        QVERIFY(f.server().setResult(GameKind::SingleChance, GameServer::NextDraw, 5));
        game.placeChip(3);
        QCOMPARE(f.board().totalBet(), qint64(2));
        QVERIFY(game.buyBoard());
        STEP(f.settle());
        QVERIFY(game.info.startsWith(QStringLiteral("Your Bet has been Accepted with id : ")));
        QCOMPARE(f.board().totalBet(), qint64(0));
        QVERIFY(f.board().isBettingOpen());
        STEP(f.runToEnd());
        QCOMPARE(game.spins, 1);
        QCOMPARE(game.results, 1);
        STEP(f.seconds(3));
        QVERIFY(f.board().isBettingOpen()); // the display ended two seconds after a draw without a win
        QCOMPARE(f.requestCount(QStringLiteral("drawbet")), 1);
    }

    // 10 and 2 points staked (a shown balance of 9988), bought, and the reply the row gives. The card games keep
    // the game on any refusal but "Expired" and "win_exists", with the reply's credit and the board as it went
    // out; the chance games keep it only for "balance error", the refused board becoming the previous bet.
    void purchaseReplies_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QList<Scripted>>("replies");
        QTest::addColumn<bool>("expire");
        QTest::addColumn<Screen>("screenAfter");
        QTest::addColumn<QString>("infoAfter"); // "#" stands for the ticket's id
        QTest::addColumn<qint64>("boardAfter");
        QTest::addColumn<QString>("balanceAfter");
        QTest::addColumn<bool>("bettingOpen");
        const auto lobby = Screen::LOBBY_SCREEN;
        for (const QString &game : gameNames()) {
            const GameDescription d = describedGame(game);
            const bool card = isCardGame(game);
            const QString creditKey = card ? QStringLiteral("credit") : QStringLiteral("balance");
            auto row = [&](const char *name) { return &QTest::addRow("%s: %s", qPrintable(game), name); };
            *row("accepted") << game << QList<Scripted>{} << false << d.screen << d.purchase.acceptedText + "#"
                             << qint64(0) << QStringLiteral("9988.00") << true;
            *row("Expired signs out") << game << QList<Scripted>{} << true << Screen::LOGIN_SCREEN << QString()
                                      << qint64(0) << QString() << false;
            *row("win_exists closes") << game
                                      << QList<Scripted>{Scripted::reply({{"status", false}, {"msg", "win_exists"}})}
                                      << false << lobby << d.purchase.closingRefusalText << qint64(0)
                                      << QStringLiteral("9988.00") << false;
            const QList<Scripted> balanceError{
                Scripted::reply({{"status", false}, {"msg", "balance error"}, {creditKey, 40}})};
            const QList<Scripted> otherRefusal{
                Scripted::reply({{"status", false}, {"msg", "Draw closed"}, {creditKey, "250"}})};
            if (card) {
                *row("balance error keeps the board and takes the credit")
                    << game << balanceError << false << d.screen << QString() << qint64(12)
                    << QStringLiteral("40.00") << false;
                *row("another refusal, the credit as numeric text") << game << otherRefusal << false << d.screen
                                                                    << QString() << qint64(12)
                                                                    << QStringLiteral("250.00") << false;
            } else {
                *row("balance error empties the board into the previous bet")
                    << game << balanceError << false << d.screen << QStringLiteral("YOUR BET NOT ACCEPTED")
                    << qint64(0) << QStringLiteral("40.00") << true;
                // A refusal that closes the game still tells the credit: the lobby shows the server's.
                *row("another refusal closes with its credit")
                    << game << otherRefusal << false << lobby << d.purchase.closingRefusalText << qint64(0)
                    << QStringLiteral("250.00") << false;
            }
            *row("a refusal that must tell the credit and does not is unreadable")
                << game
                << QList<Scripted>{Scripted::reply(
                       {{"status", false}, {"msg", card ? "Draw closed" : "balance error"}})}
                << false << lobby << QString() << qint64(0) << QStringLiteral("9988.00") << false;
            *row("status as text closes") << game
                                          << QList<Scripted>{Scripted::reply({{"status", "true"}, {"unique_id", "77"}})}
                                          << false << lobby << QString() << qint64(0) << QStringLiteral("9988.00")
                                          << false;
            *row("unreadable closes") << game << QList<Scripted>{Scripted::rawText("Server busy")} << false << lobby
                                      << QString() << qint64(0) << QStringLiteral("9988.00") << false;
            *row("dropped connection closes") << game << QList<Scripted>{Scripted::drop()} << false << lobby
                                              << QString() << qint64(0) << QStringLiteral("9988.00") << false;
        }
    }
    void purchaseReplies()
    {
        QFETCH(QString, game);
        QFETCH(QList<Scripted>, replies);
        QFETCH(bool, expire);
        QFETCH(Screen, screenAfter);
        QFETCH(QString, infoAfter);
        QFETCH(qint64, boardAfter);
        QFETCH(QString, balanceAfter);
        QFETCH(bool, bettingOpen);
        GameFixture f(bareGame(game));
        STEP(f.signInAndEnterAt(40));
        BareGame &g = bare(f);
        g.stake(0, 3);
        g.stake(9, 1);
        QCOMPARE(f.board().totalBet(), qint64(12));
        QCOMPARE(f.board().balance(), Money::fromPoints(9988));
        f.server().setNextReplies(QStringLiteral("playbet"), replies);
        if (expire)
            f.server().expireSession(QString::fromLatin1(GameFixture::DemoUser));
        QVERIFY(g.buyBoard());
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        QCOMPARE(f.server().requestsTo(QStringLiteral("playbet")).first().fields.value("total_bet"),
                 QStringLiteral("12"));

        QCOMPARE(f.app().currentScreen(), screenAfter);
        QVERIFY(!f.cycle().isPurchasePending());
        if (screenAfter != g.screen()) {
            QVERIFY(!f.cycle().isRunning());
            if (screenAfter == Screen::LOGIN_SCREEN)
                return;
            // A refusal that closes the game says so first; the stakes went out with the ticket, so leaving
            // gives none back.
            QCOMPARE(g.info, infoAfter);
            QCOMPARE(f.app().session().balancePoints().toFixed2(), balanceAfter);
            // Nothing of the game goes on behind the lobby.
            const int before = int(f.server().requestLog().size());
            STEP(f.seconds(30));
            QCOMPARE(int(f.server().requestLog().size()), before);
            return;
        }
        infoAfter.replace(QLatin1Char('#'), lastTicket(f));
        QCOMPARE(g.info, infoAfter);
        QCOMPARE(f.board().totalBet(), boardAfter);
        QCOMPARE(f.board().balance().toFixed2(), balanceAfter);
        QCOMPARE(f.board().isBettingOpen(), bettingOpen);
        if (!isCardGame(game) && boardAfter == 0)
            QCOMPARE(f.board().previousTotal(), qint64(12));
        QCOMPARE(f.unsentStakes(), Money());

        // Through the end of the draw: whatever lies on the board is dropped without refund, and the balance is
        // the server's credit once the result has been shown.
        STEP(f.runToEnd());
        for (int i = 0; i < 20 && f.cycle().phase() != DrawPhase::BETTING_OPEN; ++i)
            STEP(f.second());
        QCOMPARE(f.cycle().phase(), DrawPhase::BETTING_OPEN);
        QCOMPARE(f.board().totalBet(), qint64(0));
        QCOMPARE(f.board().balance(), f.serverCredit());
    }

    // Nothing is sent below a game's minimum (with its text, where it has one), nor while a purchase is out.
    void theMinimumAndOnePurchaseAtATime_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<qint64>("belowMinimum"); // 0: an empty board
        QTest::addColumn<QString>("infoBelow");
        QTest::newRow("card12") << QStringLiteral("card12") << qint64(0) << QString();
        QTest::newRow("card16") << QStringLiteral("card16") << qint64(0) << QString();
        QTest::newRow("doubleCh, one point") << QStringLiteral("doubleCh") << qint64(1)
                                             << QStringLiteral("Bet must be 2 or more !");
        QTest::newRow("doubleCh, empty") << QStringLiteral("doubleCh") << qint64(0)
                                         << QStringLiteral("Bet must be 2 or more !");
        QTest::newRow("singleCh") << QStringLiteral("singleCh") << qint64(0) << QStringLiteral("Bet must be 1 or more !");
    }
    void theMinimumAndOnePurchaseAtATime()
    {
        QFETCH(QString, game);
        QFETCH(qint64, belowMinimum);
        QFETCH(QString, infoBelow);
        GameFixture f(bareGame(game));
        STEP(f.signInAndEnterAt(40));
        BareGame &g = bare(f);
        g.info = QStringLiteral("before");
        for (qint64 i = 0; i < belowMinimum; ++i)
            g.stake(0, 0);
        QVERIFY(!g.buyBoard());
        QCOMPARE(g.info, infoBelow.isEmpty() ? QStringLiteral("before") : infoBelow);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);

        // Two presses while the first is out send one ticket.
        g.stake(1, 1);
        QVERIFY(g.buyBoard());
        QVERIFY(!g.buyBoard());
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
        QCOMPARE(f.server().tickets(QString::fromLatin1(GameFixture::DemoUser)).size(), 1);
    }

    void theInfoPageIsBuiltOnItsFirstNeedInAVisit()
    {
        GameFixture f(bareGame(QStringLiteral("singleCh")));
        STEP(f.signInAndEnterAt(40));
        BareGame &game = bare(f);
        QVERIFY(!game.infoPage());
        QCOMPARE(f.requestCount(QStringLiteral("gamesummary")), 0);

        // The info button builds it once, wires it once and opens it on the game's first tab.
        QVERIFY(game.openInfoPage());
        QPointer<InfoPage> page = game.infoPage();
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->currentTab(), InfoTab::Unclaimed);
        QCOMPARE(game.ensureInfoPage(), page.data());
        QVERIFY(game.openInfoPage());
        QCOMPARE(game.infoPage(), page.data());
        QCOMPARE(game.pageWirings, 1);
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("gamesummary")), 2);

        // The closing of betting hides it; the page goes with the visit's items.
        STEP(f.runTo(10));
        STEP(f.seconds(2));
        QVERIFY(!f.board().isBettingOpen());
        QVERIFY(!page->isVisible());
        game.closeGame();
        QTRY_VERIFY(!page);
        QVERIFY(!game.ensureInfoPage()); // out of the visit, nothing is built

        // The next visit builds nothing until it is asked, and closed betting builds nothing.
        STEP(f.enterAt(11));
        QVERIFY(!game.infoPage());
        STEP(f.seconds(2));
        QVERIFY(!f.board().isBettingOpen());
        QVERIFY(!game.openInfoPage());
        QVERIFY(!game.infoPage());
        QCOMPARE(game.pageWirings, 1);
    }

    void closingGivesTheUnboughtBoardBack()
    {
        GameFixture f(bareGame(QStringLiteral("singleCh")));
        STEP(f.signInAndEnterAt(40));
        const Money before = f.app().session().balancePoints();
        BareGame &game = bare(f);
        game.placeChip(2);
        game.placeChip(2);
        QCOMPARE(f.app().session().balancePoints(), before - Money::fromPoints(4));
        game.closeGame();
        QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
        QCOMPARE(f.app().session().balancePoints(), before);
        QVERIFY(!f.cycle().isRunning());
    }
};

QTEST_MAIN(PlayLayerTest)
#include "PlayLayerTest.moc"
