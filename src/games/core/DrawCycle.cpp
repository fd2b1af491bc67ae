#include "games/core/DrawCycle.h"

#include "games/core/DrawTimer.h"
#include "utils/time/TimeSource.h"

#include <algorithm>

namespace {

// The steps a countdown that a time fix pulls back must still run for the seconds it skips: each changes the
// state of the draw. Blocked checks, time fixes and the last-chance notice would only be stale.
bool changesTheDraw(DrawStep step)
{
    switch (step) {
    case DrawStep::AutoBuy:
    case DrawStep::CloseBetting:
    case DrawStep::NoMoreBetsNotice:
    case DrawStep::SceneReset:
    case DrawStep::ResultRequest:
        return true;
    case DrawStep::BlockedCheck:
    case DrawStep::TimeFix:
    case DrawStep::LastChance:
        return false;
    }
    return false;
}

Timer *makeOneShot(QObject *parent)
{
    auto *timer = new Timer(parent);
    timer->setSingleShot(true);
    return timer;
}

} // namespace

DrawCycle::DrawCycle(const DrawSchedule &schedule, QObject *parent)
    : QObject(parent)
    , m_schedule(schedule)
    , m_timer(new DrawTimer(this))
    , m_resultWaitTimer(makeOneShot(this))
    , m_resultDelayTimer(makeOneShot(this))
    , m_winPopupTimer(makeOneShot(this))
    , m_resultShownTimer(makeOneShot(this))
{
    connect(m_timer, &DrawTimer::ticked, this, &DrawCycle::onTicked);
    connect(m_timer, &DrawTimer::completed, this, &DrawCycle::onCompleted);
    connect(m_resultWaitTimer, &Timer::timeout, this, [this] {
        if (awaitingResult())
            askAgainOrClose();
    });
    connect(m_resultDelayTimer, &Timer::timeout, this, [this] {
        if (m_running && m_phase == DrawPhase::SPINNING)
            showResult();
    });
    connect(m_winPopupTimer, &Timer::timeout, this, [this] {
        if (m_running && m_phase == DrawPhase::RESULT_SHOWN && m_shown)
            Q_EMIT winPopupDue(*m_shown);
    });
    connect(m_resultShownTimer, &Timer::timeout, this, [this] {
        if (m_running && m_phase == DrawPhase::RESULT_SHOWN)
            endResultDisplay();
    });
}

DrawCycle::~DrawCycle() = default;

int DrawCycle::secondsLeft() const
{
    return m_timer->secondsLeft();
}

void DrawCycle::setSchedule(const DrawSchedule &schedule)
{
    if (!m_running)
        m_schedule = schedule;
}

void DrawCycle::startRun(int ticks)
{
    ++m_run;
    m_timer->start(ticks);
}

void DrawCycle::start(int secondsLeft)
{
    stopEverything();
    m_running = true;
    const quint64 session = m_session;
    startRun(secondsLeft);
    const int left = std::max(0, secondsLeft);
    m_phase = left > m_schedule.reopenAbove ? DrawPhase::BETTING_OPEN : DrawPhase::NO_MORE_BETS;
    Q_EMIT phaseChanged(m_phase);
    if (!alive(session))
        return;
    // Entered too late for the schedule's own request: ask now, or the draw would never get its result.
    if (left <= m_schedule.entryResultAtOrBelow)
        requestResult();
}

void DrawCycle::stop()
{
    stopEverything();
}

void DrawCycle::stopEverything()
{
    m_running = false;
    ++m_session;
    ++m_run;
    m_timer->stop();
    m_resultWaitTimer->stop();
    m_resultDelayTimer->stop();
    m_winPopupTimer->stop();
    m_resultShownTimer->stop();
    m_phase = DrawPhase::NO_MORE_BETS;
    m_purchasePending = false;
    m_purchaseKeepsBoard = false;
    m_resultExpected = false;
    m_triesLeft = m_schedule.resultTries;
    m_result.reset();
    m_shown.reset();
}

void DrawCycle::closeGame(CloseReason reason)
{
    stopEverything();
    Q_EMIT closeRequired(reason);
}

void DrawCycle::tick()
{
    if (m_running)
        m_timer->tick();
}

void DrawCycle::onTicked(int secondsLeft)
{
    if (!m_running)
        return;
    const quint64 session = m_session;
    Q_EMIT secondPassed(secondsLeft);
    if (!alive(session))
        return;
    // A run shows at most one less than the period at its first tick; a longer one (an entry reply that reports
    // a negative time run) shows nothing until it is back within the period.
    if (!isCountdownFrozen() && secondsLeft < m_schedule.period) {
        Q_EMIT countdownShown(secondsLeft);
        if (!alive(session))
            return;
    }
    for (DrawStep step : m_schedule.stepsAt(secondsLeft)) {
        if (!runStep(step))
            return;
    }
}

