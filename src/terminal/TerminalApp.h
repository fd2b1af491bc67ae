#pragma once

#include "terminal/GameHost.h"
#include "terminal/GameShell.h"
#include "terminal/Screen.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/ScreenItem.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DisplayAwake;
class ExitBoxItem;
class GameEntry;
class GameModule;
class KioskKeys;
class LobbyPanels;
class LobbyScreen;
class LoginScreen;
class RememberedSignIn;
class ServerClient;
class Session;
class Settings;
class SignIn;
class SoundCues;
class Stage;

// The whole terminal: one window with six screens, of which exactly one is current. It holds the signed-in state
// (Session), the settings (Settings), the sound cues and the server, and shows the screens; the sign-in, the game
// entry, the lobby's panels and the kiosk keys are parts of their own, which its named routines forward to.
// Start-up is the first showing of the sign-in screen; showing it again later is the only sign-out.
//
// The games plug in through GameModule and see the terminal through a GameHost; the terminal sends their entry
// requests, stores the replies through the module and starts their countdowns.
class TerminalApp : public QObject, public GameShell
{
    Q_OBJECT
public:
    explicit TerminalApp(const TerminalConfig &config, QObject *parent = nullptr);
    ~TerminalApp() override;

    // Registers a game's hooks; done once, before the first entry.
    void registerGame(GameModule *game);
    // Builds the window and shows the sign-in screen.
    void start();

    // What the games are made with.
    GameHost host();
    Session &session() const { return *m_session; }
    Settings &settings() const { return *m_settings; }
    Stage *stage() const { return m_stage.get(); }
    ServerClient &server() const { return *m_server; }
    SoundCues &sounds() const { return *m_sounds; }
    LoginScreen *loginScreen() const;
    LobbyScreen *lobbyScreen() const;
    bool exitBoxShown() const;

    // GameShell
    Screen currentScreen() const override { return m_current; }
    ScreenItem *currentScreenItem() const override { return m_screenItem; }

public Q_SLOTS:
    void showScreen(Screen screen) override;

    // Start-up and the lobby.
    void loginScreen_init();
    void lobbyScreen_init();

    // Sign-in.
    void call_loginfN();
    void remember_password_fn();
    void loadingMessage_fN();
    void downloadnewversion();

    // Stores.
    void read_logindetails_fn();
    void save_logindetails_fn(const QString &userName, const QString &password);
    void clear_logindetails_fn();
    void read_lastlogin_remember_fn();

    // Keys, window and the exit box.
    void Show_exit_box(const QString &headerText, const QString &msgText) override;
    void closePagefN();
    void Exit_Game();
    void Remove_Exit_Box() override;
    void minimize_game() override;
    void Exit_Function();
    void setCustomContextMenu_fN();
    void security();
    bool Is_Escape1(int key);

    // Lobby: game entry.
    void jokerGame_Print_SelectionfN();
    void SixteenCard_Print_SelectionfN();
    void DoubleCh_Print_SelectionfN();
    void SingleChance_Print_SelectionfN();

    // Lobby panels.
    void changePwd_function();
    void change_password();
    void cancelpassword_function();
    void lobbySettingsfN();
    void autoBetSwitchingfN();
    void shortTimeSwitchingfN();
    void longTimeSwitchingfN();
    void settingsClosefN();

Q_SIGNALS:
    void screenShown(Screen screen);
    void quitRequested();

private:
    void buildScreen(Screen screen);
    void prepareFirstFrame();
    void wireLobbyScreen(LobbyScreen *screen);

    TerminalConfig m_config;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<ServerClient> m_server;
    std::unique_ptr<SoundCues> m_sounds;
    std::unique_ptr<DisplayAwake> m_displayAwake;
    Session *m_session;
    Settings *m_settings;
    RememberedSignIn *m_remembered;
    SignIn *m_signIn;
    KioskKeys *m_keys;
    GameEntry *m_entry;
    LobbyPanels *m_panels;
    ExitBoxItem *Exit_Box = nullptr;
    QPointer<ScreenItem> m_screenItem;
    Screen m_shownScreen = Screen::LOGIN_SCREEN; // the screen m_screenItem was built for
    Screen m_current = Screen::LOGIN_SCREEN;
};
