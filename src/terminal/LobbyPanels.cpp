#include "terminal/LobbyPanels.h"

#include "terminal/LobbyScreen.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

namespace {

void emptyEntries(LobbyScreen *screen)
{
    for (TextEntryItem *entry : {screen->currentPwd, screen->newpassword, screen->confirmpassword})
        entry->setText(QString());
}

} // namespace

LobbyPanels::LobbyPanels(TerminalApp &terminal) : QObject(&terminal), m_terminal(terminal) {}

void LobbyPanels::setUp(LobbyScreen *screen)
{
    connect(screen->changePwd, &ButtonItem::clicked, &m_terminal, &TerminalApp::changePwd_function);
    connect(screen->changepassword_btn, &ButtonItem::pressed, &m_terminal, &TerminalApp::change_password);
    connect(screen->passwordClose, &ButtonItem::clicked, &m_terminal, &TerminalApp::cancelpassword_function);
    connect(screen->lobbySettingsBtn, &ButtonItem::pressed, &m_terminal, &TerminalApp::lobbySettingsfN);
    connect(screen->auotBetSwitchBtn, &ButtonItem::pressed, &m_terminal, &TerminalApp::autoBetSwitchingfN);
    connect(screen->shortTimeSwitchBtn, &ButtonItem::pressed, &m_terminal, &TerminalApp::shortTimeSwitchingfN);
    connect(screen->longTimeSwitchBtn, &ButtonItem::pressed, &m_terminal, &TerminalApp::longTimeSwitchingfN);
    connect(screen->closeBtn, &ButtonItem::pressed, &m_terminal, &TerminalApp::settingsClosefN);

    const Settings &settings = m_terminal.settings();
    screen->changePwd_bg->hide();
    screen->lobbySettingsPage->hide();
    screen->auotBetSwitchBtn->setActive(settings.autoBet_enabled());
    const bool shortPeriod = settings.timePeriod() == QLatin1String("short");
    screen->shortTimeSwitchBtn->setActive(shortPeriod);
    screen->longTimeSwitchBtn->setActive(!shortPeriod);
    m_passwordChangeOut = false;
}

void LobbyPanels::openPasswordPanel()
{
    LobbyScreen *screen = m_terminal.lobbyScreen();
    if (!screen)
        return;
    screen->changePwd_bg->show();
    emptyEntries(screen);
    screen->passwordmessage->setText(QString());
    screen->currentPwd->focusEntry();
}

void LobbyPanels::sendPasswordChange()
{
    LobbyScreen *screen = m_terminal.lobbyScreen();
    if (!screen || m_passwordChangeOut)
        return;
    const QString current = screen->currentPwd->text();
    const QString fresh = screen->newpassword->text();
    const QString confirmation = screen->confirmpassword->text();
    // Only the empty text is empty: a blank is a password.
    if (fresh.isEmpty() || confirmation.isEmpty() || current.isEmpty()) {
        screen->passwordmessage->setText(QStringLiteral("All fields are required!"));
        return;
    }
    if (fresh != confirmation) {
        screen->passwordmessage->setText(QStringLiteral("Password Not Matching!"));
        emptyEntries(screen);
        return;
    }
    setPasswordButtonEnabled(false);
    m_terminal.server().passwordChange(
        fresh, current, 0, this, [this](const ServerResult<PasswordChangeReply> &result) { passwordChanged(result); });
}

void LobbyPanels::setPasswordButtonEnabled(bool enabled)
{
    m_passwordChangeOut = !enabled;
    if (LobbyScreen *screen = m_terminal.lobbyScreen()) {
        screen->changepassword_btn->setEnabled(enabled);
        screen->changepassword_btn->setActive(enabled);
    }
}

void LobbyPanels::passwordChanged(const ServerResult<PasswordChangeReply> &result)
{
    LobbyScreen *screen = m_terminal.lobbyScreen();
    if (result.isFailure()) {
        if (screen) {
            screen->passwordmessage->setText(QStringLiteral("Error!!!!"));
            setPasswordButtonEnabled(true);
        }
        return;
    }
    // An unreadable reply is dropped: the button stays disabled until the lobby is entered again.
    if (result.outcome != ReplyOutcome::Reply || !screen)
        return;
    if (result.reply->status == ReplyStatus::True) {
        screen->passwordmessage->setText(QStringLiteral("PassWord Changed Successfully"));
        emptyEntries(screen);
        return;
    }
    screen->passwordmessage->setText(result.reply->msg);
    setPasswordButtonEnabled(true);
}

void LobbyPanels::closePasswordPanel()
{
    LobbyScreen *screen = m_terminal.lobbyScreen();
    if (!screen)
        return;
    screen->changePwd_bg->hide();
    emptyEntries(screen);
}

void LobbyPanels::openSettings()
{
    if (LobbyScreen *screen = m_terminal.lobbyScreen())
        screen->lobbySettingsPage->show();
}

void LobbyPanels::closeSettings()
{
    if (LobbyScreen *screen = m_terminal.lobbyScreen())
        screen->lobbySettingsPage->hide();
}

void LobbyPanels::switchAutoBet()
{
    LobbyScreen *screen = m_terminal.lobbyScreen();
    if (!screen)
        return;
    Settings &settings = m_terminal.settings();
    settings.setAutoBet_enabled(!screen->auotBetSwitchBtn->isActive());
    screen->auotBetSwitchBtn->setActive(settings.autoBet_enabled());
    settings.writeSetting(QStringLiteral("autoBetEnabled"), settings.autoBet_enabled());
}

void LobbyPanels::selectPeriod(bool longPeriod)
{
    LobbyScreen *screen = m_terminal.lobbyScreen();
    if (!screen)
        return;
    Settings &settings = m_terminal.settings();
    settings.setTimePeriod(longPeriod ? QStringLiteral("long") : QStringLiteral("short"));
    screen->shortTimeSwitchBtn->setActive(!longPeriod);
    screen->longTimeSwitchBtn->setActive(longPeriod);
    settings.writeSettingText(QStringLiteral("period"), QStringLiteral("true"), false);
    settings.writeSettingText(QStringLiteral("time_period"), settings.timePeriod(), false);
}

void LobbyPanels::pressShortPeriod()
{
    if (LobbyScreen *screen = m_terminal.lobbyScreen())
        selectPeriod(screen->shortTimeSwitchBtn->isActive());
}

void LobbyPanels::pressLongPeriod()
{
    if (LobbyScreen *screen = m_terminal.lobbyScreen())
        selectPeriod(!screen->longTimeSwitchBtn->isActive());
}
