#include "GameServer.h"

#include "DrawClock.h"
#include "FormCodec.h"
#include "HttpFront.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Compares two secrets in a time that does not depend on where they differ.
bool sameSecret(const QByteArray &given, const QByteArray &expected)
{
    if (given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given.at(i) ^ expected.at(i));
    return difference == 0;
}

} // namespace

namespace {

QJsonValue money(qint64 cents)
{
    // Hundredths are exact in a double up to 2^53, and the shortest form of the nearest double is the decimal.
    return QJsonValue(double(cents) / 100.0);
}

QJsonArray moneyArray(const QList<qint64> &cents, qsizetype from = 0, qsizetype count = -1)
{
    QJsonArray out;
    const qsizetype end = count < 0 ? cents.size() : std::min(cents.size(), from + count);
    for (qsizetype i = from; i < end; ++i)
        out.append(money(cents.at(i)));
    return out;
}

std::optional<qint64> centsFromJson(const QJsonValue &value)
{
    if (value.isString())
        return FormCodec::parseCents(value.toString());
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    if (!std::isfinite(v) || v < 0 || v > 1e13)
        return std::nullopt;
    const double scaled = v * 100.0;
    const qint64 cents = qint64(std::llround(scaled));
    if (std::fabs(scaled - double(cents)) > 1e-6)
        return std::nullopt;
    return cents;
}

QString creditKeyOfRefusal(GameKind game)
{
    return (game == GameKind::DoubleChance || game == GameKind::SingleChance) ? QStringLiteral("balance")
                                                                              : QStringLiteral("credit");
}

bool needsPeriod(const QString &endpoint)
{
    static const QSet<QString> withPeriod = {QStringLiteral("drawbet"),     QStringLiteral("playbet"),
                                             QStringLiteral("claimallbet"), QStringLiteral("gamedraws"),
                                             QStringLiteral("gamesummary"), QStringLiteral("startgame")};
    return withPeriod.contains(endpoint);
}

// The form fields every request of an endpoint must carry (the double chance period and the purchase's
// game-specific fields are checked where the game is known).
QStringList requiredFields(const QString &endpoint)
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("startgame"), {"uid", "game_id"}},
        {QStringLiteral("passwordchange"), {"password", "oldpassword"}},
        {QStringLiteral("updatetime"), {"game_id"}},
        {QStringLiteral("drawbet"), {"uid", "game_id", "dev"}},
        {QStringLiteral("playbet"), {"uid", "game_id", "dev", "print_stat", "house", "current_balance", "total_bet"}},
        {QStringLiteral("claimbet"), {"uid", "game_id", "unique_id", "dev"}},
        {QStringLiteral("claimallbet"), {"uid", "game_id", "dev"}},
        {QStringLiteral("deletebet"), {"uid", "game_id", "dev", "unique_id"}},
        {QStringLiteral("printbet"), {"uid", "game_id", "dev", "unique_id"}},
        {QStringLiteral("gamedraws"), {"game_id", "dt"}},
        {QStringLiteral("gamesummary"), {"game_id", "dt1", "dt2", "all", "unclaimed"}},
        {QStringLiteral("account"), {"game_id", "dt1", "dt2"}},
        {QStringLiteral("advancedraw"), {"uid", "game_id", "dev"}},
        {QStringLiteral("banneduser"), {"game_id"}},
    };
    return table.value(endpoint);
}

QByteArray placeholderPackage()
{
    return QByteArrayLiteral("PK\x03\x04 placeholder package of the Trelwick terminal\n");
}

} // namespace

GameServer::GameServer(QObject *parent)
    : QObject(parent), m_front(std::make_unique<HttpFront>([this](const HttpCall &call) { handleCall(call); }))
{
    m_origin = QDateTime::currentDateTime();
    m_wall.start();
    bool ok = false;
    const double envSpeed = qEnvironmentVariable("TRELWICK_TIME_SPEED").toDouble(&ok);
    if (ok && envSpeed > 0)
        m_speed = envSpeed;
    m_seed = QRandomGenerator::global()->generate64();
    m_logKey.resize(32);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(m_logKey.data()), m_logKey.size() / 4);
    // Twelve-digit ticket ids: the printed tickets carry them as Code 128 in its all-digits set.
    m_nextTicket = 100000000000LL + qint64(QRandomGenerator::global()->bounded(800000000)) * 1000;
}

GameServer::~GameServer() = default;

quint16 GameServer::listen(quint16 port)
{
    m_port = m_front->listenLocal(port);
    return m_port;
}

void GameServer::setClock(std::function<QDateTime()> now)
{
    m_clock = std::move(now);
}

void GameServer::setSpeed(double speed)
{
    if (!(speed > 0))
        return;
    m_scaledBase += qint64(std::llround(double(m_wall.elapsed() - m_wallBase) * m_speed));
    m_wallBase = m_wall.elapsed();
    m_speed = speed;
}

QDateTime GameServer::now() const
{
    if (m_clock)
        return m_clock();
    return m_origin.addMSecs(m_scaledBase + qint64(std::llround(double(m_wall.elapsed() - m_wallBase) * m_speed)));
}

// ---- accounts and fixture calls -------------------------------------------------------------------------------

void GameServer::addAccount(const QString &user, const QString &password, qint64 credit, const QString &displayName)
{
    Account account;
    account.user = user;
    account.password = password;
    account.credit = credit;
    account.displayName = displayName.isEmpty() ? user.toUpper() : displayName;
    const auto existing = m_accounts.constFind(user);
    account.userId = existing != m_accounts.constEnd() ? existing->userId : m_nextUserId++;
    m_accounts.insert(user, account);
}

bool GameServer::loadAccounts(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonArray list = doc.object().value(QStringLiteral("accounts")).toArray();
    if (doc.isNull() || list.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: no \"accounts\" array").arg(path);
        return false;
    }
    for (const QJsonValue &entry : list) {
        const QJsonObject o = entry.toObject();
        const QString user = o.value(QStringLiteral("user")).toString();
        const std::optional<qint64> cents = centsFromJson(o.value(QStringLiteral("credit")));
        if (user.isEmpty() || !cents) {
            if (error)
                *error = QStringLiteral("%1: an account needs \"user\" and a \"credit\" in points").arg(path);
            return false;
        }
        addAccount(user, o.value(QStringLiteral("password")).toString(), *cents,
                   o.value(QStringLiteral("name")).toString());
    }
    return true;
}

qint64 GameServer::credit(const QString &user) const
{
    return m_accounts.value(user).credit;
}

void GameServer::setCredit(const QString &user, qint64 credit)
{
    if (Account *a = accountByName(user))
        a->credit = credit;
}

QString GameServer::password(const QString &user) const
{
    return m_accounts.value(user).password;
}

qint64 GameServer::userId(const QString &user) const
{
    return m_accounts.value(user).userId;
}

