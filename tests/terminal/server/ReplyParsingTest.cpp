/*
 * Feeds small hand-written JSON replies to the fromJson reader of sixteen reply types and checks
 * which ones are readable and what values come out. Sample text goes through json() to a
 * QJsonObject, then to the reader, whose result tests as false when the reply can't be used. Four
 * games name their keys differently, so entryReply() and resultReply() hold one complete reply for
 * each, and many tests remove or replace a single key in such a reply. Table-driven tests come in
 * pairs: the slot ending in _data declares columns and rows, and its partner fetches them by
 * column name. The checks separate three outcomes that are easy to mix up: a value that is absent
 * but allowed, a value replaced by a default, and a reply that is unreadable as a whole.
 */
#include "terminal/server/AccountReply.h"
#include "terminal/server/AdvanceDrawReply.h"
#include "terminal/server/BannedUserReply.h"
#include "terminal/server/ClaimAllBetReply.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/DrawBetReply.h"
#include "terminal/server/GameDrawsReply.h"
#include "terminal/server/GameLoginReply.h"
#include "terminal/server/GameSummaryReply.h"
#include "terminal/server/LoginMessageReply.h"
#include "terminal/server/PasswordChangeReply.h"
#include "terminal/server/PlayBetReply.h"
#include "terminal/server/PrintBetReply.h"
#include "terminal/server/StartGameReply.h"
#include "terminal/server/UpdateTimeReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

// Makes GameId known to Qt's meta-type system, so that a table column can hold it and QFETCH can
// take it out again. The macro has to stand outside any namespace and ahead of the first
// addColumn<GameId>.
Q_DECLARE_METATYPE(GameId)

namespace QTest {
// QCOMPARE calls toString to print both sides when they differ. These specialisations must be
// declared before the first comparison that would instantiate the general template for the same
// type.
template <> inline char *toString(const std::optional<int> &value)
{
    // Qt Test releases the returned text with delete[], so it has to be heap memory of its own. A
    // plain string literal can't be returned here, hence qstrdup.
    return value ? QTest::toString(*value) : qstrdup("no result");
}
template <> inline char *toString(const Money &value)
{
    // qPrintable points into a temporary that ends with this statement, so the characters are
    // copied out before returning.
    return qstrdup(qPrintable(value.toText()));
}
} // namespace QTest

namespace {

QJsonObject json(const QByteArray &text)
{
    // A typing slip in a sample must not pass for a reply that the reader refused, since many
    // tests expect just that refusal. Broken JSON therefore aborts the whole run through qFatal,
    // with the parser's message, instead of yielding an empty object.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// Turns the plain double of a table column into Money for a comparison. The conversion result is
// dereferenced unchecked, so pass only amounts that fromDouble accepts; purchase() calls it just
// for rows with a credit of 0 or more.
Money points(double value)
{
    return *Money::fromDouble(value);
}

// A complete true entry reply of each game, with the game's own keys.
QByteArray entryReply(GameId game)
{
    // Numbers appear partly as JSON numbers and partly as text, and the mix differs from game to
    // game: the credit is "1500.5" here and 1500.5 in the next case. entryOfEachGame() expects the
    // same values from all four, so both notations stay covered. Changing a value here means
    // changing the expected values there too.
    switch (game) {
    case GameId::CARD12:
        return R"({"status":true,"usercredit":"1500.5","tovakjokerwinposition":"11","tovakjokerhistory":[3,"7"],
                   "tovakjokertime_history":["2024-01-05 10:02:00 AM"],"tovakjokerbonus_history":[1,2],
                   "tovakjokernextdraw":"2024-01-05 10:04:00 PM","gameplay":"412","gametime":30,
                   "game_message":"Good luck"})";
    case GameId::CARD16:
        return R"({"status":true,"usercredit":1500.5,"card16winposition":15,"card16history":[15,0],
                   "card16_history_time":["a","b"],"card16bonus_history":[1,1],
                   "card16nextdraw":"2024-01-05 10:04:00 PM","gameplay":412,"gametime":"30"})";
    case GameId::DOUBLE_CHANCE:
        // The two digit lists and the number list describe the same draws: andar holds the tens
        // and bahar the units. So 4 and 7 go with 47, and 9 and 1 go with 91. Keep the three lists
        // in step when editing.
        return R"({"status":true,"usercredit":1500.5,"dczelwinposition":"47","dczelhistory_andar":[4,9],
                   "dczelhistory_bahar":[7,1],"dczel_history":[47,91],"dczelhistory_time":["a","b"],
                   "dczelhistory_bonus":[1,3],"dczelnextdraw":"2024-01-05 10:04:00 PM","gameplay":412,"gametime":30})";
    case GameId::SINGLE_CHANCE:
        return R"({"status":true,"usercredit":1500.5,"singlezelwinposition":9,"singlezelhistory":[9,0],
                   "singlezel_history_time":["a","b"],"singlezelbonus_history":[1,1],
                   "singlezelnextdraw":"2024-01-05 10:04:00 PM","gameplay":412,"gametime":30})";
    }
    // Reached for a value without a case above. The empty text is not valid JSON, so json() would
    // stop the run rather than let a test continue with an empty reply.
    return {};
}

// Key of the last result in the entry reply. It doesn't apply to draw results, where all four
// games use win_number.
QString winKey(GameId game)
{
    switch (game) {
    case GameId::CARD12:
        return QStringLiteral("tovakjokerwinposition");
    case GameId::CARD16:
        return QStringLiteral("card16winposition");
    case GameId::DOUBLE_CHANCE:
        return QStringLiteral("dczelwinposition");
    case GameId::SINGLE_CHANCE:
        return QStringLiteral("singlezelwinposition");
    }
    return {};
}

// Key of the next draw time in the entry reply. Double chance uses the same key in its draw
// result, while the other three games switch to another one: tovakjokernext_draw for twelve cards
// and next_draw for sixteen-card and single chance.
QString nextDrawKey(GameId game)
{
    switch (game) {
    case GameId::CARD12:
        return QStringLiteral("tovakjokernextdraw");
    case GameId::CARD16:
        return QStringLiteral("card16nextdraw");
    case GameId::DOUBLE_CHANCE:
        return QStringLiteral("dczelnextdraw");
    case GameId::SINGLE_CHANCE:
        return QStringLiteral("singlezelnextdraw");
    }
    return {};
}

// A complete true draw result of each game; its keys are not those of the entry reply.
QByteArray resultReply(GameId game)
{
    // Some keys differ from the entry reply by no more than the place of an underscore. The double
    // chance number list is dczel_history at entry and dczelhistory here, while its times go the
    // other way, from dczelhistory_time to dczel_history_time. The results list of the other three
    // games keeps its key. Copying a key from one sample to the other therefore easily breaks a
    // test.
    switch (game) {
    case GameId::CARD12:
        return R"({"status":true,"usercredit":"980","win_number":"11","gameplay":413,"gamebonus":"2",
                   "win_amount":"110","msg":"","tovakjokernext_draw":"2024-01-05 10:06:00 AM",
                   "tovakjokerhistory":[11,3],"tovakjokerhistory_time":["x","y"],"tovakjokerhistory_bonus":[2,1],
                   "game_message":"Next"})";
    case GameId::CARD16:
        return R"({"status":true,"usercredit":980,"win_number":15,"gameplay":413,"gamebonus":1,"win_amount":0,
                   "next_draw":"2024-01-05 10:06:00 AM","card16history":[15],"card16history_time":["x"],
                   "card16history_bonus":[1]})";
    case GameId::DOUBLE_CHANCE:
        return R"({"status":true,"usercredit":980,"win_number":"99","gameplay":413,"gamebonus":1,"win_amount":0,
                   "dczelnextdraw":"2024-01-05 10:06:00 AM","dczel_history_andar":[9],"dczel_history_bahar":[9],
                   "dczelhistory":[99],"dczel_history_time":["x"],"dczel_history_bonus":[1]})";
    case GameId::SINGLE_CHANCE:
        return R"({"status":true,"usercredit":980,"win_number":9,"gameplay":413,"gamebonus":1,"win_amount":0,
                   "next_draw":"2024-01-05 10:06:00 AM","singlezelhistory":[9],"singlezelhistory_time":["x"],
                   "singlezelhistory_bonus":[1]})";
    }
    return {};
}

