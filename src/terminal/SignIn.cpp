/*
 * Runs the sign-in from the wired controls to the lobby. send() takes the typed name and password,
 * posts the request and locks the form; replied() either fills the Session and shows the lobby, or
 * puts an error on the screen and unlocks the form. m_pending is the lock between the two. The
 * login screen can be gone by the time a routine or a reply runs, so each one that uses it fetches
 * it again and checks it for null.
 */
#include "terminal/SignIn.h"

#include "terminal/LoginScreen.h"
#include "terminal/RememberedSignIn.h"
#include "terminal/Session.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QDesktopServices>
#include <QTimer>

SignIn::SignIn(TerminalApp &terminal, RememberedSignIn &remembered)
    : QObject(&terminal), m_terminal(terminal), m_remembered(remembered), m_quitDelay(new Timer(this))
{
    // Single shot, because the timeout ends the program; only downloadNewVersion() starts this
    // timer.
    m_quitDelay->setSingleShot(true);
    connect(m_quitDelay, &Timer::timeout, &m_terminal, &TerminalApp::Exit_Function);
}

void SignIn::wire()
{
    LoginScreen *screen = m_terminal.loginScreen();
    if (!screen)
        return;
    // The screen is built anew on every entry, so each handler is wired exactly once.
    connect(screen->LoginButton, &ButtonItem::clicked, &m_terminal, &TerminalApp::call_loginfN);
    connect(screen->loginRememberBtn, &ButtonItem::clicked, &m_terminal, &TerminalApp::remember_password_fn);
    connect(screen->version_available, &ButtonItem::clicked, &m_terminal, &TerminalApp::downloadnewversion);
    connect(screen->loginCloseBtn, &ButtonItem::clicked, &m_terminal, &TerminalApp::closePagefN);
    connect(screen->loginMinimizeBtn, &ButtonItem::clicked, &m_terminal, &TerminalApp::minimize_game);
    // A sign-in form as users expect it: Enter in either entry signs in, Tab moves between them.
    connect(screen->username_txt, &TextEntryItem::returnPressed, &m_terminal, &TerminalApp::call_loginfN);
    connect(screen->password_txt, &TextEntryItem::returnPressed, &m_terminal, &TerminalApp::call_loginfN);
    connect(screen->username_txt, &TextEntryItem::tabPressed, screen->password_txt, &TextEntryItem::focusEntry);
    connect(screen->password_txt, &TextEntryItem::tabPressed, screen->username_txt, &TextEntryItem::focusEntry);
    screen->version_available->hide();
    // Also clears m_pending, so a newly built screen takes a press whatever state the last one was
    // left in.
    setButtonEnabled(true);
    screen->username_txt->focusEntry();
}

// The flag changes even when there is no login screen; the button merely shows it.
void SignIn::setButtonEnabled(bool enabled)
{
    m_pending = !enabled;
    if (LoginScreen *screen = m_terminal.loginScreen()) {
        screen->LoginButton->setEnabled(enabled);
        screen->LoginButton->setActive(enabled);
    }
}

void SignIn::send()
{
    LoginScreen *screen = m_terminal.loginScreen();
    // Enter in an entry does not pass through the button, so disabling the button alone would not
    // stop a second request; m_pending does.
    if (!screen || m_pending)
        return;
    Session &session = m_terminal.session();
    screen->error_txt->setText(QString());
    // Copies are taken here because the password entry is emptied further down, while the request
    // and the remembering both need the text.
    const QString typedName = screen->username_txt->text();
    const QString typedPassword = screen->password_txt->text();

    GameLoginRequest request;
    request.userName = typedName;
    request.password = typedPassword;
    request.storeId = session.store_id();
    // The rest of this method counts on the reply coming after it returns. A reply handled inside
    // this call would have its error text overwritten by the loading text and the button disabled
    // again.
    m_terminal.server().gameLogin(request, 0, this,
                                  [this](const ServerResult<GameLoginReply> &result) { replied(result); });

    // The box is judged at the time of sending, before the server has accepted the password.
    if (screen->loginRememberBtn->isActive())
        m_terminal.save_logindetails_fn(typedName, typedPassword);
    else
        m_terminal.clear_logindetails_fn();
    screen->error_txt->setText(QStringLiteral("Loading ... "));
    session.setUser_name(typedName);
    session.setUser(typedName);
    // After a refusal the password has to be typed again, while the name stays in its entry.
    screen->password_txt->setText(QString());
    setButtonEnabled(false);
}

