#pragma once

#include <QObject>

class LobbyScreen;
class PasswordChangeReply;
class TerminalApp;
template <class R> struct ServerResult;

// The lobby's two panels: the change-password panel, which sends the new password, and the settings panel, with
// the auto-bet switch and the double chance game's period pair. Both are hidden and wired anew on every entry of
// the lobby (setUp).
class LobbyPanels : public QObject
{
    Q_OBJECT
public:
    explicit LobbyPanels(TerminalApp &terminal);

    void setUp(LobbyScreen *screen);

    void openPasswordPanel();
    void sendPasswordChange();
    void closePasswordPanel();
    void openSettings();
    void closeSettings();
    void switchAutoBet();
    // A press on either switch of the period pair turns the pair over.
    void pressShortPeriod();
    void pressLongPeriod();

private:
    void passwordChanged(const ServerResult<PasswordChangeReply> &result);
    void setPasswordButtonEnabled(bool enabled);
    void selectPeriod(bool longPeriod);

    TerminalApp &m_terminal;
    bool m_passwordChangeOut = false;
};
