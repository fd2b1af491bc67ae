#pragma once

#include <QObject>
#include <QString>

class GameLoginReply;
class LoginMessageReply;
class RememberedSignIn;
class TerminalApp;
class Timer;
template <class R> struct ServerResult;

// The sign-in screen's routines: the sign-in request and its reply, the remember box, the login message and the
// new-version download. The screen is built anew on every entry; wire() gives its controls their handlers.
class SignIn : public QObject
{
    Q_OBJECT
public:
    SignIn(TerminalApp &terminal, RememberedSignIn &remembered);

    void wire();
    void send();
    void toggleRemember();
    void requestLoginMessage();
    void downloadNewVersion();
    // Start-up and sign-out: nothing is out any more, the button takes a press again.
    void reset() { m_pending = false; }

private:
    void replied(const ServerResult<GameLoginReply> &result);
    void messageReplied(const ServerResult<LoginMessageReply> &result);
    void setButtonEnabled(bool enabled);

    TerminalApp &m_terminal;
    RememberedSignIn &m_remembered;
    Timer *m_quitDelay;
    bool m_pending = false;
};
