#include "terminal/TerminalApp.h"

#include "terminal/DeviceIdentity.h"
#include "terminal/DisplayAwake.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/GameEntry.h"
#include "terminal/GameModule.h"
#include "terminal/KioskKeys.h"
#include "terminal/LobbyPanels.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/ProcessMemory.h"
#include "terminal/RememberedSignIn.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/SignIn.h"
#include "terminal/SoundCues.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QCoreApplication>

namespace {

// The lobby's working icons, each with its entry routine; an icon whose game is not registered stays inert like
// the other five.
struct LobbyGame
{
    Screen game;
    ButtonItem *LobbyScreen::*icon;
    void (TerminalApp::*entry)();
};

const LobbyGame LobbyGames[] = {
    {Screen::CARD12_SCREEN, &LobbyScreen::jokerGameIcon, &TerminalApp::jokerGame_Print_SelectionfN},
    {Screen::CARD16_SCREEN, &LobbyScreen::card16GameIcon, &TerminalApp::SixteenCard_Print_SelectionfN},
    {Screen::DOUBLE_CHANCE_SCREEN, &LobbyScreen::doubleChanceGameIcon, &TerminalApp::DoubleCh_Print_SelectionfN},
    {Screen::SINGLE_CHANCE_SCREEN, &LobbyScreen::spin2winGameIcon, &TerminalApp::SingleChance_Print_SelectionfN},
};

} // namespace

