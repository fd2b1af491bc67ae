#pragma once

#include <QObject>

class TerminalApp;

// The kiosk's hold on the keyboard and the window: Escape and Back open the exit box, the desktop's own keys and
// context menus do nothing, and only the terminal's own quit closes the window. Return signs in from anywhere on
// the sign-in form. Watches every event of the application from its construction on.
class KioskKeys : public QObject
{
    Q_OBJECT
public:
    explicit KioskKeys(TerminalApp &terminal);
    ~KioskKeys() override;

    // Escape and Back: the exit box with the texts of the current screen; false for any other key.
    bool escape(int key);
    void switchOffContextMenu();
    void lockDown();
    // From here on the window may close: the terminal is quitting.
    void allowClose() { m_quitting = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool returnSignsIn(QObject *watched) const;

    TerminalApp &m_terminal;
    bool m_quitting = false;
};
