#pragma once

#include <QObject>

class Timer;

// Hold-to-repeat on this board: while a cell or header stays pressed, its placing step runs again every 300 ms
// on the terminal's clock. The screen runs the first step at the press itself and starts the hold; the release,
// the pointer leaving, a right-button press and the closing of betting stop it. A new press restarts it, so one
// hold runs per kind of control.
class DoubleChHold : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 300;

    explicit DoubleChHold(QObject *parent = nullptr);

    void start(int target);
    void stop();
    bool isHeld() const;
    // The cell index, row or column held; -1 when none.
    int target() const { return m_target; }

Q_SIGNALS:
    void repeated(int target);

private:
    Timer *m_timer;
    int m_target = -1;
};
