/*
 * Turns the terminal's actions into POSTs and their replies into typed results. The public call
 * methods fill a ServerRequest and pass it to call(), which wraps the typed callback in one that
 * takes raw bytes; post() wraps that again in the delivery checks and sends it. On the way back
 * the order is reversed: transport outcome, delivery checks, JSON object, record, callback. Server
 * address, token, time limit and size limit are read when a call is made, so set them before it;
 * the delivery gate is asked only when the outcome arrives.
 */
#include "terminal/server/ServerClient.h"

#include "terminal/server/DateText.h"
#include "terminal/server/HttpExchange.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

constexpr auto Dev = "2";

// Gives nullopt for broken or empty text and also for valid JSON whose top level is not an object:
// `[1]` parses without error but is refused. `{}` passes, and the record's own fromJson then
// decides whether keys are lacking.
std::optional<QJsonObject> objectOf(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Chosen at compile time: a record whose keys differ by game, such as StartGameReply, declares
// fromJson(object, game) and gets the game; for the others it is ignored.
template <class R> std::optional<R> parse(const QJsonObject &object, GameId game)
{
    if constexpr (requires { R::fromJson(object, game); })
        return R::fromJson(object, game);
    else
        return R::fromJson(object);
}

} // namespace

ServerClient::ServerClient(QObject *parent) : QObject(parent) {}

ServerClient::~ServerClient()
{
    // Calls still out end with the client; make sure none of them calls back into a half-destroyed client.
    const auto exchanges = findChildren<HttpExchange *>(Qt::FindDirectChildrenOnly);
    for (HttpExchange *exchange : exchanges) {
        // Disconnected before the delete, so that nothing the exchange emits while it is torn down
        // can reach the handler. The callbacks of these calls never run; the deadline timer is a
        // child of its exchange and goes with it.
        disconnect(exchange, nullptr, this, nullptr);
        delete exchange;
    }
}

bool ServerClient::hasRequestsOut() const
{
    const auto exchanges = findChildren<HttpExchange *>(Qt::FindDirectChildrenOnly);
    // An ended exchange stays a child until the event loop carries out its deleteLater, so
    // counting children would be wrong; each is asked whether it still runs.
    return std::any_of(exchanges.begin(), exchanges.end(), [](const HttpExchange *e) { return e->isRunning(); });
}

void ServerClient::setServer(const QString &server)
{
    QString text = server.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    m_base = QUrl(text, QUrl::StrictMode);
}

QUrl ServerClient::requestUrl(const ServerRequest &request) const
{
    QUrl url = m_base;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/game/") + request.endpoint());
    // queryText has already percent-encoded the token, so the text must be set as encoded and not
    // be encoded a second time.
    url.setQuery(request.queryText(m_token), QUrl::StrictMode);
    return url;
}

QUrl ServerClient::downloadUrl() const
{
    QUrl url = m_base;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/games/trelwick.apk"));
    // A null text removes the query together with its "?", so neither a query in the base URL nor
    // the token goes along with the download.
    url.setQuery(QString());
    return url;
}

// A dropped outcome is dropped silently: `done` is not called at all, so a caller must not rely on
// it for clean-up that has to happen in any case.
void ServerClient::post(const ServerRequest &request, int gate, QObject *context, RawDone done)
{
    // Remembered apart from the guard, since a QPointer whose object has died is null just like
    // one that was never given an object. Without this flag, calls made without a context would be
    // dropped too.
    const bool hasContext = context != nullptr;
    const QPointer<QObject> guard(context);
    RawDone finish = [this, gate, hasContext, guard, done = std::move(done)](ReplyOutcome outcome,
                                                                             const QByteArray &body) {
        // Asked on arrival, not at the send: a call made with gate 3 is dropped if m_isCurrent(3)
        // is false by then. With no gate function installed every number passes.
        if (gate != 0 && m_isCurrent && !m_isCurrent(gate))
            return;
        if (hasContext && !guard)
            return;
        if (done)
            done(outcome, body);
    };

#ifdef TRELWICK_REPLY_SEAM
    // Only the endpoint is kept beside the callback, so several held calls of one endpoint differ
    // only by their order in the list.
    m_pending.append({request.endpoint(), std::move(finish)});
#else

    // A connection of the call's own, read in bounded slices on this thread: however fast a server floods one
    // reply, the limit and the deadline are checked as its bytes come, and every other call goes out on its own
    // connection meanwhile. The body goes once: nothing here re-posts or follows a redirect.
    auto *exchange = new HttpExchange(requestUrl(request), QByteArrayLiteral("application/x-www-form-urlencoded"),
                                      request.body(), m_maxReplyBytes, this);

    // The deadline counts from the send, in wall time whatever speed the game clock runs at: a sped-up demo or
    // test must not give a slow server less time. A coarse timer may fire 5 % early.
    auto *deadline = new QTimer(exchange);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, exchange, &HttpExchange::abort);

    connect(exchange, &HttpExchange::finished, this,
            [this, exchange, endpoint = request.endpoint(), finish = std::move(finish)](HttpExchange::End end) {
                // Not a plain delete: this runs inside a signal of the exchange, and its status
                // and body are still read below.
                exchange->deleteLater();
                // Emitted even if the delivery checks then drop the outcome.
                Q_EMIT requestFinished(endpoint);
                switch (end) {
                // An oversized reply is Unreadable and not a NetworkError, so
                // ServerResult::isFailure() is false for it. The failure cases pass an empty body,
                // which call() does not look at.
                case HttpExchange::End::TooLarge:
                    finish(ReplyOutcome::Unreadable, QByteArray());
                    return;
                case HttpExchange::End::NetworkError:
                    finish(ReplyOutcome::NetworkError, QByteArray());
                    return;
                case HttpExchange::End::SecurityError:
                    finish(ReplyOutcome::SecurityError, QByteArray());
                    return;
                case HttpExchange::End::Complete:
                    break;
                }
                // A redirect or any other status is no answer to the request, whatever its body says.
                if (exchange->status() != 200) {
                    finish(ReplyOutcome::NetworkError, QByteArray());
                    return;
                }
                finish(ReplyOutcome::Reply, exchange->body());
            });
    // With 0 or less the timer is never started and the call has no deadline. The exchange starts
    // last, when both connections are in place, so no end can be missed.
    if (m_timeoutMs > 0)
        deadline->start(m_timeoutMs);
    exchange->start();
