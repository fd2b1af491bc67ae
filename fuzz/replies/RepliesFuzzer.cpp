// Arbitrary bytes as the game server's reply, handed to the terminal's own reply handlers in a live terminal:
// the sign-in screen, the lobby, or a game's screen (twelve-card, sixteen-card, double chance or single chance,
// the input chooses) with betting open or closed. The server client holds every call (its fuzzing seam) until the
// input decides what answers it: a body made of the input's bytes, a good reply, a network failure. Afterwards
// the game is closed and the clock run on: nothing of it may keep going.
// The info family opens the game's information page while betting is open and works its lists on fuzzed and
// good replies alike, and the twelve-card game's advance-draw page as well.
// The stage paints nothing and the printer lays each ticket out without printing it: the inputs exercise the
// reply readers, the handlers and the printed documents, not the painting.

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/card16/screen/Card16Screen.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/info/HistoryPanel.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPage.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "games/singleCh/screen/SingleChScreen.h"
#include "games/ui/LayerItem.h"
#include "print/PageLayout.h"
#include "print/TicketPrinter.h"
#include "print/document/PrintedPage.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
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

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "replies fuzzer: %s\n", what);
    std::abort();
}

const QByteArray GoodLogin = R"({"api_token":"t0k3n","blockedgames":[],"gameversion":"1.8","status":true,)"
                             R"("useragent":"","usercredit":10000,"userid":1001,"username":"DEMO PLAYER",)"
                             R"("userstocke":0,"welcome_message":"Good luck!"})";

// --- The stand-in server's good replies, game by game ----------------------------------------------------------

QByteArray card12Entry(int gameTime)
{
    return QByteArray(R"({"game_message":"Every draw","gameplay":1841153,"gametime":)") + QByteArray::number(gameTime) +
           R"(,"status":true,"tovakjokerbonus_history":[1,1,1,1,1,2,1,1,1,1],)"
           R"("tovakjokerhistory":[11,2,11,10,7,9,7,6,10,8],"tovakjokernextdraw":"2027-01-01 03:46:00 AM",)"
           R"("tovakjokertime_history":["03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
           R"("03:32 AM","03:30 AM","03:28 AM","03:26 AM"],"tovakjokerwinposition":11,"usercredit":10000})";
}

QByteArray card16Entry(int gameTime)
{
    return QByteArray(R"({"gameplay":1841153,"gametime":)") + QByteArray::number(gameTime) +
           R"(,"status":true,"card16bonus_history":[1,1,1,1,1,2,1,1,1,1],)"
           R"("card16history":[11,2,15,10,7,9,0,6,13,8],"card16nextdraw":"2027-01-01 03:46:00 AM",)"
           R"("card16_history_time":["03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
           R"("03:32 AM","03:30 AM","03:28 AM","03:26 AM"],"card16winposition":11,"usercredit":10000})";
}

QByteArray doubleChEntry(int gameTime)
{
    return QByteArray(R"({"gameplay":1841153,"gametime":)") + QByteArray::number(gameTime) +
           R"(,"status":true,"dczelhistory_bonus":[1,1,1,1,1,2,1,1,1,1],)"
           R"("dczel_history":[11,2,95,10,7,49,0,6,73,8],"dczelhistory_andar":[1,2,5,0,7,9,0,6,3,8],)"
           R"("dczelhistory_bahar":[1,0,9,1,0,4,0,0,7,0],"dczelnextdraw":"2027-01-01 03:46:00 AM",)"
           R"("dczelhistory_time":["03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
           R"("03:32 AM","03:30 AM","03:28 AM","03:26 AM"],"dczelwinposition":11,"usercredit":10000})";
}

QByteArray singleChEntry(int gameTime)
{
    return QByteArray(R"({"gameplay":1841153,"gametime":)") + QByteArray::number(gameTime) +
           R"(,"status":true,"singlezelbonus_history":[1,1,1,1,1,2,1,1,1,1],)"
           R"("singlezelhistory":[1,2,5,0,7,9,0,6,3,8],"singlezelnextdraw":"2027-01-01 03:46:00 AM",)"
           R"("singlezel_history_time":["03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
           R"("03:32 AM","03:30 AM","03:28 AM","03:26 AM"],"singlezelwinposition":1,"usercredit":10000})";
}

