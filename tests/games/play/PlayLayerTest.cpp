#include "support/GameFixture.h"

#include "games/info/InfoPage.h"
#include "games/play/GameScreen.h"
#include "games/singleCh/SingleChInfoPreset.h"
#include "games/singleCh/SingleChSchedule.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ScreenItem.h"

#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace {

// A bare single chance game on the layer: ten digits, no artwork. What the layer does by its description alone
// shows here, without a game's own screen in the way.
class BareGame : public GameScreen
{
public:
    explicit BareGame(const GameHost &host) : GameScreen(host, description(), std::make_unique<BetBoard>(layout())) {}

    static GameDescription description()
    {
        GameDescription d;
        d.screen = Screen::SINGLE_CHANCE_SCREEN;
        d.game = GameId::SINGLE_CHANCE;
        d.schedule = [](TimePeriod) { return SingleChSchedule::schedule(); };
        d.infoPage = SingleChInfoPreset::config();
        d.purchase.acceptedText = QStringLiteral("Your Bet has been Accepted with id : ");
        d.purchase.belowMinimumText = QStringLiteral("Bet must be 1 or more !");
        d.purchase.refusals = PurchaseRules::Refusals::OnlyBalanceErrorKeeps;
        d.purchase.balanceRefusedText = QStringLiteral("YOUR BET NOT ACCEPTED");
        d.purchase.closingRefusalText = QStringLiteral("Your Bet not Accepted");
        return d;
    }
    static BoardLayout layout()
    {
        BoardLayout layout;
        for (int digit = 0; digit < 10; ++digit)
            layout.cards.append({QStringLiteral("s2w_bet%1").arg(digit), 0, 5000});
        for (qint64 value : {1, 2, 5, 10})
            layout.chips.append(Chip{value});
        layout.defaultChip = 1;
        return layout;
    }

    bool storeGameEntry(const StartGameReply &) override { return true; }

    QString info;
    int spins = 0;
    int results = 0;
    int pageWirings = 0;

protected:
    ScreenItem *buildView() override
    {
        m_view = new ScreenItem;
        return m_view;
    }
    QGraphicsItem *infoPageLayer() const override { return m_view; }
    void wireView() override {}
    void wireInfoPage(InfoPage &) override { ++pageWirings; }
    void showCell(int) override {}
    void showAmounts() override {}
    void showInfo(const QString &text) override { info = text; }
    void bettingChanged(bool) override {}
    void startSpin(const DrawResult &) override
    {
        ++spins;
        spinFinished();
    }
    void showResult(const DrawResult &) override { ++results; }
    void resetScene() override {}

private:
    QPointer<ScreenItem> m_view;
};

std::unique_ptr<GameScreen> makeBareGame(const GameHost &host)
{
    return std::make_unique<BareGame>(host);
}

} // namespace

// The play layer under a game that only describes itself: the draw, the purchase by the chance games' rules,
// the close routine's refund.
class PlayLayerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aWholeDrawOnTheLayerAlone()
    {
        GameFixture f(makeBareGame);
        STEP(f.signInAndEnterAt(30));
        auto &game = static_cast<BareGame &>(f.game());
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

    void purchaseRefusalsByTheChanceGamesRules_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::addColumn<bool>("keepsTheGame");
        QTest::addColumn<QString>("info");
        QTest::newRow("balance error") << "balance error" << true << "YOUR BET NOT ACCEPTED";
        QTest::newRow("win_exists closes") << "win_exists" << false << "Your Bet not Accepted";
        QTest::newRow("any other text closes") << "Draw closed" << false << "Your Bet not Accepted";
    }
    void purchaseRefusalsByTheChanceGamesRules()
    {
        QFETCH(QString, msg);
        QFETCH(bool, keepsTheGame);
        QFETCH(QString, info);
        GameFixture f(makeBareGame);
        STEP(f.signInAndEnterAt(40));
        auto &game = static_cast<BareGame &>(f.game());
        game.placeChip(1);
        game.placeChip(7);
        f.server().setNextReplies(QStringLiteral("playbet"),
                                  {Scripted::reply({{"status", false}, {"msg", msg}, {"balance", 40}})});
        QVERIFY(game.buyBoard());
        STEP(f.settle());
        QCOMPARE(game.info, info);
        if (!keepsTheGame) {
            QCOMPARE(f.app().currentScreen(), Screen::LOBBY_SCREEN);
            return;
        }
        // The server's balance stands, the refused board is the previous bet, emptied, and betting reopens.
        QCOMPARE(f.app().currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        QCOMPARE(f.board().balance(), Money::fromPoints(40));
        QCOMPARE(f.board().totalBet(), qint64(0));
        QCOMPARE(f.board().previousTotal(), qint64(4));
        QVERIFY(f.board().isBettingOpen());
    }

    void belowTheMinimumNothingIsSent()
    {
        GameFixture f(makeBareGame);
        STEP(f.signInAndEnterAt(40));
        auto &game = static_cast<BareGame &>(f.game());
        QVERIFY(!game.buyBoard());
        QCOMPARE(game.info, QStringLiteral("Bet must be 1 or more !"));
        STEP(f.settle());
        QCOMPARE(f.requestCount(QStringLiteral("playbet")), 0);
    }

    void theInfoPageIsBuiltOnItsFirstNeedInAVisit()
    {
        GameFixture f(makeBareGame);
        STEP(f.signInAndEnterAt(40));
        auto &game = static_cast<BareGame &>(f.game());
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
        GameFixture f(makeBareGame);
        STEP(f.signInAndEnterAt(40));
        const Money before = f.app().session().balancePoints();
        auto &game = static_cast<BareGame &>(f.game());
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
