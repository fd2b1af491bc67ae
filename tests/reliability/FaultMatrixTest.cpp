// Every request of the terminal and of each game, its information page's included, answered in turn with a text
// that is not JSON, a status of the wrong type, missing keys, values of the wrong type, arrays that are too short, a
// dropped connection and an answer later than the time-out. Each row states what the terminal must do (closed
// game, ignored reply, text shown) and then checks that it still responds. The rows are a table of game, request
// and fault: the requests of the shell (sign-in, login message, password change) run once, with the first game.

#include "reliability/ReliabilitySetup.h"

#include "games/core/DrawTimer.h"
#include "games/info/HistoryPanel.h"
#include "games/info/InfoPage.h"
#include "games/play/GameScreen.h"
#include "games/play/TicketDesk.h"
#include "support/Card16Fixture.h"
#include "support/DoubleChFixture.h"
#include "support/SingleChFixture.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

enum class Step
{
    SignIn,
    LoginMessage,
    PasswordChange,
    Entry,
    TimeFix,
    BlockedCheck,
    DrawResult,
    Purchase,
    Claim,
    ClaimAll,
    Cancel,
    // The information page: history, results, report, a ticket's details.
    History,
    Results,
    Report,
    Details,
};

enum class Effect
{
    StaysOnSignIn,
    SignedOut,
    StaysInLobby,
    GameClosed,
    StaysInGame,
};

enum class Fault
{
    NotJson,
    StatusType,
    MissingKeys,
    WrongTypes,
    ShortArrays,
    Dropped,
    TooLate,
};

constexpr Fault Faults[] = {Fault::NotJson,     Fault::StatusType, Fault::MissingKeys, Fault::WrongTypes,
                            Fault::ShortArrays, Fault::Dropped,    Fault::TooLate};

struct Expectation
{
    Effect effect;
    std::optional<QString> text; // the text the request's place shows afterwards, when the rule names one
};

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

QJsonArray repeated(qsizetype count, const QJsonValue &value)
{
    QJsonArray array;
    for (qsizetype i = 0; i < count; ++i)
        array.append(value);
    return array;
}

// A rule of one game that differs from the common row.
struct Exception
{
    QString endpoint;
    Fault fault;
    Expectation expected;
};

// The keys a game's entry and draw result replies carry their next draw and history under; the arrays beside
// the history (times, bonuses, and the double chance game's digits) hold a fixed value as often as it has results.
struct WireKeys
{
    QString entryNext, entryLast, entryHistory;
    QList<std::pair<QString, QJsonValue>> entryBeside;
    QString resultNext, resultHistory;
    QList<std::pair<QString, QJsonValue>> resultBeside;
};

QJsonObject entryReply(const WireKeys &keys, const QJsonArray &history)
{
    QJsonObject o{{QStringLiteral("status"), true},
                  {QStringLiteral("usercredit"), 10000},
                  {QStringLiteral("gameplay"), 7},
                  {QStringLiteral("gametime"), 20},
                  {keys.entryLast, 3},
                  {keys.entryNext, QStringLiteral("2027-01-01 03:46:00 AM")},
                  {keys.entryHistory, history}};
    for (const auto &[key, value] : keys.entryBeside)
        o.insert(key, repeated(history.size(), value));
    return o;
}

QJsonObject resultReply(const WireKeys &keys, const QJsonArray &history)
{
    QJsonObject o{{QStringLiteral("status"), true},
                  {QStringLiteral("usercredit"), 10000},
                  {QStringLiteral("win_number"), 4},
                  {QStringLiteral("gameplay"), 8},
                  {QStringLiteral("gamebonus"), 1},
                  {QStringLiteral("win_amount"), 0},
                  {keys.resultNext, QStringLiteral("2027-01-01 03:48:00 AM")},
                  {keys.resultHistory, history}};
    for (const auto &[key, value] : keys.resultBeside)
        o.insert(key, repeated(history.size(), value));
    return o;
}

