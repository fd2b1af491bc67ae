// Every request of the terminal, answered in turn with a text that is not JSON, a status of the wrong type,
// missing keys, values of the wrong type, history arrays that are too short, a dropped connection and an answer
// later than the time-out. Each row states what the terminal must do (closed game, ignored reply, text shown)
// and then checks that it still responds.

#include "reliability/ReliabilitySetup.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/core/DrawTimer.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <optional>

namespace {

enum class Step
{
    SignIn,
    LoginMessage,
    Entry,
    PasswordChange,
    TimeFix,
    BlockedCheck,
    DrawResult,
    Purchase,
    Claim,
    ClaimAll,
    Cancel,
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

struct Expectation
{
    Effect effect;
    std::optional<QString> text; // the text the request's place shows afterwards, when the rule names one
};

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

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

QJsonObject entryReply(const QJsonArray &history)
{
    return {{QStringLiteral("status"), true},
            {QStringLiteral("usercredit"), 10000},
            {QStringLiteral("gameplay"), 7},
            {QStringLiteral("gametime"), 20},
            {QStringLiteral("tovakjokerwinposition"), 3},
            {QStringLiteral("tovakjokernextdraw"), QStringLiteral("2027-01-01 03:46:00 AM")},
            {QStringLiteral("tovakjokerhistory"), history},
            {QStringLiteral("tovakjokertime_history"), QJsonArray{QStringLiteral("03:44 AM")}},
            {QStringLiteral("tovakjokerbonus_history"), numbers({1})}};
}

QJsonObject resultReply(const QJsonArray &history)
{
    return {{QStringLiteral("status"), true},
            {QStringLiteral("usercredit"), 10000},
            {QStringLiteral("win_number"), 4},
            {QStringLiteral("gameplay"), 8},
            {QStringLiteral("gamebonus"), 1},
            {QStringLiteral("win_amount"), 0},
            {QStringLiteral("tovakjokernext_draw"), QStringLiteral("2027-01-01 03:48:00 AM")},
            {QStringLiteral("tovakjokerhistory"), history},
            {QStringLiteral("tovakjokerhistory_time"), QJsonArray{QStringLiteral("03:46 AM")}},
            {QStringLiteral("tovakjokerhistory_bonus"), numbers({1})}};
}

const QString NetworkError = QStringLiteral("Network Error!!!");

QList<RequestCase> requestCases()
{
    const Expectation signInFails{Effect::StaysOnSignIn, NetworkError};
    const Expectation closed{Effect::GameClosed, std::nullopt};
    const Expectation stays{Effect::StaysInGame, std::nullopt};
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
        {QStringLiteral("startgame"), Step::Entry,
         {{QStringLiteral("status"), QStringLiteral("true")}},
         {{QStringLiteral("status"), true}, {QStringLiteral("usercredit"), 10000}},
         [] {
             QJsonObject o = entryReply(numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
             o[QStringLiteral("gametime")] = QStringLiteral("late");
             o[QStringLiteral("tovakjokernextdraw")] = 1200;
             return o;
         }(),
         entryReply(numbers({1, 2})),
         {Effect::SignedOut, std::nullopt}, {Effect::StaysInLobby, std::nullopt},
         {Effect::StaysInLobby, std::nullopt}},
        {QStringLiteral("passwordchange"), Step::PasswordChange,
         {{QStringLiteral("status"), QStringLiteral("done")}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {},
         {{QStringLiteral("status"), false}, {QStringLiteral("msg"), numbers({1})}},
         {},
         {Effect::StaysInLobby, QString()}, {Effect::StaysInLobby, QStringLiteral("odd")},
         {Effect::StaysInLobby, QStringLiteral("Error!!!!")}},
        {QStringLiteral("updatetime"), Step::TimeFix,
         {{QStringLiteral("status"), QStringLiteral("yes")}, {QStringLiteral("seconds"), 30}},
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
         [] {
             QJsonObject o = resultReply(numbers({4, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
             o[QStringLiteral("win_number")] = QStringLiteral("four");
             o[QStringLiteral("win_amount")] = QStringLiteral("none");
             return o;
         }(),
         resultReply(numbers({4})),
         closed, stays, stays},
        {QStringLiteral("playbet"), Step::Purchase,
         {{QStringLiteral("status"), QStringLiteral("true")}, {QStringLiteral("unique_id"), QStringLiteral("T1")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), false}, {QStringLiteral("msg"), QStringLiteral("balance error")},
          {QStringLiteral("credit"), QStringLiteral("some")}},
         {},
         closed, closed, closed},
        {QStringLiteral("claimbet"), Step::Claim,
         {{QStringLiteral("status"), QStringLiteral("ok")}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("total_won"), QStringLiteral("much")},
          {QStringLiteral("credit"), numbers({1})}},
         {},
         closed, {Effect::StaysInGame, QStringLiteral("odd")}, closed},
        {QStringLiteral("claimallbet"), Step::ClaimAll,
         {{QStringLiteral("status"), 0}, {QStringLiteral("msg"), QStringLiteral("odd")}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("credit"), QStringLiteral("lots")}},
         {},
         closed, {Effect::StaysInGame, QStringLiteral("odd")}, closed},
        {QStringLiteral("deletebet"), Step::Cancel,
         {{QStringLiteral("status"), QStringLiteral("true")}, {QStringLiteral("newcredit"), 5}},
         {{QStringLiteral("status"), true}},
         {{QStringLiteral("status"), true}, {QStringLiteral("newcredit"), QStringLiteral("back")}},
         {},
         closed, {Effect::StaysInGame, QStringLiteral("Ticket Cancel failed.")}, stays},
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
    static QString shownText(Card12Fixture &rig, Step stage);
    static void reachStage(Card12Fixture &rig, Step stage);
    static void sendRequest(Card12Fixture &rig, Step stage);
    static Effect effectOf(Card12Fixture &rig);
};

void FaultMatrixTest::faults_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<Step>("stage");
    QTest::addColumn<Scripted>("answer");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<std::optional<QString>>("text");

    for (const RequestCase &c : requestCases()) {
        for (Fault fault : {Fault::NotJson, Fault::StatusType, Fault::MissingKeys, Fault::WrongTypes,
                            Fault::ShortArrays, Fault::Dropped, Fault::TooLate}) {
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
            const QByteArray name = c.endpoint.toLatin1() + " / " + faultName(fault);
            QTest::newRow(name.constData()) << c.endpoint << c.stage << answer << expected.effect << expected.text;
        }
    }
}

void FaultMatrixTest::reachStage(Card12Fixture &rig, Step stage)
{
    rig.start();
    // The start-up's own login message is answered before any script is set.
    QVERIFY(rig.waitForReplies(QStringLiteral("loginmessage"), 1));
    if (stage == Step::SignIn || stage == Step::LoginMessage)
        return;
    QVERIFY(rig.signIn());
    if (!isGameStage(stage))
        return;
    // Entered with 95 seconds left: betting is open and the first time fix and blocked check are five seconds
    // away.
    rig.alignDraw(95);
    QVERIFY(rig.enterGame(Screen::CARD12_SCREEN));
    QVERIFY(rig.card12().board().isBettingOpen());
}

void FaultMatrixTest::sendRequest(Card12Fixture &rig, Step stage)
{
    TerminalApp &app = rig.app();
    Card12Screen &game = rig.card12();
    switch (stage) {
    case Step::SignIn: {
        LoginScreen *login = app.loginScreen();
        login->username_txt->setText(QString::fromLatin1(Card12Fixture::DemoUser));
        login->password_txt->setText(QString::fromLatin1(Card12Fixture::DemoPassword));
        app.call_loginfN();
        break;
    }
    case Step::LoginMessage:
        app.showScreen(Screen::LOGIN_SCREEN);
        break;
    case Step::Entry:
        app.jokerGame_Print_SelectionfN();
        break;
    case Step::PasswordChange: {
        app.changePwd_function();
        LobbyScreen *lobby = app.lobbyScreen();
        lobby->currentPwd->setText(QString::fromLatin1(Card12Fixture::DemoPassword));
        lobby->newpassword->setText(QStringLiteral("fresh-one"));
        lobby->confirmpassword->setText(QStringLiteral("fresh-one"));
        app.change_password();
        break;
    }
    case Step::TimeFix:
    case Step::BlockedCheck:
        rig.seconds(5);
        break;
    case Step::DrawResult:
        rig.seconds(90);
        break;
    case Step::Purchase:
        game.card12_coin_select_fn(0);
        game.card12_bettingStarts(0);
        QVERIFY(game.board().totalBet() > 0);
        game.card12_buyTicket_fn();
        break;
    case Step::Claim:
        game.card12_claim_fn(QStringLiteral("T404"));
        break;
    case Step::ClaimAll:
        game.card12_claimAll_fn();
        break;
    case Step::Cancel:
        game.card12_cancel_ticket_fn(QStringLiteral("T404"));
        break;
    }
}

QString FaultMatrixTest::shownText(Card12Fixture &rig, Step stage)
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
        return rig.card12().view() ? rig.card12().view()->vessaInfo_txt->text() : QString();
    }
}

Effect FaultMatrixTest::effectOf(Card12Fixture &rig)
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
    QFETCH(QString, endpoint);
    QFETCH(Step, stage);
    QFETCH(Scripted, answer);
    QFETCH(Effect, effect);
    QFETCH(std::optional<QString>, text);

