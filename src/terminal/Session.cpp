/*
 * Keeps the signed-in state and announces it: each setter hands its field and the new value to
 * assignChanged and emits only when that reports a change, so setting an equal value stays silent.
 * The names, the uid and the store id share userChanged, which carries no value, so a listener has
 * to read the getters again.
 */
#include "terminal/Session.h"

#include "terminal/AssignChanged.h"

// Fields with a signal go back through their setters so that listeners hear of it. Directly
// connected listeners run while this is half done: at setStore_id's userChanged the token is
// already empty, but the welcome text is still the old one.
void Session::signOut(const QDate &today)
{
    setBalancePoints(Money());
    setApi(QString());
    setGame_count(0);
    m_dev = QStringLiteral("2");
    setStore_id(QString());
    setWelcomeMsg(QString());
    setGameMessage(QString());
    m_version_no = QString::fromLatin1(TrelwickVersion::Client);
    m_time_fix = 0;
    m_today = today;
    setNextDrawTime(QString());
}

void Session::setUser_name(const QString &value)
{
    if (assignChanged(m_user_name, value))
        Q_EMIT userChanged();
}

void Session::setUser(const QString &value)
{
    if (assignChanged(m_user, value))
        Q_EMIT userChanged();
}

void Session::setGameUser(const QString &value)
{
    if (assignChanged(m_gameUser, value))
        Q_EMIT userChanged();
}

void Session::setUid(qint64 value)
{
    if (assignChanged(m_uid, value))
        Q_EMIT userChanged();
}

void Session::setApi(const QString &value)
{
    if (assignChanged(m_api, value))
        Q_EMIT apiChanged(m_api);
}

void Session::setStore_id(const QString &value)
{
    if (assignChanged(m_store_id, value))
        Q_EMIT userChanged();
}

void Session::setBalancePoints(Money value)
{
    if (assignChanged(m_balancePoints, value))
        Q_EMIT balancePointsChanged(m_balancePoints);
}

void Session::setGame_count(qint64 value)
{
    if (assignChanged(m_game_count, value))
        Q_EMIT game_countChanged(m_game_count);
}

void Session::setNextDrawTime(const QString &value)
{
    if (assignChanged(m_nextDrawTime, value))
        Q_EMIT nextDrawTimeChanged(m_nextDrawTime);
}

void Session::setGameMessage(const QString &value)
{
    if (assignChanged(m_gameMessage, value))
        Q_EMIT gameMessageChanged(m_gameMessage);
}

void Session::setWelcomeMsg(const QString &value)
{
    if (assignChanged(m_welcomeMsg, value))
        Q_EMIT welcomeMsgChanged(m_welcomeMsg);
}
