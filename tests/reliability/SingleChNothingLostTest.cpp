// Fifty single chance draws at full speed against the stand-in server, with random chips, odd and even, double,
// random picks, purchases, claims, claims of all wins and cancels. After every step the balance the terminal holds
// must be the server's credit less the stakes lying on the board, and every ticket the terminal announced as
// accepted must exist on the server.

#include "reliability/ReliabilitySetup.h"

#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "print/RecordingPrinter.h"
#include "support/SingleChFixture.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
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
    const auto [server, onBoard] = Reliability::booksOf(rig);
    Reliability::checkBooks(rig, {server, onBoard}, after);
    if (QTest::currentTestFailed())
        return;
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
    Reliability::startAndEnter(rig, seed, autoBet);
    if (QTest::currentTestFailed())
        return;
    SingleChScreen &game = rig.singleCh();
    game.board().setRandomSource([&random](int bound) { return int(random.bounded(bound)); });

    int shown = 0;
    Reliability::playDraws(
        rig, Draws, shown, [&](const char *after) { checkBalance(rig, after); }, [&] { checkTickets(rig); },
        [&]() -> const char * {
            const int roll = int(random.bounded(100));
            if (roll < 20) {
                game.singleCh_coin_select_fn(int(random.bounded(4)));
                const int chips = 1 + int(random.bounded(3));
                for (int i = 0; i < chips; ++i)
                    game.singleCh_addBetMouseEvent_fn(int(random.bounded(10)));
                return "placing chips";
            }
            if (roll < 22) {
                game.singleCh_odd_bet_fn();
                return "odd";
            }
            if (roll < 24) {
                game.singleCh_even_bet_fn();
                return "even";
            }
            if (roll < 26) {
                game.singleCh_double_fn();
                return "a double";
            }
            if (roll < 28) {
                game.singleCh_RandPick_function(2 * (1 + int(random.bounded(4))));
                return "a random pick";
            }
            if (roll < 30) {
                game.singleCh_rightClick_remBet_fn(int(random.bounded(10)));
                return "a take-back";
            }
            if (roll < 31) {
                game.singleCh_prevBet_mouseEvent_fn();
                return "the previous bet";
            }
            if (roll < 38) {
                game.singleCh_buyTicket_fn();
                // The reply is awaited again after the action; a purchase that gets none fails the run there.
                rig.waitIdle();
                const QString info = rig.info();
                if (info.startsWith(Accepted))
                    m_accepted << info.mid(Accepted.size());
                return "a purchase";
            }
            if (roll < 40 && !m_accepted.isEmpty()) {
                game.singleCh_cancel_ticket_fn(m_accepted.last());
                return "a cancel";
            }
            if (roll < 44) {
                game.singleCh_claim_fn(Reliability::ticketToClaim(rig.server(), m_accepted, random));
                return "a claim";
            }
            if (roll < 46) {
                game.singleCh_claimAll_fn();
                return "a claim of all wins";
            }
            if (roll < 48) {
                game.singleCh_claim_enable_fn();
                return "the auto-claim toggle";
            }
            return nullptr;
        });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, Draws);
    checkTickets(rig);
    QVERIFY2(!m_accepted.isEmpty(), "no ticket was bought in fifty draws");
    qInfo("%d tickets accepted, %d tickets printed", int(m_accepted.size()), int(printer.jobs().size()));
}

QTEST_MAIN(SingleChNothingLostTest)
#include "SingleChNothingLostTest.moc"