    Card12Fixture rig(Reliability::Setup);
    reachStage(rig, stage);
    if (QTest::currentTestFailed())
        return;
    const int before = rig.finishedCount(endpoint);
    rig.server().setNextReplies(endpoint, {answer});
    sendRequest(rig, stage);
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
        QCOMPARE(shownText(rig, stage), *text);
    if (seen == Effect::StaysInGame) {
        QVERIFY2(rig.card12().cycle().isRunning(), "the game stays but its draw cycle stopped");
        // Nor may the fault leave the draw stuck: a later draw opens its betting, or the game closes by its rules.
        const int draw = rig.app().game_count;
        bool goesOn = false;
        for (int second = 0; second < 2 * DRAW_PERIOD && !goesOn; ++second) {
            rig.seconds(1);
            goesOn = rig.app().currentScreen() != Screen::CARD12_SCREEN
                     || (rig.app().game_count != draw && rig.card12().board().isBettingOpen());
        }
        QVERIFY2(goesOn, "the draw is stuck after the fault");
    } else {
        QVERIFY2(!rig.card12().cycle().isRunning(), "the game is gone but its draw cycle runs on");
    }

    // Still responsive: whatever screen is left takes the next step with a normal server.
    switch (rig.app().currentScreen()) {
    case Screen::LOGIN_SCREEN:
        if (stage == Step::LoginMessage || rig.app().loginScreen()->LoginButton->isEnabled())
            QVERIFY2(rig.signIn(), "sign-in no longer works");
        break;
    case Screen::LOBBY_SCREEN:
        QVERIFY2(rig.enterGame(Screen::CARD12_SCREEN), "the game can no longer be entered");
        break;
    default:
        rig.app().Exit_Game();
        QCOMPARE(rig.app().currentScreen(), Screen::LOBBY_SCREEN);
        QVERIFY2(rig.enterGame(Screen::CARD12_SCREEN), "the game can no longer be entered again");
        break;
    }
}

QTEST_MAIN(FaultMatrixTest)
#include "FaultMatrixTest.moc"