// A game as the matrix plays it: its fixture, where it shows its texts, the keys of its replies, and where its
// rules differ.
struct GameCase
{
    const char *name;
    Screen screen;
    std::function<std::unique_ptr<GameFixture>()> make;
    std::function<QString(GameFixture &)> info;
    WireKeys keys;
    int timeFixRun; // the server's seconds run at the draw's first time fix, after an entry with 95 s left
    QList<Exception> exceptions;

    QJsonObject entry(const QJsonArray &history) const { return entryReply(keys, history); }
    QJsonObject result(const QJsonArray &history) const { return resultReply(keys, history); }
};

const QString NetworkError = QStringLiteral("Network Error!!!");

QList<GameCase> gameCases()
{
    const Expectation closed{Effect::GameClosed, std::nullopt};
    const QJsonValue time = QStringLiteral("03:44 AM");
    return {
        {"card12", Screen::CARD12_SCREEN, [] { return std::make_unique<Card12Fixture>(Reliability::Setup); },
         [](GameFixture &f) { return static_cast<Card12Fixture &>(f).info(); },
         {QStringLiteral("tovakjokernextdraw"), QStringLiteral("tovakjokerwinposition"),
          QStringLiteral("tovakjokerhistory"),
          {{QStringLiteral("tovakjokertime_history"), time}, {QStringLiteral("tovakjokerbonus_history"), 1}},
          QStringLiteral("tovakjokernext_draw"), QStringLiteral("tovakjokerhistory"),
          {{QStringLiteral("tovakjokerhistory_time"), time}, {QStringLiteral("tovakjokerhistory_bonus"), 1}}},
         30, {}},
        {"card16", Screen::CARD16_SCREEN, [] { return std::make_unique<Card16Fixture>(Reliability::Setup); },
         [](GameFixture &f) { return static_cast<Card16Fixture &>(f).info(); },
         {QStringLiteral("card16nextdraw"), QStringLiteral("card16winposition"), QStringLiteral("card16history"),
          {{QStringLiteral("card16_history_time"), time}, {QStringLiteral("card16bonus_history"), 1}},
          QStringLiteral("next_draw"), QStringLiteral("card16history"),
          {{QStringLiteral("card16history_time"), time}, {QStringLiteral("card16history_bonus"), 1}}},
         40, {}},
        {"doubleCh", Screen::DOUBLE_CHANCE_SCREEN, [] { return std::make_unique<DoubleChFixture>(Reliability::Setup); },
         [](GameFixture &f) { return static_cast<DoubleChFixture &>(f).info(); },
         {QStringLiteral("dczelnextdraw"), QStringLiteral("dczelwinposition"), QStringLiteral("dczel_history"),
          {{QStringLiteral("dczelhistory_andar"), 3}, {QStringLiteral("dczelhistory_bahar"), 0},
           {QStringLiteral("dczelhistory_time"), time}, {QStringLiteral("dczelhistory_bonus"), 1}},
          QStringLiteral("dczelnextdraw"), QStringLiteral("dczelhistory"),
          {{QStringLiteral("dczel_history_andar"), 4}, {QStringLiteral("dczel_history_bahar"), 0},
           {QStringLiteral("dczel_history_time"), time}, {QStringLiteral("dczel_history_bonus"), 1}}},
         40,
         // Any draw result that is neither "wait" nor true closes the double chance game.
         {{QStringLiteral("drawbet"), Fault::StatusType, closed}}},
        {"singleCh", Screen::SINGLE_CHANCE_SCREEN, [] { return std::make_unique<SingleChFixture>(Reliability::Setup); },
         [](GameFixture &f) { return static_cast<SingleChFixture &>(f).info(); },
         {QStringLiteral("singlezelnextdraw"), QStringLiteral("singlezelwinposition"),
          QStringLiteral("singlezelhistory"),
          {{QStringLiteral("singlezel_history_time"), time}, {QStringLiteral("singlezelbonus_history"), 1}},
          QStringLiteral("next_draw"), QStringLiteral("singlezelhistory"),
          {{QStringLiteral("singlezelhistory_time"), time}, {QStringLiteral("singlezelhistory_bonus"), 1}}},
         // Its only time fix comes with 25 s left.
         95, {}},
    };
}