const QByteArray Card12Result =
    R"({"status":true,"usercredit":10500,"win_number":4,"gameplay":1841154,"gamebonus":2,"win_amount":500,)"
    R"("msg":"","tovakjokernext_draw":"2027-01-01 03:48:00 AM","tovakjokerhistory":[4,11,2,11,10,7,9,7,6,10],)"
    R"("tovakjokerhistory_time":["03:46 AM","03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
    R"("03:32 AM","03:30 AM","03:28 AM"],"tovakjokerhistory_bonus":[2,1,1,1,1,1,2,1,1,1],"game_message":"Hi"})";

const QByteArray Card16Result =
    R"({"status":true,"usercredit":10500,"win_number":4,"gameplay":1841154,"gamebonus":2,"win_amount":500,)"
    R"("msg":"","next_draw":"2027-01-01 03:48:00 AM","card16history":[4,11,2,15,10,7,9,0,6,13],)"
    R"("card16history_time":["03:46 AM","03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
    R"("03:32 AM","03:30 AM","03:28 AM"],"card16history_bonus":[2,1,1,1,1,1,2,1,1,1]})";

const QByteArray DoubleChResult =
    R"({"status":true,"usercredit":10500,"win_number":42,"gameplay":1841154,"gamebonus":2,"win_amount":500,)"
    R"("msg":"","dczelnextdraw":"2027-01-01 03:48:00 AM","dczelhistory":[42,11,2,95,10,7,49,0,6,73],)"
    R"("dczel_history_andar":[2,1,2,5,0,7,9,0,6,3],"dczel_history_bahar":[4,1,0,9,1,0,4,0,0,7],)"
    R"("dczel_history_time":["03:46 AM","03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
    R"("03:32 AM","03:30 AM","03:28 AM"],"dczel_history_bonus":[2,1,1,1,1,1,2,1,1,1]})";

const QByteArray SingleChResult =
    R"({"status":true,"usercredit":10500,"win_number":4,"gameplay":1841154,"gamebonus":2,"win_amount":500,)"
    R"("msg":"","next_draw":"2027-01-01 03:48:00 AM","singlezelhistory":[4,1,2,5,0,7,9,0,6,3],)"
    R"("singlezelhistory_time":["03:46 AM","03:44 AM","03:42 AM","03:40 AM","03:38 AM","03:36 AM","03:34 AM",)"
    R"("03:32 AM","03:30 AM","03:28 AM"],"singlezelhistory_bonus":[2,1,1,1,1,1,2,1,1,1]})";

// The replies every game reads alike (the results list cut to five, the history, the report, claim all) and the
// twelve-card advance-draw list.
const QByteArray GoodDraws = R"({"data":[{"double_bonus":1,"drawtime":"2027-01-01 09:28:00 AM","result":3},)"
                             R"({"double_bonus":1,"drawtime":"2027-01-01 09:26:00 AM","result":9},)"
                             R"({"double_bonus":3,"drawtime":"2027-01-01 09:24:00 AM","result":10},)"
                             R"({"double_bonus":1,"drawtime":"2027-01-01 09:22:00 AM","result":1},)"
                             R"({"double_bonus":1,"drawtime":"2027-01-01 09:20:00 AM","result":7}],"status":true})";
const QByteArray GoodSummary =
    R"({"current_page":1,"double_bonus":[3,1,1],"draw_time":["2027-01-01 09:24:00 AM","2027-01-01 09:24:00 AM",)"
    R"("2027-01-01 09:22:00 AM"],"end":[9895,9930,9965],"end_point":[9895,9930,9965],)"
    R"("game_id":["347198854003","347198854002","347198854001"],"game_play":[1841322,1841322,1841321],)"
    R"("play":[35,35,35],"result":[1,1,null],"start_point":[9930,9965,10000],"status":true,)"
    R"("ticket_status":["NO WIN","WIN","PENDING"],"ticket_time":["2027-01-01 09:21:04 AM",)"
    R"("2027-01-01 09:21:04 AM","2027-01-01 09:21:03 AM"],"total_pages":3,"total_summary_act":50,)"
    R"("win":[0,110,0]})";