void SignIn::replied(const ServerResult<GameLoginReply> &result)
{
    LoginScreen *screen = m_terminal.loginScreen();
    if (!screen)
        return;
    switch (result.outcome) {
    case ReplyOutcome::NetworkError:
    case ReplyOutcome::SecurityError:
    case ReplyOutcome::Unreadable:
        // An unreadable reply would otherwise lock a kiosk's sign-in until a restart: it counts as a failure.
        screen->error_txt->setText(QStringLiteral("Network Error!!!"));
        setButtonEnabled(true);
        return;
    case ReplyOutcome::Reply:
        break;
    }
    // Only the Reply outcome gets this far; the other outcomes return above without touching
    // result.reply.
    const GameLoginReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        Session &session = m_terminal.session();
        // A client of the wrong version stops here, before the token or the credit reaches the
        // Session. m_pending stays set, so neither the button nor Enter sends again from this
        // state; the download button is what the screen offers instead.
        if (!reply.versionMatches(session.version_no())) {
            screen->version_available->show();
            return;
        }
        // The Session is filled before showScreen(), so whatever the lobby reads on entry belongs
        // to this user. The login screen may not outlive that call, so nothing uses the screen
        // pointer after it.
        session.setUid(reply.userId);
        session.setBalancePoints(reply.userCredit);
        session.setApi(reply.apiToken);
        session.setGameUser(reply.userName);
        session.setWelcomeMsg(reply.welcomeMessage);
        SoundCues &sounds = m_terminal.sounds();
        sounds.playForced(QStringLiteral("lobbySnd"));
        m_terminal.showScreen(Screen::LOBBY_SCREEN);
        // The other cues are made while the lobby stands still, not at the first draw's result.
        QTimer::singleShot(0, &sounds, &SoundCues::prepareAll);
        return;
    }
    // The server refused the sign-in: its own message replaces the loading text and the form opens
    // for another try.
    screen->error_txt->setText(reply.message);
    setButtonEnabled(true);
}

// Flips the box only; the stored sign-in is saved or cleared at the next send().
void SignIn::toggleRemember()
{
    if (LoginScreen *screen = m_terminal.loginScreen())
        screen->loginRememberBtn->setActive(!screen->loginRememberBtn->isActive());
}

void SignIn::requestLoginMessage()
{
    // Emptied before asking, so a request that fails leaves an empty box and not an old message.
    if (LoginScreen *screen = m_terminal.loginScreen())
        screen->loginMsgBox->setText(QString());
    m_terminal.server().loginMessage(int(Screen::LOGIN_SCREEN), this,
                                     [this](const ServerResult<LoginMessageReply> &result) { messageReplied(result); });
}

void SignIn::messageReplied(const ServerResult<LoginMessageReply> &result)
{
    LoginScreen *screen = m_terminal.loginScreen();
    // A failure is silent here, as the message is no condition for signing in. The outcome is
    // tested before the reply is dereferenced.
    if (!screen || result.outcome != ReplyOutcome::Reply || result.reply->status != ReplyStatus::True)
        return;
    screen->loginMsgBox->setText(result.reply->loginMessage);
    screen->loginMsgBox->start();
}

void SignIn::downloadNewVersion()
{
    // The quit is set going first and the result of openUrl is not looked at, so the terminal
    // exits even when no browser opens.
    m_quitDelay->start(2000);
    QDesktopServices::openUrl(m_terminal.server().downloadUrl());
}
