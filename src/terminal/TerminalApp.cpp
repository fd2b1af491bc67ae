#include "terminal/TerminalApp.h"

#include "terminal/DisplayAwake.h"
#include "terminal/ExitBoxItem.h"
#include "terminal/GameModule.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LocalStore.h"
#include "terminal/LoginScreen.h"
#include "terminal/ProcessMemory.h"
#include "terminal/SecretStore.h"
#include "terminal/SoundCues.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/PanelItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>

namespace {

const QString QuitHeader = QStringLiteral("Confirmation");
const QString QuitMessage = QStringLiteral("Are you sure you want quit this app?");
const QString GameHeader = QStringLiteral("Exit to Lobby");
const QString GameMessage = QStringLiteral("Are you sure you want to leave this game?");

// The device identity: a random letter, the Unix time in milliseconds, another random letter and a random number
// from 0 to 999.
QString makeDeviceIdentity()
{
    QRandomGenerator *random = QRandomGenerator::system();
    const auto letter = [random] { return QChar(char16_t(u'a' + random->bounded(26))); };
    return letter() + QString::number(QDateTime::currentMSecsSinceEpoch()) + letter()
           + QString::number(random->bounded(1000));
}

bool isGameScreen(Screen screen)
{
    return screen != Screen::LOGIN_SCREEN && screen != Screen::LOBBY_SCREEN;
}

} // namespace