// Gives a test one row for each game. Call it from a _data slot, because columns and rows can be
// added only while Qt Test is collecting data. The column name has to stay "game", since the
// partner slot fetches it under that name.
void addGameRows()
{
    QTest::addColumn<GameId>("game");
    QTest::newRow("twelve-card") << GameId::CARD12;
    QTest::newRow("sixteen-card") << GameId::CARD16;
    QTest::newRow("double chance") << GameId::DOUBLE_CHANCE;
    QTest::newRow("single chance") << GameId::SINGLE_CHANCE;
}

} // namespace

// Qt Test finds the tests through the meta-object, so a test exists just by being declared as a
// private slot, and they run in this order. A slot ending in _data is not a test: it runs before
// the slot of the same name, which is then called once for each row. Rename both halves together,
// or the test loses its table and QFETCH finds nothing to fetch.
class ReplyParsingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statusIsAJsonBoolean_data();
    void statusIsAJsonBoolean();
    void signIn_data();
    void signIn();
    void loginMessageAndPasswordChange();
    void entryOfEachGame_data();
    void entryOfEachGame();
    void entryNeedsItsKeys_data();
    void entryNeedsItsKeys();
    void entryResultRange_data();
    void entryResultRange();
    void entryHistoryListsAreOnlyShown();
    void bonusesOfAnySize();
    void timeFix_data();
    void timeFix();
    void drawResultOfEachGame_data();
    void drawResultOfEachGame();
    void drawResultSpecialValues_data();
    void drawResultSpecialValues();
    void drawResultRange_data();
    void drawResultRange();
    void purchase_data();
    void purchase();
    void singleChancePurchaseTicket();
    void claimOfEachGame();
    void claimNeedsCredit_data();
    void claimNeedsCredit();
    void claimAllAndCancel();
    void ticketDetails();
    void resultsOfADay();
    void historyPage();
    void historyPageFaults_data();
    void historyPageFaults();
    void accountReport();
    void advanceDraws();
    void blockedCheck();
};

// The expected ReplyStatus travels as an int, so the enum needs no meta-type declaration; the test
// casts the parsed status the same way. Only the JSON values true and false count as True and
// False. Anything else becomes Other, and the reply stays readable.
void ReplyParsingTest::statusIsAJsonBoolean_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::newRow("JSON true") << QByteArray(R"({"status":true})") << int(ReplyStatus::True);
    QTest::newRow("JSON false") << QByteArray(R"({"status":false})") << int(ReplyStatus::False);
    QTest::newRow("the text true is not true") << QByteArray(R"({"status":"true"})") << int(ReplyStatus::Other);
    QTest::newRow("the number 1 is not true") << QByteArray(R"({"status":1})") << int(ReplyStatus::Other);
    QTest::newRow("missing") << QByteArray(R"({})") << int(ReplyStatus::Other);
    QTest::newRow("wait outside the draw result") << QByteArray(R"({"status":"wait"})") << int(ReplyStatus::Other);
}

void ReplyParsingTest::statusIsAJsonBoolean()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    // Neither of these two readers needs a key beyond the status, not even the status itself: the
    // row with {} must be readable too. That makes them suitable for testing the status rule
    // alone.
    const auto change = PasswordChangeReply::fromJson(json(reply));
    QVERIFY(change);
    QCOMPARE(int(change->status), status);
    const auto blocked = BannedUserReply::fromJson(json(reply));
    QVERIFY(blocked);
    QCOMPARE(int(blocked->status), status);
    // Blocked means a definite false. A missing or malformed status gives Other and must not lock
    // a user out.
    QCOMPARE(blocked->blocked(), status == int(ReplyStatus::False));
}

void ReplyParsingTest::signIn_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("versionMatches");
    // Shared tail of the accepted replies. It begins in the middle of an object, so each row
    // supplies the opening brace, status and version before it and the closing brace after it. The
    // keys that signIn() doesn't check, such as useragent, are there to show that they don't
    // disturb reading.
    const QByteArray rest = R"("userid":"17","usercredit":"250.75","api_token":"t&k","username":"Bob",
                               "welcome_message":"Hi","useragent":"x","userstocke":1,"blockedgames":[])";
    QTest::newRow("version as text") << QByteArray(R"({"status":true,"gameversion":"1.8",)" + rest + "}") << true
                                     << true;
    QTest::newRow("version as JSON number")
        << QByteArray(R"({"status":true,"gameversion":1.8,)" + rest + "}") << true << true;
    // A JSON number has no trailing zeros once parsed: 1.80 becomes the double 1.8 and turns into
    // the text 1.8, which matches. The next row sends the same digits as text, where the zero
    // survives and the comparison fails.
    QTest::newRow("JSON number 1.80 is 1.8")
        << QByteArray(R"({"status":true,"gameversion":1.80,)" + rest + "}") << true << true;
    QTest::newRow("text 1.80 differs") << QByteArray(R"({"status":true,"gameversion":"1.80",)" + rest + "}") << true
                                       << false;
    QTest::newRow("newer version") << QByteArray(R"({"status":true,"gameversion":1.9,)" + rest + "}") << true << false;
    // A version of the wrong kind makes the reply unreadable, whereas a merely different version
    // stays readable and just doesn't match. In the unreadable rows the last column is a filler
    // that the test doesn't reach.
    QTest::newRow("version of the wrong kind")
        << QByteArray(R"({"status":true,"gameversion":true,)" + rest + "}") << false << false;
    QTest::newRow("no token") << QByteArray(R"({"status":true,"gameversion":"1.8","userid":1,"usercredit":0})") << false
                              << false;
    QTest::newRow("credit not a number")
        << QByteArray(R"({"status":true,"gameversion":"1.8","userid":1,"usercredit":"lots","api_token":"t"})") << false
        << false;
    // A refusal needs none of the account keys. It is readable, but since it brings no version,
    // versionMatches() has to answer false.
    QTest::newRow("refused") << QByteArray(R"({"status":false,"message":"Wrong password"})") << true << false;
}

void ReplyParsingTest::signIn()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, readable);
    QFETCH(bool, versionMatches);
    const auto login = GameLoginReply::fromJson(json(reply));
    QCOMPARE(login.has_value(), readable);
    // An unreadable reply has no fields to look at, so the row ends here once the refusal itself
    // has been confirmed.
    if (!login)
        return;
    QCOMPARE(login->versionMatches(QStringLiteral("1.8")), versionMatches);
    if (login->status == ReplyStatus::True) {
        QCOMPARE(login->userId, 17);
        // Expected money is given in whole hundredths, 250.75 being 25075, so no floating-point
        // rounding enters the comparison.
        QCOMPARE(login->userCredit, Money::fromHundredths(25075));
        QCOMPARE(login->apiToken, QStringLiteral("t&k"));
        QCOMPARE(login->userName, QStringLiteral("Bob"));
        QCOMPARE(login->welcomeMessage, QStringLiteral("Hi"));
    } else {
        QCOMPARE(login->message, QStringLiteral("Wrong password"));
    }
}

void ReplyParsingTest::loginMessageAndPasswordChange()
{
    // The markup in the text has to come through unchanged: the reader neither strips nor escapes
    // it, so that is left to whoever displays the message.
    auto message = LoginMessageReply::fromJson(json(R"({"status":true,"login_message":"Welcome <b>"})"));
    QVERIFY(message);
    QCOMPARE(message->loginMessage, QStringLiteral("Welcome <b>"));
    message = LoginMessageReply::fromJson(json(R"({"status":true})"));
    QVERIFY(message);
    QCOMPARE(message->loginMessage, QString());
    // Absence and a wrong kind are treated differently. Without login_message the reply reads with
    // an empty text, as checked above, but a list in its place makes the whole reply unreadable.
    QVERIFY(!LoginMessageReply::fromJson(json(R"({"status":true,"login_message":[1]})")));

    auto change = PasswordChangeReply::fromJson(json(R"({"status":false,"msg":"Old password wrong"})"));
    QVERIFY(change);
    QCOMPARE(change->status, ReplyStatus::False);
    QCOMPARE(change->msg, QStringLiteral("Old password wrong"));
    change = PasswordChangeReply::fromJson(json(R"({"status":true})"));
    QVERIFY(change);
    QCOMPARE(change->status, ReplyStatus::True);
}

void ReplyParsingTest::entryOfEachGame_data()
{
    addGameRows();
}

