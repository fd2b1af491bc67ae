#pragma once

#include "utils/money/Money.h"

#include "TrelwickVersion.h"

#include <QDate>
#include <QObject>
#include <QString>

// The signed-in state: who is signed in, the token, the credit, the draw in play and the texts the screens show
// of it. The sign-in and the game entry fill it, the games keep the balance and the draw up to date; a sign-out
// puts it back to what a fresh start has. Each field reports its changes.
class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QObject *parent = nullptr) : QObject(parent) {}

    // Token, credit, draw number, messages and the next draw time back to a fresh start's; `today` becomes the
    // date of this sign-out. The user's names and id stay until the next sign-in replaces them.
    void signOut(const QDate &today);

    const QString &user_name() const { return m_user_name; }
    const QString &user() const { return m_user; }
    const QString &gameUser() const { return m_gameUser; }
    qint64 uid() const { return m_uid; }
    const QString &api() const { return m_api; }
    const QString &dev() const { return m_dev; }
    const QString &store_id() const { return m_store_id; }
    Money balancePoints() const { return m_balancePoints; }
    qint64 game_count() const { return m_game_count; }
    const QString &nextDrawTime() const { return m_nextDrawTime; }
    const QString &gameMessage() const { return m_gameMessage; }
    const QString &welcomeMsg() const { return m_welcomeMsg; }
    const QString &version_no() const { return m_version_no; }
    int time_fix() const { return m_time_fix; }
    // The date of the last start-up or sign-out: the default of the information pages' dates.
    const QDate &today() const { return m_today; }

    void setUser_name(const QString &value);
    void setUser(const QString &value);
    void setGameUser(const QString &value);
    void setUid(qint64 value);
    void setApi(const QString &value);
    void setStore_id(const QString &value);
    void setBalancePoints(Money value);
    void setGame_count(qint64 value);
    void setNextDrawTime(const QString &value);
    void setGameMessage(const QString &value);
    void setWelcomeMsg(const QString &value);
    // Pins the day the pages start from (the reply fuzzers run every input on one day).
    void setToday(const QDate &day) { m_today = day; }

Q_SIGNALS:
    void userChanged();
    void apiChanged(const QString &api);
    void balancePointsChanged(Money balance);
    void game_countChanged(qint64 drawNumber);
    void nextDrawTimeChanged(const QString &time);
    void gameMessageChanged(const QString &text);
    void welcomeMsgChanged(const QString &text);

private:
    QString m_user_name;
    QString m_user;
    QString m_gameUser;
    qint64 m_uid = 0;
    QString m_api;
    QString m_dev = QStringLiteral("2");
    QString m_store_id;
    Money m_balancePoints;
    qint64 m_game_count = 0;
    QString m_nextDrawTime;
    QString m_gameMessage;
    QString m_welcomeMsg;
    QString m_version_no = QString::fromLatin1(TrelwickVersion::Client);
    int m_time_fix = 0;
    QDate m_today;
};