struct RequestCase
{
    QString endpoint;
    Step stage;
    // The replies for the faults that need one; an empty object means the fault does not apply.
    QJsonObject statusType;
    QJsonObject missingKeys;
    QJsonObject wrongTypes;
    QJsonObject shortArrays;
    Expectation unreadable;
    Expectation wrongStatus;
    Expectation network;
    // A short history is a history of fewer draws: it is read as far as it goes.
    Effect shortHistory = Effect::StaysInGame;
};

// The shell's requests, the same whatever game is built.
QList<RequestCase> shellCases()
{
    const Expectation signInFails{Effect::StaysOnSignIn, NetworkError};
    return {
        {QStringLiteral("gamelogin"), Step::SignIn,
         {{QStringLiteral("status"), QStringLiteral("yes")}, {QStringLiteral("message"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}, {QStringLiteral("gameversion"), QStringLiteral("1.8")}},
         {{QStringLiteral("status"), true}, {QStringLiteral("gameversion"), QStringLiteral("1.8")},
          {QStringLiteral("userid"), QStringLiteral("first")}, {QStringLiteral("usercredit"), QStringLiteral("lots")},
          {QStringLiteral("api_token"), 7}},
         {},
         // An unreadable sign-in would lock a kiosk until a restart: it counts as a network failure.
         signInFails, {Effect::StaysOnSignIn, QStringLiteral("odd")}, signInFails},
        {QStringLiteral("loginmessage"), Step::LoginMessage,
         {{QStringLiteral("status"), 1}, {QStringLiteral("login_message"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("login_message"), numbers({1, 2})}},
         {},
         {Effect::StaysOnSignIn, QString()}, {Effect::StaysOnSignIn, QString()}, {Effect::StaysOnSignIn, QString()}},
        {QStringLiteral("passwordchange"), Step::PasswordChange,
         {{QStringLiteral("status"), QStringLiteral("done")}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {},
         {{QStringLiteral("status"), false}, {QStringLiteral("msg"), numbers({1})}},
         {},
         {Effect::StaysInLobby, QString()}, {Effect::StaysInLobby, QStringLiteral("odd")},
         {Effect::StaysInLobby, QStringLiteral("Error!!!!")}},
    };
}

// A game's requests, with the rules the games share; GameCase::exceptions holds where one game differs.
QList<RequestCase> gameRequestCases(const GameCase &game)
{
    const Expectation closed{Effect::GameClosed, std::nullopt};
    const Expectation stays{Effect::StaysInGame, std::nullopt};
    const QJsonArray tenResults = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    return {
        {QStringLiteral("startgame"), Step::Entry,
         {{QStringLiteral("status"), QStringLiteral("true")}},
         {{QStringLiteral("status"), true}, {QStringLiteral("usercredit"), 10000}},
         [&] {
             QJsonObject o = game.entry(tenResults);
             o[QStringLiteral("gametime")] = QStringLiteral("late");
             o[QStringLiteral("usercredit")] = QStringLiteral("plenty");
             return o;
         }(),
         game.entry(numbers({1, 2})),
         {Effect::SignedOut, std::nullopt}, {Effect::StaysInLobby, std::nullopt},
         {Effect::StaysInLobby, std::nullopt}},
        {QStringLiteral("updatetime"), Step::TimeFix,
         {{QStringLiteral("status"), QStringLiteral("yes")}, {QStringLiteral("seconds"), game.timeFixRun}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("seconds"), QStringLiteral("thirty")}},
         {},
         closed, stays, stays},
        {QStringLiteral("banneduser"), Step::BlockedCheck,
         {{QStringLiteral("status"), QStringLiteral("false")}},
         {},
         {},
         {},
         // Only the JSON false blocks: a status of another kind leaves everything as it was.
         closed, stays, stays},
        {QStringLiteral("drawbet"), Step::DrawResult,
         {{QStringLiteral("status"), 1}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}, {QStringLiteral("usercredit"), 10000}},
         [&] {
             QJsonObject o = game.result(tenResults);
             o[QStringLiteral("win_number")] = QStringLiteral("four");
             o[QStringLiteral("win_amount")] = QStringLiteral("none");
             return o;
         }(),
         game.result(numbers({4})),
         closed, stays, stays},
        // The games name the credit of a refused purchase and of a claim differently: the wrong types are given
        // under every name.
        {QStringLiteral("playbet"), Step::Purchase,
         {{QStringLiteral("status"), QStringLiteral("true")}, {QStringLiteral("unique_id"), QStringLiteral("T1")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), false}, {QStringLiteral("msg"), QStringLiteral("balance error")},
          {QStringLiteral("credit"), QStringLiteral("some")}, {QStringLiteral("balance"), QStringLiteral("some")}},
         {},
         closed, closed, closed},
        {QStringLiteral("claimbet"), Step::Claim,
         {{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("total_won"), QStringLiteral("much")},
          {QStringLiteral("totalwon"), QStringLiteral("much")}, {QStringLiteral("credit"), numbers({1})},
          {QStringLiteral("usercredit"), numbers({1})}},
         {},
         // A status that is neither true nor false only gives the buttons back: the server's text is not shown.
         closed, {Effect::StaysInGame, std::nullopt}, closed},
        {QStringLiteral("claimallbet"), Step::ClaimAll,
         {{QStringLiteral("status"), 0}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("credit"), QStringLiteral("lots")}},
         {},
         closed, {Effect::StaysInGame, std::nullopt}, closed},
        {QStringLiteral("deletebet"), Step::Cancel,
         {{QStringLiteral("status"), QStringLiteral("true")}, {QStringLiteral("newcredit"), 5}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("newcredit"), QStringLiteral("back")}},
         {},
         closed, {Effect::StaysInGame, QStringLiteral("Ticket Cancel failed.")}, stays},
        // The information page never closes a game and never asks again: a failed list stays empty.
        {QStringLiteral("gamesummary"), Step::History,
         {{QStringLiteral("status"), QStringLiteral("true")}, {QStringLiteral("game_id"), QJsonArray{"1"}}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("game_id"), QStringLiteral("1")},
          {QStringLiteral("total_pages"), QStringLiteral("many")}},
         {{QStringLiteral("status"), true},
          {QStringLiteral("game_id"), QJsonArray{"3", "2", "1"}},
          {QStringLiteral("game_play"), numbers({8})},
          {QStringLiteral("start_point"), numbers({100})},
          {QStringLiteral("play"), numbers({10})},
          {QStringLiteral("win"), numbers({0})},
          {QStringLiteral("end"), numbers({90})},
          {QStringLiteral("end_point"), numbers({90})},
          {QStringLiteral("ticket_status"), QJsonArray{"NO WIN"}},
          {QStringLiteral("result"), numbers({4})},
          {QStringLiteral("double_bonus"), numbers({1})},
          {QStringLiteral("draw_time"), QJsonArray{"2027-01-01 03:46:00 AM"}},
          {QStringLiteral("ticket_time"), QJsonArray{"2027-01-01 03:45:00 AM"}},
          {QStringLiteral("current_page"), 1},
          {QStringLiteral("total_pages"), 1},
          {QStringLiteral("total_summary_act"), 3}},
         stays, stays, stays},
        {QStringLiteral("gamedraws"), Step::Results,
         {{QStringLiteral("status"), QStringLiteral("yes")}, {QStringLiteral("data"), QJsonArray()}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("data"), QStringLiteral("none")}},
         {},
         stays, stays, stays},
        {QStringLiteral("account"), Step::Report,
         {{QStringLiteral("status"), 1}, {QStringLiteral("play_point"), 5}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("play_point"), QStringLiteral("lots")},
          {QStringLiteral("win_point"), numbers({1})}},
         {},
         stays, stays, stays},
        {QStringLiteral("printbet"), Step::Details,
         {{QStringLiteral("status"), QStringLiteral("ok")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("play_details"), QStringLiteral("none")},
          {QStringLiteral("winamount"), QStringLiteral("x")}},
         {},
         stays, stays, stays},
    };
}

