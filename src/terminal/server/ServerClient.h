#pragma once

#include "terminal/server/AccountReply.h"
#include "terminal/server/AdvanceDrawReply.h"
#include "terminal/server/BannedUserReply.h"
#include "terminal/server/ClaimAllBetReply.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/DrawBetReply.h"
#include "terminal/server/GameDrawsReply.h"
#include "terminal/server/GameId.h"
#include "terminal/server/GameLoginReply.h"
#include "terminal/server/GameLoginRequest.h"
#include "terminal/server/GameSummaryReply.h"
#include "terminal/server/GameSummaryRequest.h"
#include "terminal/server/LoginMessageReply.h"
#include "terminal/server/PasswordChangeReply.h"
#include "terminal/server/PlayBetReply.h"
#include "terminal/server/PlayBetRequest.h"
#include "terminal/server/PrintBetReply.h"
#include "terminal/server/ServerRequest.h"
#include "terminal/server/ServerResult.h"
#include "terminal/server/StartGameReply.h"
#include "terminal/server/TimePeriod.h"
#include "terminal/server/UpdateTimeReply.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// The terminal's one way to the game server. Every call is one POST, sent exactly once, whose outcome comes back
// on the terminal's thread as a parsed record, Unreadable, NetworkError or SecurityError.
//
// Only a complete reply with the status 200 is a reply: any other status, a redirect included (none is followed),
// is a NetworkError, like a reply that is not complete by the request's deadline.
//
// Delivery: a call made with a context object is dropped if the context has died; a call with a gate (the screen
// number 1..6 whose handlers take the reply) is dropped unless the delivery gate says that screen is still
// current. Gate 0 is always delivered (sign-in, the account report).
//
// The token and the passwords go only into the URL and the body; nothing here logs a form or a URL.
class ServerClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 30000;
    // No reply of this protocol comes near this size: a day's results, the largest, are some 50 kB.
    static constexpr qint64 DefaultMaxReplyBytes = 4 * 1024 * 1024;
    template <class R> using Done = std::function<void(const ServerResult<R> &)>;

    explicit ServerClient(QObject *parent = nullptr);
    ~ServerClient() override;

    // "host:port", "http://host:port" or "https://host". https checks the certificate and the host name in full.
    void setServer(const QString &server);
    QUrl serverUrl() const { return m_base; }
    void setToken(const QString &token) { m_token = token; }
    bool hasToken() const { return !m_token.isEmpty(); }
    // A request that has not been answered in full this many milliseconds after its send ends as a NetworkError,
    // however much of the reply is still arriving. 0: no deadline.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    // A reply that announces or delivers more bytes than this is cut off and ends as Unreadable.
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    void setDeliveryGate(std::function<bool(int gate)> isCurrent) { m_isCurrent = std::move(isCurrent); }
    // Whether some call has not ended yet.
    bool hasRequestsOut() const;

    // The URL a request goes to, query included (a Random query takes a fresh fraction each time).
    QUrl requestUrl(const ServerRequest &request) const;
    // The new version's package, on the same server.
    QUrl downloadUrl() const;

    // Sign-in and the terminal shell.
    void gameLogin(const GameLoginRequest &request, int gate, QObject *context, Done<GameLoginReply> done);
    void loginMessage(int gate, QObject *context, Done<LoginMessageReply> done);
    void startGame(qint64 uid, GameId game, TimePeriod period, int gate, QObject *context, Done<StartGameReply> done);
    void passwordChange(const QString &newPassword, const QString &oldPassword, int gate, QObject *context,
                        Done<PasswordChangeReply> done);

    // The games.
    void updateTime(GameId game, int gate, QObject *context, Done<UpdateTimeReply> done);
    void drawBet(qint64 uid, GameId game, TimePeriod period, int gate, QObject *context, Done<DrawBetReply> done);
    void playBet(const PlayBetRequest &request, int gate, QObject *context, Done<PlayBetReply> done);
    void claimBet(qint64 uid, GameId game, const QString &uniqueId, int gate, QObject *context,
                  Done<ClaimBetReply> done);
    void claimAllBet(qint64 uid, GameId game, TimePeriod period, int gate, QObject *context,
                     Done<ClaimAllBetReply> done);
    void deleteBet(qint64 uid, GameId game, const QString &uniqueId, int gate, QObject *context,
                   Done<DeleteBetReply> done);
    void printBet(qint64 uid, GameId game, const QString &uniqueId, int gate, QObject *context,
                  Done<PrintBetReply> done);
    // `day` is the page's DD/MM/YYYY text.
    void gameDraws(GameId game, const QString &day, TimePeriod period, int gate, QObject *context,
                   Done<GameDrawsReply> done);
    void gameSummary(const GameSummaryRequest &request, int gate, QObject *context, Done<GameSummaryReply> done);
    // `fromDay` and `toDay` are DD/MM/YYYY texts.
    void account(GameId game, const QString &fromDay, const QString &toDay, int gate, QObject *context,
                 Done<AccountReply> done);
    void advanceDraw(qint64 uid, GameId game, int gate, QObject *context, Done<AdvanceDrawReply> done);
    void bannedUser(GameId game, int gate, QObject *context, Done<BannedUserReply> done);

Q_SIGNALS:
    // A call to `endpoint` ended, however; emitted just before its outcome is handed on.
    void requestFinished(const QString &endpoint);

public:
#ifdef TRELWICK_REPLY_SEAM
    // Fuzzing builds only: a call is held here instead of going out, until deliverPending hands the oldest call
    // of an endpoint its outcome and body, through the same delivery checks and record parsing as a real reply.
    QStringList pendingEndpoints() const;
    bool deliverPending(const QString &endpoint, ReplyOutcome outcome, const QByteArray &body);
#endif

private:
    using RawDone = std::function<void(ReplyOutcome outcome, const QByteArray &body)>;
    void post(const ServerRequest &request, int gate, QObject *context, RawDone done);
    template <class R> void call(const ServerRequest &request, GameId game, int gate, QObject *context, Done<R> done);

    QUrl m_base;
    QString m_token;
    int m_timeoutMs = DefaultTimeoutMs;
    qint64 m_maxReplyBytes = DefaultMaxReplyBytes;
    std::function<bool(int)> m_isCurrent;
#ifdef TRELWICK_REPLY_SEAM
    struct Pending
    {
        QString endpoint;
        RawDone finish;
    };
    QList<Pending> m_pending;
#endif
};