QString GameServer::tokenOf(const QString &user) const
{
    for (auto it = m_tokens.constBegin(); it != m_tokens.constEnd(); ++it) {
        if (it.value() == user)
            return it.key();
    }
    return {};
}

void GameServer::expireSession(const QString &user)
{
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        if (it.value() == user)
            it = m_tokens.erase(it);
        else
            ++it;
    }
}

QList<TicketInfo> GameServer::tickets(const QString &user) const
{
    QList<TicketInfo> out;
    for (const Ticket &t : m_tickets) {
        if (t.user != user)
            continue;
        out.append({t.id, GameRules::id(t.game), t.draw, t.stake, ticketStatus(t), t.win, t.claimed});
    }
    return out;
}

void GameServer::setNextReplies(const QString &endpoint, const QList<Scripted> &replies)
{
    m_scripts[endpoint] = replies;
}

bool GameServer::setResult(GameKind game, qint64 draw, int result, int bonus)
{
    const QDateTime t = now();
    if (draw == NextDraw) {
        draw = DrawClock::drawAt(t);
        if (isDecided(draw))
            ++draw;
    }
    if (result < 0 || result >= GameRules::resultCount(game) || bonus < 1 || isDecided(draw))
        return false;
    m_forced[int(game)].insert(draw, {result, bonus});
    return true;
}

qint64 GameServer::currentDraw() const
{
    return DrawClock::drawAt(now());
}

void GameServer::setBlocked(GameKind game, bool blocked)
{
    if (blocked)
        m_blocked.insert(int(game));
    else
        m_blocked.remove(int(game));
}

void GameServer::setGameBlocked(GameKind game, bool blocked)
{
    if (blocked)
        m_gameBlocked.insert(int(game));
    else
        m_gameBlocked.remove(int(game));
}

void GameServer::setUserBlocked(const QString &user, bool blocked)
{
    if (Account *a = accountByName(user))
        a->blocked = blocked;
}

QString GameServer::secretDigest(const QString &secret) const
{
    return QStringLiteral("hmac:")
           + QString::fromLatin1(
               QMessageAuthenticationCode::hash(secret.toUtf8(), m_logKey, QCryptographicHash::Sha256).toHex());
}

void GameServer::enableControl(const QString &token)
{
    m_controlToken = token;
}

QString GameServer::newControlToken()
{
    return newToken() + newToken();
}

void GameServer::keepInLog(LoggedRequest request)
{
    // The log holds what the tests read: the decoded fields, passwords and the session token only as their digest,
    // each value cut to
    // what a field of the protocol holds, and no more than a few megabytes in all.
    qsizetype size = 0;
    for (auto it = request.fields.begin(); it != request.fields.end(); ++it) {
        if (it.key() == QLatin1String("password") || it.key() == QLatin1String("oldpassword"))
            it.value() = secretDigest(it.value());
        else if (it.value().size() > LogValueLength)
            it.value().truncate(LogValueLength);
        size += it.key().size() + it.value().size();
    }
    for (auto it = request.query.begin(); it != request.query.end(); ++it) {
        if (it.key() == QLatin1String("api_token"))
            it.value() = secretDigest(it.value());
        else if (it.value().size() > LogValueLength)
            it.value().truncate(LogValueLength);
        size += it.key().size() + it.value().size();
    }
    m_log.append({std::move(request), size});
    m_logSize += size;
    while (!m_log.isEmpty() && (m_log.size() > RequestLogSize || m_logSize > LogCharacters)) {
        m_logSize -= m_log.first().size;
        m_log.removeFirst();
    }
}

QList<LoggedRequest> GameServer::requestLog() const
{
    QList<LoggedRequest> out;
    out.reserve(m_log.size());
    for (const Logged &entry : m_log)
        out.append(entry.request);
    return out;
}

void GameServer::clearRequestLog()
{
    m_log.clear();
    m_logSize = 0;
}

QList<LoggedRequest> GameServer::requestsTo(const QString &endpoint) const
{
    QList<LoggedRequest> out;
    for (const Logged &entry : m_log) {
        if (entry.request.endpoint == endpoint)
            out.append(entry.request);
    }
    return out;
}

// ---- HTTP -------------------------------------------------------------------------------------------------------