TerminalApp::TerminalApp(const TerminalConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_stage(std::make_unique<Stage>())
    , m_server(std::make_unique<ServerClient>())
    , m_sounds(std::make_unique<SoundCues>())
    , m_secrets(std::make_unique<SecretStore>())
    , m_displayAwake(std::make_unique<DisplayAwake>())
    , m_quitDelay(new Timer(this))
{
    m_server->setServer(m_config.server_ip);
    m_server->setTimeoutMs(m_config.requestTimeoutMs);
    m_server->setMaxReplyBytes(m_config.maxReplyBytes);
    // A game's replies are dropped once its screen is no longer current; gate 0 is always delivered.
    m_server->setDeliveryGate([this](int gate) { return gate == 0 || gate == int(m_current); });

    Exit_Box = new ExitBoxItem;
    m_stage->stageScene()->addItem(Exit_Box);
    connect(Exit_Box->Btn_Yes, &ButtonItem::pressed, this, &TerminalApp::Exit_Game);
    connect(Exit_Box->Btn_No, &ButtonItem::pressed, this, &TerminalApp::Remove_Exit_Box);
    connect(Exit_Box->Base, &PanelItem::pressed, this, &TerminalApp::Remove_Exit_Box);

    m_quitDelay->setSingleShot(true);
    connect(m_quitDelay, &Timer::timeout, this, &TerminalApp::Exit_Function);
    qApp->installEventFilter(this);
}

TerminalApp::~TerminalApp()
{
    qApp->removeEventFilter(this);
}

void TerminalApp::registerGame(GameModule *module)
{
    const int i = slot(module->screen());
    Q_ASSERT(i >= 0 && i < int(m_games.size()));
    m_games[i] = module;
}

GameModule *TerminalApp::game(Screen screen) const
{
    if (!isGameScreen(screen))
        return nullptr;
    return m_games[slot(screen)];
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

void TerminalApp::playSound(const QString &cue, int loops)
{
    m_sounds->setMuted(muteSound);
    m_sounds->play(cue, loops);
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
        if (GameModule *module = game(screen))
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
        if (GameModule *module = game(screen))
            module->setUp();
        break;
    }
    Q_EMIT screenShown(screen);
}

// --- Start-up --------------------------------------------------------------------------------------------------

void TerminalApp::stopAllGames()
{
    // A sign-out from a game screen must leave nothing of any game running: countdowns, spins, timers, sounds.
    for (GameModule *module : m_games) {
        if (module)
            module->resetState();
    }
    m_sounds->stopAll();
}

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
    balancePoints = Money();
    api.clear();
    m_server->setToken(QString());
    game_count = 0;
    dev = QStringLiteral("2");
    store_id.clear();
    welcomeMsg.clear();
    gameMessage.clear();
    version_no = QString::fromLatin1(TrelwickVersion::Client);
    time_fix = 0;
    timePeriod = QStringLiteral("short");

    read_logindetails_fn();
    read_lastlogin_remember_fn();
    wireLoginScreen();
    setCustomContextMenu_fN();

    muteSound = false;
    autoClaim_enabled = true;
    print_enabled = true;
    print_canceled = true;
    print_claimed = true;
    autoBet_enabled = false;

    report_fromDate.clear();
    report_toDate.clear();
    report_salePoint = report_winPoint = report_comnPoint = report_ntpPoint = Money();
    cur_page_num = total_page_num = total_summary_act = 1;

    today = TimeSource::instance().today();
    currentMonth.clear();
    currentDay.clear();
    nextDrawTime.clear();
    findCurrentDate_fn();

    stopAllGames();
    loadingMessage_fN();
    security();
    Exit_Box->hide();
    restoreSettings();
    m_loginPending = false;
    m_entriesOut.clear();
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

void TerminalApp::findCurrentDate_fn()
{
    currentMonth = QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    currentDay = QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0'));
}

void TerminalApp::wireLoginScreen()
{
    LoginScreen *screen = loginScreen();
    if (!screen)
        return;
    // The screen is built anew on every entry, so each handler is wired exactly once.
    connect(screen->LoginButton, &ButtonItem::clicked, this, &TerminalApp::call_loginfN);
    connect(screen->loginRememberBtn, &ButtonItem::clicked, this, &TerminalApp::remember_password_fn);
    connect(screen->version_available, &ButtonItem::clicked, this, &TerminalApp::downloadnewversion);
    connect(screen->loginCloseBtn, &ButtonItem::clicked, this, &TerminalApp::closePagefN);
    connect(screen->loginMinimizeBtn, &ButtonItem::clicked, this, &TerminalApp::minimize_game);
    // A sign-in form as users expect it: Enter in either entry signs in, Tab moves between them.
    connect(screen->username_txt, &TextEntryItem::returnPressed, this, &TerminalApp::call_loginfN);
    connect(screen->password_txt, &TextEntryItem::returnPressed, this, &TerminalApp::call_loginfN);
    connect(screen->username_txt, &TextEntryItem::tabPressed, screen->password_txt, &TextEntryItem::focusEntry);
    connect(screen->password_txt, &TextEntryItem::tabPressed, screen->username_txt, &TextEntryItem::focusEntry);
    screen->version_available->hide();
    setLoginButtonEnabled(true);
    screen->username_txt->focusEntry();
}

void TerminalApp::setLoginButtonEnabled(bool enabled)
{
    m_loginPending = !enabled;
    if (LoginScreen *screen = loginScreen()) {
        screen->LoginButton->setEnabled(enabled);
        screen->LoginButton->setFrame(enabled ? 2 : 1);
    }
}

// --- Sign-in ---------------------------------------------------------------------------------------------------

void TerminalApp::call_loginfN()
{
    LoginScreen *screen = loginScreen();
    if (!screen || m_loginPending)
        return;
    screen->error_txt->setText(QString());
    const QString typedName = screen->username_txt->text();
    const QString typedPassword = screen->password_txt->text();

    GameLoginRequest request;
    request.userName = typedName;
    request.password = typedPassword;
    request.storeId = store_id;
    m_server->gameLogin(request, 0, this,
                        [this](const ServerResult<GameLoginReply> &result) { completed_call_loginfN(result); });

    if (screen->loginRememberBtn->frame() == 2)
        save_logindetails_fn(typedName, typedPassword);
    else
        clear_logindetails_fn();
    screen->error_txt->setText(QStringLiteral("Loading ... "));
    user_name = typedName;
    user = typedName;
    screen->password_txt->setText(QString());
    ++m_signInSends;
    setLoginButtonEnabled(false);
}

void TerminalApp::completed_call_loginfN(const ServerResult<GameLoginReply> &result)
{
    LoginScreen *screen = loginScreen();
    if (!screen)
        return;
    switch (result.outcome) {
    case ReplyOutcome::NetworkError:
    case ReplyOutcome::SecurityError:
    case ReplyOutcome::Unreadable:
        // An unreadable reply would otherwise lock a kiosk's sign-in until a restart: it counts as a failure.
        screen->error_txt->setText(QStringLiteral("Network Error!!!"));
        setLoginButtonEnabled(true);
        return;
    case ReplyOutcome::Reply:
        break;
    }
    const GameLoginReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        if (!reply.versionMatches(version_no)) {
            screen->version_available->show();
            return;
        }
        uid = reply.userId;
        balancePoints = reply.userCredit;
        api = reply.apiToken;
        m_server->setToken(api);
        gameUser = reply.userName;
        welcomeMsg = reply.welcomeMessage;
        m_sounds->playForced(QStringLiteral("lobbySnd"));
        showScreen(Screen::LOBBY_SCREEN);
        // The other cues are made while the lobby stands still, not at the first draw's result.
        QTimer::singleShot(0, m_sounds.get(), &SoundCues::prepareAll);
        return;
    }
    screen->error_txt->setText(reply.message);
    setLoginButtonEnabled(true);
}