void ReplyParsingTest::entryOfEachGame()
{
    QFETCH(GameId, game);
    const auto entry = StartGameReply::fromJson(json(entryReply(game)), game);
    QVERIFY(entry);
    QCOMPARE(entry->status, ReplyStatus::True);
    // Holds for the text "1500.5" as well as for the number 1500.5, both of which become 150050
    // hundredths.
    QCOMPARE(entry->userCredit, Money::fromHundredths(150050));
    QCOMPARE(entry->drawNumber, 412);
    QCOMPARE(entry->gameTime, 30);
    // The full text is kept as sent, next to the short nextDrawTime made from it. The short form
    // drops the date and the seconds, so 2024-01-05 10:04:00 PM gives 10:04, plus PM in the
    // twelve-card game.
    QCOMPARE(entry->nextDraw, QStringLiteral("2024-01-05 10:04:00 PM"));
    // Only the twelve-card game shows the AM/PM marker.
    QCOMPARE(entry->nextDrawTime, game == GameId::CARD12 ? QStringLiteral("10:04 PM") : QStringLiteral("10:04"));
    switch (game) {
    case GameId::CARD12:
        QCOMPARE(entry->lastResult, 11);
        // The extra parentheses around the list are needed: the preprocessor would otherwise split
        // the macro arguments at the comma inside the braces. The sample sends 7 as text, and it
        // has to arrive as a number.
        QCOMPARE(entry->history.results, (QList<std::optional<int>>{3, 7}));
        QCOMPARE(entry->history.bonuses, (QList<double>{1, 2}));
        QCOMPARE(entry->gameMessage, QStringLiteral("Good luck"));
        break;
    case GameId::CARD16:
        QCOMPARE(entry->lastResult, 15);
        QCOMPARE(entry->history.times, (QStringList{"a", "b"}));
        break;
    case GameId::DOUBLE_CHANCE:
        QCOMPARE(entry->lastResult, 47);
        // The tens and units are derived from the single last result: 47 gives 4 and 7.
        QCOMPARE(entry->lastTens(), 4);
        QCOMPARE(entry->lastUnits(), 7);
        QCOMPARE(entry->history.andar, (QList<std::optional<int>>{4, 9}));
        QCOMPARE(entry->history.bahar, (QList<std::optional<int>>{7, 1}));
        QCOMPARE(entry->history.results, (QList<std::optional<int>>{47, 91}));
        QCOMPARE(entry->history.bonuses, (QList<double>{1, 3}));
        break;
    case GameId::SINGLE_CHANCE:
        QCOMPARE(entry->lastResult, 9);
        QCOMPARE(entry->history.results, (QList<std::optional<int>>{9, 0}));
        break;
    }
    // Only the twelve-card sample carries a game_message; for the other games the field has to
    // stay empty rather than make the reply unreadable.
    QVERIFY(game == GameId::CARD12 || entry->gameMessage.isEmpty());
}

void ReplyParsingTest::entryNeedsItsKeys_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // Undefined: the key is removed
    // Makes nine rows for each of three games, with one key damaged per row, so that a failure
    // points to exactly one key. The sixteen-card game is not in the loop and appears just in the
    // row after it.
    for (GameId game : {GameId::CARD12, GameId::DOUBLE_CHANCE, GameId::SINGLE_CHANCE}) {
        // A QByteArray, so that + can build the row name. The joined name is a temporary, which is
        // enough because newRow copies the text.
        const QByteArray g = game == GameId::CARD12 ? "twelve" : game == GameId::DOUBLE_CHANCE ? "double" : "single";
        QTest::newRow(g + ": next draw missing") << game << nextDrawKey(game) << QJsonValue(QJsonValue::Undefined);
        QTest::newRow(g + ": next draw a number") << game << nextDrawKey(game) << QJsonValue(5);
        QTest::newRow(g + ": credit missing") << game << "usercredit" << QJsonValue(QJsonValue::Undefined);
        // Text that merely starts with digits is not a number: "12a" must not be read as 12.
        QTest::newRow(g + ": credit not numeric") << game << "usercredit" << QJsonValue("12a");
        QTest::newRow(g + ": draw number missing") << game << "gameplay" << QJsonValue(QJsonValue::Undefined);
        // Draw numbers are whole. A fraction makes the entry unreadable instead of being rounded
        // or cut to 4.
        QTest::newRow(g + ": draw number fractional") << game << "gameplay" << QJsonValue(4.5);
        QTest::newRow(g + ": seconds run missing") << game << "gametime" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow(g + ": seconds run a list") << game << "gametime" << QJsonValue(QJsonArray{30});
        QTest::newRow(g + ": last result missing") << game << winKey(game) << QJsonValue(QJsonValue::Undefined);
    }
    // The default QJsonValue is null, which is not the same as Undefined. With the empty key, the
    // test therefore neither removes nor inserts anything and passes the sample on as it is.
    QTest::newRow("an entry reply of another game") << GameId::CARD16 << QString() << QJsonValue();
}

void ReplyParsingTest::entryNeedsItsKeys()
{
    QFETCH(GameId, game);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    // The last row reads a twelve-card reply as a sixteen-card one: none of its own keys are there.
    QJsonObject object = json(entryReply(key.isEmpty() ? GameId::CARD12 : game));
    // Three cases meet here: Undefined removes the key, another value with a key replaces what the
    // sample had, and an empty key leaves the object alone.
    if (value.isUndefined())
        object.remove(key);
    else if (!key.isEmpty())
        object.insert(key, value);
    QVERIFY(!StartGameReply::fromJson(object, game));
}

// Valid results run from 0 to 11 for twelve cards, 0 to 15 for sixteen, 0 to 99 for double chance
// and 0 to 9 for single chance. What lies outside is handled by game: 12 and 10 make the
// twelve-card and single chance replies unreadable, while 16 and 100 leave the sixteen-card and
// double chance replies readable without a last result.
void ReplyParsingTest::entryResultRange_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("result"); // -1: no result
    QTest::newRow("card 0") << GameId::CARD12 << QJsonValue(0) << true << 0;
    QTest::newRow("card index 12 of twelve") << GameId::CARD12 << QJsonValue(12) << false << -1;
    QTest::newRow("card index 15 of sixteen") << GameId::CARD16 << QJsonValue("15") << true << 15;
    // The sixteen-card entry takes a last result off its board as none: the game still opens.
    QTest::newRow("card index 16 of sixteen: no last result") << GameId::CARD16 << QJsonValue(16) << true << -1;
    QTest::newRow("negative: no last result") << GameId::CARD16 << QJsonValue(-1) << true << -1;
    QTest::newRow("sixteen-card text that is no number: unreadable") << GameId::CARD16 << QJsonValue("KH") << false
                                                                      << -1;
    QTest::newRow("number 99") << GameId::DOUBLE_CHANCE << QJsonValue(99) << true << 99;
    QTest::newRow("number 100 means none") << GameId::DOUBLE_CHANCE << QJsonValue(100) << true << -1;
    QTest::newRow("-1 means none") << GameId::DOUBLE_CHANCE << QJsonValue(-1) << true << -1;
    QTest::newRow("-1 as a text means none") << GameId::DOUBLE_CHANCE << QJsonValue("-1") << true << -1;
    // A leading zero is just padding to two digits, so the text is read in base ten and gives 7.
    QTest::newRow("a two-digit text") << GameId::DOUBLE_CHANCE << QJsonValue("07") << true << 7;
    QTest::newRow("no number at all") << GameId::DOUBLE_CHANCE << QJsonValue("seven") << false << -1;
    QTest::newRow("digit 10") << GameId::SINGLE_CHANCE << QJsonValue("10") << false << -1;
    QTest::newRow("fractional") << GameId::SINGLE_CHANCE << QJsonValue(2.5) << false << -1;
    // Zero is a real result in these games, so an empty text must not collapse into it the way a
    // plain text-to-number conversion with a default of 0 would.
    QTest::newRow("the empty text is no result, not 0") << GameId::SINGLE_CHANCE << QJsonValue("") << true << -1;
    QTest::newRow("a text that is no number") << GameId::CARD12 << QJsonValue("KH") << false << -1;
}

