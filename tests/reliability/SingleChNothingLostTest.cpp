// Fifty single chance draws at full speed against the stand-in server, with random chips, odd and even, double,
// random picks, purchases, claims, claims of all wins and cancels. After every step the balance the terminal holds
// must be the server's credit less the stakes lying on the board, and every ticket the terminal announced as
// accepted must exist on the server.

#include "reliability/ReliabilitySetup.h"

#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "print/RecordingPrinter.h"
#include "support/SingleChFixture.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/TextItem.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int Draws = 50;
const QString Accepted = QStringLiteral("Your Bet has been Accepted with id : ");

} // namespace

class SingleChNothingLostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiftyDraws_data();
    void fiftyDraws();

private:
    void checkBalance(SingleChFixture &rig, const char *after);
    void checkTickets(SingleChFixture &rig);

    QStringList m_accepted;
};

void SingleChNothingLostTest::checkBalance(SingleChFixture &rig, const char *after)
{
    SingleChScreen &game = rig.singleCh();
    const Money server = rig.serverCredit();
    const Money onBoard = Money::fromPoints(game.board().totalBet());
    if (game.board().balance() != server - onBoard) {
        const QByteArray why = QByteArray("after ") + after + ": terminal " +
                               game.board().balance().toText().toLatin1() + ", server " + server.toText().toLatin1() +
                               ", on the board " + onBoard.toText().toLatin1();
        QFAIL(why.constData());
    }
    // And the screen shows those books.
    QCOMPARE(rig.balanceText(), (server - onBoard).toFixed2());
    QCOMPARE(rig.totalBetText(), onBoard.toFixed2());
}

void SingleChNothingLostTest::checkTickets(SingleChFixture &rig)
{
    Reliability::checkTicketsKnown(rig.server(), m_accepted);
}

void SingleChNothingLostTest::fiftyDraws_data()
{
    QTest::addColumn<bool>("autoBet");
    QTest::newRow("bets bought by hand") << false;
    // The board is bought at the closing and stays in view through the draw.
    QTest::newRow("auto bet") << true;
}

void SingleChNothingLostTest::fiftyDraws()
{
    QFETCH(bool, autoBet);
    m_accepted.clear();
    const quint32 seed = Reliability::runSeed();
    QRandomGenerator random(seed);

    RecordingPrinter printer;
    SingleChFixture rig(Reliability::Setup);
    rig.server().setSeed(seed);
    rig.start();
    QVERIFY(rig.signIn());
    if (rig.app().autoBet_enabled != autoBet)
        rig.app().autoBetSwitchingfN();
    QCOMPARE(rig.app().autoBet_enabled, autoBet);
    rig.alignDraw(110);
    QVERIFY(rig.enterGame(Screen::SINGLE_CHANCE_SCREEN));
    SingleChScreen &game = rig.singleCh();
    game.board().setRandomSource([&random](int bound) { return int(random.bounded(bound)); });
    TerminalApp &app = rig.app();

    int shown = 0;
    connect(&game.cycle(), &DrawCycle::resultShown, this, [&shown] { ++shown; });

    int lastShown = 0;
    for (int second = 0; shown < Draws && second < Draws * 130; ++second) {
        rig.seconds(1);
        QCOMPARE(app.currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        if (game.board().isBettingOpen() && !game.cycle().isPurchasePending()) {
            checkBalance(rig, "a second of open betting");
            if (QTest::currentTestFailed())
                return;
        }
        if (shown != lastShown) {
            lastShown = shown;
            checkTickets(rig);
            if (QTest::currentTestFailed())
                return;
        }
        if (!game.board().isBettingOpen() || game.cycle().isPurchasePending())
            continue;

        const int roll = int(random.bounded(100));
        const char *action = nullptr;
        if (roll < 20) {
            action = "placing chips";
            game.singleCh_coin_select_fn(int(random.bounded(4)));
            const int chips = 1 + int(random.bounded(3));
            for (int i = 0; i < chips; ++i)
                game.singleCh_addBetMouseEvent_fn(int(random.bounded(10)));
        } else if (roll < 24) {
            action = random.bounded(2) ? "odd" : "even";
            random.bounded(2) ? game.singleCh_odd_bet_fn() : game.singleCh_even_bet_fn();
        } else if (roll < 26) {
            action = "a double";
            game.singleCh_double_fn();
        } else if (roll < 28) {
            action = "a random pick";
            game.singleCh_RandPick_function(2 * (1 + int(random.bounded(4))));
        } else if (roll < 30) {
            action = "a take-back";
            game.singleCh_rightClick_remBet_fn(int(random.bounded(10)));
        } else if (roll < 31) {
            action = "the previous bet";
            game.singleCh_prevBet_mouseEvent_fn();
        } else if (roll < 38) {
            action = "a purchase";
            game.singleCh_buyTicket_fn();
            QVERIFY(rig.waitIdle());
            const QString info = rig.info();
            if (info.startsWith(Accepted))
                m_accepted << info.mid(Accepted.size());
        } else if (roll < 40 && !m_accepted.isEmpty()) {
            action = "a cancel";
            game.singleCh_cancel_ticket_fn(m_accepted.last());
        } else if (roll < 44) {
            action = "a claim";
            game.singleCh_claim_fn(Reliability::ticketToClaim(rig.server(), m_accepted, random));
        } else if (roll < 46) {
            action = "a claim of all wins";
            game.singleCh_claimAll_fn();
        } else if (roll < 48) {
            action = "the auto-claim toggle";
            game.singleCh_claim_enable_fn();
        }
        if (!action)
            continue;
        QVERIFY(rig.waitIdle());
        QCOMPARE(app.currentScreen(), Screen::SINGLE_CHANCE_SCREEN);
        if (game.board().isBettingOpen() && !game.cycle().isPurchasePending()) {
            checkBalance(rig, action);
            if (QTest::currentTestFailed())
                return;
        }
    }
    QCOMPARE(shown, Draws);
    checkTickets(rig);
    QVERIFY2(!m_accepted.isEmpty(), "no ticket was bought in fifty draws");
    qInfo("%d tickets accepted, %d tickets printed", int(m_accepted.size()), int(printer.jobs().size()));
}

QTEST_MAIN(SingleChNothingLostTest)
#include "SingleChNothingLostTest.moc"
