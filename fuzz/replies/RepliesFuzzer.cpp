// Arbitrary bytes as the game server's reply, handed to the terminal's own reply handlers in a live terminal:
// the sign-in screen, the lobby, or the twelve-card screen with betting open or closed. The server client holds
// every call (its fuzzing seam) until the input decides what answers it: a body made of the input's bytes, a good
// reply, a network failure. Afterwards the game is closed and the clock run on: nothing of it may keep going.
// The info family opens the information page and the advance-draw page while betting is open and works their
// lists on fuzzed and good replies alike.

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "games/placeholder/PlaceholderGame.h"
#include "games/ui/LayerItem.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "utils/time/TimeSource.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QByteArray GoodLogin = R"({"api_token":"t0k3n","blockedgames":[],"gameversion":"1.8","status":true,)"
                             R"("useragent":"","usercredit":10000,"userid":1001,"username":"DEMO PLAYER",)"
                             R"("userstocke":0,"welcome_message":"Good luck!"})";

[[maybe_unused]] QByteArray goodEntry(int gameTime)
{
    return QByteArray(R"({"game_message":"Every draw","gameplay":1841153,"gametime":)") + QByteArray::number(gameTime) +
           R"(,"status":true,"tovakjokerbonus_history":[1,1,1,1,1,2,1,1,1,1],)"
           R"("tovakjokerhistory":[11,2,11,10,7,9,7,6,10,8],"tovakjokernextdraw":"2027-01-01 03:46:00 AM",)"
           R"("tovakjokertime_history":["03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
           R"("03:32 AM","03:30 AM","03:28 AM","03:26 AM"],"tovakjokerwinposition":11,"usercredit":10000})";
}

const QByteArray GoodResult =
    R"({"status":true,"usercredit":10500,"win_number":4,"gameplay":1841154,"gamebonus":2,"win_amount":500,)"
    R"("msg":"","tovakjokernext_draw":"2027-01-01 03:48:00 AM","tovakjokerhistory":[4,11,2,11,10,7,9,7,6,10],)"
    R"("tovakjokerhistory_time":["03:46 AM","03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
    R"("03:32 AM","03:30 AM","03:28 AM"],"tovakjokerhistory_bonus":[2,1,1,1,1,1,2,1,1,1],"game_message":"Hi"})";

// The endpoints the twelve-card screen sends while it runs on its own (its countdown's requests).
bool isGameTimerCall(const QString &endpoint)
{
    return endpoint == QLatin1String("updatetime") || endpoint == QLatin1String("banneduser") ||
           endpoint == QLatin1String("drawbet");
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "replies fuzzer: %s\n", what);
    std::abort();
}

struct Terminal
{
    std::unique_ptr<QTemporaryDir> configDir;
    std::unique_ptr<TerminalApp> app;
    std::unique_ptr<Card12Screen> card12;
    std::unique_ptr<PlaceholderGame> card16;
    std::unique_ptr<PlaceholderGame> doubleCh;
    std::unique_ptr<PlaceholderGame> singleCh;

    ServerClient &server() { return app->server(); }

    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Answers every call still held with a network failure, on the sign-in screen, so no input's calls reach the
    // next input's screens.
    void drain()
    {
        for (int guard = 0; guard < 64 && !server().pendingEndpoints().isEmpty(); ++guard)
            server().deliverPending(server().pendingEndpoints().first(), ReplyOutcome::NetworkError, {});
    }

    void signOut()
    {
        app->showScreen(Screen::LOGIN_SCREEN);
        drain();
        settle();
    }

    bool signIn(const QByteArray &reply, ReplyOutcome outcome = ReplyOutcome::Reply)
    {
        LoginScreen *login = app->loginScreen();
        if (!login)
            fail("no sign-in screen");
        login->username_txt->setText(QStringLiteral("demo"));
        login->password_txt->setText(QStringLiteral("demo1234"));
        app->call_loginfN();
        if (!server().deliverPending(QStringLiteral("gamelogin"), outcome, reply))
            fail("sign-in sent no request");
        settle();
        return app->currentScreen() == Screen::LOBBY_SCREEN;
    }