void ReplyParsingTest::entryResultRange()
{
    QFETCH(GameId, game);
    QFETCH(QJsonValue, value);
    QFETCH(bool, readable);
    QFETCH(int, result);
    QJsonObject object = json(entryReply(game));
    // Inserting under an existing key replaces its value, so the rest of the sample stays valid
    // and the row tests the last result alone.
    object.insert(winKey(game), value);
    const auto entry = StartGameReply::fromJson(object, game);
    QCOMPARE(entry.has_value(), readable);
    // No result is turned into -1 to fit the int column. That can't hide a real result, because
    // none of them is negative.
    if (entry)
        QCOMPARE(entry->lastResult.value_or(-1), result);
}

// History is for display, so faults inside its lists are tolerated that would make a last result
// unreadable. The limit is the kind of the value itself: a list may be absent or hold unusable
// elements, but something other than a list is refused.
void ReplyParsingTest::entryHistoryListsAreOnlyShown()
{
    // Lists of unequal length, a missing list and unusable elements still give a readable reply.
    QJsonObject object = json(entryReply(GameId::CARD12));
    object.remove(QStringLiteral("tovakjokertime_history"));
    // Five elements go in and five come out. The 3 is kept, while the empty text, the 40 that is
    // off the twelve-card board, the "x" and the null each become an element without a result.
    // Dropping them instead would shift later results against the times and bonuses at the same
    // index.
    object.insert(QStringLiteral("tovakjokerhistory"), QJsonArray{3, "", 40, "x", QJsonValue()});
    // The text "2" counts as 2, and the unusable "bad" falls back to 1, the multiplier that
    // changes nothing.
    object.insert(QStringLiteral("tovakjokerbonus_history"), QJsonArray{"2", "bad"});
    object.remove(QStringLiteral("game_message"));
    const auto entry = StartGameReply::fromJson(object, GameId::CARD12);
    QVERIFY(entry);
    QCOMPARE(entry->history.results,
             (QList<std::optional<int>>{3, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    QCOMPARE(entry->history.bonuses, (QList<double>{2, 1}));
    QVERIFY(entry->history.times.isEmpty());
    QCOMPARE(entry->gameMessage, QString());

    // A short next-draw text gives what is there.
    object.insert(QStringLiteral("tovakjokernextdraw"), QStringLiteral("2024-01-05 10:0"));
    // The text stops after the first minute digit. The time part yields 10:0, and the blank that
    // separates it from the AM/PM marker is still added although no marker follows. The point is
    // that cutting out the parts copes with a text that ends early.
    QCOMPARE(StartGameReply::fromJson(object, GameId::CARD12)->nextDrawTime, QStringLiteral("10:0 "));

    // A list sent as something else is no list.
    object.insert(QStringLiteral("tovakjokerhistory"), QStringLiteral("3,7"));
    // A missing history is accepted, but this text is not split at its comma. PrintBetReply
    // differs here: it does take its stakes as comma-separated text.
    QVERIFY(!StartGameReply::fromJson(object, GameId::CARD12));

    // A refused entry is readable without any game key. The message text decides between the two
    // kinds of block, so the exact wording matters. Testing the optional first in each QVERIFY
    // keeps an unreadable reply from being dereferenced.
    const auto refused = StartGameReply::fromJson(json(R"({"status":false,"message":"Game blocked"})"), GameId::CARD12);
    QVERIFY(refused && refused->gameBlocked() && !refused->userBlocked());
    const auto user = StartGameReply::fromJson(json(R"({"status":false,"message":"User blocked"})"), GameId::CARD16);
    QVERIFY(user && user->userBlocked());
}

void ReplyParsingTest::bonusesOfAnySize()
{
    // A bonus is a number of any size on the wire; as a whole multiplier it stays within an int, whatever the
    // server sends, in the entry's history as in the draw result.
    QJsonObject object = json(entryReply(GameId::CARD16));
    // Traced one by one: 8.9e103 is cut to the highest int and -1e300 to the lowest, 2.5 rounds to
    // 3, the text "3" is 3, and 2147483647.4 lands on the highest int. The limits matter because
    // converting a double outside the range of int is undefined behaviour in C++.
    object.insert(QStringLiteral("card16bonus_history"), QJsonArray{8.9e103, -1e300, 2.5, "3", 2147483647.4});
    const auto entry = StartGameReply::fromJson(object, GameId::CARD16);
    QVERIFY(entry);
    constexpr int Highest = std::numeric_limits<int>::max();
    constexpr int Lowest = std::numeric_limits<int>::min();
    QCOMPARE(entry->history.bonusMultipliers(), (QList<int>{Highest, Lowest, 3, 3, Highest}));

    QJsonObject draw = json(resultReply(GameId::SINGLE_CHANCE));
    draw.insert(QStringLiteral("gamebonus"), 1e300);
    const auto result = DrawBetReply::fromJson(draw, GameId::SINGLE_CHANCE);
    QVERIFY(result);
    // The parsed bonus stays a double, even at 1e300, and the reply remains readable. It is
    // multiplierOf() that brings it into the range of int, so code that needs a whole multiplier
    // has to go through it.
    QCOMPARE(DrawHistory::multiplierOf(result->bonus), Highest);
    QCOMPARE(DrawHistory::multiplierOf(1.0), 1);
}

void ReplyParsingTest::timeFix_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("seconds");
    // The seconds are all that decides here. The first row has no status and the second has a
    // false one, and both are readable; the blanks around 65 are ignored.
    QTest::newRow("number, status not read") << GameId::CARD12 << QByteArray(R"({"seconds":75})") << true << 75;
    QTest::newRow("numeric text") << GameId::CARD16 << QByteArray(R"({"status":false,"seconds":" 65 "})") << true << 65;
    QTest::newRow("missing") << GameId::SINGLE_CHANCE << QByteArray(R"({"status":true})") << false << 0;
    QTest::newRow("not numeric") << GameId::CARD12 << QByteArray(R"({"seconds":"soon"})") << false << 0;
    QTest::newRow("double chance with its draw number")
        << GameId::DOUBLE_CHANCE << QByteArray(R"({"seconds":10,"game_play":"7"})") << true << 10;
    // Only the long period reads the draw number (the game checks that it came): a short period reply may leave
    // it out.
    QTest::newRow("double chance without its draw number")
        << GameId::DOUBLE_CHANCE << QByteArray(R"({"seconds":10})") << true << 10;
    // The draw number is optional but not ignored: when the key is present, its value has to be a
    // number, or the seconds are lost along with it.
    QTest::newRow("double chance with a draw number that is no number")
        << GameId::DOUBLE_CHANCE << QByteArray(R"({"seconds":10,"game_play":"x"})") << false << 0;
}

void ReplyParsingTest::timeFix()
{
    QFETCH(GameId, game);
    QFETCH(QByteArray, reply);
    QFETCH(bool, readable);
    QFETCH(int, seconds);
    const auto fix = UpdateTimeReply::fromJson(json(reply), game);
    QCOMPARE(fix.has_value(), readable);
    if (!fix)
        return;
    QCOMPARE(fix->seconds, seconds);
    // Searches the raw reply text for the key to work out the expectation, which saves a column. A
    // draw number is expected just for double chance and only where the server sent one; the row
    // with an unusable one has already returned above.
    QCOMPARE(fix->drawNumber.has_value(), game == GameId::DOUBLE_CHANCE && reply.contains("game_play"));
    if (fix->drawNumber)
        QCOMPARE(*fix->drawNumber, 7);
}

void ReplyParsingTest::drawResultOfEachGame_data()
{
    addGameRows();
}

void ReplyParsingTest::drawResultOfEachGame()
{
    QFETCH(GameId, game);
    const auto result = DrawBetReply::fromJson(json(resultReply(game)), game);
    QVERIFY(result);
    QCOMPARE(result->status, ReplyStatus::True);
    // Covers both notations again, the text "980" in the twelve-card sample and the number 980 in
    // the others.
    QCOMPARE(result->userCredit, Money::fromPoints(980));
    QCOMPARE(result->drawNumber, 413);
    QCOMPARE(result->nextDrawTime, game == GameId::CARD12 ? QStringLiteral("10:06 AM") : QStringLiteral("10:06"));
    // These samples have a true status, so failed() has to be false. drawResultSpecialValues()
    // covers the replies for which it is true.
    QVERIFY(!result->failed());
    switch (game) {
    case GameId::CARD12:
        QCOMPARE(result->winNumber, 11);
        QCOMPARE(result->bonus, 2.0);
        QCOMPARE(result->winAmount, Money::fromPoints(110));
        QCOMPARE(result->history.results, (QList<std::optional<int>>{11, 3}));
        QCOMPARE(result->history.bonuses, (QList<double>{2, 1}));
        QCOMPARE(result->gameMessage, QStringLiteral("Next"));
        break;
    case GameId::CARD16:
        QCOMPARE(result->winNumber, 15);
        QCOMPARE(result->history.times, QStringList{"x"});
        break;
    case GameId::DOUBLE_CHANCE:
        QCOMPARE(result->winNumber, 99);
        // The winning number 99 splits into two equal digits, so this pair alone wouldn't reveal
        // swapped tens and units; the 47 in entryOfEachGame() does that.
        QCOMPARE(result->winTens(), 9);
        QCOMPARE(result->winUnits(), 9);
        QCOMPARE(result->history.andar, (QList<std::optional<int>>{9}));
        QCOMPARE(result->history.results, (QList<std::optional<int>>{99}));
        break;
    case GameId::SINGLE_CHANCE:
        QCOMPARE(result->winNumber, 9);
        QCOMPARE(result->bonus, 1.0);
        break;
    }
}

void ReplyParsingTest::drawResultSpecialValues_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("failed");
    // Wait is a status of its own, recognised in a draw result, whereas the same word gives Other
    // in the replies tested by statusIsAJsonBoolean(). It counts neither as a failure nor as
    // unreadable.
    QTest::newRow("wait") << QByteArray(R"({"status":"wait"})") << true << int(ReplyStatus::Wait) << false;
    QTest::newRow("false fail") << QByteArray(R"({"status":false,"msg":"fail"})") << true << int(ReplyStatus::False)
                                << true;
    QTest::newRow("false Fail") << QByteArray(R"({"status":false,"msg":"Fail"})") << true << int(ReplyStatus::False)
                                << true;
    // failed() depends on the message rather than on a definite false: a status of "no" with Fail
    // counts as failed too. Two spellings are accepted, fail and Fail, and the FAIL row shows that
    // case is otherwise significant.
    QTest::newRow("other status with fail")
        << QByteArray(R"({"status":"no","msg":"Fail"})") << true << int(ReplyStatus::Other) << true;
    QTest::newRow("false with another text")
        << QByteArray(R"({"status":false,"msg":"later"})") << true << int(ReplyStatus::False) << false;
    QTest::newRow("FAIL is not fail") << QByteArray(R"({"status":false,"msg":"FAIL"})") << true
                                      << int(ReplyStatus::False) << false;
    // The draw keys are required as soon as the status is true. The rows above do without them
    // because their status is something else. The last two columns are fillers here.
    QTest::newRow("true without its keys") << QByteArray(R"({"status":true})") << false << 0 << false;
}

void ReplyParsingTest::drawResultSpecialValues()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, readable);
    QFETCH(int, status);
    QFETCH(bool, failed);
    const auto result = DrawBetReply::fromJson(json(reply), GameId::CARD16);
    QCOMPARE(result.has_value(), readable);
    if (!result)
        return;
    QCOMPARE(int(result->status), status);
    QCOMPARE(result->failed(), failed);
}