#endif
}

#ifdef TRELWICK_REPLY_SEAM
// Oldest call first, with an endpoint repeated once for each call held.
QStringList ServerClient::pendingEndpoints() const
{
    QStringList endpoints;
    for (const Pending &call : m_pending)
        endpoints << call.endpoint;
    return endpoints;
}

bool ServerClient::deliverPending(const QString &endpoint, ReplyOutcome outcome, const QByteArray &body)
{
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].endpoint != endpoint)
            continue;
        // Taken out first: the handler may well send the next call of the same endpoint.
        const RawDone finish = m_pending.takeAt(i).finish;
        finish(outcome, body);
        // Returns at once, because the handler may have changed m_pending and the index no longer
        // means anything.
        return true;
    }
    return false;
}
#endif

// Keeps the rule that `reply` is set exactly when the outcome is Reply. A body of `[]` with status
// 200 comes in as Reply, objectOf refuses it, `reply` stays empty and the outcome becomes
// Unreadable. The template is defined in this source file, so calls for a new record type have to
// be made from here.
template <class R>
void ServerClient::call(const ServerRequest &request, GameId game, int gate, QObject *context, Done<R> done)
{
    post(request, gate, context, [game, done = std::move(done)](ReplyOutcome outcome, const QByteArray &body) {
        ServerResult<R> result;
        result.outcome = outcome;
        if (outcome == ReplyOutcome::Reply) {
            if (const auto object = objectOf(body))
                result.reply = parse<R>(*object, game);
            if (!result.reply)
                result.outcome = ReplyOutcome::Unreadable;
        }
        // An empty callback is allowed: the request still goes out, and calling an empty
        // std::function would throw.
        if (done)
            done(result);
    });
}

void ServerClient::gameLogin(const GameLoginRequest &request, int gate, QObject *context, Done<GameLoginReply> done)
{
    // A sign-in belongs to no game. CARD12 only fills the parameter, which matters just to records
    // whose fromJson takes a game; loginMessage and passwordChange do the same.
    call<GameLoginReply>(request.toRequest(), GameId::CARD12, gate, context, std::move(done));
}

void ServerClient::loginMessage(int gate, QObject *context, Done<LoginMessageReply> done)
{
    // The Random query keeps the token out of the URL; no form fields are added, so the body is
    // empty.
    call<LoginMessageReply>(ServerRequest(QStringLiteral("loginmessage"), ServerRequest::Query::Random), GameId::CARD12,
                            gate, context, std::move(done));
}

void ServerClient::startGame(qint64 uid, GameId game, TimePeriod period, int gate, QObject *context,
                             Done<StartGameReply> done)
{
    ServerRequest request(QStringLiteral("startgame"));
    // The entry call takes its code from entryGameIdCode, while the other calls built here use
    // gameIdCode; do not swap them.
    request.add(QStringLiteral("uid"), uid).add(QStringLiteral("game_id"), entryGameIdCode(game));
    if (game == GameId::DOUBLE_CHANCE)
        request.add(QStringLiteral("timeperiod"), timePeriodText(period));
    // The game must be the one just sent, since StartGameReply picks its keys by it:
    // "card16nextdraw" for CARD16, "dczelnextdraw" for DOUBLE_CHANCE.
    call<StartGameReply>(request, game, gate, context, std::move(done));
}

void ServerClient::passwordChange(const QString &newPassword, const QString &oldPassword, int gate, QObject *context,
                                  Done<PasswordChangeReply> done)
{
    ServerRequest request(QStringLiteral("passwordchange"));
    request.add(QStringLiteral("password"), newPassword).add(QStringLiteral("oldpassword"), oldPassword);
    call<PasswordChangeReply>(request, GameId::CARD12, gate, context, std::move(done));
}