bool DrawCycle::runStep(DrawStep step)
{
    const quint64 session = m_session;
    switch (step) {
    case DrawStep::BlockedCheck:
        Q_EMIT blockedCheckDue();
        break;
    case DrawStep::TimeFix:
        Q_EMIT timeFixDue();
        break;
    case DrawStep::LastChance:
        Q_EMIT lastChance();
        break;
    case DrawStep::AutoBuy:
        if ((m_autoBet || m_schedule.autoBuyAlways) && !m_purchasePending)
            Q_EMIT autoBuyDue();
        break;
    case DrawStep::CloseBetting:
        if (m_phase == DrawPhase::BETTING_OPEN)
            setPhase(DrawPhase::NO_MORE_BETS);
        break;
    case DrawStep::NoMoreBetsNotice:
        Q_EMIT noMoreBets();
        break;
    case DrawStep::SceneReset:
        Q_EMIT sceneResetDue();
        break;
    case DrawStep::ResultRequest:
        requestResult();
        break;
    }
    return alive(session);
}

void DrawCycle::requestResult()
{
    m_triesLeft = m_schedule.resultTries;
    m_resultExpected = true;
    m_resultWaitTimer->stop();
    Q_EMIT resultRequestDue();
}

void DrawCycle::askAgainOrClose()
{
    --m_triesLeft;
    if (m_triesLeft > 0)
        Q_EMIT resultRequestDue();
    else
        closeGame(CloseReason::ResultTriesExhausted);
}

void DrawCycle::onCompleted()
{
    if (!m_running)
        return;
    const quint64 session = m_session;
    Q_EMIT countdownCompleted();
    if (!alive(session))
        return;
    // A display still running from the previous draw (only a very late result can leave one) gives way to this
    // draw's: its board is emptied now, as at its normal end.
    if (m_phase == DrawPhase::SPINNING || m_phase == DrawPhase::RESULT_SHOWN) {
        m_resultDelayTimer->stop();
        m_winPopupTimer->stop();
        m_resultShownTimer->stop();
        Q_EMIT boardToEmpty();
        if (!alive(session))
            return;
    }
    if (m_result)
        startSpin();
    else
        setPhase(DrawPhase::RESULT_WAIT);
    if (!alive(session))
        return;
    // The next draw's countdown runs while the wheel turns and the result is shown.
    startRun(m_schedule.period);
}

void DrawCycle::startSpin()
{
    m_shown = m_result;
    m_result.reset();
    m_resultExpected = false;
    m_resultWaitTimer->stop();
    const quint64 session = m_session;
    setPhase(DrawPhase::SPINNING);
    if (alive(session) && m_shown)
        Q_EMIT spinStarted(*m_shown);
}

void DrawCycle::spinFinished()
{
    if (!m_running || m_phase != DrawPhase::SPINNING || m_resultDelayTimer->isActive())
        return;
    if (m_schedule.resultDelayMs > 0)
        m_resultDelayTimer->start(m_schedule.resultDelayMs);
    else
        showResult();
}

void DrawCycle::showResult()
{
    const quint64 session = m_session;
    setPhase(DrawPhase::RESULT_SHOWN);
    if (!alive(session) || !m_shown)
        return;
    const DrawResult shown = *m_shown;
    Q_EMIT resultShown(shown);
    if (!alive(session))
        return;
    if (shown.hasWin()) {
        if (m_schedule.winPopupDelayMs > 0) {
            m_winPopupTimer->start(m_schedule.winPopupDelayMs);
        } else {
            Q_EMIT winPopupDue(shown);
            if (!alive(session))
                return;
        }
    }
    m_resultShownTimer->start(shown.hasWin() ? m_schedule.resultShownWithWinMs : m_schedule.resultShownWithoutWinMs);
}

void DrawCycle::endResultDisplay()
{
    const quint64 session = m_session;
    m_winPopupTimer->stop();
    Q_EMIT boardToEmpty();
    if (!alive(session))
        return;
    setPhase(secondsLeft() > m_schedule.reopenAbove ? DrawPhase::BETTING_OPEN : DrawPhase::NO_MORE_BETS);
}

bool DrawCycle::startPurchase(bool automatic)
{
    if (!m_running || m_purchasePending)
        return false;
    m_purchasePending = true;
    m_purchaseKeepsBoard = automatic && m_autoBet;
    if (m_phase == DrawPhase::BETTING_OPEN)
        setPhase(DrawPhase::NO_MORE_BETS);
    return true;
}