void ReplyParsingTest::drawResultRange_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("readable");
    // A draw result is stricter than an entry. The wheel needs a position to stop at, so an empty
    // or off-board win_number is unreadable in all four games, including sixteen-card and double
    // chance, whose entry would just go without a last result.
    QTest::newRow("win number 12 for twelve cards") << GameId::CARD12 << "win_number" << QJsonValue(12) << false;
    QTest::newRow("win number 16 for sixteen cards") << GameId::CARD16 << "win_number" << QJsonValue("16") << false;
    QTest::newRow("win number 100") << GameId::DOUBLE_CHANCE << "win_number" << QJsonValue(100) << false;
    QTest::newRow("win number 10 for ten digits") << GameId::SINGLE_CHANCE << "win_number" << QJsonValue(10) << false;
    QTest::newRow("win number empty: nothing to spin to") << GameId::CARD12 << "win_number" << QJsonValue("") << false;
    QTest::newRow("win amount missing") << GameId::CARD12 << "win_amount" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("next draw missing") << GameId::CARD16 << "next_draw" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("entry key is not the result key")
        << GameId::CARD12 << "tovakjokernext_draw" << QJsonValue(QJsonValue::Undefined) << false;
    // A missing bonus means a multiplier of 1, while one that is present but not numeric, as in
    // the next row, makes the result unreadable.
    QTest::newRow("bonus missing means none")
        << GameId::CARD12 << "gamebonus" << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("bonus not a number") << GameId::CARD12 << "gamebonus" << QJsonValue("two") << false;
    QTest::newRow("credit as text with blanks") << GameId::CARD12 << "usercredit" << QJsonValue(" 12.5 ") << true;
    QTest::newRow("message strip missing")
        << GameId::CARD12 << "game_message" << QJsonValue(QJsonValue::Undefined) << true;
}

void ReplyParsingTest::drawResultRange()
{
    QFETCH(GameId, game);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, readable);
    QJsonObject object = json(resultReply(game));
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    const auto result = DrawBetReply::fromJson(object, game);
    QCOMPARE(result.has_value(), readable);
    // Of the rows that change gamebonus, the one without the key is the readable one, so this
    // checks that the default is 1 and not 0, which would wipe out a win when multiplied.
    if (result && key == QLatin1String("gamebonus"))
        QCOMPARE(result->bonus, 1.0);
}

void ReplyParsingTest::purchase_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<double>("credit"); // -1: none
    using R = PlayBetReply::Refusal;
    QTest::newRow("accepted") << GameId::CARD16 << QByteArray(R"({"status":true,"unique_id":"T-77","msg":""})") << true
                              << int(R::None) << -1.0;
    QTest::newRow("accepted, numeric ticket id")
        << GameId::CARD12 << QByteArray(R"({"status":true,"unique_id":9001})") << true << int(R::None) << -1.0;
    QTest::newRow("accepted advance purchase with credit")
        << GameId::CARD12 << QByteArray(R"({"status":true,"unique_id":"A1","credit":"70"})") << true << int(R::None)
        << 70.0;
    // Without a ticket id an accepted purchase can't be referred to later, so the reply is
    // unreadable. The refusal and credit given in this and the other unreadable rows are not
    // compared.
    QTest::newRow("accepted without ticket id")
        << GameId::CARD12 << QByteArray(R"({"status":true})") << false << 0 << -1.0;
    QTest::newRow("Expired needs no credit")
        << GameId::CARD12 << QByteArray(R"({"status":false,"msg":"Expired"})") << true << int(R::Expired) << -1.0;
    QTest::newRow("win_exists") << GameId::DOUBLE_CHANCE << QByteArray(R"({"status":false,"msg":"win_exists"})") << true
                                << int(R::WinExists) << -1.0;
    QTest::newRow("card refusal takes credit")
        << GameId::CARD12 << QByteArray(R"({"status":false,"msg":"Limit","credit":"55.5"})") << true << int(R::Other)
        << 55.5;
    // A card game's refusal has to bring the credit, unlike Expired above, which is readable
    // without it.
    QTest::newRow("card refusal without credit")
        << GameId::CARD16 << QByteArray(R"({"status":false,"msg":"Limit"})") << false << 0 << -1.0;
    QTest::newRow("chance balance error takes balance")
        << GameId::SINGLE_CHANCE << QByteArray(R"({"status":false,"msg":"balance error","balance":3})") << true
        << int(R::BalanceError) << 3.0;
    // Chance games read the amount from balance and not from credit. The credit sent here doesn't
    // help, so the reply is unreadable.
    QTest::newRow("chance balance error without balance")
        << GameId::DOUBLE_CHANCE << QByteArray(R"({"status":false,"msg":"balance error","credit":3})") << false << 0
        << -1.0;
    QTest::newRow("chance other refusal needs no balance")
        << GameId::DOUBLE_CHANCE << QByteArray(R"({"status":false,"msg":"Closed"})") << true << int(R::Other) << -1.0;
    // The special meaning of this text belongs to the chance games. In a card game it is an
    // ordinary refusal, classed as Other, and its credit is read as for any such refusal.
    QTest::newRow("card balance error is just another text")
        << GameId::CARD12 << QByteArray(R"({"status":false,"msg":"balance error","credit":8})") << true << int(R::Other)
        << 8.0;
    // The refusal is None although nothing was bought: the status is Other, neither accepted nor
    // refused. Code that uses a purchase has to look at the status first and can't take None as
    // success.
    QTest::newRow("status text true is not accepted")
        << GameId::CARD12 << QByteArray(R"({"status":"true","unique_id":"T"})") << true << int(R::None) << -1.0;
}

