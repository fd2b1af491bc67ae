#pragma once

#include "GameRules.h"
#include "Scripted.h"
#include "ServerRecords.h"
#include "TrelwickVersion.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class HttpFront;
struct HttpCall;

// The stand-in for the remote game server: sign-in, the game entry, the password change and the twelve game
// requests of the four games over real HTTP on loopback, with accounts, tickets, draws and credits kept in
// memory. Tests run it in-process and steer it through the fixture calls below; demos and out-of-process tests
// use the same controls under "/control/" (see handleControl in the source).
class GameServer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 NextDraw = -1;
    static constexpr int RequestLogSize = 500;
    static constexpr int LogValueLength = 4096;          // characters of one logged value
    static constexpr qsizetype LogCharacters = 4 << 20; // of the whole log
    static constexpr int HistorySize = 10;
    static constexpr int HistoryPageSize = 50;
    static constexpr int AdvanceDrawCount = 20;

    explicit GameServer(QObject *parent = nullptr);
    ~GameServer() override;

    // Listens on 127.0.0.1; 0 picks a free port. Returns the port, or 0 when listening failed.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return m_port; }

    // Clock: by default the wall time at start plus the elapsed time times the speed factor (taken from
    // TRELWICK_TIME_SPEED, the variable the terminal reads as well). Tests plug in the terminal's clock instead.
    void setClock(std::function<QDateTime()> now);
    void setSpeed(double speed);
    QDateTime now() const;

    // Accounts; amounts in hundredths of a point.
    void addAccount(const QString &user, const QString &password, qint64 creditCents,
                    const QString &displayName = QString());
    bool loadAccounts(const QString &path, QString *error = nullptr);
    bool hasAccount(const QString &user) const { return m_accounts.contains(user); }
    qint64 credit(const QString &user) const;
    void setCredit(const QString &user, qint64 creditCents);
    QString password(const QString &user) const;
    qint64 userId(const QString &user) const;
    QString tokenOf(const QString &user) const;
    // Ends the user's sign-in: every later request with the old token is refused ("Expired").
    void expireSession(const QString &user);
    QList<TicketInfo> tickets(const QString &user) const;

    // Sign-in values.
    void setVersion(const QString &version) { m_version = version; }
    void setLoginMessage(const QString &text) { m_loginMessage = text; }
    void setWelcomeMessage(const QString &text) { m_welcomeMessage = text; }
    void setGameMessage(const QString &text) { m_gameMessage = text; }

    // Scripted answers, taken one per request of the endpoint, then normal behaviour again.
    void setNextReplies(const QString &endpoint, const QList<Scripted> &replies);
    void clearScripts() { m_scripts.clear(); }

    // Draws. A forced result must be set before the draw closes; returns false otherwise. NextDraw is the first
    // draw of the game that has not closed yet.
    bool setResult(GameKind game, qint64 draw, int result, int bonus = 1);
    qint64 currentDraw() const;
    // Blocking: setBlocked makes the in-game blocked check answer false; setGameBlocked also refuses the entry
    // with "Game blocked"; a blocked user is refused at sign-in and entry ("User blocked") and in the check.
    void setBlocked(GameKind game, bool blocked);
    void setGameBlocked(GameKind game, bool blocked = true);
    void setUserBlocked(const QString &user, bool blocked);
    // The stable part of the random results; a fixed seed gives the same draws in every run.
    void setSeed(quint64 seed) { m_seed = seed; }

    // The control interface under "/control/" is closed until opened with a token, which every control request
    // must then carry in the header X-Control-Token.
    void enableControl(const QString &token);
    static QString newControlToken();

    // The last requests received, oldest first; a password field and the query's api_token hold secretDigest of
    // their value.
    QList<LoggedRequest> requestLog() const;
    QList<LoggedRequest> requestsTo(const QString &endpoint) const;
    void clearRequestLog();
    // A keyed digest, with a key that lives as long as this server: it tells which password or token was sent
    // without keeping it.
    QString secretDigest(const QString &secret) const;

Q_SIGNALS:
    void requestReceived(const QString &endpoint);