    bool enterCard12(const QByteArray &reply, ReplyOutcome outcome = ReplyOutcome::Reply)
    {
        app->jokerGame_Print_SelectionfN();
        if (!server().deliverPending(QStringLiteral("startgame"), outcome, reply))
            fail("entry sent no request");
        settle();
        return app->currentScreen() == Screen::CARD12_SCREEN;
    }

    // Closes the game if it is current, then runs the clock well past a draw: the closed game must send nothing
    // and keep no countdown.
    void closeAndCheck()
    {
        if (app->currentScreen() == Screen::CARD12_SCREEN)
            app->Exit_Game();
        settle();
        if (app->currentScreen() == Screen::CARD12_SCREEN)
            fail("the game did not close");
        if (card12->cycle().isRunning())
            fail("the draw cycle runs after the game closed");
        qsizetype before = 0;
        for (const QString &e : server().pendingEndpoints())
            before += isGameTimerCall(e);
        TimeSource::instance().advance(130000);
        settle();
        qsizetype after = 0;
        for (const QString &e : server().pendingEndpoints())
            after += isGameTimerCall(e);
        if (after != before)
            fail("a closed game still sends its timed requests");
    }
};

Terminal *terminal()
{
    static Terminal *t = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.debug=false;qt.multimedia*=false");
        // No keyring during fuzzing: the secret jobs fail at once.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        static int argc = 1;
        static char name[] = "replies_fuzzer";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto *made = new Terminal;
        made->configDir = std::make_unique<QTemporaryDir>();
        qputenv("TRELWICK_CONFIG_DIR", made->configDir->path().toLocal8Bit());
        TimeSource::instance().setManual(true);
        TerminalConfig config;
        made->app = std::make_unique<TerminalApp>(config);
        made->card12 = std::make_unique<Card12Screen>(*made->app);
        made->card16 = PlaceholderGame::standIn(*made->app, Screen::CARD16_SCREEN);
        made->doubleCh = PlaceholderGame::standIn(*made->app, Screen::DOUBLE_CHANCE_SCREEN);
        made->singleCh = PlaceholderGame::standIn(*made->app, Screen::SINGLE_CHANCE_SCREEN);
        made->app->registerGame(made->card12.get());
        made->app->registerGame(made->card16.get());
        made->app->registerGame(made->doubleCh.get());
        made->app->registerGame(made->singleCh.get());
        made->app->start();
        return made;
    }();
    return t;
}

ReplyOutcome outcomeOf(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return ReplyOutcome::NetworkError;
    case 1:
        return ReplyOutcome::SecurityError;
    default:
        return ReplyOutcome::Reply;
    }
}