const char *faultName(Fault fault)
{
    switch (fault) {
    case Fault::NotJson:
        return "not JSON";
    case Fault::StatusType:
        return "status of the wrong type";
    case Fault::MissingKeys:
        return "missing keys";
    case Fault::WrongTypes:
        return "values of the wrong type";
    case Fault::ShortArrays:
        return "arrays too short";
    case Fault::Dropped:
        return "dropped connection";
    case Fault::TooLate:
        return "answer after the time-out";
    }
    return "";
}

bool isGameStage(Step stage)
{
    return stage >= Step::TimeFix;
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Effect)
Q_DECLARE_METATYPE(Scripted)
Q_DECLARE_METATYPE(std::optional<QString>)

class FaultMatrixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faults_data();
    void faults();

private:
    // The text of the place where the request's outcome shows, or nothing for a request that shows none.
    static QString shownText(const GameCase &game, GameFixture &rig, Step stage);
    static void reachStage(const GameCase &game, GameFixture &rig, Step stage);
    static void sendRequest(GameFixture &rig, Step stage, const QString &endpoint);
    static Effect effectOf(GameFixture &rig);
};

void FaultMatrixTest::faults_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<Step>("stage");
    QTest::addColumn<Scripted>("answer");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<std::optional<QString>>("text");

    const QList<GameCase> games = gameCases();
    for (int g = 0; g < games.size(); ++g) {
        const GameCase &game = games.at(g);
        QList<RequestCase> cases = gameRequestCases(game);
        if (g == 0)
            cases = shellCases() + cases;
        for (const RequestCase &c : cases) {
            for (Fault fault : Faults) {
                Scripted answer;
                Expectation expected = c.unreadable;
                switch (fault) {
                case Fault::NotJson:
                    answer = Scripted::rawText("<html><body>502 Bad Gateway</body></html>");
                    break;
                case Fault::StatusType:
                    answer = Scripted::reply(c.statusType);
                    expected = c.wrongStatus;
                    break;
                case Fault::MissingKeys:
                    answer = Scripted::reply(c.missingKeys);
                    break;
                case Fault::WrongTypes:
                    answer = Scripted::reply(c.wrongTypes);
                    break;
                case Fault::ShortArrays:
                    answer = Scripted::reply(c.shortArrays);
                    expected = {c.shortHistory, std::nullopt};
                    break;
                case Fault::Dropped:
                    answer = Scripted::drop();
                    expected = c.network;
                    break;
                case Fault::TooLate:
                    answer = Scripted::delay(3 * Reliability::TimeoutMs);
                    expected = c.network;
                    break;
                }
                if (answer.kind == Scripted::Kind::Json && answer.json.isEmpty())
                    continue;
                for (const Exception &e : game.exceptions) {
                    if (e.endpoint == c.endpoint && e.fault == fault)
                        expected = e.expected;
                }
                const QByteArray name = QByteArray(isGameStage(c.stage) || c.stage == Step::Entry ? game.name : "shell")
                                        + " / " + c.endpoint.toLatin1() + " / " + faultName(fault);
                QTest::newRow(name.constData())
                    << g << c.endpoint << c.stage << answer << expected.effect << expected.text;
            }
        }
    }
}

