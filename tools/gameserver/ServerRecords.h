#pragma once

#include "GameRules.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// The records the stand-in server keeps. Amounts are whole hundredths of a point.

struct Account
{
    QString user;
    QString password;
    qint64 credit = 0;
    QString displayName;
    qint64 userId = 0;
    bool blocked = false;
};

enum class TicketState
{
    Pending,
    Settled,
    Cancelled
};

struct Ticket
{
    QString id;
    QString user;
    GameKind game = GameKind::Card12;
    qint64 draw = 0;
    bool longPeriod = false;
    QList<qint64> stakes; // in wire order; double chance: andar 0-9, bahar 0-9, doubles 00-99
    qint64 stake = 0;     // the sum of the stakes, what the ticket cost
    int printStat = 1;    // 2: the win is credited as soon as the draw is decided
    TicketState state = TicketState::Pending;
    int result = -1;
    int bonus = 1;
    qint64 win = 0;
    bool claimed = false;
    QDateTime ticketTime;
    QDate day; // the local day of ticketTime, which the date ranges of the reports compare
    QDateTime cancelTime;
    qint64 creditBefore = 0;
    qint64 creditAfter = 0;
};

// A ticket as the tests see it.
struct TicketInfo
{
    QString id;
    QString gameId;
    qint64 draw = 0;
    qint64 stake = 0;
    QString status; // as the history sends it: "PENDING" (no result yet, or a win not yet claimed), "NO WIN",
                    // "DONE" (win paid), "CANCELLED"
    qint64 win = 0;
    bool claimed = false;
};

// One request as received, kept in memory for the tests: its decoded fields, passwords as their digest only.
struct LoggedRequest
{
    QString endpoint;
    QMap<QString, QString> query;
    QMap<QString, QString> fields;
};