QByteArray bodyOf(FuzzedDataProvider &in)
{
    const std::string bytes = in.ConsumeRandomLengthString(4096);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The calls held now, the countdown's apart: the ones a later visit must not hear back from.
[[maybe_unused]] QStringList heldVisitCalls(Terminal &t)
{
    QStringList calls;
    for (const QString &endpoint : t.server().pendingEndpoints()) {
        if (!isGameTimerCall(endpoint))
            calls << endpoint;
    }
    return calls;
}

// Back in the game, the calls the last visit left held get their answers (a fuzzed body or failure, or the
// good reply `good` gives): the new visit must stay on screen with its own board, betting and pages.
[[maybe_unused]] void answerLastVisit(Terminal &t, FuzzedDataProvider &in, const QStringList &calls,
                                      QByteArray (*good)(const QString &))
{
    if (t.app->currentScreen() != Screen::CARD12_SCREEN)
        return;
    Card12Screen &game = *t.card12;
    if (!game.view() || !game.infoPage())
        fail("the game screen lost its pages");
    const qint64 staked = game.board().totalBet();
    const bool open = game.board().isBettingOpen();
    const bool advanceShown = game.view()->card12AdvanceDrawPage->isVisible();
    const bool infoShown = game.infoPage()->isVisible();
    for (const QString &endpoint : calls) {
        if (good && in.ConsumeIntegralInRange<int>(0, 2) == 0)
            t.server().deliverPending(endpoint, ReplyOutcome::Reply, good(endpoint));
        else
            t.server().deliverPending(endpoint, outcomeOf(in), bodyOf(in));
    }
    t.settle();
    if (t.app->currentScreen() != Screen::CARD12_SCREEN)
        fail("a reply of the last visit closed the game");
    if (game.board().totalBet() != staked)
        fail("a reply of the last visit changed the board");
    if (game.board().isBettingOpen() != open)
        fail("a reply of the last visit opened or closed betting");
    if (!game.view() || !game.infoPage() || game.view()->card12AdvanceDrawPage->isVisible() != advanceShown ||
        game.infoPage()->isVisible() != infoShown)
        fail("a reply of the last visit opened or closed a page");
}

#if defined(REPLY_FAMILY_signin)

void run(Terminal &t, FuzzedDataProvider &in)
{
    // The login message first (sent by the sign-in screen), then the sign-in itself.
    if (in.ConsumeBool())
        t.server().deliverPending(QStringLiteral("loginmessage"), outcomeOf(in), bodyOf(in));
    const ReplyOutcome outcome = outcomeOf(in);
    const QByteArray body = bodyOf(in);
    if (t.signIn(body, outcome)) {
        // Signed in on a fuzzed reply: the lobby must stand and a game entry must still work.
        if (t.enterCard12(goodEntry(40)))
            t.closeAndCheck();
    } else if (LoginScreen *login = t.app->loginScreen()) {
        // Still on the sign-in screen: a second try must be possible, unless the reply said the client is out of
        // date, which leaves only the download.
        if (!login->LoginButton->isEnabled()) {
            if (!login->version_available->isVisible())
                fail("sign-in stuck after a bad reply");
        } else if (!t.signIn(GoodLogin)) {
            fail("a good sign-in after a bad reply failed");
        }
    }
}

#elif defined(REPLY_FAMILY_entry)

void run(Terminal &t, FuzzedDataProvider &in)
{
    if (!t.signIn(GoodLogin))
        fail("good sign-in refused");
    if (in.ConsumeBool()) {
        LobbyScreen *lobby = t.app->lobbyScreen();
        t.app->changePwd_function();
        lobby->currentPwd->setText(QStringLiteral("old"));
        lobby->newpassword->setText(QStringLiteral("new"));
        lobby->confirmpassword->setText(QStringLiteral("new"));
        t.app->change_password();
        t.server().deliverPending(QStringLiteral("passwordchange"), outcomeOf(in), bodyOf(in));
    }
    const ReplyOutcome outcome = outcomeOf(in);
    if (t.enterCard12(bodyOf(in), outcome)) {
        // Let the entered game run through a draw with the server silent, then close it.
        TimeSource::instance().advance(in.ConsumeIntegralInRange<int>(0, 130000));
        t.closeAndCheck();
    }
}

#elif defined(REPLY_FAMILY_info)

// Replies of the stand-in server (the draws list cut to eight), so fuzzed bodies also meet filled lists.
const QByteArray GoodDraws = R"({"data":[{"double_bonus":1,"drawtime":"2027-01-01 09:28:00 AM","result":3},)"
                             R"({"double_bonus":1,"drawtime":"2027-01-01 09:26:00 AM","result":9},)"
                             R"({"double_bonus":3,"drawtime":"2027-01-01 09:24:00 AM","result":10},)"
                             R"({"double_bonus":1,"drawtime":"2027-01-01 09:22:00 AM","result":10},)"
                             R"({"double_bonus":1,"drawtime":"2027-01-01 09:20:00 AM","result":7}],"status":true})";
const QByteArray GoodSummary =
    R"({"current_page":1,"double_bonus":[3,1,1],"draw_time":["2027-01-01 09:24:00 AM","2027-01-01 09:24:00 AM",)"
    R"("2027-01-01 09:22:00 AM"],"end":[9895,9930,9965],"end_point":[9895,9930,9965],)"
    R"("game_id":["347198854003","347198854002","347198854001"],"game_play":[1841322,1841322,1841321],)"
    R"("play":[35,35,35],"result":[10,10,null],"start_point":[9930,9965,10000],"status":true,)"
    R"("ticket_status":["NO WIN","WIN","PENDING"],"ticket_time":["2027-01-01 09:21:04 AM",)"
    R"("2027-01-01 09:21:04 AM","2027-01-01 09:21:03 AM"],"total_pages":3,"total_summary_act":50,)"
    R"("win":[0,110,0]})";
const QByteArray GoodDetails =
    R"({"play_details":[10,0,0,20,0,0,0,0,0,0,0,5],"status":true,"winamount":0,"winposition":10})";
const QByteArray GoodAccount =
    R"({"agent_point":0,"commission_point":0,"from_date":"2027-01-01 00:00:00","ntp_point":105,)"
    R"("play_point":105,"status":true,"to_date":"2027-01-01 23:59:59","win_point":0})";
const QByteArray GoodAdvance =
    R"({"advance_draw":["2027-01-01 09:32:00 AM","2027-01-01 09:34:00 AM","2027-01-01 09:36:00 AM",)"
    R"("2027-01-01 09:38:00 AM","2027-01-01 09:40:00 AM","2027-01-01 09:42:00 AM","2027-01-01 09:44:00 AM",)"
    R"("2027-01-01 09:46:00 AM","2027-01-01 09:48:00 AM","2027-01-01 09:50:00 AM","2027-01-01 09:52:00 AM",)"
    R"("2027-01-01 09:54:00 AM"],"status":true,"usercredit":9895})";
const QByteArray GoodTicket = R"({"credit":9965,"msg":"","status":true,"unique_id":"347198854004"})";
const QByteArray GoodClaim = R"({"status":true,"total_won":"110","credit":10110})";
const QByteArray GoodCancel = R"({"status":true,"newcredit":10035})";
const QByteArray GoodClaimAll = R"({"status":true,"credit":10110,"msg":"Claimed"})";

QByteArray goodReplyFor(const QString &endpoint)
{
    static const QHash<QString, QByteArray> replies = {
        {QStringLiteral("gamedraws"), GoodDraws},      {QStringLiteral("gamesummary"), GoodSummary},
        {QStringLiteral("printbet"), GoodDetails},     {QStringLiteral("account"), GoodAccount},
        {QStringLiteral("advancedraw"), GoodAdvance},  {QStringLiteral("playbet"), GoodTicket},
        {QStringLiteral("claimbet"), GoodClaim},       {QStringLiteral("deletebet"), GoodCancel},
        {QStringLiteral("claimallbet"), GoodClaimAll}, {QStringLiteral("drawbet"), GoodResult},
    };
    return replies.value(endpoint, QByteArrayLiteral(R"({"status":true})"));
}

// The calls of the information page and the advance-draw page.
bool isPageCall(const QString &endpoint)
{
    static const QStringList calls = {QStringLiteral("gamedraws"), QStringLiteral("gamesummary"),
                                      QStringLiteral("printbet"), QStringLiteral("account"),
                                      QStringLiteral("advancedraw")};
    return calls.contains(endpoint);
}

// One of the items, or none when the index runs one past the end (a click that finds nothing).
template <class T> T *pickOf(FuzzedDataProvider &in, const QList<T *> &items)
{
    return items.value(in.ConsumeIntegralInRange<qsizetype>(0, items.size()), nullptr);
}

// Answers one held call, chosen by the input, with a fuzzed body, a failure or a good reply; returns its endpoint.
QString answerHeld(Terminal &t, FuzzedDataProvider &in)
{
    const QStringList held = t.server().pendingEndpoints();
    if (held.isEmpty())
        return {};
    const QString endpoint = held.value(in.ConsumeIntegralInRange<qsizetype>(0, held.size() - 1));
    if (in.ConsumeIntegralInRange<int>(0, 2) == 0)
        t.server().deliverPending(endpoint, ReplyOutcome::Reply, goodReplyFor(endpoint));
    else
        t.server().deliverPending(endpoint, outcomeOf(in), bodyOf(in));
    return endpoint;
}

void run(Terminal &t, FuzzedDataProvider &in)
{
    // The settings the pages read at entry (auto bet hides the unclaimed tab and its buttons).
    t.app->autoBet_enabled = in.ConsumeBool();
    t.app->autoClaim_enabled = in.ConsumeBool();
    t.app->muteSound = false;
    if (!t.signIn(GoodLogin))
        fail("good sign-in refused");
    // Mostly with betting open (the pages open only then), sometimes with the last seconds before it closes.
    if (!t.enterCard12(goodEntry(in.ConsumeIntegralInRange<int>(0, 112))))
        fail("good entry refused");
    Card12Screen &game = *t.card12;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        InfoPage *page = game.infoPage();
        Card12AdvancePageItem *advance = game.advancePage();
        Card12ScreenItem *view = game.view();
        if (!page || !advance || !view)
            fail("the game screen lost its pages");
        const bool pageShown = page->isVisible();
        switch (in.ConsumeIntegralInRange<int>(0, 17)) {
        case 0:
            TimeSource::instance().advance(in.ConsumeIntegralInRange<int>(1, 20000));
            break;
        case 1:
            game.vessaInfoBtn_fn();
            break;
        case 2:
            if (pageShown)
                page->showTab(InfoTab(in.ConsumeIntegralInRange<int>(0, 4)));
            break;
        case 3: {
            // The history's buttons; only the shown panel's controls can be pressed.
            if (!pageShown || !page->historyPanel()->isVisible())
                break;
            HistoryPanel *history = page->historyPanel();
            switch (in.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                history->viewPressed();
                break;
            case 1:
                history->refreshPressed();
                break;
            case 2:
                history->allBoxClicked();
                break;
            case 3:
                history->previousPage();
                break;
            case 4:
                history->nextPage();
                break;
            default:
                history->closeDetails();
                break;
            }
            break;
        }
        case 4: {
            if (!pageShown || !page->historyPanel()->isVisible())
                break;
            HistoryPanel *history = page->historyPanel();
            history->selectRow(pickOf(in, history->rows()));
            if (in.ConsumeBool())
                history->detailsPressed();
            break;
        }
        case 5:
            // CLAIM, CANCEL and ALL CLAIM of the list.
            if (!pageShown || !page->historyPanel()->isVisible())
                break;
            switch (in.ConsumeIntegralInRange<int>(0, 2)) {
            case 0:
                Q_EMIT page->claimPressed();
                break;
            case 1:
                Q_EMIT page->cancelPressed();
                break;
            default:
                Q_EMIT page->claimAllPressed();
                break;
            }
            break;
        case 6:
            if (!pageShown)
                break;
            switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                if (page->resultPanel()->isVisible())
                    page->resultPanel()->requestResults(page->resultPanel()->selectedDay());
                break;
            case 1:
                if (page->reportPanel()->isVisible())
                    page->reportPanel()->viewPressed();
                break;
            default:
                page->closePage();
                break;
            }
            break;
        case 7:
            game.card12AdvanceDrawfN();
            break;
        case 8:
            if (view->card12AdvanceDrawPage->isVisible())
                game.select_card12_DrawTimefN(pickOf(in, advance->rows()));
            break;
        case 9:
            if (view->card12AdvanceDrawPage->isVisible())
                game.card12_randomAdvanceClickfN(
                    Card12AdvancePageItem::PickCounts[in.ConsumeIntegralInRange<int>(0, 4)]);
            break;
        case 10:
            if (!view->card12AdvanceDrawPage->isVisible())
                break;
            if (in.ConsumeBool())
                game.card12_advanceBtnClickfN();
            else
                game.card12_currentBtnClickfN();
            break;
        case 11:
            // Chips on the board and the purchase, which in advance mode buys one ticket per chosen draw.
            game.card12_coin_select_fn(in.ConsumeIntegralInRange<int>(0, 5));
            game.card12_bettingStarts(in.ConsumeIntegralInRange<int>(0, 11));
            if (in.ConsumeBool())
                game.card12_buyTicket_fn();
            break;
        case 12:
            // The settings page and its three switches.
            game.card12_settingsBtn_clickFn();
            if (view->card12_SettingsPage->isVisible()) {
                switch (in.ConsumeIntegralInRange<int>(0, 3)) {
                case 0:
                    game.card12_sound_enable_fn();
                    break;
                case 1:
                    game.card12_printAllclaim_enable_fn();
                    break;
                case 2:
                    game.card12_Autobet_enable_fn();
                    break;
                default:
                    break;
                }
                game.closeCard12_settingsPage();
            }
            break;
        case 13:
        case 14:
            answerHeld(t, in);
            break;
        case 15:
            t.server().deliverPending(QStringLiteral("drawbet"), ReplyOutcome::Reply, GoodResult);
            break;
        case 16:
            // Every page call held gets its good reply, so the lists fill and their rows can be picked.
            for (const QString &endpoint : t.server().pendingEndpoints()) {
                if (isPageCall(endpoint))
                    t.server().deliverPending(endpoint, ReplyOutcome::Reply, goodReplyFor(endpoint));
            }
            break;
        default: {
            // Out to the lobby with the pages' and tickets' calls held, some answered there, the rest once back
            // in: those replies belong to a visit that is over.
            QStringList calls = heldVisitCalls(t);
            t.app->Exit_Game();
            t.settle();
            for (int i = in.ConsumeIntegralInRange<int>(0, 3); i > 0; --i)
                calls.removeOne(answerHeld(t, in));
            t.settle();
            if (t.app->currentScreen() == Screen::LOBBY_SCREEN &&
                t.enterCard12(goodEntry(in.ConsumeIntegralInRange<int>(0, 112))))
                answerLastVisit(t, in, calls, &goodReplyFor);
            break;
        }
        }
        t.settle();
        if (t.app->currentScreen() != Screen::CARD12_SCREEN)
            break;
    }
    t.closeAndCheck();
}