void TerminalApp::remember_password_fn()
{
    if (LoginScreen *screen = loginScreen())
        screen->loginRememberBtn->setFrame(screen->loginRememberBtn->frame() == 2 ? 1 : 2);
}

void TerminalApp::loadingMessage_fN()
{
    if (LoginScreen *screen = loginScreen())
        screen->loginMsgBox->setText(QString());
    m_server->loginMessage(int(Screen::LOGIN_SCREEN), this,
                           [this](const ServerResult<LoginMessageReply> &result) { completed_call_msgfN(result); });
}

void TerminalApp::completed_call_msgfN(const ServerResult<LoginMessageReply> &result)
{
    LoginScreen *screen = loginScreen();
    if (!screen || result.outcome != ReplyOutcome::Reply || result.reply->status != ReplyStatus::True)
        return;
    screen->loginMsgBox->setText(result.reply->loginMessage);
    screen->loginMsgBox->start();
}

void TerminalApp::downloadnewversion()
{
    m_quitDelay->start(2000);
    QDesktopServices::openUrl(m_server->downloadUrl());
}

// --- Stores ----------------------------------------------------------------------------------------------------

void TerminalApp::read_logindetails_fn()
{
    LoginScreen *screen = loginScreen();
    if (!screen)
        return;
    LocalStore loginDatas(QStringLiteral("loginDatas"));
    if (loginDatas.text(QStringLiteral("remember")).value_or(QString()) != QLatin1String("true")) {
        screen->loginRememberBtn->setFrame(1);
        return;
    }
    screen->loginRememberBtn->setFrame(2);
    screen->username_txt->setText(loginDatas.text(QStringLiteral("username")).value_or(QString()));
    const QString clearText = loginDatas.text(QStringLiteral("password")).value_or(QString());
    QPointer<LoginScreen> target(screen);
    const int sends = m_signInSends;
    m_secrets->read(this, [this, target, clearText, sends](std::optional<QString> password) {
        // A sign-in sent since the read has settled the remembered password already (kept or forgotten, as the
        // box said then): an old clear-text copy must not come back over it.
        const bool signInSent = sends != m_signInSends;
        if (!signInSent && !clearText.isEmpty() && clearText != QLatin1String(" ")) {
            // A password an earlier terminal kept in the clear moves into the protected storage, and out of the
            // file; beside an entry of the protected storage the entry is the one in use, and the file copy goes.
            if (!password) {
                password = clearText;
                m_secrets->write(clearText);
            }
            LocalStore loginDatas(QStringLiteral("loginDatas"));
            loginDatas.setText(QStringLiteral("password"), QStringLiteral(" "));
            loginDatas.flush();
        }
        // Typing may have started while the store answered, or a sign-in already went out and emptied the field:
        // what the user did wins.
        if (password && target && loginScreen() == target && !signInSent && target->password_txt->text().isEmpty())
            target->password_txt->setText(*password);
    });
}

void TerminalApp::save_logindetails_fn(const QString &userName, const QString &password)
{
    m_secrets->write(password);
    LocalStore loginDatas(QStringLiteral("loginDatas"));
    loginDatas.setText(QStringLiteral("username"), userName);
    loginDatas.setText(QStringLiteral("remember"), QStringLiteral("true"));
    if (loginDatas.contains(QStringLiteral("password")))
        loginDatas.setText(QStringLiteral("password"), QStringLiteral(" "));
    loginDatas.flush();
}

void TerminalApp::clear_logindetails_fn()
{
    m_secrets->remove();
    LocalStore loginDatas(QStringLiteral("loginDatas"));
    loginDatas.setText(QStringLiteral("remember"), QStringLiteral("false"));
    loginDatas.setText(QStringLiteral("username"), QStringLiteral(" "));
    loginDatas.setText(QStringLiteral("password"), QStringLiteral(" "));
}

