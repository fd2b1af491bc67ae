#pragma once

#include "support/Card12Fixture.h"

#include "games/core/BetBoard.h"
#include "games/core/DrawCycle.h"
#include "games/play/GameScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "utils/money/Money.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <functional>

// The terminal of the reliability runs: the server's own draws, a short reply time-out so that a late answer
// fails within a second, started by the test once it has scripted the server, and a window that draws nothing
// (these runs look at the books and the requests, not at pictures).
namespace Reliability {

constexpr int TimeoutMs = 1000;

inline const Card12Fixture::Setup Setup{
    .seed = 0, .requestTimeoutMs = TimeoutMs, .when = TerminalFixture::Start::Later, .painted = false};

// The seed of a random run: TRELWICK_TEST_SEED replays a failing run, whose seed every run prints.
inline quint32 runSeed()
{
    bool fixed = false;
    const quint32 given = qEnvironmentVariable("TRELWICK_TEST_SEED").toUInt(&fixed);
    const quint32 seed = fixed ? given : QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    return seed;
}

// Starts the terminal of a random run on the server's draws of `seed`, signs in, sets auto bet and enters the
// game early in a draw.
inline void startAndEnter(GameFixture &rig, quint32 seed, bool autoBet)
{
    rig.server().setSeed(seed);
    rig.start();
    QVERIFY(rig.signIn());
    if (rig.app().settings().autoBet_enabled() != autoBet)
        rig.app().autoBetSwitchingfN();
    QCOMPARE(rig.app().settings().autoBet_enabled(), autoBet);
    rig.alignDraw(110);
    QVERIFY(rig.enterGame(rig.game().screen()));
}

// The books of the entered game, as they stand: what the server credits and what lies on the board unsent.
struct Books
{
    Money server;
    Money onBoard;
};

inline Books booksOf(GameFixture &rig)
{
    return {rig.serverCredit(), Money::fromPoints(rig.game().board().totalBet())};
}

// The balance the terminal holds is the server's credit less the stakes lying on the board (`after` names the
// step, for the failure's message).
inline void checkBooks(GameFixture &rig, const Books &books, const char *after)
{
    const BetBoard &board = rig.game().board();
    if (board.balance() != books.server - books.onBoard) {
        const QByteArray why = QByteArray("after ") + after + ": terminal " + board.balance().toText().toLatin1()
                               + ", server " + books.server.toText().toLatin1() + ", on the board "
                               + books.onBoard.toText().toLatin1();
        QFAIL(why.constData());
    }
}

// Every ticket the terminal announced as accepted exists on the server.
inline void checkTicketsKnown(const GameServer &server, const QStringList &accepted)
{
    QSet<QString> onServer;
    for (const TicketInfo &ticket : server.tickets(QString::fromLatin1(TerminalFixture::DemoUser)))
        onServer.insert(ticket.id);
    for (const QString &id : accepted)
        QVERIFY2(onServer.contains(id), qPrintable(QStringLiteral("ticket %1 shown as accepted is unknown").arg(id)));
}

// The ticket a random claim asks for: a won ticket not yet claimed when there is one, else any announced one
// (which the server refuses or finds claimed already), else an id the server does not know.
inline QString ticketToClaim(const GameServer &server, const QStringList &accepted, QRandomGenerator &random)
{
    QString id = accepted.isEmpty() ? QStringLiteral("T0") : accepted.value(random.bounded(accepted.size()));
    for (const TicketInfo &ticket : server.tickets(QString::fromLatin1(TerminalFixture::DemoUser))) {
        if (ticket.win > 0 && !ticket.claimed)
            id = ticket.id;
    }
    return id;
}

// Plays the entered game's draws second by second until `draws` results have been shown (or far too long has
// passed). After every second of open betting, and after every action, `booksAgree(after)` checks the balance;
// while betting is closed the board may hold chips the server never took (a refused purchase, chips not bought
// before the close), which the result display then drops, so the books must agree again as soon as it is open.
// After every result `ticketsKnown()` checks the tickets. In a second of open betting with no purchase out,
// `act()` may do one thing and name it (nullptr: nothing this second). Stops at the first failure; `shown` counts
// the results shown.
//
// What some games add to the loop: `eachSecond()` runs first in every second (a game whose purchase at the closing
// second announces a ticket); a game whose act() may leave for the lobby gives `backFromLobby()`, which a second
// finding the lobby current calls to check the lobby's books and enter again; a long draw period raises
// `secondsPerDraw`, the bound of the run.
struct LoopExtras
{
    std::function<void()> eachSecond;
    std::function<void()> backFromLobby;
    int secondsPerDraw = 130;
};

inline void playDraws(GameFixture &rig, int draws, int &shown, const std::function<void(const char *)> &booksAgree,
                      const std::function<void()> &ticketsKnown, const std::function<const char *()> &act,
                      const LoopExtras &extras = {})
{
    GameScreen &game = rig.game();
    shown = 0;
    QObject context;
    QObject::connect(&game.cycle(), &DrawCycle::resultShown, &context, [&shown] { ++shown; });
    const auto open = [&game] { return game.board().isBettingOpen() && !game.cycle().isPurchasePending(); };
    int lastShown = 0;
    const auto inLobby = [&] { return extras.backFromLobby && rig.app().currentScreen() == Screen::LOBBY_SCREEN; };
    for (int second = 0; shown < draws && second < draws * extras.secondsPerDraw; ++second) {
        rig.seconds(1);
        if (inLobby()) {
            extras.backFromLobby();
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(rig.app().currentScreen(), game.screen());
        if (extras.eachSecond)
            extras.eachSecond();
        if (open()) {
            booksAgree("a second of open betting");
            if (QTest::currentTestFailed())
                return;
        }
        if (shown != lastShown) {
            lastShown = shown;
            ticketsKnown();
            if (QTest::currentTestFailed())
                return;
        }
        if (!open())
            continue;
        const char *action = act();
        if (QTest::currentTestFailed())
            return;
        if (!action || inLobby())
            continue;
        QVERIFY(rig.waitIdle());
        QCOMPARE(rig.app().currentScreen(), game.screen());
        if (open()) {
            booksAgree(action);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace Reliability