void FaultMatrixTest::reachStage(const GameCase &game, GameFixture &rig, Step stage)
{
    rig.start();
    // The start-up's own login message is answered before any script is set.
    QVERIFY(rig.waitForReplies(QStringLiteral("loginmessage"), 1));
    if (stage == Step::SignIn || stage == Step::LoginMessage)
        return;
    QVERIFY(rig.signIn());
    if (!isGameStage(stage))
        return;
    // Entered with 95 seconds left: betting is open and the time fix, the blocked check and the draw result are
    // still to come in this draw.
    rig.alignDraw(95);
    QVERIFY(rig.enterGame(game.screen));
    QVERIFY(rig.board().isBettingOpen());
    if (stage < Step::History)
        return;
    // The information page open on a history of one ticket, its row chosen for the details.
    if (stage == Step::Details) {
        sendRequest(rig, Step::Purchase, QStringLiteral("playbet"));
        QVERIFY(rig.waitIdle());
    }
    if (stage != Step::History) {
        QVERIFY(rig.game().openInfoPage());
        QVERIFY(rig.waitIdle());
    }
    if (stage == Step::Details) {
        // Some games open on the unclaimed wins: the ticket is on the whole history.
        rig.game().infoPage()->showTab(InfoTab::GameHistory);
        QVERIFY(rig.waitIdle());
        HistoryPanel *history = rig.game().infoPage()->historyPanel();
        history->selectRow(history->rows().value(0));
        QVERIFY(history->selectedTicket().has_value() && !history->selectedTicket()->isEmpty());
    }
}