void TerminalApp::read_lastlogin_remember_fn()
{
    LocalStore storeID(QStringLiteral("storeID"));
    if (storeID.text(QStringLiteral("loginStoreID")).value_or(QString()) == QLatin1String("true")) {
        store_id = storeID.text(QStringLiteral("store_id")).value_or(QString());
        return;
    }
    store_id = makeDeviceIdentity();
    storeID.setText(QStringLiteral("loginStoreID"), QStringLiteral("true"));
    storeID.setText(QStringLiteral("store_id"), store_id);
    storeID.flush();
}

void TerminalApp::restoreSettings()
{
    m_toggleBtns = std::make_unique<LocalStore>(QStringLiteral("toggleBtns"));
    if (m_toggleBtns->text(QStringLiteral("detailSaved")).value_or(QString()) == QLatin1String("true")) {
        autoClaim_enabled = m_toggleBtns->flag(QStringLiteral("autoClaimEnabled"));
        autoBet_enabled = m_toggleBtns->flag(QStringLiteral("autoBetEnabled"));
        muteSound = m_toggleBtns->flag(QStringLiteral("soundEnabled"));
    } else {
        autoClaim_enabled = true;
        autoBet_enabled = false;
        muteSound = false;
        m_toggleBtns->setText(QStringLiteral("detailSaved"), QStringLiteral("true"));
        m_toggleBtns->setFlag(QStringLiteral("autoClaimEnabled"), true);
        m_toggleBtns->setFlag(QStringLiteral("autoBetEnabled"), false);
        m_toggleBtns->setFlag(QStringLiteral("soundEnabled"), false);
        m_toggleBtns->flush();
    }
    m_sounds->setMuted(muteSound);
}

void TerminalApp::writeSetting(const QString &key, bool value)
{
    m_toggleBtns->setText(QStringLiteral("detailSaved"), QStringLiteral("true"));
    m_toggleBtns->setFlag(key, value);
    m_toggleBtns->flush();
}

void TerminalApp::writeSettingText(const QString &key, const QString &value, bool markSaved)
{
    if (markSaved)
        m_toggleBtns->setText(QStringLiteral("detailSaved"), QStringLiteral("true"));
    m_toggleBtns->setText(key, value);
    m_toggleBtns->flush();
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
    Show_exit_box(QuitHeader, QuitMessage);
}

void TerminalApp::Exit_Game()
{
    Exit_Box->hide();
    if (!isGameScreen(m_current)) {
        Exit_Function();
        return;
    }
    if (GameModule *module = game(m_current))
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
    m_quitting = true;
    Q_EMIT quitRequested();
    QCoreApplication::quit();
}

void TerminalApp::setCustomContextMenu_fN()
{
    m_stage->setContextMenuPolicy(Qt::NoContextMenu);
    m_stage->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
}

void TerminalApp::security()
{
    // The keys are the terminal's: the event filter takes Escape and Back, stops the window-close shortcut, and
    // no context menu opens anywhere (the right button still reaches the screens as a press).
    setCustomContextMenu_fN();
    m_stage->setAttribute(Qt::WA_QuitOnClose, false);
}

bool TerminalApp::Is_Escape1(int key)
{
    if (key != Qt::Key_Escape && key != Qt::Key_Back)
        return false;
    if (isGameScreen(m_current))
        Show_exit_box(GameHeader, GameMessage);
    else
        closePagefN();
    return true;
}

bool TerminalApp::returnSignsIn(QObject *watched) const
{
    // The sign-in form as users expect it: Return signs in wherever the focus is on it (the remember-me box
    // included), not only from the two entries, which sign in by their own Return.
    if (m_current != Screen::LOGIN_SCREEN || Exit_Box->isVisible() || !loginScreen())
        return false;
    if (watched != m_stage.get() && watched != m_stage->viewport())
        return false;
    const QGraphicsItem *focus = m_stage->stageScene()->focusItem();
    return !focus || !qobject_cast<const TextEntryItem *>(focus->toGraphicsObject());
}