const QByteArray GoodAccount =
    R"({"agent_point":0,"commission_point":0,"from_date":"2027-01-01 00:00:00","ntp_point":105,)"
    R"("play_point":105,"status":true,"to_date":"2027-01-01 23:59:59","win_point":0})";
const QByteArray GoodClaimAll = R"({"status":true,"credit":10110,"msg":"Claimed"})";
const QByteArray GoodAdvance =
    R"({"advance_draw":["2027-01-01 09:32:00 AM","2027-01-01 09:34:00 AM","2027-01-01 09:36:00 AM",)"
    R"("2027-01-01 09:38:00 AM","2027-01-01 09:40:00 AM","2027-01-01 09:42:00 AM","2027-01-01 09:44:00 AM",)"
    R"("2027-01-01 09:46:00 AM","2027-01-01 09:48:00 AM","2027-01-01 09:50:00 AM","2027-01-01 09:52:00 AM",)"
    R"("2027-01-01 09:54:00 AM"],"status":true,"usercredit":9895})";

// A game of the terminal and what the fuzzer needs to drive it: its lobby button and the stand-in server's
// replies to its own requests (each game reads its own keys).
struct GameCase
{
    GameScreen *screen = nullptr;
    void (TerminalApp::*select)() = nullptr;
    QByteArray (*entry)(int gameTime) = nullptr;
    QByteArray result;
    QByteArray ticket;  // playbet
    QByteArray claim;   // claimbet
    QByteArray cancel;  // deletebet
    QByteArray details; // printbet
};

// The endpoints a game screen sends while it runs on its own (its countdown's requests).
bool isGameTimerCall(const QString &endpoint)
{
    return endpoint == QLatin1String("updatetime") || endpoint == QLatin1String("banneduser") ||
           endpoint == QLatin1String("drawbet");
}

// The printer of the fuzzing build: each ticket is laid out (its lines and its barcode), then the job "starts"
// and the game's time-fix hook runs, as on a working printer. Nothing reaches a real printer.
class LayingOutPrinter : public TicketPrinter
{
public:
    LayingOutPrinter() { install(this); }
    LayingOutPrinter(const LayingOutPrinter &) = delete;
    LayingOutPrinter &operator=(const LayingOutPrinter &) = delete;

protected:
    void printPage(const PrintedPage &page, const std::function<void()> &jobStarted) override
    {
        if (!PageLayout::of(page))
            fail("a printable ticket could not be laid out");
        if (jobStarted)
            jobStarted();
    }
};

struct Terminal
{
    std::unique_ptr<QTemporaryDir> configDir;
    std::unique_ptr<LayingOutPrinter> printer;
    std::unique_ptr<TerminalApp> app;
    std::unique_ptr<Card12Screen> card12;
    std::unique_ptr<Card16Screen> card16;
    std::unique_ptr<DoubleChScreen> doubleCh;
    std::unique_ptr<SingleChScreen> singleCh;
    std::array<GameCase, 4> games;
    // The game of this input, chosen by enter().
    const GameCase *game = nullptr;

    ServerClient &server() { return app->server(); }

    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Answers every call still held with a network failure, so no input's calls reach the next input's screens.
    void drain()
    {
        for (int guard = 0; guard < 64 && !server().pendingEndpoints().isEmpty(); ++guard)
            server().deliverPending(server().pendingEndpoints().first(), ReplyOutcome::NetworkError, {});
    }