void FaultMatrixTest::sendRequest(GameFixture &rig, Step stage, const QString &endpoint)
{
    TerminalApp &app = rig.app();
    GameScreen &game = rig.game();
    switch (stage) {
    case Step::SignIn: {
        LoginScreen *login = app.loginScreen();
        login->username_txt->setText(QString::fromLatin1(GameFixture::DemoUser));
        login->password_txt->setText(QString::fromLatin1(GameFixture::DemoPassword));
        app.call_loginfN();
        break;
    }
    case Step::LoginMessage:
        app.showScreen(Screen::LOGIN_SCREEN);
        break;
    case Step::Entry:
        break;
    case Step::PasswordChange: {
        app.changePwd_function();
        LobbyScreen *lobby = app.lobbyScreen();
        lobby->currentPwd->setText(QString::fromLatin1(GameFixture::DemoPassword));
        lobby->newpassword->setText(QStringLiteral("fresh-one"));
        lobby->confirmpassword->setText(QStringLiteral("fresh-one"));
        app.change_password();
        break;
    }
    case Step::TimeFix:
    case Step::BlockedCheck:
    case Step::DrawResult: {
        // Each game keeps its own schedule: the draw runs until the request has been answered.
        const int before = rig.finishedCount(endpoint);
        for (int second = 0; second < 2 * DRAW_PERIOD && rig.finishedCount(endpoint) == before; ++second)
            rig.seconds(1);
        break;
    }
    case Step::Purchase:
        // The largest chip passes every game's minimum for a card.
        game.selectChip(int(game.board().layout().chips.size()) - 1);
        game.placeChip(0);
        QVERIFY(game.board().totalBet() > 0);
        game.buyBoard();
        break;
    case Step::Claim:
        game.tickets().claim(QStringLiteral("T404"));
        break;
    case Step::ClaimAll:
        game.tickets().claimAll();
        break;
    case Step::Cancel:
        game.tickets().cancel(QStringLiteral("T404"));
        break;
    case Step::History:
        QVERIFY(game.openInfoPage());
        break;
    case Step::Results:
        game.infoPage()->showTab(InfoTab::Result);
        break;
    case Step::Report:
        game.infoPage()->showTab(InfoTab::Report);
        break;
    case Step::Details:
        game.infoPage()->historyPanel()->detailsPressed();
        break;
    }
}