bool TerminalApp::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (Is_Escape1(key->key()))
            return true;
        // Alt+F4 and the like belong to the terminal, not the desktop.
        if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier))
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && returnSignsIn(watched)) {
            call_loginfN();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        // Only the terminal's own quit closes the window.
        if (watched == m_stage.get() && !m_quitting) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// --- Lobby -----------------------------------------------------------------------------------------------------

void TerminalApp::lobbyScreen_init()
{
    LobbyScreen *screen = lobbyScreen();
    if (!screen)
        return;
    Exit_Box->hide();
    screen->welcomeMsgBox->setText(welcomeMsg);
    screen->welcomeMsgBox->start();
    screen->user_nameText->setText(user);
    screen->user_balanceText->setText(balancePoints.toText());
    wireLobbyScreen();
    screen->changePwd_bg->hide();
    screen->lobbySettingsPage->hide();
    screen->auotBetSwitchBtn->setFrame(autoBet_enabled ? 2 : 1);
    const bool shortPeriod = timePeriod == QLatin1String("short");
    screen->shortTimeSwitchBtn->setFrame(shortPeriod ? 2 : 1);
    screen->longTimeSwitchBtn->setFrame(shortPeriod ? 1 : 2);
    m_passwordChangeOut = false;
}

void TerminalApp::wireLobbyScreen()
{
    LobbyScreen *screen = lobbyScreen();
    // The four working icons send their entry on a press; the other five are shown and inert.
    connect(screen->jokerGameIcon, &ButtonItem::pressed, this, &TerminalApp::jokerGame_Print_SelectionfN);
    connect(screen->card16GameIcon, &ButtonItem::pressed, this, &TerminalApp::SixteenCard_Print_SelectionfN);
    connect(screen->doubleChanceGameIcon, &ButtonItem::pressed, this, &TerminalApp::DoubleCh_Print_SelectionfN);
    connect(screen->spin2winGameIcon, &ButtonItem::pressed, this, &TerminalApp::SingleChance_Print_SelectionfN);
    connect(screen->changePwd, &ButtonItem::clicked, this, &TerminalApp::changePwd_function);
    connect(screen->changepassword_btn, &ButtonItem::pressed, this, &TerminalApp::change_password);
    connect(screen->passwordClose, &ButtonItem::clicked, this, &TerminalApp::cancelpassword_function);
    connect(screen->lobbySettingsBtn, &ButtonItem::pressed, this, &TerminalApp::lobbySettingsfN);
    connect(screen->auotBetSwitchBtn, &ButtonItem::pressed, this, &TerminalApp::autoBetSwitchingfN);
    connect(screen->shortTimeSwitchBtn, &ButtonItem::pressed, this, &TerminalApp::shortTimeSwitchingfN);
    connect(screen->longTimeSwitchBtn, &ButtonItem::pressed, this, &TerminalApp::longTimeSwitchingfN);
    connect(screen->closeBtn, &ButtonItem::pressed, this, &TerminalApp::settingsClosefN);
    connect(screen->lobbyCloseBtn, &ButtonItem::clicked, this, &TerminalApp::closePagefN);
    connect(screen->lobbyMinimizeBtn, &ButtonItem::clicked, this, &TerminalApp::minimize_game);
}

void TerminalApp::jokerGame_Print_SelectionfN()
{
    sendGameEntry(Screen::CARD12_SCREEN);
}

void TerminalApp::SixteenCard_Print_SelectionfN()
{
    sendGameEntry(Screen::CARD16_SCREEN);
}

void TerminalApp::DoubleCh_Print_SelectionfN()
{
    sendGameEntry(Screen::DOUBLE_CHANCE_SCREEN);
}

void TerminalApp::SingleChance_Print_SelectionfN()
{
    sendGameEntry(Screen::SINGLE_CHANCE_SCREEN);
}

void TerminalApp::sendGameEntry(Screen screen)
{
    GameModule *module = game(screen);
    if (!module || m_entriesOut.contains(screen))
        return;
    m_entriesOut.append(screen);
    m_server->startGame(uid, module->gameId(), period(), 0, this,
                        [this, screen](const ServerResult<StartGameReply> &result) {
                            m_entriesOut.removeAll(screen);
                            completeGameLogin(screen, result);
                        });
}

void TerminalApp::completeGameLogin(Screen screen, const ServerResult<StartGameReply> &result)
{
    // A failure of the entry request changes nothing; the icon can be pressed again.
    if (result.isFailure())
        return;
    GameModule *module = game(screen);
    if (result.outcome == ReplyOutcome::Unreadable || !module) {
        showScreen(Screen::LOGIN_SCREEN);
        return;
    }
    const StartGameReply &reply = *result.reply;
    if (reply.status == ReplyStatus::False) {
        if (reply.userBlocked()) {
            showScreen(Screen::LOGIN_SCREEN);
            return;
        }
        if (LobbyScreen *lobby = lobbyScreen())
            lobby->error_txt->setText(reply.gameBlocked() ? QStringLiteral("Could Not Connect To Server") : reply.message);
        return;
    }
    if (reply.status != ReplyStatus::True)
        return;
    // A reply that finds the lobby gone (another game's icon, a sign-out) would overwrite the balance of the
    // screen in use and start a countdown nobody sees: it changes nothing.
    if (m_current != Screen::LOBBY_SCREEN)
        return;
    if (!module->storeEntry(reply)) {
        showScreen(Screen::LOGIN_SCREEN);
        return;
    }
    balancePoints = reply.userCredit;
    nextDrawTime = reply.nextDrawTime;
    game_count = reply.drawNumber;
    module->startCountdown(module->entryRunLength(reply));
    showScreen(screen);
}

// --- Lobby panels ----------------------------------------------------------------------------------------------

void TerminalApp::changePwd_function()
{
    LobbyScreen *screen = lobbyScreen();
    if (!screen)
        return;
    screen->changePwd_bg->show();
    for (TextEntryItem *entry : {screen->currentPwd, screen->newpassword, screen->confirmpassword})
        entry->setText(QString());
    screen->passwordmessage->setText(QString());
    screen->currentPwd->focusEntry();
}

void TerminalApp::change_password()
{
    LobbyScreen *screen = lobbyScreen();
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
        for (TextEntryItem *entry : {screen->currentPwd, screen->newpassword, screen->confirmpassword})
            entry->setText(QString());
        return;
    }
    setPasswordButtonEnabled(false);
    m_server->passwordChange(fresh, current, 0, this,
                             [this](const ServerResult<PasswordChangeReply> &result) { completed_change(result); });
}

