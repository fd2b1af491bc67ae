#pragma once

#include <QObject>

class Timer;

// The length of a draw, in seconds. The double chance game's long period is two of them.
inline constexpr int DRAW_PERIOD = 120;

// A game's one-second draw countdown: a run of N ticks, one a second on the terminal's clock. After each tick the
// seconds left are N less the ticks counted, so the ticks show N-1 ... 0; the completion follows the last tick.
//
// Every start() begins a new run and forgets the old one, even from inside a tick or completion handler, and a
// stopped run never ticks or completes again. A run shorter than one tick could neither tick nor complete (an entry
// reply or time fix that says 120 seconds or more have run), so it is run as a single tick: the game still reaches
// zero, completes and starts its next draw.
class DrawTimer : public QObject
{
    Q_OBJECT
public:
    explicit DrawTimer(QObject *parent = nullptr);
    ~DrawTimer() override;

    void start(int ticks);
    void stop();
    // Counts one tick now, as the clock does once a second; a test in manual mode may call it instead of
    // advancing time.
    void tick();

    bool isRunning() const { return m_running; }
    int runLength() const { return m_runLength; }
    int ticksCounted() const { return m_ticks; }
    int secondsLeft() const { return m_runLength - m_ticks; }

Q_SIGNALS:
    void ticked(int secondsLeft);
    void completed();

private:
    Timer *m_timer = nullptr;
    bool m_running = false;
    int m_runLength = 0;
    int m_ticks = 0;
    quint64 m_run = 0; // changes with every start and stop, so a handler can tell its run was replaced
};
