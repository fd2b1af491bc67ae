/*
 * Checks, without sending anything, the exact text that requests are made of: form encoding,
 * number and date formats, the fields of purchases, histories and sign-in, and the finished URLs.
 * The form tests fill a request object, call toRequest() and compare the result, mostly through
 * the fields() helper, which shows the fields before percent-encoding. In the table-driven tests
 * the _data slot sets up the rows, and the slot of the same name runs once for each row.
 */
#include "terminal/server/ServerRequest.h"
#include "terminal/server/DateText.h"
#include "terminal/server/GameLoginRequest.h"
#include "terminal/server/GameSummaryRequest.h"
#include "terminal/server/PlayBetRequest.h"
#include "terminal/server/ReplyReader.h"
#include "terminal/server/ServerClient.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(GameId)

namespace {

QList<Money> pointsList(std::initializer_list<int> values)
{
    QList<Money> out;
    for (int v : values)
        out.append(Money::fromPoints(v));
    return out;
}

// Joins the fields as key=value with '|' between them, in the order the request holds them, so a
// comparison pins the order as well as the content. Values are raw here: a password of "p w&"
// stays as it is.
QString fields(const ServerRequest &request)
{
    QStringList out;
    for (const auto &[key, value] : request.fields())
        out.append(key + QLatin1Char('=') + value);
    return out.join(QLatin1Char('|'));
}

} // namespace

// Everything about a request that can be checked without a network: encodings, dates, the form of each request.
class ServerRequestTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formEncodingKeepsEveryCharacter();
    void plainNumbers_data();
    void plainNumbers();
    void randomFractionIsPlainDecimal();
    void dateFields_data();
    void dateFields();
    void dateTimeCuts_data();
    void dateTimeCuts();
    void purchaseForms_data();
    void purchaseForms();
    void doubleChancePurchaseForm();
    void historyForms_data();
    void historyForms();
    void signInForm();
    void serverAddresses_data();
    void serverAddresses();
};

void ServerRequestTest::formEncodingKeepsEveryCharacter()
{
    const ServerRequest::Fields form{{QStringLiteral("a&b=c"), QStringLiteral("a&b=c+d%e fü")},
                                     {QStringLiteral("empty"), QString()},
                                     {QStringLiteral("lit"), QStringLiteral("%20€ ß 日本")}};
    // A percent sign in the text is itself encoded: the literal "%20" becomes "%2520", so decoding
    // once gives back "%20" and not a space. A null value still sends its key, as "empty=".
    const QByteArray body = ServerRequest::encodeForm(form);
    QCOMPARE(
        body,
        QByteArray("a%26b%3Dc=a%26b%3Dc%2Bd%25e%20f%C3%BC&empty=&lit=%2520%E2%82%AC%20%C3%9F%20%E6%97%A5%E6%9C%AC"));
    // Nothing is left that a form decoder would change: no '+', no bare '%', no separators inside a value.
    for (const QByteArray &pair : body.split('&')) {
        const QList<QByteArray> parts = pair.split('=');
        QCOMPARE(parts.size(), 2);
        QVERIFY(!pair.contains('+'));
    }
}

void ServerRequestTest::plainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << "3";
    QTest::newRow("version") << 1.8 << "1.8";
    // QString::number in its default format would give "1e-07" here.
    QTest::newRow("tiny, no exponent") << 1e-7 << "0.0000001";
    QTest::newRow("large, no exponent") << 1e21 << "1000000000000000000000";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -12.25 << "-12.25";
}

void ServerRequestTest::plainNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ReplyReader::plainNumber(value), text);
}

