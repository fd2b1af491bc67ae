#pragma once

#include "support/TerminalFixture.h"

#include "terminal/GameHost.h"
#include "utils/money/Money.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BetBoard;
class DrawCycle;
class GameScreen;

// The helpers report through QTest; a test that calls one checks QTest::currentTestFailed() (see STEP) before
// going on.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// The shell's fixture with one game played for real (the other three stay placeholders), on the one manual clock
// the terminal and the server share. Any game on the shared game screen fits: the fixture is given a way to make
// it. Time moves only when a test moves it: second() and seconds() let every request the terminal sends meanwhile
// get its real loopback reply before the clock moves on, so each second runs as it would with a prompt server;
// runSeconds() lets the clock run away from replies still on the wire, as on a slow line. Every request the
// server receives is recorded with the game's countdown at that moment, and every sound cue the terminal plays.
//
//   GameFixture f([](const GameHost &host) { return std::make_unique<Card16Screen>(host); });
//   STEP(f.signInAndEnterAt(60));
//   f.runTo(11);
//   QCOMPARE(f.requestCount(QStringLiteral("playbet")), 1);
class GameFixture : public TerminalFixture
{
public:
    using MakeGame = std::function<std::unique_ptr<GameScreen>(const GameHost &)>;

    struct Setup
    {
        quint64 seed = 7; // the stand-in server's draws
        // The terminal's time-out for a reply in ms; 0 keeps its own.
        int requestTimeoutMs = 0;
        Start when = Start::Now;
        // Off: the window takes input but draws nothing, which saves a long run most of its time.
        bool painted = true;
    };

    struct Request
    {
        QString endpoint;
        int secondsLeft; // the game's countdown when the server received it, -1 with no draw running
    };

    explicit GameFixture(MakeGame make);
    GameFixture(MakeGame make, const Setup &setup);
    ~GameFixture() override;

    GameScreen &game() { return *m_game; }
    DrawCycle &cycle();
    BetBoard &board();

    // Moves the shared clock on (by less than a draw) to the moment the current draw has `secondsLeft` seconds
    // to run, `msIntoSecond` into that second.
    void alignDraw(int secondsLeft, int msIntoSecond = 0);
    // The game entered from the lobby half a second into the second that leaves `secondsLeft` of the server's
    // draw: its countdown runs `secondsLeft` seconds, in step with the server's.
    void enterAt(int secondsLeft);
    void signInAndEnterAt(int secondsLeft);

    // One second, or `n`, each with its replies handled.
    void second();
    void seconds(int n);
    // `n` seconds with no wait for replies in between.
    void runSeconds(int n);
    // Runs the countdown down to `secondsLeft` (of this run), replies handled at every second.
    void runTo(int secondsLeft);
    // Runs the countdown through its last tick: the next run has just begun, the wheel starts.
    void runToEnd();
    // Display frames of the wheel and the result animations.
    void frames(int n);

    QStringList &cues() { return m_cues; }
    QList<Request> &requests() { return m_requests; }
    int requestCount(const QString &endpoint) const;

    Money serverCredit() const;
    // The stakes the shown balance has given for chips on the board that the server knows nothing of: neither
    // sent in a purchase nor replaced by a credit of the server.
    Money unsentStakes() const;

protected:
    void prepare(TerminalApp &app) override;

private:
    MakeGame m_make;
    bool m_painted;
    std::unique_ptr<GameScreen> m_game;
    QStringList m_cues;
    QList<Request> m_requests;
    // The context of the recording connections: it goes first, so nothing is recorded into a fixture half gone.
    QObject m_recording;
};