void ReplyParsingTest::purchase()
{
    QFETCH(GameId, game);
    QFETCH(QByteArray, reply);
    QFETCH(bool, readable);
    QFETCH(int, refusal);
    QFETCH(double, credit);
    const auto purchase = PlayBetReply::fromJson(json(reply), game);
    QCOMPARE(purchase.has_value(), readable);
    if (!purchase)
        return;
    QCOMPARE(int(purchase->refusal), refusal);
    // A credit of -1 in the table stands for none, so the sign tells whether the reply should
    // carry an amount. Zero counts as an amount.
    QCOMPARE(purchase->credit.has_value(), credit >= 0);
    if (purchase->credit)
        QCOMPARE(*purchase->credit, points(credit));
    // This extra check applies to one row, picked by its name. The text has to match the row name
    // in purchase_data() exactly; after renaming the row there, the check would be skipped without
    // any failure.
    if (QTest::currentDataTag() == QByteArrayLiteral("accepted, numeric ticket id"))
        QCOMPARE(purchase->uniqueId, QStringLiteral("9001"));
    if (QTest::currentDataTag() == QByteArrayLiteral("status text true is not accepted"))
        QCOMPARE(purchase->status, ReplyStatus::Other);
}

void ReplyParsingTest::singleChancePurchaseTicket()
{
    auto purchase = PlayBetReply::fromJson(
        json(R"({"status":true,"unique_id":"S9","playdetails":[0,5,"10"],"drawtime":"2024-01-05 10:04:00 AM",
                 "bettime":"2024-01-05 10:02:13 AM","totalbet":"15"})"),
        GameId::SINGLE_CHANCE);
    QVERIFY(purchase);
    // Three stakes arrive and ten come out, so code can index by digit without checking the
    // length. Digits 3 to 9 get zero, and the stakes 0, 5 and 10 add up to the total of 15.
    QCOMPARE(purchase->playDetails.size(), 10); // padded to the ten digits
    QCOMPARE(purchase->playDetails.at(1), Money::fromPoints(5));
    QCOMPARE(purchase->playDetails.at(2), Money::fromPoints(10));
    QCOMPARE(purchase->playDetails.at(9), Money());
    QCOMPARE(purchase->totalBet, Money::fromPoints(15));
    QCOMPARE(purchase->betTime, QStringLiteral("2024-01-05 10:02:13 AM"));

    // The stakes also come as the text of a JSON array.
    purchase = PlayBetReply::fromJson(
        json(R"({"status":true,"unique_id":"S9","playdetails":"[1,2,3,4,5,6,7,8,9,10,11]"})"), GameId::SINGLE_CHANCE);
    QVERIFY(purchase);
    // Eleven stakes are sent for ten digits. The surplus 11 is dropped, and the last one kept is
    // the 10 at index 9.
    QCOMPARE(purchase->playDetails.size(), 10);
    QCOMPARE(purchase->playDetails.at(9), Money::fromPoints(10));

    // The list only prints the ticket: without a readable one the ticket is still accepted, with no stakes.
    for (const char *text : {R"({"status":true,"unique_id":"S9","playdetails":[1,"x"]})",
                             R"({"status":true,"unique_id":"S9","playdetails":{"a":1}})",
                             R"({"status":true,"unique_id":"S9"})"}) {
        // One unusable stake discards the entire list: [1,"x"] gives no stakes rather than 1
        // followed by zeros, so a ticket can't be printed with wrong amounts. Lists in the entry
        // history behave differently and replace just the bad element.
        purchase = PlayBetReply::fromJson(json(text), GameId::SINGLE_CHANCE);
        QVERIFY2(purchase, text);
        QCOMPARE(purchase->uniqueId, QStringLiteral("S9"));
        QVERIFY(purchase->playDetails.isEmpty());
    }
}

// Each game has its own names for the same facts. The new credit is credit for twelve-card and
// single chance, but usercredit for sixteen-card and double chance. The win is total_won or
// totalwon, and the times are spelled with or without an underscore. The blocks below therefore
// can't share one sample.
void ReplyParsingTest::claimOfEachGame()
{
    auto claim =
        ClaimBetReply::fromJson(json(R"({"status":true,"total_won":"110","credit":1090,"msg":""})"), GameId::CARD12);
    QVERIFY(claim);
    QCOMPARE(claim->credit, Money::fromPoints(1090));
    QCOMPARE(claim->totalWon, Money::fromPoints(110));

    claim = ClaimBetReply::fromJson(
        json(R"({"status":false,"msg":"Already Claimed","drawstatus":"Active","totalwon":"40"})"), GameId::CARD12);
    // Even within the twelve-card game the key of the win changes: total_won in the accepted claim
    // above, totalwon in this refusal. Both end up in totalWon.
    QVERIFY(claim && claim->alreadyClaimed());
    QCOMPARE(claim->drawStatus, QStringLiteral("Active"));
    QCOMPARE(claim->totalWon, Money::fromPoints(40));

    claim = ClaimBetReply::fromJson(json(R"({"status":true,"usercredit":"12.25","unique_id":"C7","totalwon":9,
                                            "drawtime":"d","bettime":"b"})"),
                                    GameId::CARD16);
    QVERIFY(claim);
    QCOMPARE(claim->credit, Money::fromHundredths(1225));
    QCOMPARE(claim->uniqueId, QStringLiteral("C7"));
    QCOMPARE(claim->totalWon, Money::fromPoints(9));
    QCOMPARE(claim->drawTime, QStringLiteral("d"));
    QCOMPARE(claim->betTime, QStringLiteral("b"));

    claim = ClaimBetReply::fromJson(json(R"({"status":true,"usercredit":5,"gameplay":"88"})"), GameId::DOUBLE_CHANCE);
    QVERIFY(claim);
    // value_or keeps the comparison valid when the draw number is absent; the test then fails with
    // -1 instead of reading an empty optional.
    QCOMPARE(claim->drawNumber.value_or(-1), 88);

    claim = ClaimBetReply::fromJson(json(R"({"status":true,"credit":5,"unique_id":"S1","total_won":2,
                                            "draw_time":"d","bet_time":"b"})"),
                                    GameId::SINGLE_CHANCE);
    QVERIFY(claim);
    QCOMPARE(claim->uniqueId, QStringLiteral("S1"));
    QCOMPARE(claim->drawTime, QStringLiteral("d"));

    claim = ClaimBetReply::fromJson(json(R"({"status":false,"msg":"Not a winner"})"), GameId::CARD16);
    QVERIFY(claim && !claim->alreadyClaimed());
    QCOMPARE(claim->msg, QStringLiteral("Not a winner"));
}

// All rows have a true status and must be unreadable. The first two send the credit under the name
// the other card game uses, which guards against a reader that accepts either key. In the double
// chance row the credit is right, and gameplay is what is missing.
void ReplyParsingTest::claimNeedsCredit_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("twelve-card reads credit, not usercredit")
        << GameId::CARD12 << QByteArray(R"({"status":true,"usercredit":5})");
    QTest::newRow("sixteen-card reads usercredit") << GameId::CARD16 << QByteArray(R"({"status":true,"credit":5})");
    QTest::newRow("double chance needs its draw number")
        << GameId::DOUBLE_CHANCE << QByteArray(R"({"status":true,"usercredit":5})");
    QTest::newRow("single chance credit of the wrong kind")
        << GameId::SINGLE_CHANCE << QByteArray(R"({"status":true,"credit":[5]})");
}

void ReplyParsingTest::claimNeedsCredit()
{
    QFETCH(GameId, game);
    QFETCH(QByteArray, reply);
    QVERIFY(!ClaimBetReply::fromJson(json(reply), game));
}