QString FaultMatrixTest::shownText(const GameCase &game, GameFixture &rig, Step stage)
{
    TerminalApp &app = rig.app();
    switch (stage) {
    case Step::SignIn:
        return app.loginScreen() ? app.loginScreen()->error_txt->text() : QString();
    case Step::LoginMessage:
        return app.loginScreen() ? app.loginScreen()->loginMsgBox->text() : QString();
    case Step::PasswordChange:
        return app.lobbyScreen() ? app.lobbyScreen()->passwordmessage->text() : QString();
    case Step::Entry:
        return app.lobbyScreen() ? app.lobbyScreen()->error_txt->text() : QString();
    default:
        return game.info(rig);
    }
}

Effect FaultMatrixTest::effectOf(GameFixture &rig)
{
    switch (rig.app().currentScreen()) {
    case Screen::LOGIN_SCREEN:
        return Effect::StaysOnSignIn;
    case Screen::LOBBY_SCREEN:
        return Effect::StaysInLobby;
    default:
        return Effect::StaysInGame;
    }
}

void FaultMatrixTest::faults()
{
    QFETCH(int, game);
    QFETCH(QString, endpoint);
    QFETCH(Step, stage);
    QFETCH(Scripted, answer);
    QFETCH(Effect, effect);
    QFETCH(std::optional<QString>, text);

    const GameCase played = gameCases().at(game);
    std::unique_ptr<GameFixture> made = played.make();
    GameFixture &rig = *made;
    reachStage(played, rig, stage);
    if (QTest::currentTestFailed())
        return;
    const int before = rig.finishedCount(endpoint);
    rig.server().setNextReplies(endpoint, {answer});
    if (stage == Step::Entry)
        rig.enterGame(played.screen);
    else
        sendRequest(rig, stage, endpoint);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(rig.waitForReplies(endpoint, before + 1), "the request was not answered");

    Effect seen = effectOf(rig);
    // A sign-out from the lobby or the game is the sign-in screen; a closed game is the lobby.
    if (effect == Effect::SignedOut)
        QCOMPARE(seen, Effect::StaysOnSignIn);
    else if (effect == Effect::GameClosed)
        QCOMPARE(seen, Effect::StaysInLobby);
    else
        QCOMPARE(seen, effect);
    if (text)
        QCOMPARE(shownText(played, rig, stage), *text);
    if (stage == Step::History && answer.kind != Scripted::Kind::Json) {
        // Nothing came of the failed history: no row holds a ticket.
        HistoryPanel *history = rig.game().infoPage()->historyPanel();
        history->selectRow(history->rows().value(0));
        QVERIFY2(!history->selectedTicket() || history->selectedTicket()->isEmpty(), "a failed history shows rows");
    }
    if (seen == Effect::StaysInGame) {
        QVERIFY2(rig.cycle().isRunning(), "the game stays but its draw cycle stopped");
        // Nor may the fault leave the draw stuck: a later draw opens its betting, or the game closes by its rules.
        const int draw = rig.app().session().game_count();
        bool goesOn = false;
        for (int second = 0; second < 2 * DRAW_PERIOD && !goesOn; ++second) {
            rig.seconds(1);
            goesOn = rig.app().currentScreen() != played.screen
                     || (rig.app().session().game_count() != draw && rig.board().isBettingOpen());
        }
        QVERIFY2(goesOn, "the draw is stuck after the fault");
    } else {
        QVERIFY2(!rig.cycle().isRunning(), "the game is gone but its draw cycle runs on");
    }

    // Still responsive: whatever screen is left takes the next step with a normal server.
    switch (rig.app().currentScreen()) {
    case Screen::LOGIN_SCREEN:
        if (stage == Step::LoginMessage || rig.app().loginScreen()->LoginButton->isEnabled())
            QVERIFY2(rig.signIn(), "sign-in no longer works");
        break;
    case Screen::LOBBY_SCREEN:
        QVERIFY2(rig.enterGame(played.screen), "the game can no longer be entered");
        break;
    default:
        rig.app().Exit_Game();
        QCOMPARE(rig.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY2(rig.enterGame(played.screen), "the game can no longer be entered again");
        break;
    }
}

QTEST_MAIN(FaultMatrixTest)
#include "FaultMatrixTest.moc"
