#pragma once

#include "games/core/CloseReason.h"
#include "games/core/DrawPhase.h"
#include "games/core/DrawResult.h"
#include "games/core/DrawSchedule.h"
#include "games/core/DrawStep.h"

#include <QObject>
#include <QString>

#include <optional>

class DrawTimer;
class Timer;

// The draw cycle of one game screen, with the game's numbers from its DrawSchedule: the one-second countdown and
// what is due at each second, the result request with its bounded tries, the wait for a late result, the spin,
// the result display and the reopening of the board. It knows no screen and sends no request: it says what is due
// through its signals, the screen sends and draws, and hands the outcomes back through the methods below.
//
// Everything the cycle runs (the countdown, the result wait, the result delay, the WinPopup delay, the end of the
// result display) stops with stop(), so a closed game signals nothing more, however long time runs on.
class DrawCycle : public QObject
{
    Q_OBJECT
public:
    explicit DrawCycle(const DrawSchedule &schedule, QObject *parent = nullptr);
    ~DrawCycle() override;

    const DrawSchedule &schedule() const { return m_schedule; }
    // The numbers of the next start() (the double chance game's period is chosen at every entry); a cycle that is
    // running keeps its own until it stops.
    void setSchedule(const DrawSchedule &schedule);

    // Game entry: a countdown of the seconds left in the current draw, and the phase the board comes up in.
    void start(int secondsLeft);
    // The game closes: the countdown and every delay stop, the flags are cleared, nothing signals any more.
    void stop();
    bool isRunning() const { return m_running; }

    void setAutoBet(bool on) { m_autoBet = on; }
    bool autoBet() const { return m_autoBet; }

    DrawPhase phase() const { return m_phase; }
    bool isBettingOpen() const { return m_running && m_phase == DrawPhase::BETTING_OPEN; }
    int secondsLeft() const;
    bool isCountdownFrozen() const { return m_phase == DrawPhase::RESULT_WAIT; }
    int resultTriesLeft() const { return m_triesLeft; }
    bool isResultReceived() const { return m_result.has_value(); }
    // A result request of this draw is out and its result not yet on the wheel: a true reply now is this draw's.
    bool isExpectingResult() const { return m_running && m_resultExpected; }
    bool isPurchasePending() const { return m_purchasePending; }
    // The countdown run that is counting now: it changes with every start, every restart at a completion and
    // every restart by a time fix. A reply to a request sent in a run that has ended speaks of seconds gone by.
    quint64 run() const { return m_run; }
    // The result on the wheel, from the spin's start until the next one.
    const std::optional<DrawResult> &shownResult() const { return m_shown; }

    // One second passed. The countdown's own timer does this every second; a test in manual mode may call it.
    void tick();

    // Purchases. startPurchase() is refused (false) while one is out or the cycle is stopped; otherwise the
    // screen sends the ticket and betting stays closed until the reply. An automatic purchase (the auto-buy step)
    // made with auto bet on keeps its bought board on show: accepted, it leaves betting closed until the result
    // has been shown.
    bool startPurchase(bool automatic = false);
    bool purchaseKeepsBoard() const { return m_purchaseKeepsBoard; }
    void purchaseAccepted();
    void purchaseRefused();
    void purchaseFailed(); // a reply or failure that closes the game

    // The time fix: the seconds the server says have run in its draw (and, for the long period, its draw number).
    void timeFixArrived(int secondsIntoDraw, std::optional<qint64> serverDrawNumber = std::nullopt);
    void timeFixUnreadable();

    void blockedCheckArrived(bool allowed);
    void blockedCheckUnreadable();

    void resultArrived(const DrawResult &result);
    void resultWait();
    void resultRefused(const QString &message); // status false
    void resultUnreadable();
    void resultNetworkFailed(); // a network or security failure of the result request

    void spinFinished(); // the screen reports the end of the wheel animation

Q_SIGNALS:
    void phaseChanged(DrawPhase phase);
    void secondPassed(int secondsLeft);   // every tick, also while the display is frozen
    void countdownShown(int secondsLeft); // the value the countdown display shows now
    void countdownCompleted();

    void blockedCheckDue();
    void timeFixDue();
    void lastChance();
    void autoBuyDue();   // the screen buys the board if it holds at least the game's minimum
    void noMoreBets();
    void sceneResetDue();
    void resultRequestDue();

    void spinStarted(const DrawResult &result);
    void resultShown(const DrawResult &result);
    void winPopupDue(const DrawResult &result);
    void boardToEmpty(); // the end of the result display: the board is emptied without refund

    void closeRequired(CloseReason reason);

private:
    void onTicked(int secondsLeft);
    void onCompleted();
    bool runStep(DrawStep step); // false once the cycle was stopped or restarted from a handler
    void requestResult();
    void askAgainOrClose();
    void startSpin();
    void showResult();
    void endResultDisplay();
    void afterPurchaseReply(bool reopens);
    void restartAt(int serverSecondsLeft);
    void startRun(int ticks);
    void setPhase(DrawPhase phase);
    void closeGame(CloseReason reason);
    void stopEverything();
    bool alive(quint64 session) const { return m_running && session == m_session; }
    bool awaitingResult() const { return m_running && m_resultExpected && !m_result; }

    DrawSchedule m_schedule;
    DrawTimer *m_timer = nullptr;
    Timer *m_resultWaitTimer = nullptr;
    Timer *m_resultDelayTimer = nullptr;
    Timer *m_winPopupTimer = nullptr;
    Timer *m_resultShownTimer = nullptr;

    bool m_running = false;
    quint64 m_session = 0; // changes with every start and stop
    bool m_autoBet = false;
    DrawPhase m_phase = DrawPhase::NO_MORE_BETS;
    bool m_purchasePending = false;
    bool m_purchaseKeepsBoard = false;
    quint64 m_run = 0;
    bool m_resultExpected = false; // a result request of this draw is out and its result not yet on the wheel
    int m_triesLeft = 0;
    std::optional<DrawResult> m_result; // arrived, not yet spun
    std::optional<DrawResult> m_shown;
};