void ReplyParsingTest::claimAllAndCancel()
{
    auto all = ClaimAllBetReply::fromJson(json(R"({"status":true,"credit":"300.1"})"), GameId::CARD16);
    QVERIFY(all);
    QCOMPARE(all->credit, Money::fromHundredths(30010));
    // A true status promises a new credit, so its absence makes the reply unreadable. The refusal
    // below is fine without one.
    QVERIFY(!ClaimAllBetReply::fromJson(json(R"({"status":true})"), GameId::CARD16));
    all = ClaimAllBetReply::fromJson(json(R"({"status":false,"msg":"No wins"})"), GameId::CARD12);
    QVERIFY(all);
    QCOMPARE(all->msg, QStringLiteral("No wins"));

    auto cancel = DeleteBetReply::fromJson(json(R"({"status":true,"newcredit":100,"unique_id":"X","drawtime":"d",
                                                   "canceltime":"c","tickettime":"t","totalbet":"20"})"),
                                           GameId::CARD16);
    QVERIFY(cancel);
    QCOMPARE(cancel->newCredit, Money::fromPoints(100));
    QCOMPARE(cancel->cancelTime, QStringLiteral("c"));
    QCOMPARE(cancel->totalBet, Money::fromPoints(20));
    // The new credit is all that an accepted cancellation needs. The ticket id, times and total
    // are optional and stay empty when absent.
    cancel = DeleteBetReply::fromJson(json(R"({"status":true,"newcredit":100})"), GameId::SINGLE_CHANCE);
    QVERIFY(cancel);
    QCOMPARE(cancel->uniqueId, QString());
    QVERIFY(!DeleteBetReply::fromJson(json(R"({"status":true})"), GameId::CARD12));
    // An unknown status gives Other, and newcredit is then not asked for. The reply is readable,
    // so the caller still has to check the status.
    cancel = DeleteBetReply::fromJson(json(R"({"status":"ok"})"), GameId::CARD12);
    QVERIFY(cancel);
    QCOMPARE(cancel->status, ReplyStatus::Other);
}

void ReplyParsingTest::ticketDetails()
{
    // A short stake list is padded, never read past its end.
    auto details = PrintBetReply::fromJson(json(R"({"status":true,"play_details":[0,"2"],"winposition":"1",
                                                   "winamount":22})"),
                                           GameId::CARD12);
    QVERIFY(details);
    // Stakes are padded to the size of the board: 12 here, 16 for sixteen cards. The two values
    // sent take index 0 and 1, and the remaining ones are zero.
    QCOMPARE(details->stakes.size(), 12);
    QCOMPARE(details->stakes.at(1), Money::fromPoints(2));
    QCOMPARE(details->winPosition, 1);
    QCOMPARE(details->winAmount, Money::fromPoints(22));

    // Here the stakes are bare text without brackets, so "0,3" gives 0 and 3. The key also differs
    // from the twelve-card one, playdetails instead of play_details. An empty winposition means
    // that there is no winner yet to show.
    details = PrintBetReply::fromJson(json(R"({"status":true,"playdetails":"0,3","winposition":""})"), GameId::CARD16);
    QVERIFY(details);
    QCOMPARE(details->stakes.size(), 16);
    QCOMPARE(details->stakes.at(1), Money::fromPoints(3));
    QVERIFY(!details->winPosition);

    // Out of range (sixteen cards have 0 to 15) or the server's -1 for a draw not yet played: no win position,
    // and the details still show. A position that is no number at all is unreadable.
    for (const char *position : {"16", "-1", "\"-1\""}) {
        // The position is pasted into the JSON as it stands, so the quotes in the third entry make
        // it a text while the first two are numbers. The same rule has to hold for both notations.
        details = PrintBetReply::fromJson(
            json(QStringLiteral(R"({"status":true,"playdetails":[],"winposition":%1})").arg(position).toUtf8()),
            GameId::CARD16);
        QVERIFY2(details, position);
        QVERIFY(!details->winPosition);
    }
    QVERIFY(!PrintBetReply::fromJson(json(R"({"status":true,"playdetails":[],"winposition":[1]})"), GameId::CARD16));

    details = PrintBetReply::fromJson(json(R"({"status":true,"dczelwinposition":47,"dczelsingle_bets_andar":[1],
                                              "dczelsingle_bets_bahar":[0,0,0,0,0,0,0,2],"dczeldouble_bets":[],
                                              "dczelandar_won":"9","dczeldouble_won":0})"),
                                      GameId::DOUBLE_CHANCE);
    QVERIFY(details);
    QCOMPARE(details->winPosition, 47);
    // Double chance has three boards: ten tens digits, ten units digits and a hundred two-digit
    // numbers. Each is padded on its own, so the one andar stake becomes ten and the empty double
    // list becomes a hundred zeros.
    QCOMPARE(details->andarStakes.size(), 10);
    QCOMPARE(details->baharStakes.at(7), Money::fromPoints(2));
    QCOMPARE(details->doubleStakes.size(), 100);
    QCOMPARE(details->andarWon, Money::fromPoints(9));
    // The sample has no bahar win at all, which reads as zero and doesn't make the details
    // unreadable.
    QCOMPARE(details->baharWon, Money());

    details = PrintBetReply::fromJson(json(R"({"status":true,"play_details":[1,2,3,4,5,6,7,8,9,10],"win_position":9,
                                              "win_amount":"90"})"),
                                      GameId::SINGLE_CHANCE);
    QVERIFY(details);
    QCOMPARE(details->winPosition, 9);
    QCOMPARE(details->stakes.at(9), Money::fromPoints(10));
}

void ReplyParsingTest::resultsOfADay()
{
    auto draws = GameDrawsReply::fromJson(
        json(R"({"status":true,"data":[{"drawtime":"10:02 AM","result":"11","double_bonus":"3"},
                                       {"drawtime":"10:04 AM","result":0},
                                       {"drawtime":"10:06 AM","result":""}]})"),
        GameId::CARD12);
    QVERIFY(draws);
    QCOMPARE(draws->draws.size(), 3);
    // The three draws show a text result, a real result of 0 and an empty one. The last has to
    // stay without a result, or a draw still to come would look as if 0 had won.
    QCOMPARE(draws->draws.at(0).result, 11);
    QCOMPARE(draws->draws.at(0).bonus, 3.0);
    QCOMPARE(draws->draws.at(1).result, 0);
    // This draw was sent without a double_bonus, which means a multiplier of 1.
    QCOMPARE(draws->draws.at(1).bonus, 1.0);
    QVERIFY(!draws->draws.at(2).result);

    draws = GameDrawsReply::fromJson(json(R"({"status":true,"data":[]})"), GameId::DOUBLE_CHANCE);
    QVERIFY(draws && draws->draws.isEmpty());
    // One bad draw makes the whole day unreadable, here a 12 on a board that ends at 11. The next
    // two lines do the same for an element that is not an object and for data that is not a list.
    QVERIFY(!GameDrawsReply::fromJson(json(R"({"status":true,"data":[{"result":12}]})"), GameId::CARD12));
    QVERIFY(!GameDrawsReply::fromJson(json(R"({"status":true,"data":["10:02"]})"), GameId::CARD12));
    QVERIFY(!GameDrawsReply::fromJson(json(R"({"status":true,"data":{}})"), GameId::CARD12));
    // The result 99 fits the double chance board, so range checking depends on the game passed in.
    // The draw has no time either, and it is readable all the same.
    QVERIFY(GameDrawsReply::fromJson(json(R"({"status":true,"data":[{"result":99}]})"), GameId::DOUBLE_CHANCE));

    // An empty bonus is none, as in the history, and leaves the day readable.
    draws = GameDrawsReply::fromJson(
        json(R"({"status":true,"data":[{"drawtime":"10:02","result":"07","double_bonus":""},
                                       {"drawtime":"10:04","result":45,"double_bonus":"2"}]})"),
        GameId::DOUBLE_CHANCE);
    QVERIFY(draws);
    QCOMPARE(draws->draws.size(), 2);
    QCOMPARE(draws->draws.at(0).result, 7);
    QCOMPARE(draws->draws.at(0).bonus, 1.0);
    QCOMPARE(draws->draws.at(1).bonus, 2.0);
    // A bonus that is no number spoils the day, while an empty one doesn't. In the entry history
    // the same kind of fault merely falls back to 1.
    QVERIFY(!GameDrawsReply::fromJson(json(R"({"status":true,"data":[{"result":1,"double_bonus":"x"}]})"),
                                      GameId::DOUBLE_CHANCE));
}

