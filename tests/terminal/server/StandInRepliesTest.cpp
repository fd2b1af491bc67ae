/*
 * Plays one short session per game against a local GameServer through ServerClient: sign in,
 * enter, buy twice, read details and lists, cancel one purchase, let the draw pass and claim the
 * other. The steps build on each other: the token, user id, next draw time and purchase ids from
 * earlier replies feed later requests, so the first failed check ends the row. The server takes
 * its time from a local variable, and moving that variable is what carries the session past the
 * draw.
 */
#include "terminal/server/ServerClient.h"

#include "GameServer.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {

// Ten seconds into a draw; the draw ends at 10:02:00.
const QDateTime EntryTime(QDate(2027, 1, 1), QTime(10, 0, 10));
constexpr int Result = 3; // a result every game has

// Turns a callback request into a returned value: send starts it with the given callback, and the
// event loop runs for up to 10 s until that fires. An empty return means no answer at all, so
// callers test for it before they look at isReply(). R has to be named at the call, as it cannot
// be deduced from a lambda.
template <class R> std::optional<ServerResult<R>> await(const std::function<void(ServerClient::Done<R>)> &send)
{
    std::optional<ServerResult<R>> got;
    send([&got](const ServerResult<R> &result) { got = result; });
    if (!QTest::qWaitFor([&got] { return got.has_value(); }, 10000))
        return std::nullopt;
    return got;
}

} // namespace