void ServerRequestTest::randomFractionIsPlainDecimal()
{
    // Accepts "0" and "0.25" but refuses ".25", "1" and "2.5e-05", so a fraction small enough for
    // exponent notation must still come out in plain digits.
    const QRegularExpression plain(QStringLiteral("^0(\\.[0-9]+)?$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString fraction = ServerRequest::randomFraction();
        QVERIFY2(plain.match(fraction).hasMatch(), qPrintable(fraction));
        seen.insert(fraction);
    }
    // Up to 9 repeats in 200 draws are let through, so a chance collision does not fail the test,
    // while a constant value does.
    QVERIFY(seen.size() > 190); // fresh on every call
}

void ServerRequestTest::dateFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("slash");
    QTest::addColumn<QString>("dash");
    QTest::newRow("a day") << "05/01/2024"
                           << "2024/01/05"
                           << "2024-01-05";
    QTest::newRow("no validation, only moves") << "31/02/1999"
                                               << "1999/02/31"
                                               << "1999-02-31";
    // The year is missing, so its place before the first separator stays empty. A wholly empty
    // field, in contrast, gives no separators at all, as the next row shows.
    QTest::newRow("short text gives what is there") << "05/01"
                                                    << "/01/05"
                                                    << "-01-05";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void ServerRequestTest::dateFields()
{
    QFETCH(QString, field);
    QFETCH(QString, slash);
    QFETCH(QString, dash);
    QCOMPARE(DateText::toSlashDate(field), slash);
    QCOMPARE(DateText::toDashDate(field), dash);
}

// Each row runs one date-time text through six cuts. Short input is not an error: what is missing
// is left empty, though the fixed separators of some cuts remain.
void ServerRequestTest::dateTimeCuts_data()
{
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("withMarker");
    QTest::addColumn<QString>("historyDate");
    QTest::addColumn<QString>("historyTime");
    QTest::addColumn<QString>("advance");
    QTest::addColumn<QString>("report");
    // clockWithMarker joins hours and minutes to the marker and leaves out the seconds. reportDate
    // puts the day first and drops the marker but keeps the space before it, hence the trailing
    // space in the last column.
    QTest::newRow("full") << "2024-01-05 09:04:00 PM"
                          << "09:04"
                          << "09:04 PM"
                          << "2024-01-05"
                          << "09:04:00 PM"
                          << "09:04 PM"
                          << "05/01/2024 09:04:00 ";
    QTest::newRow("no marker") << "2024-01-05 09:04:00"
                               << "09:04"
                               << "09:04 "
                               << "2024-01-05"
                               << "09:04:00"
                               << "09:04"
                               << "05/01/2024 09:04:00";
    QTest::newRow("date only") << "2024-01-05"
                               << ""
                               << " "
                               << "2024-01-05"
                               << ""
                               << ""
                               << "05/01/2024";
    // reportDate finds the year "2024", the month "0" and no day, which gives "/0/2024".
    QTest::newRow("shorter than a date") << "2024-0"
                                         << ""
                                         << " "
                                         << "2024-0"
                                         << ""
                                         << ""
                                         << "/0/2024";
    QTest::newRow("empty") << ""
                           << ""
                           << " "
                           << ""
                           << ""
                           << ""
                           << "";
}

void ServerRequestTest::dateTimeCuts()
{
    QFETCH(QString, dateTime);
    QFETCH(QString, clock);
    QFETCH(QString, withMarker);
    QFETCH(QString, historyDate);
    QFETCH(QString, historyTime);
    QFETCH(QString, advance);
    QFETCH(QString, report);
    QCOMPARE(DateText::clock(dateTime), clock);
    QCOMPARE(DateText::clockWithMarker(dateTime), withMarker);
    QCOMPARE(DateText::historyDate(dateTime), historyDate);
    QCOMPARE(DateText::historyTime(dateTime), historyTime);
    QCOMPARE(DateText::advanceDrawText(dateTime), advance);
    QCOMPARE(DateText::reportDate(dateTime), report);
}

void ServerRequestTest::purchaseForms_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<QList<Money>>("stakes");
    QTest::addColumn<bool>("autoClaim");
    QTest::addColumn<bool>("advance");
    QTest::addColumn<QString>("expected");
    // The two stakes are filled up with zeros to the twelve positions of the game. print_stat is 1
    // without auto-claim and 2 with it; advanceVarbl is 1 outside advance mode and 2 in it, and
    // advance_draw is sent in both.
    QTest::newRow("twelve-card, 2 on JH")
        << GameId::CARD12 << pointsList({0, 2}) << false << false
        << "uid=17|game_id=14|dev=2|print_stat=1|bet_values=[0,2,0,0,0,0,0,0,0,0,0,0]|house=false|"
           "current_balance=88.5|total_bet=2|advance_draw=10:04 AM|advanceVarbl=1";
    // Every position carries a stake, so house is true. total_bet stays 2 although the stakes add
    // up to 12: the total is sent as given, not summed up from the list.
    QTest::newRow("twelve-card full house in advance mode")
        << GameId::CARD12 << pointsList({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) << true << true
        << "uid=17|game_id=14|dev=2|print_stat=2|bet_values=[1,1,1,1,1,1,1,1,1,1,1,1]|house=true|"
           "current_balance=88.5|total_bet=2|advance_draw=10:04 AM|advanceVarbl=2";
    // The sixteen-card form ends at total_bet: advance_draw and advanceVarbl are left out even
    // though the test sets an advance draw.
    QTest::newRow("sixteen-card, 2 first and 5 last")
        << GameId::CARD16 << pointsList({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}) << false << false
        << "uid=17|game_id=15|dev=2|print_stat=1|bet_values=[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5]|house=false|"
           "current_balance=88.5|total_bet=2";
    // Eleven amounts go in and the first ten are sent. All ten are above zero, so house is true.
    QTest::newRow("single chance, extra amounts are not sent")
        << GameId::SINGLE_CHANCE << pointsList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) << true << false
        << "uid=17|game_id=33|dev=2|print_stat=2|bet_values=[1,2,3,4,5,6,7,8,9,10]|house=true|"
           "current_balance=88.5|total_bet=2";
}