void ReplyParsingTest::historyPage()
{
    // The rows are counted from the ticket ids; a shorter array leaves its texts empty.
    const auto page = GameSummaryReply::fromJson(
        json(R"({"status":true,"game_id":["T1",902,"T3"],"game_play":[55,"56"],"start_point":[100],
                 "play":[10.5,2],"win":[0,0,0],"end":[90],"end_point":[89.5],
                 "ticket_status":["PENDING","NO WIN","Odd"],"result":["",11,0],"double_bonus":[1,"3"],
                 "draw_time":["2024-01-05 10:02:00 AM","2024-01-05"],"ticket_time":["2024-01-05 10:01:13 AM"],
                 "current_page":"2","total_pages":3,"total_summary_act":"50"})"),
        GameId::CARD12);
    QVERIFY(page);
    // The page arrives as parallel arrays, one for each column, and row n is put together from
    // index n of each. The three ticket ids fix the number of rows; start_point with one element
    // and play with two can't shorten the page.
    QCOMPARE(page->rows.size(), 3);
    // Ids and draw numbers are kept as text, so the number 902 and the text "T1" can stand in the
    // same column.
    QCOMPARE(page->rows.at(1).ticketId, QStringLiteral("902"));
    QCOMPARE(page->rows.at(1).drawNumber, QStringLiteral("56"));
    QCOMPARE(page->rows.at(2).drawNumber, QString());
    QCOMPARE(page->rows.at(0).play, QStringLiteral("10.5"));
    QCOMPARE(page->rows.at(0).ticketStatus, GameSummaryReply::TicketStatus::Pending);
    QCOMPARE(page->rows.at(1).ticketStatus, GameSummaryReply::TicketStatus::NoWin);
    QCOMPARE(page->rows.at(2).ticketStatus, GameSummaryReply::TicketStatus::Other);
    // An unknown status is kept as sent next to the class Other, so the row can still show the
    // server's own word.
    QCOMPARE(page->rows.at(2).ticketStatusText, QStringLiteral("Odd"));
    QVERIFY(!page->rows.at(0).result);
    QCOMPARE(page->rows.at(1).result, 11);
    QCOMPARE(page->rows.at(1).bonus, 3.0);
    QCOMPARE(page->rows.at(2).result, 0);
    // The bonus list has two elements, so the third row falls back to 1, just as a draw without a
    // bonus does elsewhere.
    QCOMPARE(page->rows.at(2).bonus, 1.0);
    QCOMPARE(page->rows.at(1).drawTime, QStringLiteral("2024-01-05"));
    QCOMPARE(page->rows.at(2).ticketTime, QString());
    QCOMPARE(page->currentPage, 2);
    QCOMPARE(page->totalPages, 3);
    QCOMPARE(page->totalSummaryAct, 50);

    // Ticket ids and page numbers are required with a true status only; this refusal has neither
    // and gives an empty page.
    const auto refused = GameSummaryReply::fromJson(json(R"({"status":false})"), GameId::CARD16);
    QVERIFY(refused && refused->rows.isEmpty());
    QCOMPARE(GameSummaryReply::ticketStatusOf(QStringLiteral("DONE")), GameSummaryReply::TicketStatus::Done);
    QCOMPARE(GameSummaryReply::ticketStatusOf(QStringLiteral("CANCELLED")), GameSummaryReply::TicketStatus::Cancelled);
}

void ReplyParsingTest::historyPageFaults_data()
{
    QTest::addColumn<QByteArray>("reply");
    // Valid page numbers for the rows whose fault lies elsewhere. Without them those replies would
    // be unreadable for the wrong reason and the test would prove nothing. The two rows about
    // paging spell out their own keys.
    const QByteArray paging = R"("current_page":1,"total_pages":1,"total_summary_act":1)";
    QTest::newRow("result 12 of twelve cards")
        << QByteArray(R"({"status":true,"game_id":["T"],"result":[12],)" + paging + "}");
    QTest::newRow("ticket id of the wrong kind") << QByteArray(R"({"status":true,"game_id":[{}],)" + paging + "}");
    QTest::newRow("ticket ids missing") << QByteArray(R"({"status":true,)" + paging + "}");
    QTest::newRow("page number missing") << QByteArray(
        R"({"status":true,"game_id":[],"total_pages":1,"total_summary_act":1})");
    QTest::newRow("total pages not numeric")
        << QByteArray(R"({"status":true,"game_id":[],"current_page":1,"total_pages":"many","total_summary_act":1})");
    // A column may be missing or too short, but when it is present it has to be a list; the text
    // "10" is not taken as a list of one.
    QTest::newRow("a column that is no list")
        << QByteArray(R"({"status":true,"game_id":["T"],"play":"10",)" + paging + "}");
    QTest::newRow("an amount of the wrong kind")
        << QByteArray(R"({"status":true,"game_id":["T"],"win":[[1]],)" + paging + "}");
}

void ReplyParsingTest::historyPageFaults()
{
    QFETCH(QByteArray, reply);
    QVERIFY(!GameSummaryReply::fromJson(json(reply), GameId::CARD12));
}

void ReplyParsingTest::accountReport()
{
    auto report = AccountReply::fromJson(json(R"({"status":true,"from_date":"2024-01-05","to_date":"2024-01-06 23:59",
                                                 "play_point":12.5,"win_point":"3.333","commission_point":0,
                                                 "ntp_point":1.005,"agent_point":-2})"),
                                         GameId::CARD12);
    QVERIFY(report);
    QCOMPARE(report->fromDate, QStringLiteral("2024-01-05"));
    // Two decimals are shown in any case: 12.5 is filled up to 12.50, and 3.333 is cut down to
    // 3.33.
    QCOMPARE(report->playPoint.toFixed2(), QStringLiteral("12.50"));
    QCOMPARE(report->winPoint.toFixed2(), QStringLiteral("3.33"));
    QCOMPARE(report->agentPoint, Money::fromPoints(-2));
    report = AccountReply::fromJson(json(R"({"status":true})"), GameId::CARD12);
    QVERIFY(report);
    // A point value that is not sent counts as zero. One that is sent but isn't numeric, as in the
    // last line of this test, makes the report unreadable rather than appear as zero.
    QCOMPARE(report->playPoint, Money());
    QVERIFY(!AccountReply::fromJson(json(R"({"status":true,"play_point":"n/a"})"), GameId::CARD12));
}

void ReplyParsingTest::advanceDraws()
{
    auto list = AdvanceDrawReply::fromJson(
        json(R"({"status":true,"advance_draw":["2024-01-05 10:06:00 AM","2024-01-05 10:08:00 AM"],"usercredit":"40"})"),
        GameId::CARD12);
    QVERIFY(list);
    QCOMPARE(list->advanceDraws.size(), 2);
    QCOMPARE(list->userCredit, Money::fromPoints(40));
    // The draw times have to be texts, and a number in the list makes the reply unreadable. The
    // next line has an empty list, which is not the fault there: the credit is missing, and it is
    // required with a true status.
    QVERIFY(!AdvanceDrawReply::fromJson(json(R"({"status":true,"advance_draw":[1],"usercredit":1})"), GameId::CARD12));
    QVERIFY(!AdvanceDrawReply::fromJson(json(R"({"status":true,"advance_draw":[]})"), GameId::CARD12));
    list = AdvanceDrawReply::fromJson(json(R"({"status":false})"), GameId::CARD12);
    QVERIFY(list && list->advanceDraws.isEmpty());
}

void ReplyParsingTest::blockedCheck()
{
    // The result is dereferenced without a check because this reader accepts any status, as
    // statusIsAJsonBoolean() verifies. The text "false" on the next line must not block, since
    // only the JSON value false does.
    QVERIFY(BannedUserReply::fromJson(json(R"({"status":false})"))->blocked());
    QVERIFY(!BannedUserReply::fromJson(json(R"({"status":"false"})"))->blocked());
    QVERIFY(!BannedUserReply::fromJson(json(R"({"status":true})"))->blocked());
}

// Builds a main() with a QCoreApplication, so the tests run without a display. The class with
// Q_OBJECT is defined in a .cpp file, so its moc output has to be included after it, or the
// meta-object would be missing at link time.
QTEST_GUILESS_MAIN(ReplyParsingTest)
#include "ReplyParsingTest.moc"
