// Fifty twelve-card draws at full speed against the stand-in server, with random bets, purchases, claims, claims
// of all wins and cancels. After every step the balance the terminal holds must be the server's credit less the
// stakes lying on the board, and every ticket the terminal announced as accepted must exist on the server.

#include "reliability/ReliabilitySetup.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/TextItem.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int Draws = 50;
const QString Accepted = QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :");

} // namespace

class NothingLostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiftyDraws_data();
    void fiftyDraws();
    void purchaseReplyAfterReentry();

private:
    void checkBalance(Card12Fixture &rig, const char *after);
    void checkTickets(Card12Fixture &rig);

    QStringList m_accepted;
};

void NothingLostTest::checkBalance(Card12Fixture &rig, const char *after)
{
    const auto [server, onBoard] = Reliability::booksOf(rig);
    Reliability::checkBooks(rig, {server, onBoard}, after);
    if (QTest::currentTestFailed())
        return;
    Card12Screen &game = rig.card12();
    // And the screen shows those books.
    if (Card12ScreenItem *view = game.view()) {
        QCOMPARE(view->vessaBalanceAmt_txt->text(), (server - onBoard).toText());
        QCOMPARE(view->vessaBetAmt_txt->text(), QString::number(game.board().totalBet()));
    }
}

void NothingLostTest::checkTickets(Card12Fixture &rig)
{
    Reliability::checkTicketsKnown(rig.server(), m_accepted);
}

void NothingLostTest::fiftyDraws_data()
{
    QTest::addColumn<bool>("autoBet");
    QTest::newRow("bets bought by hand") << false;
    // The board keeps its chips after a purchase and is bought again at the auto-bet second of each draw.
    QTest::newRow("auto bet") << true;
}

void NothingLostTest::fiftyDraws()
{
    QFETCH(bool, autoBet);
    m_accepted.clear();
    const quint32 seed = Reliability::runSeed();
    QRandomGenerator random(seed);

    Card12Fixture rig(Reliability::Setup);
    Reliability::startAndEnter(rig, seed, autoBet);
    if (QTest::currentTestFailed())
        return;
    Card12Screen &game = rig.card12();
    const auto infoText = [&game] { return game.view() ? game.view()->vessaInfo_txt->text() : QString(); };

    int shown = 0;
    Reliability::playDraws(
        rig, Draws, shown, [&](const char *after) { checkBalance(rig, after); }, [&] { checkTickets(rig); },
        [&]() -> const char * {
            const int roll = int(random.bounded(100));
            if (roll < 25) {
                game.card12_coin_select_fn(int(random.bounded(2)));
                const int chips = 1 + int(random.bounded(3));
                for (int i = 0; i < chips; ++i)
                    game.card12_bettingStarts(int(random.bounded(12)));
                return "placing chips";
            }
            if (roll < 33) {
                game.card12_buyTicket_fn();
                // The reply is awaited again after the action; a purchase that gets none fails the run there.
                rig.waitIdle();
                const QString info = infoText();
                if (info.startsWith(Accepted))
                    m_accepted << info.mid(Accepted.size());
                return "a purchase";
            }
            if (roll < 36 && !m_accepted.isEmpty()) {
                game.card12_cancel_ticket_fn(m_accepted.last());
                return "a cancel";
            }
            if (roll < 40) {
                game.card12_claim_fn(Reliability::ticketToClaim(rig.server(), m_accepted, random));
                return "a claim";
            }
            if (roll < 42) {
                game.card12_claimAll_fn();
                return "a claim of all wins";
            }
            if (roll < 44) {
                game.vessaAutoClaim_toggle();
                return "the auto-claim toggle";
            }
            return nullptr;
        });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, Draws);
    checkTickets(rig);
    QVERIFY2(!m_accepted.isEmpty(), "no ticket was bought in fifty draws");
    qInfo("%d tickets accepted", int(m_accepted.size()));
}

void NothingLostTest::purchaseReplyAfterReentry()
{
    // A slow purchase reply that arrives after the user has left the game and entered it again belongs to the
    // board that was sent, not to the chips of the new visit.
    Card12Fixture rig(Reliability::Setup);
    rig.start();
    QVERIFY(rig.signIn());
    rig.alignDraw(100);
    QVERIFY(rig.enterGame(Screen::CARD12_SCREEN));
    Card12Screen &game = rig.card12();
    game.card12_coin_select_fn(0);
    game.card12_bettingStarts(3);
    QVERIFY(game.board().totalBet() > 0);
    rig.server().setNextReplies(QStringLiteral("playbet"), {Scripted::delay(Reliability::TimeoutMs / 2)});
    game.card12_buyTicket_fn();
    // Betting is closed while the purchase is out; the close box still works.
    rig.app().Exit_Game();
    QCOMPARE(rig.app().currentScreen(), Screen::LOBBY_SCREEN);
    QVERIFY(rig.enterGame(Screen::CARD12_SCREEN));
    QVERIFY(game.board().isBettingOpen());
    game.card12_coin_select_fn(0);
    game.card12_bettingStarts(7);
    game.card12_bettingStarts(8);
    const qint64 staked = game.board().totalBet();
    QVERIFY(staked > 0);
    QVERIFY(rig.waitForReplies(QStringLiteral("playbet"), 1));

    QCOMPARE(rig.server().tickets(QString::fromLatin1(Card12Fixture::DemoUser)).size(), 1);
    QCOMPARE(game.board().totalBet(), staked);
    QVERIFY(game.board().isBettingOpen());
    checkBalance(rig, "a purchase reply of the earlier visit");
}

QTEST_MAIN(NothingLostTest)
#include "NothingLostTest.moc"