void DrawCycle::purchaseAccepted()
{
    if (!m_running || !m_purchasePending) {
        m_purchasePending = false;
        return;
    }
    m_purchasePending = false;
    // The board an automatic purchase bought with auto bet stays on show until the result has been shown;
    // reopening betting now would let Clear or a take-back refund stakes the server already holds. Switching auto
    // bet on while another ticket is out does not make that ticket an automatic one.
    afterPurchaseReply(!m_purchaseKeepsBoard);
}

void DrawCycle::purchaseRefused()
{
    if (!m_running || !m_purchasePending) {
        m_purchasePending = false;
        return;
    }
    m_purchasePending = false;
    bool reopens = false;
    switch (m_schedule.refusedPurchase) {
    case RefusedPurchase::KeepsBettingClosed:
        reopens = false;
        break;
    case RefusedPurchase::ReopensInManualMode:
        reopens = !m_purchaseKeepsBoard;
        break;
    case RefusedPurchase::Reopens:
        reopens = true;
        break;
    }
    afterPurchaseReply(reopens);
}

void DrawCycle::afterPurchaseReply(bool reopens)
{
    // A reply that comes after the countdown's end finds the draw over: the result display reopens the board.
    if (m_phase != DrawPhase::NO_MORE_BETS)
        return;
    const int left = secondsLeft();
    if (reopens && left > m_schedule.purchaseReopenAbove) {
        setPhase(DrawPhase::BETTING_OPEN);
        return;
    }
    // The result asked for before the ticket was settled may not hold it: ask again.
    if (left <= m_schedule.purchaseResultAtOrBelow)
        requestResult();
}

void DrawCycle::purchaseFailed()
{
    m_purchasePending = false;
    if (m_running)
        closeGame(CloseReason::PurchaseFailed);
}

void DrawCycle::timeFixArrived(int secondsIntoDraw, std::optional<qint64> serverDrawNumber)
{
    if (!m_running)
        return;
    const int server = m_schedule.serverSecondsLeft(secondsIntoDraw, serverDrawNumber);
    const int left = secondsLeft();
    const bool late = m_schedule.timeFixRestartsWhenEqual ? left >= server : left > server;
    if (late)
        restartAt(server);
    else if (m_schedule.closeWhenAheadMoreThan && server - left > *m_schedule.closeWhenAheadMoreThan)
        closeGame(CloseReason::CountdownAhead);
}

void DrawCycle::restartAt(int serverSecondsLeft)
{
    const int from = secondsLeft() - 1;
    const int to = std::max(0, serverSecondsLeft);
    startRun(serverSecondsLeft);
    // The seconds the restart jumps over never tick: run what they would have changed, once and in order.
    for (int second = from; second >= to; --second) {
        for (DrawStep step : m_schedule.stepsAt(second)) {
            if (changesTheDraw(step) && !runStep(step))
                return;
        }
    }
}

void DrawCycle::timeFixUnreadable()
{
    if (m_running)
        closeGame(CloseReason::TimeFixUnreadable);
}

void DrawCycle::blockedCheckArrived(bool allowed)
{
    if (m_running && !allowed)
        closeGame(CloseReason::Blocked);
}

void DrawCycle::blockedCheckUnreadable()
{
    if (m_running)
        closeGame(CloseReason::BlockedCheckUnreadable);
}

void DrawCycle::resultArrived(const DrawResult &result)
{
    // Only a result the draw still waits for: a late answer to a second request, arriving while the wheel
    // already turns, would otherwise spin as the next draw's result.
    if (!m_running || !m_resultExpected)
        return;
    m_result = result;
    m_resultWaitTimer->stop();
    if (m_phase == DrawPhase::RESULT_WAIT)
        startSpin();
}

void DrawCycle::resultWait()
{
    if (awaitingResult())
        m_resultWaitTimer->start(m_schedule.resultWaitMs);
}

void DrawCycle::resultRefused(const QString &message)
{
    if (!awaitingResult())
        return;
    if (m_schedule.resultRefusalCloses || message == QLatin1String("fail") || message == QLatin1String("Fail")) {
        closeGame(CloseReason::ResultFailed);
        return;
    }
    // Any other refusal is not a result: left alone, the draw would never get one. It costs a try, as a wait.
    resultWait();
}

void DrawCycle::resultUnreadable()
{
    if (m_running)
        closeGame(CloseReason::ResultUnreadable);
}

void DrawCycle::resultNetworkFailed()
{
    if (awaitingResult())
        askAgainOrClose();
}

void DrawCycle::setPhase(DrawPhase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}