#elif defined(REPLY_FAMILY_game)

void run(Terminal &t, FuzzedDataProvider &in)
{
    if (!t.signIn(GoodLogin))
        fail("good sign-in refused");
    // Seconds already run of the draw: betting open (before 110) or closed.
    if (!t.enterCard12(goodEntry(in.ConsumeIntegralInRange<int>(0, 119))))
        fail("good entry refused");
    Card12Screen &game = *t.card12;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange<int>(0, 12)) {
        case 0:
            TimeSource::instance().advance(in.ConsumeIntegralInRange<int>(1, 20000));
            break;
        case 1:
            game.card12_coin_select_fn(in.ConsumeIntegralInRange<int>(-1, 6));
            game.card12_bettingStarts(in.ConsumeIntegralInRange<int>(-1, 12));
            break;
        case 2:
            game.card12_row_column_fn(in.ConsumeIntegralInRange<int>(0, 20));
            break;
        case 3:
            game.card12_buyTicket_fn();
            break;
        case 4:
            game.card12_claim_fn(QString::fromUtf8(in.ConsumeRandomLengthString(32)));
            break;
        case 5:
            game.card12_claimAll_fn();
            break;
        case 6:
            game.card12_cancel_ticket_fn(QString::fromUtf8(in.ConsumeRandomLengthString(32)));
            break;
        case 7:
            game.vessaRandNumClickedfN(in.ConsumeIntegralInRange<int>(0, 12));
            game.card12_double_bet_clicked();
            break;
        case 8:
        case 9: {
            // A fuzzed answer to one of the calls held.
            const QStringList held = t.server().pendingEndpoints();
            if (!held.isEmpty()) {
                const QString endpoint = held.value(in.ConsumeIntegralInRange<qsizetype>(0, held.size() - 1));
                t.server().deliverPending(endpoint, outcomeOf(in), bodyOf(in));
            }
            break;
        }
        case 10: {
            // A good answer to the draw result, so fuzzed replies also meet a spinning wheel and a shown result.
            t.server().deliverPending(QStringLiteral("drawbet"), ReplyOutcome::Reply, GoodResult);
            break;
        }
        case 11:
            game.card12_clear_all_bet_clicked();
            game.card12_repeat_bet_clicked();
            break;
        default: {
            // Out to the lobby and straight back in, with calls of the first visit still held: their replies
            // must not act on the second.
            const QStringList calls = heldVisitCalls(t);
            t.app->Exit_Game();
            t.settle();
            if (t.app->currentScreen() == Screen::LOBBY_SCREEN &&
                t.enterCard12(goodEntry(in.ConsumeIntegralInRange<int>(0, 119))) && in.ConsumeBool())
                answerLastVisit(t, in, calls, nullptr);
            break;
        }
        }
        t.settle();
        if (t.app->currentScreen() != Screen::CARD12_SCREEN)
            break;
    }
    t.closeAndCheck();
}

#else
#error "Choose a reply family"
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Terminal &t = *terminal();
    FuzzedDataProvider in(data, size);
    run(t, in);
    t.signOut();
    QCoreApplication::processEvents();
    return 0;
}