    // Signed in, from the lobby or the sign-in screen: the game and info families keep one session from input to
    // input, so that an input pays for its game's screen only, not for the sign-in and lobby screens as well.
    bool stayOrSignIn()
    {
        if (app->currentScreen() == Screen::LOBBY_SCREEN)
            return true;
        if (app->currentScreen() != Screen::LOGIN_SCREEN)
            signOut();
        return signIn(GoodLogin);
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

    // What a session carries from input to input and an input could see (the toggles change the settings, the
    // stored ones are read only at sign-in, as is the day; the replies set the time fix and the paging): each
    // input starts from the settings it chooses and from the same day, whenever and after whatever it runs.
    void chooseSettings(FuzzedDataProvider &in)
    {
        Settings &settings = app->settings();
        settings.setAutoBet_enabled(in.ConsumeBool());
        settings.setAutoClaim_enabled(in.ConsumeBool());
        settings.setPrint_enabled(in.ConsumeBool());
        settings.setMuteSound(false);
        app->session().setToday(QDate(2027, 1, 1));
    }

    // The entry of `played`'s game from the lobby, answered with `reply`.
    bool enter(const GameCase &played, const QByteArray &reply, ReplyOutcome outcome = ReplyOutcome::Reply)
    {
        game = &played;
        (app.get()->*played.select)();
        if (!server().deliverPending(QStringLiteral("startgame"), outcome, reply))
            fail("entry sent no request");
        settle();
        return app->currentScreen() == played.screen->screen();
    }

    bool enterWell(const GameCase &played, int gameTime) { return enter(played, played.entry(gameTime)); }

    // The game chosen by the input's next byte.
    const GameCase &chooseGame(FuzzedDataProvider &in) const
    {
        return games[in.ConsumeIntegralInRange<std::size_t>(0, games.size() - 1)];
    }

    bool isCard12() const { return game && game->screen == card12.get(); }

    // The stand-in server's reply to the played game's call.
    QByteArray goodReply(const QString &endpoint) const
    {
        const GameCase &g = game ? *game : games[0];
        if (endpoint == QLatin1String("drawbet"))
            return g.result;
        if (endpoint == QLatin1String("playbet"))
            return g.ticket;
        if (endpoint == QLatin1String("claimbet"))
            return g.claim;
        if (endpoint == QLatin1String("deletebet"))
            return g.cancel;
        if (endpoint == QLatin1String("printbet"))
            return g.details;
        static const QHash<QString, QByteArray> shared = {
            {QStringLiteral("gamedraws"), GoodDraws},      {QStringLiteral("gamesummary"), GoodSummary},
            {QStringLiteral("account"), GoodAccount},      {QStringLiteral("advancedraw"), GoodAdvance},
            {QStringLiteral("claimallbet"), GoodClaimAll},
        };
        return shared.value(endpoint, QByteArrayLiteral(R"({"status":true})"));
    }

    // Closes the game if it is current, then runs the clock well past a draw: the closed game must send nothing
    // and keep no countdown.
    void closeAndCheck()
    {
        GameScreen &played = game ? *game->screen : *games[0].screen;
        if (app->currentScreen() == played.screen())
            app->Exit_Game();
        settle();
        if (app->currentScreen() == played.screen())
            fail("the game did not close");
        if (played.cycle().isRunning())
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
        // No keyring during fuzzing: the secret jobs fail at once. No audio: the cues are still asked for.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        qputenv("TRELWICK_AUDIO", "off");
        static int argc = 1;
        static char name[] = "replies_fuzzer";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto *made = new Terminal;
        made->configDir = std::make_unique<QTemporaryDir>();
        qputenv("TRELWICK_CONFIG_DIR", made->configDir->path().toLocal8Bit());
        made->printer = std::make_unique<LayingOutPrinter>();
        TimeSource::instance().setManual(true);
        TerminalConfig config;
        made->app = std::make_unique<TerminalApp>(config);
        TerminalApp &app = *made->app;
        made->card12 = std::make_unique<Card12Screen>(app.host());
        made->card16 = std::make_unique<Card16Screen>(app.host());
        made->doubleCh = std::make_unique<DoubleChScreen>(app.host());
        made->singleCh = std::make_unique<SingleChScreen>(app.host());
        made->games = {{
            {made->card12.get(), &TerminalApp::jokerGame_Print_SelectionfN, &card12Entry, Card12Result,
             R"({"credit":9965,"msg":"","status":true,"unique_id":"347198854004"})",
             R"({"status":true,"total_won":"110","credit":10110})", R"({"status":true,"newcredit":10035})",
             R"({"play_details":[10,0,0,20,0,0,0,0,0,0,0,5],"status":true,"winamount":0,"winposition":10})"},
            {made->card16.get(), &TerminalApp::SixteenCard_Print_SelectionfN, &card16Entry, Card16Result,
             R"({"msg":"","status":true,"unique_id":"347198854004"})",
             R"({"status":true,"usercredit":10110,"unique_id":"347198854002","totalwon":110,)"
             R"("drawtime":"2027-01-01 09:24:00 AM","bettime":"2027-01-01 09:21:04 AM"})",
             R"({"status":true,"newcredit":10035,"unique_id":"347198854001","drawtime":"2027-01-01 09:24:00 AM",)"
             R"("canceltime":"2027-01-01 09:22:10 AM","tickettime":"2027-01-01 09:21:03 AM","totalbet":35})",
             R"({"playdetails":[10,0,0,20,0,0,0,0,0,0,0,5,0,0,0,0],"status":true,"winamount":0,"winposition":-1})"},
            {made->doubleCh.get(), &TerminalApp::DoubleCh_Print_SelectionfN, &doubleChEntry, DoubleChResult,
             R"({"msg":"","status":true,"unique_id":"347198854004"})",
             R"({"status":true,"usercredit":10110,"gameplay":1841323})", R"({"status":true,"newcredit":10035})",
             R"({"status":true,"dczelwinposition":42,"dczelsingle_bets_andar":[0,0,0,0,5,0,0,0,0,0],)"
             R"("dczelsingle_bets_bahar":[0,0,10,0,0,0,0,0,0,0],"dczeldouble_bets":[],"dczelandar_won":45,)"
             R"("dczelbahar_won":0,"dczeldouble_won":0})"},
            {made->singleCh.get(), &TerminalApp::SingleChance_Print_SelectionfN, &singleChEntry, SingleChResult,
             R"({"msg":"","status":true,"unique_id":"347198854004","playdetails":[0,5,0,0,10,0,0,0,0,0],)"
             R"("drawtime":"2027-01-01 09:24:00 AM","bettime":"2027-01-01 09:21:04 AM","totalbet":15})",
             R"({"status":true,"credit":10110,"unique_id":"347198854002","total_won":110,)"
             R"("draw_time":"2027-01-01 09:24:00 AM","bet_time":"2027-01-01 09:21:04 AM"})",
             R"({"status":true,"newcredit":10035,"unique_id":"347198854001","drawtime":"2027-01-01 09:24:00 AM",)"
             R"("canceltime":"2027-01-01 09:22:10 AM","tickettime":"2027-01-01 09:21:03 AM","totalbet":35})",
             R"({"play_details":[0,5,0,0,10,0,0,0,0,0],"status":true,"win_amount":0,"win_position":-1})"},
        }};
        for (const GameCase &g : made->games)
            app.registerGame(g.screen);
        app.start();
        app.stage()->viewport()->setUpdatesEnabled(false);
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

// Answers one held call, chosen by the input, with a fuzzed body, a failure or (when `good`) the stand-in server's
// reply; returns its endpoint.
[[maybe_unused]] QString answerHeld(Terminal &t, FuzzedDataProvider &in, bool good)
{
    const QStringList held = t.server().pendingEndpoints();
    if (held.isEmpty())
        return {};
    const QString endpoint = held.value(in.ConsumeIntegralInRange<qsizetype>(0, held.size() - 1));
    if (good && in.ConsumeIntegralInRange<int>(0, 2) == 0)
        t.server().deliverPending(endpoint, ReplyOutcome::Reply, t.goodReply(endpoint));
    else
        t.server().deliverPending(endpoint, outcomeOf(in), bodyOf(in));
    return endpoint;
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

// Back in the game, the calls the last visit left held get their answers (a fuzzed body or failure, or, when
// `good`, the stand-in server's reply): the new visit must stay on screen with its own board, betting and pages.
[[maybe_unused]] void answerLastVisit(Terminal &t, FuzzedDataProvider &in, const QStringList &calls, bool good)
{
    GameScreen &game = *t.game->screen;
    if (t.app->currentScreen() != game.screen())
        return;
    // The twelve-card game's advance-draw page is a page of the visit too.
    const auto advanceShown = [&t] { return t.isCard12() && t.card12->view()->card12AdvanceDrawPage->isVisible(); };
    // The information page is built when it is first opened in a visit: it may not be there at all.
    const auto infoShownNow = [&game] { return game.infoPage() && game.infoPage()->isVisible(); };
    if (t.isCard12() && !t.card12->view())
        fail("the game screen lost its pages");
    const qint64 staked = game.board().totalBet();
    const bool open = game.board().isBettingOpen();
    const bool advanceWasShown = advanceShown();
    const bool infoShown = infoShownNow();
    for (const QString &endpoint : calls) {
        if (good && in.ConsumeIntegralInRange<int>(0, 2) == 0)
            t.server().deliverPending(endpoint, ReplyOutcome::Reply, t.goodReply(endpoint));
        else
            t.server().deliverPending(endpoint, outcomeOf(in), bodyOf(in));
    }
    t.settle();
    if (t.app->currentScreen() != game.screen())
        fail("a reply of the last visit closed the game");
    if (game.board().totalBet() != staked)
        fail("a reply of the last visit changed the board");
    if (game.board().isBettingOpen() != open)
        fail("a reply of the last visit opened or closed betting");
    if ((t.isCard12() && !t.card12->view()) || advanceShown() != advanceWasShown || infoShownNow() != infoShown)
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
        if (t.enterWell(t.games[0], 40))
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
    const GameCase &game = t.chooseGame(in);
    const ReplyOutcome outcome = outcomeOf(in);
    if (t.enter(game, bodyOf(in), outcome)) {
        // Let the entered game run through a draw with the server silent, then close it.
        TimeSource::instance().advance(in.ConsumeIntegralInRange<int>(0, 130000));
        t.closeAndCheck();
    }
}

#elif defined(REPLY_FAMILY_info)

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

// The game's info button, through its own routine.
void pressInfoButton(Terminal &t)
{
    GameScreen *game = t.game->screen;
    if (game == t.card12.get())
        t.card12->vessaInfoBtn_fn();
    else if (game == t.card16.get())
        t.card16->display_unclaimed_card16_fn();
    else if (game == t.doubleCh.get())
        t.doubleCh->display_info_doubleCh_gamehistory_fn();
    else
        t.singleCh->singleCh_info_btn_fn();
}

// The steps of the twelve-card game's own pages (steps 7 to 12): the advance-draw page, its purchases and the
// settings page.
void card12PageStep(Card12Screen &game, int step, FuzzedDataProvider &in)
{
    Card12AdvancePageItem *advance = game.advancePage();
    Card12ScreenItem *view = game.view();
    if (!advance || !view)
        fail("the game screen lost its pages");
    switch (step) {
    case 7:
        game.pages().card12AdvanceDrawfN();
        break;
    case 8:
        if (view->card12AdvanceDrawPage->isVisible())
            game.pages().select_card12_DrawTimefN(pickOf(in, advance->rows()));
        break;
    case 9:
        if (view->card12AdvanceDrawPage->isVisible())
            game.pages().card12_randomAdvanceClickfN(
                Card12AdvancePageItem::PickCounts[in.ConsumeIntegralInRange<int>(0, 4)]);
        break;
    case 10:
        if (!view->card12AdvanceDrawPage->isVisible())
            break;
        if (in.ConsumeBool())
            game.pages().card12_advanceBtnClickfN();
        else
            game.pages().card12_currentBtnClickfN();
        break;
    case 11:
        // Chips on the board and the purchase, which in advance mode buys one ticket per chosen draw.
        game.card12_coin_select_fn(in.ConsumeIntegralInRange<int>(0, 5));
        game.card12_bettingStarts(in.ConsumeIntegralInRange<int>(0, 11));
        if (in.ConsumeBool())
            game.card12_buyTicket_fn();
        break;
    default:
        // The settings page and its three switches.
        game.pages().card12_settingsBtn_clickFn();
        if (view->card12_SettingsPage->isVisible()) {
            switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                game.pages().card12_sound_enable_fn();
                break;
            case 1:
                game.pages().card12_printAllclaim_enable_fn();
                break;
            case 2:
                game.pages().card12_Autobet_enable_fn();
                break;
            default:
                break;
            }
            game.pages().closeCard12_settingsPage();
        }
        break;
    }
}

void run(Terminal &t, FuzzedDataProvider &in)
{
    // The settings the pages read at entry (auto bet hides the unclaimed tab and its buttons).
    t.chooseSettings(in);
    if (!t.stayOrSignIn())
        fail("good sign-in refused");
    const GameCase &played = t.chooseGame(in);
    // Mostly with betting open (the pages open only then), sometimes with the last seconds before it closes.
    if (!t.enterWell(played, in.ConsumeIntegralInRange<int>(0, 112)))
        fail("good entry refused");
    GameScreen &game = *played.screen;
    bool reentered = false;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        // The page as entry left it, hidden, until a step opens it (built here when this visit has none yet).
        InfoPage *page = game.ensureInfoPage();
        if (!page)
            fail("the game screen lost its pages");
        const bool pageShown = page->isVisible();
        const int choice = in.ConsumeIntegralInRange<int>(0, 17);
        switch (choice) {
        case 0:
            TimeSource::instance().advance(in.ConsumeIntegralInRange<int>(1, 20000));
            break;
        case 1:
            pressInfoButton(t);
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
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            // The twelve-card game's own pages; the others' chips and purchase.
            if (t.isCard12()) {
                card12PageStep(*t.card12, choice, in);
            } else {
                game.selectChip(in.ConsumeIntegralInRange<int>(0, 5));
                game.placeChip(in.ConsumeIntegralInRange<int>(0, game.board().cellCount() - 1));
                if (in.ConsumeBool())
                    game.buyBoard();
            }
            break;
        case 13:
        case 14:
            answerHeld(t, in, true);
            break;
        case 15:
            t.server().deliverPending(QStringLiteral("drawbet"), ReplyOutcome::Reply, played.result);
            break;
        case 16:
            // Every page call held gets its good reply, so the lists fill and their rows can be picked.
            for (const QString &endpoint : t.server().pendingEndpoints()) {
                if (isPageCall(endpoint))
                    t.server().deliverPending(endpoint, ReplyOutcome::Reply, t.goodReply(endpoint));
            }
            break;
        default: {
            // Once an input: out to the lobby with the pages' and tickets' calls held, some answered there, the
            // rest once back in: those replies belong to a visit that is over.
            if (reentered)
                break;
            reentered = true;
            QStringList calls = heldVisitCalls(t);
            t.app->Exit_Game();
            t.settle();
            for (int i = in.ConsumeIntegralInRange<int>(0, 3); i > 0; --i)
                calls.removeOne(answerHeld(t, in, true));
            t.settle();
            if (t.app->currentScreen() == Screen::LOBBY_SCREEN &&
                t.enterWell(played, in.ConsumeIntegralInRange<int>(0, 112)))
                answerLastVisit(t, in, calls, true);
            break;
        }
        }
        t.settle();
        if (t.app->currentScreen() != game.screen())
            break;
    }
    t.closeAndCheck();
}

#elif defined(REPLY_FAMILY_game)

// The moves each game has beyond the shared board calls, and its toggles.
void ownMoves(Terminal &t, FuzzedDataProvider &in)
{
    GameScreen *game = t.game->screen;
    if (game == t.card12.get()) {
        Card12Screen &card12 = *t.card12;
        if (in.ConsumeBool()) {
            card12.vessaRandNumClickedfN(in.ConsumeIntegralInRange<int>(0, 12));
            card12.card12_double_bet_clicked();
        } else {
            card12.card12_clear_all_bet_clicked();
            card12.card12_repeat_bet_clicked();
        }
    } else if (game == t.card16.get()) {
        Card16Screen &card16 = *t.card16;
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            card16.card16_claim_enable_fn();
            break;
        case 1:
            card16.card16_Toggle_Sound();
            break;
        case 2:
            card16.card16_buyTicket_fn();
            break;
        default:
            card16.takeBack(in.ConsumeIntegralInRange<int>(-1, card16.board().cellCount()));
            break;
        }
    } else if (game == t.doubleCh.get()) {
        DoubleChScreen &doubleCh = *t.doubleCh;
        switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0:
            // A row or column header pressed, and let go now or held while the clock runs on.
            doubleCh.doubleCh_row_bets_fn(in.ConsumeIntegralInRange<int>(-1, 10));
            if (in.ConsumeBool())
                doubleCh.stopDoubleCh_row_bettingfN();
            break;
        case 1:
            doubleCh.doubleCh_columnBet_fn(in.ConsumeIntegralInRange<int>(-1, 10));
            if (in.ConsumeBool())
                doubleCh.stop_doubleCh_columnBetting();
            break;
        case 2:
            doubleCh.doubleCh_triple_bet_fn();
            break;
        case 3:
            doubleCh.doubleCh_previousBet_fn();
            break;
        case 4:
            doubleCh.doubleCh_print_enable_fn();
            break;
        case 5:
            doubleCh.doubleCh_claim_enable_fn();
            break;
        default:
            doubleCh.takeBack(in.ConsumeIntegralInRange<int>(-1, doubleCh.board().cellCount()));
            break;
        }
    } else {
        SingleChScreen &singleCh = *t.singleCh;
        switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            singleCh.singleCh_odd_bet_fn();
            break;
        case 1:
            singleCh.singleCh_even_bet_fn();
            break;
        case 2:
            singleCh.singleCh_RandPick_function(in.ConsumeIntegralInRange<int>(0, 10));
            break;
        case 3:
            singleCh.singleCh_prevBet_mouseEvent_fn();
            break;
        case 4:
            singleCh.singleCh_print_enable_fn();
            break;
        case 5:
            singleCh.singleCh_claim_enable_fn();
            break;
        case 6:
            singleCh.insufficient_balance_hide_fn();
            break;
        default:
            singleCh.singleCh_rightClick_remBet_fn(in.ConsumeIntegralInRange<int>(-1, 10));
            break;
        }
    }
}

