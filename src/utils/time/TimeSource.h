#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class Timer;

// The terminal's one clock. Every countdown, delay, repeating timer and animation frame is taken from here, so
// time can run faster than the wall clock (the demo and the end-to-end tests set a speed factor, which the
// stand-in server shares) or be stepped by hand in unit tests (manual mode). Production runs at speed 1.
//
// The speed comes from the environment variable TRELWICK_TIME_SPEED at first use; tests may change it at run time.
class TimeSource : public QObject
{
    Q_OBJECT
public:
    static TimeSource &instance();

    double speed() const { return m_speed; }
    void setSpeed(double speed);

    // Scaled wall time: the wall time at first use, plus the elapsed time multiplied by the speed.
    QDateTime now() const;
    QDate today() const { return now().date(); }
    // Scaled milliseconds since first use; never goes backwards.
    qint64 elapsedMs() const;

    // Manual mode: time stands still until advance() moves it, firing every due timer in order.
    void setManual(bool manual);
    bool isManual() const { return m_manual; }
    void advance(qint64 ms);

    // Nominal milliseconds become real milliseconds at the current speed.
    int realInterval(int nominalMs) const;

private:
    friend class Timer;
    TimeSource();
    void registerTimer(Timer *timer);
    void unregisterTimer(Timer *timer);

    double m_speed = 1.0;
    bool m_manual = false;
    QElapsedTimer m_wall;
    QDateTime m_origin;
    qint64 m_scaledBase = 0;   // scaled ms accumulated before the last speed change
    qint64 m_wallBase = 0;     // wall ms at the last speed change
    qint64 m_manualNow = 0;    // scaled ms in manual mode
    QList<Timer *> m_manualTimers;
};

// A timer on the terminal's clock, shaped like QTimer: intervals are nominal milliseconds that the time source
// scales (or steps, in manual mode). Every countdown and delay of the terminal is one of these.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    void setInterval(int nominalMs) { m_interval = nominalMs; }
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }

    void start();
    void start(int nominalMs);
    void stop();

    // A one-shot call on the terminal's clock; dropped if the context dies first. Returns the timer, owned by the
    // context, so a caller may stop it; it deletes itself after firing.
    static Timer *singleShot(int nominalMs, QObject *context, std::function<void()> call);

Q_SIGNALS:
    void timeout();

private:
    friend class TimeSource;
    void fire();

    QTimer m_qtimer;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_due = 0; // manual mode: scaled ms when it fires next
};