// Every reply of the stand-in server that a game reads, for each of the four games, through the terminal's own
// client and readers: entry, purchase, details before and after the draw, history, results, the draw result,
// claim, claim all and cancel. A reader that refuses a reply the server really sends would leave a screen dead
// (a details window that never opens, a claim that closes the game).
class StandInRepliesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyReplyOfEveryGameReads_data()
    {
        QTest::addColumn<GameId>("game");
        // The client names a game by GameId and the server's setResult() by GameKind. Each row has
        // to pair the two correctly, or the result would be set for another game.
        QTest::addColumn<GameKind>("kind");
        QTest::newRow("twelve cards") << GameId::CARD12 << GameKind::Card12;
        QTest::newRow("sixteen cards") << GameId::CARD16 << GameKind::Card16;
        QTest::newRow("double chance") << GameId::DOUBLE_CHANCE << GameKind::DoubleChance;
        QTest::newRow("single chance") << GameId::SINGLE_CHANCE << GameKind::SingleChance;
    }
    void everyReplyOfEveryGameReads()
    {
        QFETCH(GameId, game);
        QFETCH(GameKind, kind);
        // Declared before the server, whose clock reads it by reference, so that it outlives the
        // server.
        QDateTime now = EntryTime;
        GameServer server;
        server.setClock([&now] { return now; });
        server.addAccount(QStringLiteral("demo"), QStringLiteral("demo1234"), 100000);
        const quint16 port = server.listen();
        QVERIFY(port != 0);
        ServerClient client;
        client.setServer(QStringLiteral("127.0.0.1:%1").arg(port));

        GameLoginRequest login;
        login.userName = QStringLiteral("demo");
        login.password = QStringLiteral("demo1234");
        login.storeId = QStringLiteral("S1");
        const auto signedIn = await<GameLoginReply>(
            [&](ServerClient::Done<GameLoginReply> done) { client.gameLogin(login, 0, this, done); });
        QVERIFY(signedIn && signedIn->isReply());
        client.setToken(signedIn->reply->apiToken);
        const qint64 uid = signedIn->reply->userId;

        const auto entry = await<StartGameReply>([&](ServerClient::Done<StartGameReply> done) {
            client.startGame(uid, game, TimePeriod::Short, 0, this, done);
        });
        QVERIFY(entry && entry->isReply());
        QCOMPARE(entry->reply->status, ReplyStatus::True);
        // Fixes the coming draw on the position the purchases stake on, so that the one kept is a
        // winner.
        QVERIFY(server.setResult(kind, GameServer::NextDraw, Result));

        // Buys 2 points on Result and returns the purchase id. A missing answer, an unreadable
        // reply and a refusal all come back as an empty string, since QVERIFY returns without a
        // value and cannot be used in a lambda that returns one.
        auto buy = [&]() -> QString {
            PlayBetRequest request;
            request.uid = uid;
            request.game = game;
            if (game == GameId::DOUBLE_CHANCE) {
                request.andar = QList<Money>(10);
                request.bahar = QList<Money>(10);
                request.doubles = QList<Money>(100);
                request.doubles[Result] = Money::fromPoints(2);
            } else {
                request.stakes = QList<Money>(resultCount(game));
                request.stakes[Result] = Money::fromPoints(2);
            }
            request.totalBet = Money::fromPoints(2);
            request.currentBalance = Money::fromPoints(998);
            request.advanceDraw = entry->reply->nextDrawTime;
            const auto bought = await<PlayBetReply>(
                [&](ServerClient::Done<PlayBetReply> done) { client.playBet(request, 0, this, done); });
            if (!bought || !bought->isReply() || bought->reply->status != ReplyStatus::True)
                return QString();
            return bought->reply->uniqueId;
        };
        // Two purchases, because one is cancelled before the draw and the other has to remain to
        // be claimed after it.
        const QString winner = buy();
        const QString cancelled = buy();
        QVERIFY(!winner.isEmpty());
        QVERIFY(!cancelled.isEmpty());

        // Before its draw: the details come, with no win position.
        auto details = [&] {
            return await<PrintBetReply>(
                [&](ServerClient::Done<PrintBetReply> done) { client.printBet(uid, game, winner, 0, this, done); });
        };
        auto before = details();
        QVERIFY(before && before->isReply());
        QCOMPARE(before->reply->status, ReplyStatus::True);
        QCOMPARE(before->reply->winPosition, std::nullopt);

        GameSummaryRequest history;
        history.game = game;
        // The day of EntryTime, so the range covers the purchases just made.
        history.fromDate = history.toDate = QStringLiteral("01/01/2027");
        const auto summary = await<GameSummaryReply>(
            [&](ServerClient::Done<GameSummaryReply> done) { client.gameSummary(history, 0, this, done); });
        QVERIFY(summary && summary->isReply());
        const auto draws = await<GameDrawsReply>([&](ServerClient::Done<GameDrawsReply> done) {
            client.gameDraws(game, QStringLiteral("01/01/2027"), TimePeriod::Short, 0, this, done);
        });
        QVERIFY(draws && draws->isReply());
        const auto cancel = await<DeleteBetReply>(
            [&](ServerClient::Done<DeleteBetReply> done) { client.deleteBet(uid, game, cancelled, 0, this, done); });
        QVERIFY(cancel && cancel->isReply());
        QCOMPARE(cancel->reply->status, ReplyStatus::True);

        // After the draw: its result, the details with the win position, the claims.
        now = now.addSecs(120);
        // The server's clock now stands at 10:02:10, that is 10:00:10 plus 120 s, ten seconds past
        // the end of the draw. The details without a win position could be had only before this
        // jump.
        const auto result = await<DrawBetReply>([&](ServerClient::Done<DrawBetReply> done) {
            client.drawBet(uid, game, TimePeriod::Short, 0, this, done);
        });
        QVERIFY(result && result->isReply());
        const auto after = details();
        QVERIFY(after && after->isReply());
        QCOMPARE(after->reply->winPosition, std::optional<int>(Result));
        const auto claim = await<ClaimBetReply>(
            [&](ServerClient::Done<ClaimBetReply> done) { client.claimBet(uid, game, winner, 0, this, done); });
        QVERIFY(claim && claim->isReply());
        QCOMPARE(claim->reply->status, ReplyStatus::True);
        // By now one purchase is claimed and the other cancelled. The check is just that the reply
        // reads; its status is left open.
        const auto all = await<ClaimAllBetReply>([&](ServerClient::Done<ClaimAllBetReply> done) {
            client.claimAllBet(uid, game, TimePeriod::Short, 0, this, done);
        });
        QVERIFY(all && all->isReply());
    }
};

QTEST_GUILESS_MAIN(StandInRepliesTest)
#include "StandInRepliesTest.moc"
