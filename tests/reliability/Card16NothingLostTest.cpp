// Fifty sixteen-card draws at full speed against the stand-in server, with random chips on cards, rows and
// columns, take-backs, Double, Clear, Repeat, purchases, claims, claims of all wins, cancels and visits to the
// lobby. After every step with betting open the balance the terminal holds must be the server's credit less the
// stakes lying on the board, and every ticket the terminal announced as accepted must exist on the server.

#include "reliability/ReliabilitySetup.h"
#include "support/Card16Fixture.h"

#include "games/card16/Card16Table.h"
#include "games/card16/screen/Card16Screen.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/TextItem.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int Draws = 50;
const QString Accepted = QStringLiteral("Bet Accepted with id: ");

} // namespace

class Card16NothingLostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiftyDraws_data();
    void fiftyDraws();

private:
    void checkBalance(Card16Fixture &rig, const char *after);
    void checkTickets(Card16Fixture &rig);

    QStringList m_accepted;
};

void Card16NothingLostTest::checkBalance(Card16Fixture &rig, const char *after)
{
    const auto [server, onBoard] = Reliability::booksOf(rig);
    Reliability::checkBooks(rig, {server, onBoard}, after);
    if (QTest::currentTestFailed())
        return;
    Card16Screen &game = rig.card16();
    if (Card16ScreenItem *view = game.view()) {
        QCOMPARE(view->tovak_balance_txt->text(), (server - onBoard).toFixed2());
        QCOMPARE(view->totalBet_txt->text(), onBoard.toFixed2());
    }
}

void Card16NothingLostTest::checkTickets(Card16Fixture &rig)
{
    Reliability::checkTicketsKnown(rig.server(), m_accepted);
}

void Card16NothingLostTest::fiftyDraws_data()
{
    QTest::addColumn<bool>("autoBet");
    QTest::newRow("bets bought by hand") << false;
    // The board keeps its chips after the 11 s purchase until the result has been shown.
    QTest::newRow("auto bet") << true;
}

void Card16NothingLostTest::fiftyDraws()
{
    QFETCH(bool, autoBet);
    m_accepted.clear();
    const quint32 seed = Reliability::runSeed();
    QRandomGenerator random(seed);

    Card16Fixture rig(Reliability::Setup);
    Reliability::startAndEnter(rig, seed, autoBet);
    if (QTest::currentTestFailed())
        return;
    Card16Screen &game = rig.card16();
    TerminalApp &app = rig.app();

    const auto infoText = [&game] { return game.view() ? game.view()->card16_info_txt->text() : QString(); };
    const auto lobbyBooksAreTheServers = [&] {
        // Leaving gave back the stakes not yet sent: the lobby shows the server's credit.
        QCOMPARE(app.session().balancePoints(),
                 Money::fromHundredths(rig.server().credit(QString::fromLatin1(Card16Fixture::DemoUser))));
    };
    Reliability::LoopExtras extras;
    extras.backFromLobby = [&] {
        lobbyBooksAreTheServers();
        if (!QTest::currentTestFailed())
            QVERIFY(rig.enterGame(Screen::CARD16_SCREEN));
    };

    int shown = 0;
    Reliability::playDraws(
        rig, Draws, shown, [&](const char *after) { checkBalance(rig, after); }, [&] { checkTickets(rig); },
        [&]() -> const char * {
            const int roll = int(random.bounded(100));
            if (roll < 22) {
                game.card16_coin_select_fn(int(random.bounded(3)));
                const int chips = 1 + int(random.bounded(3));
                for (int i = 0; i < chips; ++i)
                    game.card16_bettingStarts(int(random.bounded(Card16Table::CardCount)));
                return "placing chips on cards";
            }
            if (roll < 30) {
                game.card16_coin_select_fn(int(random.bounded(3)));
                game.card16_row_column_fn(Card16Table::FirstSuitRow + int(random.bounded(Card16Table::GroupCount)));
                return "a chip on a row or a column";
            }
            if (roll < 34) {
                game.card16_remove_lastBet(int(random.bounded(Card16Table::CardCount + Card16Table::GroupCount)));
                return "a take-back";
            }
            if (roll < 36) {
                game.card16_double_bet_clicked();
                return "Double";
            }
            if (roll < 37) {
                game.card16_clear_all_bet_clicked();
                return "Clear";
            }
            if (roll < 39) {
                game.card16_repeat_bet_clicked();
                return "Repeat";
            }
            if (roll < 47) {
                game.card16_PurchaseTicket_fn();
                // The reply is awaited again after the action; a purchase that gets none fails the run there.
                rig.waitIdle();
                const QString info = infoText();
                if (info.startsWith(Accepted))
                    m_accepted << info.mid(Accepted.size());
                return "a purchase";
            }
            if (roll < 50 && !m_accepted.isEmpty()) {
                game.card16_cancel_ticket_fn(m_accepted.last());
                return "a cancel";
            }
            if (roll < 54) {
                game.card16_claim_fn(Reliability::ticketToClaim(rig.server(), m_accepted, random));
                return "a claim";
            }
            if (roll < 56) {
                game.card16_claimAll_fn();
                return "a claim of all wins";
            }
            if (roll < 58) {
                game.card16_claim_enable_fn();
                return "the auto-claim toggle";
            }
            if (roll < 59) {
                game.close_card16_game_fn();
                [&] {
                    QCOMPARE(app.currentScreen(), Screen::LOBBY_SCREEN);
                    lobbyBooksAreTheServers();
                }();
                return "leaving for the lobby";
            }
            return nullptr;
        },
        extras);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, Draws);
    checkTickets(rig);
    QVERIFY2(!m_accepted.isEmpty(), "no ticket was bought in fifty draws");
    qInfo("%d tickets accepted", int(m_accepted.size()));
}

QTEST_MAIN(Card16NothingLostTest)
#include "Card16NothingLostTest.moc"