void ServerClient::updateTime(GameId game, int gate, QObject *context, Done<UpdateTimeReply> done)
{
    // The default query kind is Token, so the token travels in the URL and the game id is the only
    // form field.
    ServerRequest request(QStringLiteral("updatetime"));
    request.add(QStringLiteral("game_id"), gameIdCode(game));
    call<UpdateTimeReply>(request, game, gate, context, std::move(done));
}

void ServerClient::drawBet(qint64 uid, GameId game, TimePeriod period, int gate, QObject *context,
                           Done<DrawBetReply> done)
{
    ServerRequest request(QStringLiteral("drawbet"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dev"), Dev);
    // For the other games `period` is ignored and the field is left out altogether.
    if (game == GameId::DOUBLE_CHANCE)
        request.add(QStringLiteral("timeperiod"), timePeriodText(period));
    call<DrawBetReply>(request, game, gate, context, std::move(done));
}

void ServerClient::playBet(const PlayBetRequest &request, int gate, QObject *context, Done<PlayBetReply> done)
{
    // The request builds its own form; its `game` is handed on separately for reading the reply.
    call<PlayBetReply>(request.toRequest(), request.game, gate, context, std::move(done));
}

void ServerClient::claimBet(qint64 uid, GameId game, const QString &uniqueId, int gate, QObject *context,
                            Done<ClaimBetReply> done)
{
    ServerRequest request(QStringLiteral("claimbet"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("unique_id"), uniqueId)
        .add(QStringLiteral("dev"), Dev);
    call<ClaimBetReply>(request, game, gate, context, std::move(done));
}

// No unique_id is sent: the claim is bounded by the user, the game and, for double chance, the
// draw length.
void ServerClient::claimAllBet(qint64 uid, GameId game, TimePeriod period, int gate, QObject *context,
                               Done<ClaimAllBetReply> done)
{
    ServerRequest request(QStringLiteral("claimallbet"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dev"), Dev);
    if (game == GameId::DOUBLE_CHANCE)
        request.add(QStringLiteral("timeperiod"), timePeriodText(period));
    call<ClaimAllBetReply>(request, game, gate, context, std::move(done));
}

void ServerClient::deleteBet(qint64 uid, GameId game, const QString &uniqueId, int gate, QObject *context,
                             Done<DeleteBetReply> done)
{
    ServerRequest request(QStringLiteral("deletebet"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dev"), Dev)
        .add(QStringLiteral("unique_id"), uniqueId);
    call<DeleteBetReply>(request, game, gate, context, std::move(done));
}

void ServerClient::printBet(qint64 uid, GameId game, const QString &uniqueId, int gate, QObject *context,
                            Done<PrintBetReply> done)
{
    ServerRequest request(QStringLiteral("printbet"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dev"), Dev)
        .add(QStringLiteral("unique_id"), uniqueId);
    call<PrintBetReply>(request, game, gate, context, std::move(done));
}

void ServerClient::gameDraws(GameId game, const QString &day, TimePeriod period, int gate, QObject *context,
                             Done<GameDrawsReply> done)
{
    ServerRequest request(QStringLiteral("gamedraws"));
    // The day passes through toSlashDate here but through toDashDate in account(), so keep each
    // conversion with its own endpoint.
    request.add(QStringLiteral("game_id"), gameIdCode(game)).add(QStringLiteral("dt"), DateText::toSlashDate(day));
    if (game == GameId::DOUBLE_CHANCE)
        request.add(QStringLiteral("timeperiod"), timePeriodText(period));
    call<GameDrawsReply>(request, game, gate, context, std::move(done));
}

void ServerClient::gameSummary(const GameSummaryRequest &request, int gate, QObject *context,
                               Done<GameSummaryReply> done)
{
    call<GameSummaryReply>(request.toRequest(), request.game, gate, context, std::move(done));
}

// The two days are sent as given, without a check that `fromDay` comes first.
void ServerClient::account(GameId game, const QString &fromDay, const QString &toDay, int gate, QObject *context,
                           Done<AccountReply> done)
{
    ServerRequest request(QStringLiteral("account"));
    request.add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dt1"), DateText::toDashDate(fromDay))
        .add(QStringLiteral("dt2"), DateText::toDashDate(toDay));
    call<AccountReply>(request, game, gate, context, std::move(done));
}

void ServerClient::advanceDraw(qint64 uid, GameId game, int gate, QObject *context, Done<AdvanceDrawReply> done)
{
    ServerRequest request(QStringLiteral("advancedraw"));
    request.add(QStringLiteral("uid"), uid)
        .add(QStringLiteral("game_id"), gameIdCode(game))
        .add(QStringLiteral("dev"), Dev);
    call<AdvanceDrawReply>(request, game, gate, context, std::move(done));
}

void ServerClient::bannedUser(GameId game, int gate, QObject *context, Done<BannedUserReply> done)
{
    ServerRequest request(QStringLiteral("banneduser"));
    request.add(QStringLiteral("game_id"), gameIdCode(game));
    call<BannedUserReply>(request, game, gate, context, std::move(done));
}
