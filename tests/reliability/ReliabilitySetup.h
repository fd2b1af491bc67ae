#pragma once

#include "support/Card12Fixture.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTest>

// The terminal of the reliability runs: the server's own draws, a short reply time-out so that a late answer
// fails within a second, started by the test once it has scripted the server, and a window that draws nothing
// (these runs look at the books and the requests, not at pictures).
namespace Reliability {

constexpr int TimeoutMs = 1000;

inline const Card12Fixture::Setup Setup{
    .seed = 0, .requestTimeoutMs = TimeoutMs, .when = TerminalFixture::Start::Later, .painted = false};

// The seed of a random run: TRELWICK_TEST_SEED replays a failing run, whose seed every run prints.
inline quint32 runSeed()
{
    bool fixed = false;
    const quint32 given = qEnvironmentVariable("TRELWICK_TEST_SEED").toUInt(&fixed);
    const quint32 seed = fixed ? given : QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    return seed;
}

// Every ticket the terminal announced as accepted exists on the server.
inline void checkTicketsKnown(const GameServer &server, const QStringList &accepted)
{
    QSet<QString> onServer;
    for (const TicketInfo &ticket : server.tickets(QString::fromLatin1(TerminalFixture::DemoUser)))
        onServer.insert(ticket.id);
    for (const QString &id : accepted)
        QVERIFY2(onServer.contains(id), qPrintable(QStringLiteral("ticket %1 shown as accepted is unknown").arg(id)));
}

// The ticket a random claim asks for: a won ticket not yet claimed when there is one, else any announced one
// (which the server refuses or finds claimed already), else an id the server does not know.
inline QString ticketToClaim(const GameServer &server, const QStringList &accepted, QRandomGenerator &random)
{
    QString id = accepted.isEmpty() ? QStringLiteral("T0") : accepted.value(random.bounded(accepted.size()));
    for (const TicketInfo &ticket : server.tickets(QString::fromLatin1(TerminalFixture::DemoUser))) {
        if (ticket.win > 0 && !ticket.claimed)
            id = ticket.id;
    }
    return id;
}

} // namespace Reliability