GameServer::Reply GameServer::json(const QJsonObject &object)
{
    return {200, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

void GameServer::handleCall(const HttpCall &call)
{
    static const QString gamePrefix = QStringLiteral("/game/");
    static const QString controlPrefix = QStringLiteral("/control/");

    if (call.path == QLatin1String("/games/trelwick.apk")) {
        if (call.method == "GET")
            HttpFront::respond(call.socket, 200, "application/vnd.android.package-archive", placeholderPackage());
        else
            HttpFront::respond(call.socket, 404, "text/plain", "not found");
        return;
    }
    // The control interface exists only when it was opened with a token, and answers only requests that carry
    // it in a header: a web page on the same machine can send a plain POST to loopback, but no such header.
    if (!m_controlToken.isEmpty() && call.method == "POST" && call.path.startsWith(controlPrefix)) {
        if (!sameSecret(call.controlToken, m_controlToken.toUtf8())) {
            logReason(QStringLiteral("control"), QStringLiteral("missing or wrong control token"));
            HttpFront::respond(call.socket, 403, "text/plain", "forbidden");
            return;
        }
        const Reply r = handleControl(call.path.mid(controlPrefix.size()), call.body);
        HttpFront::respond(call.socket, r.status, r.contentType, r.body);
        return;
    }
    if (call.method != "POST" || !call.path.startsWith(gamePrefix)) {
        HttpFront::respond(call.socket, 404, "text/plain", "not found");
        return;
    }

    const QString endpoint = call.path.mid(gamePrefix.size());
    const LoggedRequest logged{endpoint, FormCodec::decodeMap(call.query), FormCodec::decodeMap(call.body)};
    keepInLog(logged); // a copy: the request itself is handled with what it carries

    auto script = m_scripts.find(endpoint);
    if (script != m_scripts.end() && !script->isEmpty()) {
        const Scripted next = script->takeFirst();
        switch (next.kind) {
        case Scripted::Kind::Json: {
            const Reply r = json(next.json);
            HttpFront::respond(call.socket, r.status, r.contentType, r.body);
            break;
        }
        case Scripted::Kind::Wait: {
            const Reply r = json(QJsonObject{{QStringLiteral("status"), QStringLiteral("wait")}});
            HttpFront::respond(call.socket, r.status, r.contentType, r.body);
            break;
        }
        case Scripted::Kind::Raw:
            HttpFront::respond(call.socket, 200, "text/html", next.raw);
            break;
        case Scripted::Kind::Drop:
            HttpFront::hangUp(call.socket);
            break;
        case Scripted::Kind::Delay: {
            const Reply r = handleGame(endpoint, logged.query, logged.fields);
            QPointer<QTcpSocket> socket = call.socket;
            QTimer::singleShot(std::max(0, next.delayMs), Qt::PreciseTimer, this,
                               [socket, r] { HttpFront::respond(socket, r.status, r.contentType, r.body); });
            break;
        }
        }
    } else {
        const Reply r = handleGame(endpoint, logged.query, logged.fields);
        HttpFront::respond(call.socket, r.status, r.contentType, r.body);
    }
    Q_EMIT requestReceived(endpoint);
}

GameServer::Reply GameServer::handleGame(const QString &endpoint, const QMap<QString, QString> &query,
                                         const QMap<QString, QString> &fields)
{
    static const QSet<QString> gameEndpoints = {
        QStringLiteral("updatetime"), QStringLiteral("drawbet"),     QStringLiteral("playbet"),
        QStringLiteral("claimbet"),   QStringLiteral("claimallbet"), QStringLiteral("deletebet"),
        QStringLiteral("printbet"),   QStringLiteral("gamedraws"),   QStringLiteral("gamesummary"),
        QStringLiteral("account"),    QStringLiteral("advancedraw"), QStringLiteral("banneduser")};

    settleTickets();

    if (endpoint == QLatin1String("gamelogin"))
        return json(gameLogin(fields));
    if (endpoint == QLatin1String("loginmessage"))
        return json(loginMessage());
    if (endpoint != QLatin1String("startgame") && endpoint != QLatin1String("passwordchange") &&
        !gameEndpoints.contains(endpoint)) {
        logReason(endpoint, QStringLiteral("unknown endpoint"));
        return {404, "text/plain", "unknown endpoint"};
    }

    Account *user = accountForToken(query.value(QStringLiteral("api_token")));
    if (!user)
        return json(refuse(endpoint, QStringLiteral("missing or unknown api_token"), QStringLiteral("Expired")));

    for (const QString &name : requiredFields(endpoint)) {
        if (!fields.contains(name))
            return json(refuse(endpoint, QStringLiteral("missing field %1").arg(name),
                               QStringLiteral("Missing field %1").arg(name)));
    }
    if (fields.contains(QStringLiteral("uid"))) {
        const std::optional<qint64> uid = FormCodec::parseWhole(fields.value(QStringLiteral("uid")));
        if (!uid)
            return json(refuse(endpoint, QStringLiteral("uid is not a number"), QStringLiteral("Invalid user")));
        if (*uid != user->userId)
            return json(
                refuse(endpoint, QStringLiteral("uid does not belong to the token"), QStringLiteral("Invalid user")));
    }

    if (endpoint == QLatin1String("passwordchange"))
        return json(passwordChange(*user, fields));

    const QString gameId = fields.value(QStringLiteral("game_id"));
    const std::optional<GameKind> game =
        endpoint == QLatin1String("startgame") ? GameRules::fromEntryId(gameId) : GameRules::fromId(gameId);
    if (!game)
        return json(refuse(endpoint, QStringLiteral("unknown game_id"), QStringLiteral("Unknown game")));

    bool longPeriod = false;
    if (*game == GameKind::DoubleChance && needsPeriod(endpoint)) {
        const QString period = fields.value(QStringLiteral("timeperiod"));
        if (period != QLatin1String("short") && period != QLatin1String("long"))
            return json(refuse(endpoint, QStringLiteral("timeperiod missing or not short/long"),
                               QStringLiteral("Invalid time period")));
        longPeriod = period == QLatin1String("long");
    }

    const QString ticketId = fields.value(QStringLiteral("unique_id"));
    if (endpoint == QLatin1String("startgame"))
        return json(startGame(*user, fields));
    if (endpoint == QLatin1String("updatetime"))
        return json(updateTime(*game));
    if (endpoint == QLatin1String("drawbet"))
        return json(drawBet(*user, *game, longPeriod));
    if (endpoint == QLatin1String("playbet"))
        return json(playBet(*user, *game, longPeriod, fields));
    if (endpoint == QLatin1String("claimbet"))
        return json(claimBet(*user, *game, ticketId));
    if (endpoint == QLatin1String("claimallbet"))
        return json(claimAllBet(*user, *game));
    if (endpoint == QLatin1String("deletebet"))
        return json(deleteBet(*user, *game, ticketId));
    if (endpoint == QLatin1String("printbet"))
        return json(printBet(*user, *game, ticketId));
    if (endpoint == QLatin1String("gamedraws"))
        return json(gameDraws(*game, longPeriod, fields.value(QStringLiteral("dt"))));
    if (endpoint == QLatin1String("gamesummary"))
        return json(gameSummary(*user, *game, query, fields));
    if (endpoint == QLatin1String("account"))
        return json(account(*user, *game, fields));
    if (endpoint == QLatin1String("advancedraw"))
        return json(advanceDraw(*user, *game));
    return json(bannedUser(*user, *game));
}

// ---- sign-in and entry --------------------------------------------------------------------------------------------

QJsonObject GameServer::gameLogin(const QMap<QString, QString> &f)
{
    for (const char *name : {"username", "password", "store_id", "dev"}) {
        if (!f.contains(QLatin1String(name)))
            return refuse(QStringLiteral("gamelogin"), QStringLiteral("missing field %1").arg(QLatin1String(name)),
                          QStringLiteral("Missing field %1").arg(QLatin1String(name)));
    }
    Account *a = accountByName(f.value(QStringLiteral("username")));
    if (!a || a->password != f.value(QStringLiteral("password")))
        return {{"status", false}, {"message", "Invalid username or password"}};
    if (a->blocked)
        return {{"status", false}, {"message", "User blocked"}};

    expireSession(a->user);
    const QString token = newToken();
    m_tokens.insert(token, a->user);
    QJsonArray blockedGames;
    for (GameKind g : GameRules::all()) {
        if (m_gameBlocked.contains(int(g)))
            blockedGames.append(GameRules::id(g));
    }
    return {{"status", true},
            {"gameversion", m_version},
            {"userid", a->userId},
            {"usercredit", money(a->credit)},
            {"api_token", token},
            {"username", a->displayName},
            {"welcome_message", m_welcomeMessage},
            {"useragent", ""},
            {"userstocke", 0},
            {"blockedgames", blockedGames}};
}

QJsonObject GameServer::loginMessage()
{
    return {{"status", true}, {"login_message", m_loginMessage}};
}

QJsonObject GameServer::startGame(Account &account, const QMap<QString, QString> &f)
{
    const GameKind game = *GameRules::fromEntryId(f.value(QStringLiteral("game_id")));
    if (m_gameBlocked.contains(int(game)))
        return {{"status", false}, {"message", "Game blocked"}};
    if (account.blocked)
        return {{"status", false}, {"message", "User blocked"}};
    const bool longPeriod = game == GameKind::DoubleChance && f.value(QStringLiteral("timeperiod")) == "long";

    const QDateTime t = now();
    const qint64 draw = DrawClock::drawAt(t);
    QJsonObject reply{{"status", true},
                      {"usercredit", money(account.credit)},
                      {"gameplay", draw},
                      {"gametime", DrawClock::secondsRun(t)}};
    const QString next = DrawClock::dateTimeText(DrawClock::drawEnd(DrawClock::ticketDraw(t, longPeriod)));
    switch (game) {
    case GameKind::Card12:
        reply.insert("tovakjokernextdraw", next);
        reply.insert("game_message", m_gameMessage);
        break;
    case GameKind::Card16:
        reply.insert("card16nextdraw", next);
        break;
    case GameKind::DoubleChance:
        reply.insert("dczelnextdraw", next);
        break;
    case GameKind::SingleChance:
        reply.insert("singlezelnextdraw", next);
        break;
    }
    // The latest decided draw before the running one; in the long period the last even one.
    qint64 latest = draw - 1;
    if (longPeriod && latest % 2 != 0)
        --latest;
    addHistory(reply, game, latest, longPeriod, true);
    return reply;
}

QJsonObject GameServer::passwordChange(Account &account, const QMap<QString, QString> &f)
{
    if (f.value(QStringLiteral("oldpassword")) != account.password)
        return {{"status", false}, {"msg", "Old password is incorrect"}};
    const QString fresh = f.value(QStringLiteral("password"));
    if (fresh.isEmpty())
        return {{"status", false}, {"msg", "New password must not be empty"}};
    account.password = fresh;
    return {{"status", true}, {"msg", "Password changed"}};
}

// ---- draw cycle -----------------------------------------------------------------------------------------------

QJsonObject GameServer::updateTime(GameKind game)
{
    const QDateTime t = now();
    QJsonObject reply{{"status", true}, {"seconds", DrawClock::secondsRun(t)}};
    if (game == GameKind::DoubleChance)
        reply.insert("game_play", DrawClock::drawAt(t));
    return reply;
}

QJsonObject GameServer::drawBet(Account &account, GameKind game, bool longPeriod)
{
    const QDateTime t = now();
    const qint64 target = DrawClock::endingDraw(t, longPeriod);
    if (!isDecided(target))
        return {{"status", "wait"}};

    const Outcome o = outcome(game, target);
    qint64 win = 0;
    for (qsizetype i : ticketsOf(account.user, game)) {
        const Ticket &ticket = m_tickets.at(i);
        if (ticket.draw == target && ticket.state == TicketState::Settled)
            win += ticket.win;
    }
    const int step = longPeriod ? 2 : 1;
    // The terminal shows this number from now on: the next draw in the short period; in the long period it adds
    // one itself, so the decided (even) draw goes out.
    const qint64 shown = longPeriod ? target : target + 1;
    QJsonObject reply{{"status", true},
                      {"usercredit", money(account.credit)},
                      {"win_number", o.result},
                      {"gameplay", shown},
                      {"gamebonus", o.bonus},
                      {"win_amount", money(win)},
                      {"msg", ""}};
    const QString next = DrawClock::dateTimeText(DrawClock::drawEnd(target + step));
    switch (game) {
    case GameKind::Card12:
        reply.insert("tovakjokernext_draw", next);
        reply.insert("game_message", m_gameMessage);
        break;
    case GameKind::Card16:
        reply.insert("next_draw", next);
        break;
    case GameKind::DoubleChance:
        reply.insert("dczelnextdraw", next);
        break;
    case GameKind::SingleChance:
        reply.insert("next_draw", next);
        break;
    }
    addHistory(reply, game, target, longPeriod, false);
    return reply;
}

void GameServer::addHistory(QJsonObject &reply, GameKind game, qint64 latestDraw, bool longPeriod, bool entryKeys) const
{
    const int step = longPeriod ? 2 : 1;
    QJsonArray results, units, tens, times, bonuses;
    for (int i = 0; i < HistorySize; ++i) {
        const qint64 draw = latestDraw - qint64(i) * step;
        const Outcome o = outcome(game, draw);
        results.append(o.result);
        units.append(o.result % 10);
        tens.append(o.result / 10);
        times.append(DrawClock::shortTimeText(DrawClock::drawEnd(draw)));
        bonuses.append(o.bonus);
    }
    const int last = outcome(game, latestDraw).result;
    switch (game) {
    case GameKind::Card12:
        if (entryKeys) {
            reply.insert("tovakjokerwinposition", last);
            reply.insert("tovakjokerhistory", results);
            reply.insert("tovakjokertime_history", times);
            reply.insert("tovakjokerbonus_history", bonuses);
        } else {
            reply.insert("tovakjokerhistory", results);
            reply.insert("tovakjokerhistory_time", times);
            reply.insert("tovakjokerhistory_bonus", bonuses);
        }
        break;
    case GameKind::Card16:
        if (entryKeys) {
            reply.insert("card16winposition", last);
            reply.insert("card16history", results);
            reply.insert("card16_history_time", times);
            reply.insert("card16bonus_history", bonuses);
        } else {
            reply.insert("card16history", results);
            reply.insert("card16history_time", times);
            reply.insert("card16history_bonus", bonuses);
        }
        break;
    case GameKind::DoubleChance:
        if (entryKeys) {
            reply.insert("dczelwinposition", last);
            reply.insert("dczelhistory_andar", units);
            reply.insert("dczelhistory_bahar", tens);
            reply.insert("dczel_history", results);
            reply.insert("dczelhistory_time", times);
            reply.insert("dczelhistory_bonus", bonuses);
        } else {
            reply.insert("dczel_history_andar", units);
            reply.insert("dczel_history_bahar", tens);
            reply.insert("dczelhistory", results);
            reply.insert("dczel_history_time", times);
            reply.insert("dczel_history_bonus", bonuses);
        }
        break;
    case GameKind::SingleChance:
        if (entryKeys) {
            reply.insert("singlezelwinposition", last);
            reply.insert("singlezelhistory", results);
            reply.insert("singlezel_history_time", times);
            reply.insert("singlezelbonus_history", bonuses);
        } else {
            reply.insert("singlezelhistory", results);
            reply.insert("singlezelhistory_time", times);
            reply.insert("singlezelhistory_bonus", bonuses);
        }
        break;
    }
}

QJsonObject GameServer::bannedUser(Account &account, GameKind game)
{
    const bool blocked = account.blocked || m_blocked.contains(int(game)) || m_gameBlocked.contains(int(game));
    return {{"status", !blocked}};
}

GameServer::Outcome GameServer::outcome(GameKind game, qint64 draw) const
{
    const auto forced = m_forced.constFind(int(game));
    if (forced != m_forced.constEnd()) {
        const auto it = forced->constFind(draw);
        if (it != forced->constEnd())
            return *it;
    }
    // Random but stable: the same draw gives the same result on every request of this run.
    const quint32 seedWords[] = {quint32(m_seed), quint32(m_seed >> 32), quint32(draw), quint32(quint64(draw) >> 32),
                                 quint32(game) + 1};
    QRandomGenerator gen(seedWords, std::size(seedWords));
    Outcome o;
    o.result = int(gen.bounded(quint32(GameRules::resultCount(game))));
    o.bonus = GameRules::bonusForPick(int(gen.bounded(100u)));
    return o;
}

bool GameServer::isDecided(qint64 draw) const
{
    return now() >= DrawClock::closeTime(draw);
}

void GameServer::settleTickets()
{
    // A later draw closes later: the decided draws are the first ones of the map.
    const QDateTime t = now();
    while (!m_pendingByDraw.isEmpty() && t >= DrawClock::closeTime(m_pendingByDraw.firstKey())) {
        const QList<qsizetype> decided = m_pendingByDraw.take(m_pendingByDraw.firstKey());
        for (qsizetype i : decided)
            settle(m_tickets[i]);
    }
}

void GameServer::settle(Ticket &ticket)
{
    // A cancelled ticket stays in its draw's list and is passed over here.
    if (ticket.state != TicketState::Pending)
        return;
    const Outcome o = outcome(ticket.game, ticket.draw);
    ticket.result = o.result;
    ticket.bonus = o.bonus;
    ticket.win = GameRules::win(ticket.game, ticket.stakes, o.result, o.bonus);
    ticket.state = TicketState::Settled;
    if (ticket.win > 0 && ticket.printStat == 2) {
        if (Account *a = accountByName(ticket.user)) {
            a->credit += ticket.win;
            ticket.claimed = true;
        }
    }
}

// ---- tickets ----------------------------------------------------------------------------------------------------

QJsonObject GameServer::playBet(Account &account, GameKind game, bool longPeriod, const QMap<QString, QString> &f)
{
    const QString ep = QStringLiteral("playbet");
    const std::optional<qint64> printStat = FormCodec::parseWhole(f.value(QStringLiteral("print_stat")));
    if (!printStat || (*printStat != 1 && *printStat != 2))
        return refuse(ep, QStringLiteral("print_stat is not 1 or 2"), QStringLiteral("Invalid print_stat"));
    const QString house = f.value(QStringLiteral("house"));
    if (house != QLatin1String("true") && house != QLatin1String("false"))
        return refuse(ep, QStringLiteral("house is not true or false"), QStringLiteral("Invalid house"));
    const std::optional<qint64> balance = FormCodec::parseCents(f.value(QStringLiteral("current_balance")));
    const std::optional<qint64> total = FormCodec::parseCents(f.value(QStringLiteral("total_bet")));
    if (!balance || !total)
        return refuse(ep, QStringLiteral("current_balance or total_bet is not an amount"),
                      QStringLiteral("Invalid amount"));

    QList<qint64> stakes;
    if (game == GameKind::DoubleChance) {
        for (const char *name : {"timeperiod", "game_play", "bet_andar", "bet_bahar", "bet_double"}) {
            if (!f.contains(QLatin1String(name)))
                return refuse(ep, QStringLiteral("missing field %1").arg(QLatin1String(name)),
                              QStringLiteral("Missing field %1").arg(QLatin1String(name)));
        }
        if (!FormCodec::parseWhole(f.value(QStringLiteral("game_play"))))
            return refuse(ep, QStringLiteral("game_play is not a number"), QStringLiteral("Invalid game_play"));
        const QList<QPair<const char *, int>> parts = {{"bet_andar", 10}, {"bet_bahar", 10}, {"bet_double", 100}};
        for (const auto &[name, count] : parts) {
            const QStringList values = f.value(QLatin1String(name)).split(QLatin1Char(','));
            if (values.size() != count)
                return refuse(ep, QStringLiteral("%1 does not hold %2 amounts").arg(QLatin1String(name)).arg(count),
                              QStringLiteral("Invalid bet values"));
            for (const QString &v : values) {
                const std::optional<qint64> cents = FormCodec::parseCents(v);
                if (!cents)
                    return refuse(ep, QStringLiteral("%1 holds a bad amount").arg(QLatin1String(name)),
                                  QStringLiteral("Invalid bet values"));
                stakes.append(*cents);
            }
        }
    } else {
        if (!f.contains(QStringLiteral("bet_values")))
            return refuse(ep, QStringLiteral("missing field bet_values"), QStringLiteral("Missing field bet_values"));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(f.value(QStringLiteral("bet_values")).toUtf8(), &error);
        const QJsonArray values = doc.array();
        if (!doc.isArray() || values.size() != GameRules::stakeCount(game))
            return refuse(
                ep, QStringLiteral("bet_values is not a JSON array of %1 amounts").arg(GameRules::stakeCount(game)),
                QStringLiteral("Invalid bet values"));
        for (const QJsonValue &v : values) {
            const std::optional<qint64> cents = centsFromJson(v);
            if (!cents)
                return refuse(ep, QStringLiteral("bet_values holds a bad amount"),
                              QStringLiteral("Invalid bet values"));
            stakes.append(*cents);
        }
    }

    const QDateTime t = now();
    qint64 draw = DrawClock::ticketDraw(t, longPeriod);
    if (game == GameKind::Card12) {
        for (const char *name : {"advance_draw", "advanceVarbl"}) {
            if (!f.contains(QLatin1String(name)))
                return refuse(ep, QStringLiteral("missing field %1").arg(QLatin1String(name)),
                              QStringLiteral("Missing field %1").arg(QLatin1String(name)));
        }
        const std::optional<qint64> mode = FormCodec::parseWhole(f.value(QStringLiteral("advanceVarbl")));
        if (!mode || (*mode != 1 && *mode != 2))
            return refuse(ep, QStringLiteral("advanceVarbl is not 1 or 2"), QStringLiteral("Invalid advanceVarbl"));
        const std::optional<qint64> named = DrawClock::drawForText(f.value(QStringLiteral("advance_draw")), t);
        if (!named)
            return refuse(ep, QStringLiteral("advance_draw names no draw"), QStringLiteral("Invalid draw"));
        // Only the draws it offers: the running one and the advance draws after it.
        if (*named > DrawClock::drawAt(t) + AdvanceDrawCount)
            return refuse(ep, QStringLiteral("advance_draw is not among the offered draws"),
                          QStringLiteral("Invalid draw"));
        draw = *named;
    }

    qint64 sum = 0;
    bool full = true;
    for (qint64 s : stakes) {
        sum += s;
        full = full && s > 0;
    }
    if (sum <= 0)
        return refuse(ep, QStringLiteral("a ticket without stakes"), QStringLiteral("Empty ticket"));
    // The auto-bet purchase in advance mode sends the total of all chosen draws with one draw's stakes; the
    // ticket costs its stakes, so a different total is only noted.
    if (*total != sum)
        logReason(ep, QStringLiteral("total_bet differs from the sum of the stakes; the stakes are charged"));
    if ((house == QLatin1String("true")) != full)
        logReason(ep, QStringLiteral("house does not match the stakes"));

    const QString creditKey = creditKeyOfRefusal(game);
    if (m_gameBlocked.contains(int(game)) || m_blocked.contains(int(game)) || account.blocked)
        return {{"status", false}, {"msg", "Game blocked"}, {creditKey, money(account.credit)}};
    if (t >= DrawClock::closeTime(draw))
        return {{"status", false}, {"msg", "Draw closed"}, {creditKey, money(account.credit)}};
    if (account.credit < sum)
        return {{"status", false}, {"msg", "balance error"}, {creditKey, money(account.credit)}};

    Ticket ticket;
    ticket.id = newTicketId();
    ticket.user = account.user;
    ticket.game = game;
    ticket.draw = draw;
    ticket.longPeriod = longPeriod;
    ticket.stakes = stakes;
    ticket.stake = sum;
    ticket.printStat = int(*printStat);
    ticket.ticketTime = t;
    ticket.day = t.toLocalTime().date();
    ticket.creditBefore = account.credit;
    account.credit -= sum;
    ticket.creditAfter = account.credit;
    const qsizetype index = m_tickets.size();
    m_tickets.append(ticket);
    m_ticketById.insert(ticket.id, index);
    m_ticketsByUserGame[{ticket.user, int(game)}].append(index);
    m_pendingByDraw[ticket.draw].append(index);

    QJsonObject reply{{"status", true}, {"unique_id", ticket.id}, {"msg", ""}};
    if (game == GameKind::Card12)
        reply.insert("credit", money(account.credit));
    if (game == GameKind::SingleChance) {
        reply.insert("playdetails", moneyArray(stakes));
        reply.insert("drawtime", DrawClock::dateTimeText(DrawClock::drawEnd(draw)));
        reply.insert("bettime", DrawClock::dateTimeText(t));
        reply.insert("totalbet", money(sum));
    }
    return reply;
}

QJsonObject GameServer::claimBet(Account &account, GameKind game, const QString &ticketId)
{
    Ticket *ticket = findTicket(account.user, game, ticketId);
    if (!ticket)
        return {{"status", false}, {"msg", "Invalid ticket id"}};
    if (ticket->state == TicketState::Cancelled) {
        if (game == GameKind::Card12)
            return {{"status", false}, {"msg", "Already Claimed"}, {"drawstatus", "Cancel"}, {"totalwon", 0}};
        return {{"status", false}, {"msg", "Ticket cancelled"}};
    }
    if (ticket->state == TicketState::Pending)
        return {{"status", false}, {"msg", "Result not declared yet"}};
    if (ticket->win <= 0)
        return {{"status", false}, {"msg", "No win on this ticket"}};
    if (ticket->claimed) {
        if (game == GameKind::Card12)
            return {{"status", false},
                    {"msg", "Already Claimed"},
                    {"drawstatus", "Active"},
                    {"totalwon", money(ticket->win)}};
        return {{"status", false}, {"msg", "Already Claimed"}};
    }
    ticket->claimed = true;
    account.credit += ticket->win;

    const QString drawTime = DrawClock::dateTimeText(DrawClock::drawEnd(ticket->draw));
    const QString betTime = DrawClock::dateTimeText(ticket->ticketTime);
    switch (game) {
    case GameKind::Card12:
        return {{"status", true}, {"total_won", money(ticket->win)}, {"credit", money(account.credit)}};
    case GameKind::Card16:
        return {{"status", true},          {"usercredit", money(account.credit)},
                {"unique_id", ticket->id}, {"totalwon", money(ticket->win)},
                {"drawtime", drawTime},    {"bettime", betTime}};
    case GameKind::DoubleChance:
        return {{"status", true}, {"usercredit", money(account.credit)}, {"gameplay", DrawClock::drawAt(now())}};
    case GameKind::SingleChance:
        return {{"status", true},          {"credit", money(account.credit)},
                {"unique_id", ticket->id}, {"total_won", money(ticket->win)},
                {"draw_time", drawTime},   {"bet_time", betTime}};
    }
    return {};
}

QJsonObject GameServer::claimAllBet(Account &account, GameKind game)
{
    qint64 sum = 0;
    for (qsizetype i : ticketsOf(account.user, game)) {
        Ticket &ticket = m_tickets[i];
        if (ticket.state == TicketState::Settled && ticket.win > 0 && !ticket.claimed) {
            ticket.claimed = true;
            sum += ticket.win;
        }
    }
    if (sum == 0)
        return {{"status", false}, {"msg", "No win to claim"}, {"credit", money(account.credit)}};
    account.credit += sum;
    return {{"status", true}, {"credit", money(account.credit)}, {"msg", ""}};
}

QJsonObject GameServer::deleteBet(Account &account, GameKind game, const QString &ticketId)
{
    Ticket *ticket = findTicket(account.user, game, ticketId);
    const QDateTime t = now();
    // Only a ticket whose draw is still open can be cancelled: after the close its result is fixed.
    if (!ticket || ticket->state != TicketState::Pending || t >= DrawClock::closeTime(ticket->draw))
        return {{"status", false}, {"msg", "Ticket can not be cancelled"}};
    ticket->state = TicketState::Cancelled;
    ticket->cancelTime = t;
    account.credit += ticket->stake;

    QJsonObject reply{{"status", true}, {"newcredit", money(account.credit)}};
    if (game == GameKind::Card16 || game == GameKind::SingleChance) {
        reply.insert("unique_id", ticket->id);
        reply.insert("drawtime", DrawClock::dateTimeText(DrawClock::drawEnd(ticket->draw)));
        reply.insert("canceltime", DrawClock::dateTimeText(t));
        reply.insert("tickettime", DrawClock::dateTimeText(ticket->ticketTime));
        reply.insert("totalbet", money(ticket->stake));
    }
    return reply;
}

QJsonObject GameServer::printBet(Account &account, GameKind game, const QString &ticketId)
{
    const Ticket *ticket = findTicket(account.user, game, ticketId);
    if (!ticket)
        return {{"status", false}, {"msg", "Invalid ticket id"}};
    const bool decided = ticket->state == TicketState::Settled;
    const int position = decided ? ticket->result : -1;
    const qint64 win = decided ? ticket->win : 0;
    switch (game) {
    case GameKind::Card12:
        return {{"status", true},
                {"play_details", moneyArray(ticket->stakes)},
                {"winposition", position},
                {"winamount", money(win)}};
    case GameKind::Card16:
        return {{"status", true},
                {"playdetails", moneyArray(ticket->stakes)},
                {"winposition", position},
                {"winamount", money(win)}};
    case GameKind::SingleChance:
        return {{"status", true},
                {"play_details", moneyArray(ticket->stakes)},
                {"win_position", position},
                {"win_amount", money(win)}};
    case GameKind::DoubleChance: {
        QList<qint64> parts =
            decided ? GameRules::doubleChanceParts(ticket->stakes, ticket->result) : QList<qint64>{0, 0, 0};
        for (qint64 &p : parts)
            p *= std::max(1, ticket->bonus);
        return {{"status", true},
                {"dczelwinposition", position},
                {"dczelsingle_bets_andar", moneyArray(ticket->stakes, 0, 10)},
                {"dczelsingle_bets_bahar", moneyArray(ticket->stakes, 10, 10)},
                {"dczeldouble_bets", moneyArray(ticket->stakes, 20, 100)},
                {"dczelandar_won", money(parts.at(0))},
                {"dczelbahar_won", money(parts.at(1))},
                {"dczeldouble_won", money(parts.at(2))}};
    }
    }
    return {};
}

// ---- information pages ------------------------------------------------------------------------------------------

QJsonObject GameServer::gameDraws(GameKind game, bool longPeriod, const QString &day)
{
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        return refuse(QStringLiteral("gamedraws"), QStringLiteral("dt is not YYYY/MM/DD"),
                      QStringLiteral("Invalid date"));
    const qint64 first = DrawClock::drawAt(QDateTime(date, QTime(0, 0)));
    QJsonArray data;
    for (qint64 draw = first + DrawClock::SlotsPerDay - 1; draw >= first; --draw) {
        if ((longPeriod && draw % 2 != 0) || !isDecided(draw))
            continue;
        const Outcome o = outcome(game, draw);
        data.append(QJsonObject{{"drawtime", DrawClock::dateTimeText(DrawClock::drawEnd(draw))},
                                {"result", o.result},
                                {"double_bonus", o.bonus}});
    }
    return {{"status", true}, {"data", data}};
}

QJsonObject GameServer::gameSummary(Account &account, GameKind game, const QMap<QString, QString> &query,
                                    const QMap<QString, QString> &f)
{
    const QString ep = QStringLiteral("gamesummary");
    const std::optional<qint64> page = FormCodec::parseWhole(query.value(QStringLiteral("page")));
    if (!page || *page < 1)
        return refuse(ep, QStringLiteral("page missing or not a number from 1"), QStringLiteral("Invalid page"));
    const QDate from = QDate::fromString(f.value(QStringLiteral("dt1")), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(f.value(QStringLiteral("dt2")), QStringLiteral("yyyy-MM-dd"));
    if (!from.isValid() || !to.isValid())
        return refuse(ep, QStringLiteral("dt1 or dt2 is not YYYY-MM-DD"), QStringLiteral("Invalid date"));
    const std::optional<qint64> all = FormCodec::parseWhole(f.value(QStringLiteral("all")));
    const std::optional<qint64> unclaimed = FormCodec::parseWhole(f.value(QStringLiteral("unclaimed")));
    if (!all || !unclaimed || (*all != 1 && *all != 2) || (*unclaimed != 1 && *unclaimed != 2))
        return refuse(ep, QStringLiteral("all or unclaimed is not 1 or 2"), QStringLiteral("Invalid filter"));

    // all 2 lists every ticket of the range, all 1 leaves the cancelled ones out; unclaimed 2 lists only the
    // wins still to be claimed. Newest first.
    QList<const Ticket *> chosen;
    for (qsizetype i : ticketsOf(account.user, game)) {
        const Ticket &t = m_tickets.at(i);
        if (t.day < from || t.day > to)
            continue;
        if (*all == 1 && t.state == TicketState::Cancelled)
            continue;
        if (*unclaimed == 2 && !(t.state == TicketState::Settled && t.win > 0 && !t.claimed))
            continue;
        chosen.append(&t);
    }
    std::reverse(chosen.begin(), chosen.end());

    const qint64 count = chosen.size();
    const qint64 pages = std::max<qint64>(1, (count + HistoryPageSize - 1) / HistoryPageSize);
    const qint64 current = std::min(*page, pages);
    QJsonArray ids, draws, startPoints, plays, wins, ends, endPoints, statuses, results, bonuses, drawTimes,
        ticketTimes;
    for (qint64 i = (current - 1) * HistoryPageSize; i < std::min(count, current * HistoryPageSize); ++i) {
        const Ticket &t = *chosen.at(i);
        const bool decided = t.state == TicketState::Settled;
        ids.append(t.id);
        draws.append(t.draw);
        startPoints.append(money(t.creditBefore));
        plays.append(money(t.stake));
        wins.append(money(t.win));
        ends.append(money(t.creditAfter));
        endPoints.append(money(t.creditAfter + (t.claimed ? t.win : 0)));
        statuses.append(ticketStatus(t));
        results.append(decided ? QJsonValue(t.result) : QJsonValue(QString()));
        bonuses.append(decided ? QJsonValue(t.bonus) : QJsonValue(QString()));
        drawTimes.append(DrawClock::dateTimeText(DrawClock::drawEnd(t.draw)));
        ticketTimes.append(DrawClock::dateTimeText(t.ticketTime));
    }
    return {{"status", true},
            {"game_id", ids},
            {"game_play", draws},
            {"start_point", startPoints},
            {"play", plays},
            {"win", wins},
            {"end", ends},
            {"end_point", endPoints},
            {"ticket_status", statuses},
            {"result", results},
            {"double_bonus", bonuses},
            {"draw_time", drawTimes},
            {"ticket_time", ticketTimes},
            {"current_page", current},
            {"total_pages", pages},
            {"total_summary_act", count}};
}

QJsonObject GameServer::account(Account &account, GameKind game, const QMap<QString, QString> &f)
{
    const QDate from = QDate::fromString(f.value(QStringLiteral("dt1")), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(f.value(QStringLiteral("dt2")), QStringLiteral("yyyy-MM-dd"));
    if (!from.isValid() || !to.isValid())
        return refuse(QStringLiteral("account"), QStringLiteral("dt1 or dt2 is not YYYY-MM-DD"),
                      QStringLiteral("Invalid date"));
    qint64 play = 0;
    qint64 win = 0;
    for (qsizetype i : ticketsOf(account.user, game)) {
        const Ticket &t = m_tickets.at(i);
        if (t.state == TicketState::Cancelled || t.day < from || t.day > to)
            continue;
        play += t.stake;
        win += t.win;
    }
    // No commission or agent share on this stand-in; "ntp" is what the house kept.
    return {{"status", true},
            {"from_date", from.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")},
            {"to_date", to.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59")},
            {"play_point", money(play)},
            {"win_point", money(win)},
            {"commission_point", money(0)},
            {"ntp_point", money(play - win)},
            {"agent_point", money(0)}};
}

QJsonObject GameServer::advanceDraw(Account &account, GameKind game)
{
    if (game != GameKind::Card12)
        return {{"status", false}, {"msg", "No advance draws for this game"}};
    const qint64 running = DrawClock::drawAt(now());
    QJsonArray draws;
    for (qint64 draw = running + 1; draw <= running + AdvanceDrawCount; ++draw)
        draws.append(DrawClock::dateTimeText(DrawClock::drawEnd(draw)));
    return {{"status", true}, {"advance_draw", draws}, {"usercredit", money(account.credit)}};
}

// ---- helpers ----------------------------------------------------------------------------------------------------

Ticket *GameServer::findTicket(const QString &user, GameKind game, const QString &ticketId)
{
    const qsizetype index = m_ticketById.value(ticketId.trimmed(), -1);
    if (index < 0)
        return nullptr;
    Ticket &t = m_tickets[index];
    return t.user == user && t.game == game ? &t : nullptr;
}

QList<qsizetype> GameServer::ticketsOf(const QString &user, GameKind game) const
{
    return m_ticketsByUserGame.value({user, int(game)});
}

QString GameServer::ticketStatus(const Ticket &ticket) const
{
    switch (ticket.state) {
    case TicketState::Cancelled:
        return QStringLiteral("CANCELLED");
    case TicketState::Pending:
        return QStringLiteral("PENDING");
    case TicketState::Settled:
        if (ticket.win <= 0)
            return QStringLiteral("NO WIN");
        // A win waiting for its claim stays pending.
        return ticket.claimed ? QStringLiteral("DONE") : QStringLiteral("PENDING");
    }
    return {};
}

Account *GameServer::accountForToken(const QString &token)
{
    if (token.isEmpty())
        return nullptr;
    const auto it = m_tokens.constFind(token);
    return it == m_tokens.constEnd() ? nullptr : accountByName(it.value());
}

Account *GameServer::accountByName(const QString &user)
{
    const auto it = m_accounts.find(user);
    return it == m_accounts.end() ? nullptr : &it.value();
}

QString GameServer::newToken()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

QString GameServer::newTicketId()
{
    return QString::number(++m_nextTicket);
}

QJsonObject GameServer::refuse(const QString &endpoint, const QString &reason, const QString &text) const
{
    logReason(endpoint, reason);
    return {{"status", false}, {"msg", text}, {"message", text}};
}

void GameServer::logReason(const QString &endpoint, const QString &reason) const
{
    // Reasons only: never a password or a token value.
    std::fprintf(stderr, "gameserver: %s: %s\n", qPrintable(endpoint), qPrintable(reason));
    std::fflush(stderr);
}

// ---- control interface ------------------------------------------------------------------------------------------
//
// POST /control/<command> with a JSON object; every answer is {"status": true|false, ...}.
//   script    {"endpoint": "drawbet", "replies": [{"json": {...}}, {"wait": 3}, {"raw": "text"}, {"delay": 500},
//              {"drop": true}]}      (delay in real milliseconds; "wait": N queues N wait answers)
//   result    {"game": "14", "draw": 123 (omit for the next draw), "result": 4, "bonus": 2}
//   block     {"game": "14", "blocked": true}        the in-game blocked check answers false
//   gameblock {"game": "14", "blocked": true}        the entry is refused with "Game blocked" as well
//   userblock {"user": "demo", "blocked": true}
//   account   {"user": "x", "password": "y", "credit": 100.5, "name": "X"}
//   expire    {"user": "demo"}                       the user's token stops working ("Expired")
//   state     {"user": "demo"}                       credit and tickets
GameServer::Reply GameServer::handleControl(const QString &command, const QByteArray &body)
{
    const QJsonObject in = QJsonDocument::fromJson(body).object();
    auto fail = [](const QString &why) { return json({{"status", false}, {"msg", why}}); };
    auto gameOf = [&in]() { return GameRules::fromId(in.value(QStringLiteral("game")).toString()); };

    if (command == QLatin1String("script")) {
        const QString endpoint = in.value(QStringLiteral("endpoint")).toString();
        if (endpoint.isEmpty())
            return fail(QStringLiteral("endpoint missing"));
        QList<Scripted> replies;
        for (const QJsonValue &v : in.value(QStringLiteral("replies")).toArray()) {
            const QJsonObject o = v.toObject();
            if (o.contains(QStringLiteral("json")))
                replies.append(Scripted::reply(o.value(QStringLiteral("json")).toObject()));
            else if (o.contains(QStringLiteral("wait")))
                for (int i = 0; i < std::clamp(o.value(QStringLiteral("wait")).toInt(1), 0, 1000); ++i)
                    replies.append(Scripted::wait());
            else if (o.contains(QStringLiteral("raw")))
                replies.append(Scripted::rawText(o.value(QStringLiteral("raw")).toString().toUtf8()));
            else if (o.contains(QStringLiteral("delay")))
                replies.append(Scripted::delay(o.value(QStringLiteral("delay")).toInt()));
            else if (o.contains(QStringLiteral("drop")))
                replies.append(Scripted::drop());
            else
                return fail(QStringLiteral("unknown scripted reply"));
        }
        setNextReplies(endpoint, replies);
        return json({{"status", true}});
    }
    if (command == QLatin1String("result")) {
        const std::optional<GameKind> game = gameOf();
        if (!game)
            return fail(QStringLiteral("unknown game"));
        const qint64 draw =
            in.contains(QStringLiteral("draw")) ? qint64(in.value(QStringLiteral("draw")).toDouble()) : NextDraw;
        const bool ok = setResult(*game, draw, in.value(QStringLiteral("result")).toInt(-1),
                                  in.value(QStringLiteral("bonus")).toInt(1));
        return ok ? json({{"status", true}}) : fail(QStringLiteral("result out of range or draw already closed"));
    }
    if (command == QLatin1String("block") || command == QLatin1String("gameblock")) {
        const std::optional<GameKind> game = gameOf();
        if (!game)
            return fail(QStringLiteral("unknown game"));
        const bool blocked = in.value(QStringLiteral("blocked")).toBool(true);
        if (command == QLatin1String("block"))
            setBlocked(*game, blocked);
        else
            setGameBlocked(*game, blocked);
        return json({{"status", true}});
    }
    const QString user = in.value(QStringLiteral("user")).toString();
    if (command == QLatin1String("account")) {
        const std::optional<qint64> cents = centsFromJson(in.value(QStringLiteral("credit")));
        if (user.isEmpty() || !cents)
            return fail(QStringLiteral("user and credit needed"));
        addAccount(user, in.value(QStringLiteral("password")).toString(), *cents,
                   in.value(QStringLiteral("name")).toString());
        return json({{"status", true}});
    }
    if (!hasAccount(user))
        return fail(QStringLiteral("unknown user"));
    if (command == QLatin1String("userblock")) {
        setUserBlocked(user, in.value(QStringLiteral("blocked")).toBool(true));
        return json({{"status", true}});
    }
    if (command == QLatin1String("expire")) {
        expireSession(user);
        return json({{"status", true}});
    }
    if (command == QLatin1String("state")) {
        settleTickets();
        QJsonArray list;
        for (const TicketInfo &t : tickets(user)) {
            list.append(QJsonObject{{"id", t.id},
                                    {"game_id", t.gameId},
                                    {"draw", t.draw},
                                    {"stake", money(t.stake)},
                                    {"status", t.status},
                                    {"win", money(t.win)},
                                    {"claimed", t.claimed}});
        }
        return json({{"status", true}, {"credit", money(credit(user))}, {"tickets", list}});
    }
    return {404, "text/plain", "unknown control command"};
}