void run(Terminal &t, FuzzedDataProvider &in)
{
    t.chooseSettings(in);
    if (!t.stayOrSignIn())
        fail("good sign-in refused");
    const GameCase &played = t.chooseGame(in);
    // Seconds already run of the draw: betting open (before 110) or closed.
    if (!t.enterWell(played, in.ConsumeIntegralInRange<int>(0, 119)))
        fail("good entry refused");
    GameScreen &game = *played.screen;
    const int cells = game.board().cellCount();
    bool reentered = false;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange<int>(0, 12)) {
        case 0:
            TimeSource::instance().advance(in.ConsumeIntegralInRange<int>(1, 20000));
            break;
        case 1:
            game.selectChip(in.ConsumeIntegralInRange<int>(-1, 8));
            game.placeChip(in.ConsumeIntegralInRange<int>(-1, cells));
            break;
        case 2:
            game.placeOnGroup(in.ConsumeIntegralInRange<int>(-1, cells));
            break;
        case 3:
            game.buyBoard();
            break;
        case 4:
            game.tickets().claim(QString::fromUtf8(in.ConsumeRandomLengthString(32)));
            break;
        case 5:
            game.tickets().claimAll();
            break;
        case 6:
            game.tickets().cancel(QString::fromUtf8(in.ConsumeRandomLengthString(32)));
            break;
        case 7:
            ownMoves(t, in);
            break;
        case 8:
        case 9:
            // A fuzzed answer to one of the calls held, or now and then the stand-in server's.
            answerHeld(t, in, in.ConsumeIntegralInRange<int>(0, 3) == 0);
            break;
        case 10:
            // A good answer to the draw result, so fuzzed replies also meet a spinning wheel and a shown result.
            t.server().deliverPending(QStringLiteral("drawbet"), ReplyOutcome::Reply, played.result);
            break;
        case 11:
            // Double, Clear and Repeat of the board (refused by it while betting is closed).
            switch (in.ConsumeIntegralInRange<int>(0, 2)) {
            case 0:
                game.board().doubleBet();
                break;
            case 1:
                game.board().clearAll();
                break;
            default:
                game.board().repeatBet();
                break;
            }
            break;
        default: {
            // Once an input: out to the lobby and straight back in, with calls of the first visit still held:
            // their replies must not act on the second.
            if (reentered)
                break;
            reentered = true;
            const QStringList calls = heldVisitCalls(t);
            t.app->Exit_Game();
            t.settle();
            if (t.app->currentScreen() == Screen::LOBBY_SCREEN &&
                t.enterWell(played, in.ConsumeIntegralInRange<int>(0, 119)) && in.ConsumeBool())
                answerLastVisit(t, in, calls, false);
            break;
        }
        }
        t.settle();
        if (t.app->currentScreen() != game.screen())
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
#if defined(REPLY_FAMILY_game) || defined(REPLY_FAMILY_info)
    // Back in the lobby (or signed out by a reply): what is still held fails there.
    t.drain();
    t.settle();
#else
    t.signOut();
#endif
    QCoreApplication::processEvents();
    return 0;
}
