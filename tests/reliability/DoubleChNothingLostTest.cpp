// Fifty double chance draws at full speed against the stand-in server, in the short and the long period, with
// random chips on digits, numbers, rows and columns, Double, Triple, random picks, purchases, claims, claims of
// all wins and cancels. After every step the balance the terminal holds must be the server's credit less the
// stakes lying on the board, and every ticket the terminal announced as accepted must exist on the server.

#include "reliability/ReliabilitySetup.h"
#include "support/DoubleChFixture.h"

#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/TextItem.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QString Accepted = QStringLiteral("Your Bet has been Accepted with id:");

} // namespace

class DoubleChNothingLostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiftyDraws_data();
    void fiftyDraws();

private:
    void checkBalance(DoubleChFixture &rig, const char *after);
    void checkTickets(DoubleChFixture &rig);

    QStringList m_accepted;
};

void DoubleChNothingLostTest::checkBalance(DoubleChFixture &rig, const char *after)
{
    const auto [server, onBoard] = Reliability::booksOf(rig);
    Reliability::checkBooks(rig, {server, onBoard}, after);
    if (QTest::currentTestFailed())
        return;
    DoubleChScreen &game = rig.doubleCh();
    if (DoubleChScreenItem *view = game.view()) {
        QCOMPARE(view->double_balance_txt->text(), (server - onBoard).toFixed2());
        QCOMPARE(view->double_total_bet_txt->text(), QString::number(game.board().totalBet()));
    }
}

void DoubleChNothingLostTest::checkTickets(DoubleChFixture &rig)
{
    Reliability::checkTicketsKnown(rig.server(), m_accepted);
}

void DoubleChNothingLostTest::fiftyDraws_data()
{
    QTest::addColumn<bool>("longPeriod");
    QTest::addColumn<bool>("autoBet");
    QTest::addColumn<int>("draws");
    QTest::newRow("short period, bought by hand and at 11 s") << false << false << 50;
    QTest::newRow("short period, auto bet") << false << true << 50;
    QTest::newRow("long period") << true << false << 25;
}

void DoubleChNothingLostTest::fiftyDraws()
{
    QFETCH(bool, longPeriod);
    QFETCH(bool, autoBet);
    QFETCH(int, draws);
    m_accepted.clear();
    const quint32 seed = Reliability::runSeed();
    QRandomGenerator random(seed);

    DoubleChFixture rig(Reliability::Setup);
    rig.server().setSeed(seed);
    rig.start();
    QVERIFY(rig.signIn());
    if (rig.app().settings().autoBet_enabled() != autoBet)
        rig.app().autoBetSwitchingfN();
    QCOMPARE(rig.app().settings().autoBet_enabled(), autoBet);
    rig.choosePeriod(longPeriod);
    rig.alignDraw(110);
    QVERIFY(rig.enterGame(Screen::DOUBLE_CHANCE_SCREEN));
    DoubleChScreen &game = rig.doubleCh();

    const auto infoText = [&game] { return game.view() ? game.view()->double_info_txt->text() : QString(); };
    const auto noteAccepted = [&] {
        const QString info = infoText();
        // The text stays on the info line until the next one: each ticket once.
        if (info.startsWith(Accepted) && !m_accepted.contains(info.mid(Accepted.size())))
            m_accepted << info.mid(Accepted.size());
    };
    Reliability::LoopExtras extras;
    // A purchase at the closing second announces its ticket too.
    extras.eachSecond = noteAccepted;
    extras.secondsPerDraw = (longPeriod ? 240 : 120) + 10;

    int shown = 0;
    Reliability::playDraws(
        rig, draws, shown, [&](const char *after) { checkBalance(rig, after); }, [&] { checkTickets(rig); },
        [&]() -> const char * {
            const int roll = int(random.bounded(100));
            if (roll < 20) {
                game.double_fun_coin_select_fn(int(random.bounded(3)));
                const int chips = 1 + int(random.bounded(3));
                for (int i = 0; i < chips; ++i) {
                    game.addDoubleCh_coin_fn(int(random.bounded(DoubleChTable::CellCount)));
                    game.stopDouble_single_timer_betting();
                }
                return "placing chips";
            }
            if (roll < 24) {
                if (random.bounded(2))
                    game.doubleCh_row_bets_fn(int(random.bounded(10)));
                else
                    game.doubleCh_columnBet_fn(int(random.bounded(10)));
                game.stopDoubleCh_row_bettingfN();
                game.stop_doubleCh_columnBetting();
                return "a row or a column";
            }
            if (roll < 26) {
                random.bounded(2) ? game.doubleCh_double_bet_fN() : game.doubleCh_triple_bet_fn();
                return "Double or Triple";
            }
            if (roll < 28) {
                game.doublChRandPick_function(5);
                return "a random pick";
            }
            if (roll < 30) {
                game.doublCh_removingBetsfN(int(random.bounded(DoubleChTable::CellCount)));
                return "a take-back";
            }
            if (roll < 31) {
                game.doubleCh_previousBet_fn();
                return "the previous bet";
            }
            if (roll < 38 && !autoBet) {
                game.doubleCh_bet_ok_fn();
                // The reply is awaited again after the action; a purchase that gets none fails the run there.
                rig.waitIdle();
                noteAccepted();
                return "a purchase";
            }
            if (roll < 40 && !m_accepted.isEmpty()) {
                game.doubleCh_cancel_ticket_fn(m_accepted.last());
                return "a cancel";
            }
            if (roll < 44) {
                game.doubleCh_claim_fn(Reliability::ticketToClaim(rig.server(), m_accepted, random));
                return "a claim";
            }
            if (roll < 46) {
                game.doubleCh_claimAll_fn();
                return "a claim of all wins";
            }
            return nullptr;
        },
        extras);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, draws);
    checkTickets(rig);
    QVERIFY2(!m_accepted.isEmpty(), "no ticket was bought");
    qInfo("%d tickets accepted", int(m_accepted.size()));
}

QTEST_MAIN(DoubleChNothingLostTest)
#include "DoubleChNothingLostTest.moc"