void TerminalApp::setPasswordButtonEnabled(bool enabled)
{
    m_passwordChangeOut = !enabled;
    if (LobbyScreen *screen = lobbyScreen()) {
        screen->changepassword_btn->setEnabled(enabled);
        screen->changepassword_btn->setFrame(enabled ? 2 : 1);
    }
}

void TerminalApp::completed_change(const ServerResult<PasswordChangeReply> &result)
{
    LobbyScreen *screen = lobbyScreen();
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
        for (TextEntryItem *entry : {screen->currentPwd, screen->newpassword, screen->confirmpassword})
            entry->setText(QString());
        return;
    }
    screen->passwordmessage->setText(result.reply->msg);
    setPasswordButtonEnabled(true);
}

void TerminalApp::cancelpassword_function()
{
    LobbyScreen *screen = lobbyScreen();
    if (!screen)
        return;
    screen->changePwd_bg->hide();
    for (TextEntryItem *entry : {screen->currentPwd, screen->newpassword, screen->confirmpassword})
        entry->setText(QString());
}

void TerminalApp::lobbySettingsfN()
{
    if (LobbyScreen *screen = lobbyScreen())
        screen->lobbySettingsPage->show();
}

void TerminalApp::settingsClosefN()
{
    if (LobbyScreen *screen = lobbyScreen())
        screen->lobbySettingsPage->hide();
}

void TerminalApp::autoBetSwitchingfN()
{
    LobbyScreen *screen = lobbyScreen();
    if (!screen)
        return;
    autoBet_enabled = screen->auotBetSwitchBtn->frame() != 2;
    screen->auotBetSwitchBtn->setFrame(autoBet_enabled ? 2 : 1);
    writeSetting(QStringLiteral("autoBetEnabled"), autoBet_enabled);
}

void TerminalApp::selectPeriod(bool longPeriod)
{
    LobbyScreen *screen = lobbyScreen();
    if (!screen)
        return;
    timePeriod = longPeriod ? QStringLiteral("long") : QStringLiteral("short");
    screen->shortTimeSwitchBtn->setFrame(longPeriod ? 1 : 2);
    screen->longTimeSwitchBtn->setFrame(longPeriod ? 2 : 1);
    writeSettingText(QStringLiteral("period"), QStringLiteral("true"), false);
    writeSettingText(QStringLiteral("time_period"), timePeriod, false);
}

void TerminalApp::shortTimeSwitchingfN()
{
    // A press on either switch turns the pair over.
    if (LobbyScreen *screen = lobbyScreen())
        selectPeriod(screen->shortTimeSwitchBtn->frame() == 2);
}

void TerminalApp::longTimeSwitchingfN()
{
    if (LobbyScreen *screen = lobbyScreen())
        selectPeriod(screen->longTimeSwitchBtn->frame() != 2);
}