private:
    struct Outcome
    {
        int result = 0;
        int bonus = 1;
    };
    struct Logged
    {
        LoggedRequest request;
        qsizetype size = 0; // characters
    };
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
    };

    void handleCall(const HttpCall &call);
    void keepInLog(LoggedRequest request);
    Reply handleGame(const QString &endpoint, const QMap<QString, QString> &query,
                     const QMap<QString, QString> &fields);
    Reply handleControl(const QString &command, const QByteArray &body);
    static Reply json(const QJsonObject &object);

    // Endpoints; each returns the reply object.
    QJsonObject gameLogin(const QMap<QString, QString> &f);
    QJsonObject loginMessage();
    QJsonObject startGame(Account &account, const QMap<QString, QString> &f);
    QJsonObject passwordChange(Account &account, const QMap<QString, QString> &f);
    QJsonObject updateTime(GameKind game);
    QJsonObject drawBet(Account &account, GameKind game, bool longPeriod);
    QJsonObject playBet(Account &account, GameKind game, bool longPeriod, const QMap<QString, QString> &f);
    QJsonObject claimBet(Account &account, GameKind game, const QString &ticketId);
    QJsonObject claimAllBet(Account &account, GameKind game);
    QJsonObject deleteBet(Account &account, GameKind game, const QString &ticketId);
    QJsonObject printBet(Account &account, GameKind game, const QString &ticketId);
    QJsonObject gameDraws(GameKind game, bool longPeriod, const QString &day);
    QJsonObject gameSummary(Account &account, GameKind game, const QMap<QString, QString> &query,
                            const QMap<QString, QString> &f);
    QJsonObject account(Account &account, GameKind game, const QMap<QString, QString> &f);
    QJsonObject advanceDraw(Account &account, GameKind game);
    QJsonObject bannedUser(Account &account, GameKind game);

    Outcome outcome(GameKind game, qint64 draw) const;
    bool isDecided(qint64 draw) const;
    void settleTickets();
    void settle(Ticket &ticket);
    void addHistory(QJsonObject &reply, GameKind game, qint64 latestDraw, bool longPeriod, bool entryKeys) const;
    Ticket *findTicket(const QString &user, GameKind game, const QString &ticketId);
    // The user's tickets of the game, oldest first.
    QList<qsizetype> ticketsOf(const QString &user, GameKind game) const;
    QString ticketStatus(const Ticket &ticket) const;
    Account *accountForToken(const QString &token);
    Account *accountByName(const QString &user);
    static QString newToken();
    QString newTicketId();
    QJsonObject refuse(const QString &endpoint, const QString &reason, const QString &text) const;
    void logReason(const QString &endpoint, const QString &reason) const;

    std::unique_ptr<HttpFront> m_front;
    quint16 m_port = 0;
    std::function<QDateTime()> m_clock;
    QDateTime m_origin;
    QElapsedTimer m_wall;
    qint64 m_scaledBase = 0; // scaled ms before the last speed change
    qint64 m_wallBase = 0;   // wall ms at the last speed change
    double m_speed = 1.0;

    QMap<QString, Account> m_accounts;
    QHash<QString, QString> m_tokens; // token -> user
    // Tickets are only ever appended, so an index into m_tickets names a ticket for good; the maps below hold
    // what the requests look up, so that no request walks every ticket.
    QList<Ticket> m_tickets;
    QHash<QString, qsizetype> m_ticketById;
    QHash<QPair<QString, int>, QList<qsizetype>> m_ticketsByUserGame; // oldest first
    QMap<qint64, QList<qsizetype>> m_pendingByDraw;                    // by draw, until it is decided
    qint64 m_nextUserId = 1001;
    qint64 m_nextTicket = 0;
    quint64 m_seed = 0;
    QHash<int, QMap<qint64, Outcome>> m_forced; // by game, then draw
    QSet<int> m_blocked;
    QSet<int> m_gameBlocked;

    QString m_version = QString::fromLatin1(TrelwickVersion::Client);
    QString m_loginMessage = QStringLiteral("Welcome to Trelwick. Play responsibly.");
    QString m_welcomeMessage = QStringLiteral("Good luck!");
    QString m_gameMessage = QStringLiteral("Every draw every two minutes");

    QHash<QString, QList<Scripted>> m_scripts;
    QList<Logged> m_log;
    qsizetype m_logSize = 0;
    QByteArray m_logKey;
    QString m_controlToken; // empty: no control interface
};
