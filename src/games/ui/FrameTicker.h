#pragma once

#include <QObject>

class Timer;

// The display-frame tick of the spins: about 60 a second on the terminal's clock, so a test steps a spin frame
// by frame with TimeSource::advance(FrameMs).
class FrameTicker : public QObject
{
    Q_OBJECT
public:
    static constexpr int FrameMs = 16;

    explicit FrameTicker(QObject *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const;

Q_SIGNALS:
    void frame();

private:
    Timer *m_timer;
};