void ServerRequestTest::purchaseForms()
{
    QFETCH(GameId, game);
    QFETCH(QList<Money>, stakes);
    QFETCH(bool, autoClaim);
    QFETCH(bool, advance);
    QFETCH(QString, expected);
    PlayBetRequest purchase;
    purchase.uid = 17;
    purchase.game = game;
    purchase.stakes = stakes;
    purchase.autoClaim = autoClaim;
    purchase.advanceMode = advance;
    purchase.advanceDraw = QStringLiteral("10:04 AM");
    // 8850 hundredths are 88.5 points, sent without a trailing zero.
    purchase.currentBalance = Money::fromHundredths(8850);
    purchase.totalBet = Money::fromPoints(2);
    const ServerRequest request = purchase.toRequest();
    QCOMPARE(request.endpoint(), QStringLiteral("playbet"));
    QCOMPARE(request.query(), ServerRequest::Query::Token);
    QCOMPARE(fields(request), expected);
}

// Double chance sends three comma-separated lists without brackets in place of bet_values, and
// adds timeperiod and game_play. A list that is too short is filled up with zeros: an andar of {5}
// goes out as 5 and nine zeros.
void ServerRequestTest::doubleChancePurchaseForm()
{
    PlayBetRequest purchase;
    purchase.uid = 3;
    purchase.game = GameId::DOUBLE_CHANCE;
    purchase.period = TimePeriod::Long;
    purchase.andar = pointsList({5});
    purchase.bahar = pointsList({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    purchase.doubles.fill(Money::fromPoints(1), 100);
    purchase.doubles[42] = Money::fromPoints(7);
    purchase.gamePlay = 88;
    // 5 on andar, 1 on bahar and 99 x 1 + 7 = 106 on the doubles make 112.
    purchase.totalBet = Money::fromPoints(112);
    purchase.currentBalance = Money::fromPoints(0);
    const ServerRequest request = purchase.toRequest();
    QStringList keys;
    for (const auto &field : request.fields())
        keys.append(field.first);
    QCOMPARE(keys, (QStringList{"uid", "game_id", "dev", "timeperiod", "print_stat", "game_play", "bet_andar",
                                "bet_bahar", "bet_double", "house", "current_balance", "total_bet"}));
    QCOMPARE(request.value(QStringLiteral("timeperiod")), QStringLiteral("long"));
    QCOMPARE(request.value(QStringLiteral("game_play")), QStringLiteral("88"));
    QCOMPARE(request.value(QStringLiteral("bet_andar")), QStringLiteral("5,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(request.value(QStringLiteral("bet_bahar")), QStringLiteral("0,0,0,0,0,0,0,0,0,1"));
    const QStringList doubles = request.value(QStringLiteral("bet_double")).split(QLatin1Char(','));
    QCOMPARE(doubles.size(), 100);
    QCOMPARE(doubles.at(42), QStringLiteral("7"));
    QCOMPARE(request.value(QStringLiteral("house")), QStringLiteral("false"));

    // Passing the size makes fill() resize the list as well, andar from one entry to ten; without
    // it only the existing entry would be set. All 120 positions then carry a stake, which makes a
    // full house, and clearing the last double is enough to lose it.
    purchase.andar.fill(Money::fromPoints(1), 10);
    purchase.bahar.fill(Money::fromPoints(1), 10);
    QVERIFY(purchase.fullHouse());
    purchase.doubles[99] = Money();
    QVERIFY(!purchase.fullHouse());
}

// unclaimed is 2 for the unclaimed tab and 1 otherwise. The value of the ALL box goes out as it is
// for twelve-card and double chance; the other two games send 2 even when the box holds 1.
void ServerRequestTest::historyForms_data()
{
    QTest::addColumn<GameId>("game");
    QTest::addColumn<int>("allBox");
    QTest::addColumn<bool>("unclaimed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("twelve-card history, ALL box 2")
        << GameId::CARD12 << 2 << false << "game_id=14|dt1=2024-01-05|dt2=2024-01-07|all=2|unclaimed=1";
    // The test sets no period, so "short" is the default of the request.
    QTest::newRow("double chance carries its period")
        << GameId::DOUBLE_CHANCE << 1 << true
        << "game_id=28|dt1=2024-01-05|dt2=2024-01-07|timeperiod=short|all=1|unclaimed=2";
    QTest::newRow("sixteen-card always sends all 2")
        << GameId::CARD16 << 1 << true << "game_id=15|dt1=2024-01-05|dt2=2024-01-07|all=2|unclaimed=2";
    QTest::newRow("single chance always sends all 2")
        << GameId::SINGLE_CHANCE << 1 << false << "game_id=33|dt1=2024-01-05|dt2=2024-01-07|all=2|unclaimed=1";
}

void ServerRequestTest::historyForms()
{
    QFETCH(GameId, game);
    QFETCH(int, allBox);
    QFETCH(bool, unclaimed);
    QFETCH(QString, expected);
    GameSummaryRequest history;
    // The page belongs to the query and not to the form, so it shows up in queryText() below and
    // not among the fields.
    history.page = 3;
    history.game = game;
    history.fromDate = QStringLiteral("05/01/2024");
    history.toDate = QStringLiteral("07/01/2024");
    history.allBox = allBox;
    history.unclaimedTab = unclaimed;
    const ServerRequest request = history.toRequest();
    QCOMPARE(request.endpoint(), QStringLiteral("gamesummary"));
    QCOMPARE(fields(request), expected);
    QCOMPARE(request.queryText(QStringLiteral("tok")), QStringLiteral("page=3&api_token=tok"));
}

void ServerRequestTest::signInForm()
{
    const GameLoginRequest login{QStringLiteral("bob"), QStringLiteral("p w&"), QStringLiteral("dev-1")};
    const ServerRequest request = login.toRequest();
    QCOMPARE(request.endpoint(), QStringLiteral("gamelogin"));
    // There is no token yet at sign-in, so the query is a random fraction in its place.
    QCOMPARE(request.query(), ServerRequest::Query::Random);
    QCOMPARE(fields(request), QStringLiteral("username=bob|password=p w&|store_id=dev-1|dev=2"));
    QCOMPARE(request.body(), QByteArray("username=bob&password=p%20w%26&store_id=dev-1&dev=2"));
}

void ServerRequestTest::serverAddresses_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("download");
    QTest::newRow("host and port") << "127.0.0.1:8080"
                                   << "http://127.0.0.1:8080/game/account?api_token=a%2Bb%26c"
                                   << "http://127.0.0.1:8080/games/trelwick.apk";
    QTest::newRow("http with port") << "http://game.example:81"
                                    << "http://game.example:81/game/account?api_token=a%2Bb%26c"
                                    << "http://game.example:81/games/trelwick.apk";
    // The slash at the end of the address does not add to the one that starts the path, so the URL
    // has no double slash there.
    QTest::newRow("https, trailing slash") << "https://game.example/"
                                           << "https://game.example/game/account?api_token=a%2Bb%26c"
                                           << "https://game.example/games/trelwick.apk";
}

void ServerRequestTest::serverAddresses()
{
    QFETCH(QString, server);
    QFETCH(QString, request);
    QFETCH(QString, download);
    ServerClient client;
    client.setServer(server);
    // The token holds '+' and '&' to exercise the escaping: a bare '&' would cut the query value
    // short, and a form decoder would read a bare '+' as a space.
    client.setToken(QStringLiteral("a+b&c"));
    // A request built from an endpoint alone uses the token query. FullyEncoded matters for the
    // comparison, as the default formatting of QUrl may show some escapes decoded.
    QCOMPARE(client.requestUrl(ServerRequest(QStringLiteral("account"))).toString(QUrl::FullyEncoded), request);
    QCOMPARE(client.downloadUrl().toString(QUrl::FullyEncoded), download);
    // Before sign-in the query is a bare fraction, fresh each time.
    const QUrl first = client.requestUrl(ServerRequest(QStringLiteral("loginmessage"), ServerRequest::Query::Random));
    QVERIFY(QRegularExpression(QStringLiteral("^0(\\.[0-9]+)?$")).match(first.query(QUrl::FullyEncoded)).hasMatch());
    QCOMPARE(first.path(), QStringLiteral("/game/loginmessage"));
}

QTEST_GUILESS_MAIN(ServerRequestTest)
#include "ServerRequestTest.moc"