TerminalApp::TerminalApp(const TerminalConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_stage(std::make_unique<Stage>())
    , m_server(std::make_unique<ServerClient>())
    , m_sounds(std::make_unique<SoundCues>())
    , m_displayAwake(std::make_unique<DisplayAwake>())
    , m_session(new Session(this))
    , m_settings(new Settings(this))
    , m_remembered(new RememberedSignIn(this))
    , m_signIn(new SignIn(*this, *m_remembered))
    , m_keys(new KioskKeys(*this))
    , m_entry(new GameEntry(*this))
    , m_panels(new LobbyPanels(*this))
{
    m_server->setServer(m_config.server_ip);
    m_server->setTimeoutMs(m_config.requestTimeoutMs);
    m_server->setMaxReplyBytes(m_config.maxReplyBytes);
    // A game's replies are dropped once its screen is no longer current; gate 0 is always delivered.
    m_server->setDeliveryGate([this](int gate) { return gate == 0 || gate == int(m_current); });
    connect(m_session, &Session::apiChanged, m_server.get(), &ServerClient::setToken);
    connect(m_settings, &Settings::muteSoundChanged, m_sounds.get(), &SoundCues::setMuted);

    Exit_Box = new ExitBoxItem;
    m_stage->stageScene()->addItem(Exit_Box);
    connect(Exit_Box->Btn_Yes, &ButtonItem::pressed, this, &TerminalApp::Exit_Game);
    connect(Exit_Box->Btn_No, &ButtonItem::pressed, this, &TerminalApp::Remove_Exit_Box);
    connect(Exit_Box->Base, &PanelItem::pressed, this, &TerminalApp::Remove_Exit_Box);
}

TerminalApp::~TerminalApp()
{
    // The keys' watch over every event ends first: the window it asks about goes before the parts do.
    delete m_keys;
}

void TerminalApp::registerGame(GameModule *module)
{
    m_entry->registerGame(module);
}

GameHost TerminalApp::host()
{
    return {*m_session, *m_settings, *m_server, *m_sounds, *this};
}

void TerminalApp::start()
{
    // The sign-in screen's own picture, and the backdrop under it, are painted on a worker while its controls are
    // built (prepareFirstFrame).
    m_stage->prepareFirstFrame(LoginScreen::ArtworkArea, &LoginScreen::paintArtwork);
    showScreen(Screen::LOGIN_SCREEN);
}

LoginScreen *TerminalApp::loginScreen() const
{
    return m_current == Screen::LOGIN_SCREEN ? static_cast<LoginScreen *>(m_screenItem.data()) : nullptr;
}

LobbyScreen *TerminalApp::lobbyScreen() const
{
    return m_current == Screen::LOBBY_SCREEN ? static_cast<LobbyScreen *>(m_screenItem.data()) : nullptr;
}

bool TerminalApp::exitBoxShown() const
{
    return Exit_Box->isVisible();
}

// --- Screens ---------------------------------------------------------------------------------------------------

void TerminalApp::buildScreen(Screen screen)
{
    // The old screen goes after the current event: a press on one of its controls may be what got us here.
    if (m_screenItem) {
        m_screenItem->hide();
        // A game's screen holds the largest part of the heap (its items, its page's rows): once it is gone,
        // what it freed goes back to the system, so that the lobby keeps only what the lobby needs.
        if (isGameScreen(m_shownScreen))
            connect(m_screenItem, &QObject::destroyed, this, &ProcessMemory::releaseFreed, Qt::QueuedConnection);
        m_screenItem->deleteLater();
    }
    ScreenItem *item = nullptr;
    switch (screen) {
    case Screen::LOGIN_SCREEN:
        item = new LoginScreen;
        break;
    case Screen::LOBBY_SCREEN:
        item = new LobbyScreen;
        break;
    default:
        if (GameModule *module = m_entry->game(screen))
            item = module->createScreen();
        break;
    }
    m_screenItem = item;
    m_shownScreen = screen;
    if (item)
        m_stage->stageScene()->addItem(item);
}

void TerminalApp::showScreen(Screen screen)
{
    m_current = screen;
    buildScreen(screen);
    switch (screen) {
    case Screen::LOGIN_SCREEN:
        loginScreen_init();
        break;
    case Screen::LOBBY_SCREEN:
        lobbyScreen_init();
        break;
    default:
        if (GameModule *module = m_entry->game(screen))
            module->setUp();
        break;
    }
    Q_EMIT screenShown(screen);
}

// --- Start-up --------------------------------------------------------------------------------------------------

void TerminalApp::loginScreen_init()
{
    // Asking for the display to stay awake connects to the session bus, a few milliseconds the sign-in screen's
    // first frame need not wait for: at start-up the request goes out once that frame is on screen.
    if (m_stage->hasPainted()) {
        m_displayAwake->hold();
    } else {
        connect(m_stage.get(), &Stage::firstFramePainted, m_displayAwake.get(), &DisplayAwake::hold,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        prepareFirstFrame();
    }
    m_session->signOut(TimeSource::instance().today());
    read_logindetails_fn();
    read_lastlogin_remember_fn();
    m_signIn->wire();
    setCustomContextMenu_fN();

    // A sign-out from a game screen must leave nothing of any game running: countdowns, spins, timers, sounds.
    m_entry->stopAll();
    m_sounds->stopAll();
    loadingMessage_fN();
    security();
    Exit_Box->hide();
    // The settings go back to their defaults and the stored ones come back.
    m_settings->restore();
    m_signIn->reset();
}

void TerminalApp::prepareFirstFrame()
{
    // A screen keeps its artwork in a cached picture of the whole window. For the very first frame that picture
    // would only be one more full-window image to allocate, clear, paint and copy, showing the same pixels as
    // painting the screen straight onto the window: the first frame paints it directly, and the cache is made on
    // the next paint. The stage has the sign-in screen's own picture painted ahead (start()).
    ScreenItem *screen = m_screenItem;
    if (!screen)
        return;
    const QGraphicsItem::CacheMode cached = screen->cacheMode();
    screen->setCacheMode(QGraphicsItem::NoCache);
    connect(
        m_stage.get(), &Stage::firstFramePainted, screen, [screen, cached] { screen->setCacheMode(cached); },
        Qt::QueuedConnection);
    if (loginScreen())
        m_stage->setFirstScreen(screen);
}

// --- Sign-in and the stores ------------------------------------------------------------------------------------

void TerminalApp::call_loginfN()
{
    m_signIn->send();
}

void TerminalApp::remember_password_fn()
{
    m_signIn->toggleRemember();
}

void TerminalApp::loadingMessage_fN()
{
    m_signIn->requestLoginMessage();
}

void TerminalApp::downloadnewversion()
{
    m_signIn->downloadNewVersion();
}

void TerminalApp::read_logindetails_fn()
{
    m_remembered->fill(loginScreen());
}

void TerminalApp::save_logindetails_fn(const QString &userName, const QString &password)
{
    m_remembered->remember(userName, password);
}

void TerminalApp::clear_logindetails_fn()
{
    m_remembered->forget();
}

void TerminalApp::read_lastlogin_remember_fn()
{
    m_session->setStore_id(DeviceIdentity::load());
}

// --- Keys, window and the exit box -----------------------------------------------------------------------------

void TerminalApp::Show_exit_box(const QString &headerText, const QString &msgText)
{
    if (Exit_Box->isVisible())
        return;
    Exit_Box->header->setText(headerText);
    Exit_Box->msg->setText(msgText);
    Exit_Box->show();
}

void TerminalApp::closePagefN()
{
    Show_exit_box(ExitBoxItem::QuitHeader, ExitBoxItem::QuitMessage);
}

void TerminalApp::Exit_Game()
{
    Exit_Box->hide();
    if (!isGameScreen(m_current)) {
        Exit_Function();
        return;
    }
    if (GameModule *module = m_entry->game(m_current))
        module->close();
}

void TerminalApp::Remove_Exit_Box()
{
    Exit_Box->hide();
}

void TerminalApp::minimize_game()
{
    m_stage->showMinimized();
}

void TerminalApp::Exit_Function()
{
    m_keys->allowClose();
    Q_EMIT quitRequested();
    QCoreApplication::quit();
}

void TerminalApp::setCustomContextMenu_fN()
{
    m_keys->switchOffContextMenu();
}

void TerminalApp::security()
{
    m_keys->lockDown();
}

bool TerminalApp::Is_Escape1(int key)
{
    return m_keys->escape(key);
}

// --- Lobby -----------------------------------------------------------------------------------------------------

void TerminalApp::lobbyScreen_init()
{
    LobbyScreen *screen = lobbyScreen();
    if (!screen)
        return;
    Exit_Box->hide();
    screen->welcomeMsgBox->setText(m_session->welcomeMsg());
    screen->welcomeMsgBox->start();
    screen->user_nameText->setText(m_session->user());
    screen->user_balanceText->setText(m_session->balancePoints().toText());
    wireLobbyScreen(screen);
    m_panels->setUp(screen);
}

void TerminalApp::wireLobbyScreen(LobbyScreen *screen)
{
    // The registered games' icons send their entry on a press; the others are shown and inert.
    for (const LobbyGame &row : LobbyGames) {
        if (m_entry->game(row.game))
            connect(screen->*row.icon, &ButtonItem::pressed, this, row.entry);
    }
    connect(screen->lobbyCloseBtn, &ButtonItem::clicked, this, &TerminalApp::closePagefN);
    connect(screen->lobbyMinimizeBtn, &ButtonItem::clicked, this, &TerminalApp::minimize_game);
}

void TerminalApp::jokerGame_Print_SelectionfN()
{
    m_entry->send(Screen::CARD12_SCREEN);
}

void TerminalApp::SixteenCard_Print_SelectionfN()
{
    m_entry->send(Screen::CARD16_SCREEN);
}

void TerminalApp::DoubleCh_Print_SelectionfN()
{
    m_entry->send(Screen::DOUBLE_CHANCE_SCREEN);
}

void TerminalApp::SingleChance_Print_SelectionfN()
{
    m_entry->send(Screen::SINGLE_CHANCE_SCREEN);
}

// --- Lobby panels ----------------------------------------------------------------------------------------------

void TerminalApp::changePwd_function()
{
    m_panels->openPasswordPanel();
}

void TerminalApp::change_password()
{
    m_panels->sendPasswordChange();
}

void TerminalApp::cancelpassword_function()
{
    m_panels->closePasswordPanel();
}

void TerminalApp::lobbySettingsfN()
{
    m_panels->openSettings();
}

void TerminalApp::settingsClosefN()
{
    m_panels->closeSettings();
}

void TerminalApp::autoBetSwitchingfN()
{
    m_panels->switchAutoBet();
}

void TerminalApp::shortTimeSwitchingfN()
{
    m_panels->pressShortPeriod();
}

void TerminalApp::longTimeSwitchingfN()
{
    m_panels->pressLongPeriod();
}
