#pragma once

#include <QObject>

// Keeps the display from sleeping while the terminal runs, through the desktop's screen-saver inhibit service
// on the session bus. Where there is no such service (a kiosk without a desktop, a test machine) it does nothing.
class DisplayAwake : public QObject
{
    Q_OBJECT
public:
    explicit DisplayAwake(QObject *parent = nullptr);
    ~DisplayAwake() override;

    // Asks once; later calls while the first is held change nothing.
    void hold();

private:
    quint32 m_cookie = 0;
    bool m_asked = false;
};
