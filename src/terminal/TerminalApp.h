#pragma once

#include "terminal/Screen.h"
#include "terminal/TerminalConfig.h"
#include "terminal/server/GameId.h"
#include "terminal/server/TimePeriod.h"
#include "ui/kit/ScreenItem.h"
#include "utils/money/Money.h"

#include "TrelwickVersion.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class DisplayAwake;
class ExitBoxItem;
class GameModule;
class LobbyScreen;
class LocalStore;
class LoginScreen;
class SecretStore;
class ServerClient;
class SoundCues;
class Stage;
class Timer;
template <class R> struct ServerResult;
class GameLoginReply;
class LoginMessageReply;
class PasswordChangeReply;
class StartGameReply;

// The whole terminal: one window with six screens, of which exactly one is current, the signed-in state, the
// settings, the sound cues, the local stores and each game's draw countdown. Start-up is the first showing of the
// sign-in screen; showing it again later is the only sign-out.
//
// The games plug in through GameModule; the terminal sends their entry requests, stores the replies through the
// module and starts their countdowns.
class TerminalApp : public QObject
{
    Q_OBJECT
public:
    explicit TerminalApp(const TerminalConfig &config, QObject *parent = nullptr);
    ~TerminalApp() override;

    // Registers a game's hooks; done once, before the first entry.
    void registerGame(GameModule *game);
    // Builds the window and shows the sign-in screen.
    void start();

    Stage *stage() const { return m_stage.get(); }
    ServerClient &server() const { return *m_server; }
    SoundCues &sounds() const { return *m_sounds; }
    Screen currentScreen() const { return m_current; }
    ScreenItem *currentScreenItem() const { return m_screenItem; }
    LoginScreen *loginScreen() const;
    LobbyScreen *lobbyScreen() const;
    LocalStore &toggleBtns() const { return *m_toggleBtns; }

    void showScreen(Screen screen);

    // Plays a cue unless muted.
    void playSound(const QString &cue, int loops = 1);

    // Signed-in state.
    QString user_name;
    QString user;
    QString gameUser;
    qint64 uid = 0;
    QString api;
    QString dev = QStringLiteral("2");
    QString store_id;
    Money balancePoints;
    qint64 game_count = 0;
    QString nextDrawTime;
    QString gameMessage;
    QString welcomeMsg;
    QString version_no = QString::fromLatin1(TrelwickVersion::Client);
    int time_fix = 0;

    // Settings.
    bool muteSound = false;
    bool autoClaim_enabled = true;
    bool autoBet_enabled = false;
    bool print_enabled = true;
    bool print_claimed = true;
    bool print_canceled = true;
    QString timePeriod = QStringLiteral("short");
    TimePeriod period() const { return timePeriod == QLatin1String("long") ? TimePeriod::Long : TimePeriod::Short; }

    // Information-page state.
    QString report_fromDate;
    QString report_toDate;
    Money report_salePoint;
    Money report_winPoint;
    Money report_comnPoint;
    Money report_ntpPoint;
    int cur_page_num = 1;
    int total_page_num = 1;
    int total_summary_act = 1;
    QDate today;
    QString currentMonth;
    QString currentDay;

    // Every setting write goes to the store at once.
    void writeSetting(const QString &key, bool value);
    void writeSettingText(const QString &key, const QString &value, bool markSaved);

public Q_SLOTS:
    // Start-up and the lobby.
    void loginScreen_init();
    void lobbyScreen_init();
    void findCurrentDate_fn();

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
    void restoreSettings();

    // Keys, window and the exit box.
    void Show_exit_box(const QString &headerText, const QString &msgText);
    void closePagefN();
    void Exit_Game();
    void Remove_Exit_Box();
    void minimize_game();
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void completed_call_loginfN(const ServerResult<GameLoginReply> &result);
    void completed_call_msgfN(const ServerResult<LoginMessageReply> &result);
    void completed_change(const ServerResult<PasswordChangeReply> &result);
    void completeGameLogin(Screen game, const ServerResult<StartGameReply> &result);
    void sendGameEntry(Screen game);
    void setLoginButtonEnabled(bool enabled);
    void setPasswordButtonEnabled(bool enabled);
    void selectPeriod(bool longPeriod);
    bool returnSignsIn(QObject *watched) const;
    void buildScreen(Screen screen);
    void wireLoginScreen();
    void prepareFirstFrame();
    void wireLobbyScreen();
    void stopAllGames();
    GameModule *game(Screen screen) const;
    int slot(Screen screen) const { return int(screen) - int(Screen::CARD12_SCREEN); }

    TerminalConfig m_config;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<ServerClient> m_server;
    std::unique_ptr<SoundCues> m_sounds;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<DisplayAwake> m_displayAwake;
    std::unique_ptr<LocalStore> m_toggleBtns;
    ExitBoxItem *Exit_Box = nullptr;
    QPointer<ScreenItem> m_screenItem;
    Screen m_shownScreen = Screen::LOGIN_SCREEN; // the screen m_screenItem was built for
    Screen m_current = Screen::LOGIN_SCREEN;
    bool m_loginPending = false;
    int m_signInSends = 0; // a keychain answer that comes after a send is stale
    bool m_passwordChangeOut = false;
    // The games whose entry request is out: a second press on the icon meanwhile sends nothing.
    QList<Screen> m_entriesOut;
    bool m_quitting = false;
    Timer *m_quitDelay = nullptr;
    std::array<GameModule *, 4> m_games{};
};
