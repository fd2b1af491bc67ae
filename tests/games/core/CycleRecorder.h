/*
 * Turns the signals of one DrawCycle into plain lists and a counter that a test can compare after
 * driving the cycle. Phase changes and event signals share one list, so their relative order is
 * kept; displayed seconds, close reasons and the count of passed seconds are held apart. The
 * recorder has to be attached before the action under test, because it sees nothing emitted
 * earlier.
 */
#pragma once

#include "games/core/DrawCycle.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Writes down what a DrawCycle signals, one short word per signal, so a test compares whole sequences:
// "blocked", "timefix", "lastchance", "autobuy", "nomorebets", "scenereset", "request", "completed",
// "spin", "shown", "popup", "empty", "close" and the phases ("BETTING_OPEN" ...). The countdown display goes to
// its own list.
class CycleRecorder : public QObject
{
    Q_OBJECT
public:
    explicit CycleRecorder(DrawCycle &cycle)
    {
        connect(&cycle, &DrawCycle::phaseChanged, this, [this](DrawPhase p) { events << phaseName(p); });
        connect(&cycle, &DrawCycle::countdownShown, this, [this](int s) { shown << s; });
        // Only counted, not listed: a word for each second would bury the events in every compared
        // sequence.
        connect(&cycle, &DrawCycle::secondPassed, this, [this](int) { ++seconds; });
        connect(&cycle, &DrawCycle::countdownCompleted, this, [this] { events << QStringLiteral("completed"); });
        connect(&cycle, &DrawCycle::blockedCheckDue, this, [this] { events << QStringLiteral("blocked"); });
        connect(&cycle, &DrawCycle::timeFixDue, this, [this] { events << QStringLiteral("timefix"); });
        connect(&cycle, &DrawCycle::lastChance, this, [this] { events << QStringLiteral("lastchance"); });
        connect(&cycle, &DrawCycle::autoBuyDue, this, [this] { events << QStringLiteral("autobuy"); });
        connect(&cycle, &DrawCycle::noMoreBets, this, [this] { events << QStringLiteral("nomorebets"); });
        connect(&cycle, &DrawCycle::sceneResetDue, this, [this] { events << QStringLiteral("scenereset"); });
        connect(&cycle, &DrawCycle::resultRequestDue, this, [this] { events << QStringLiteral("request"); });
        connect(&cycle, &DrawCycle::spinStarted, this, [this](const DrawResult &) { events << QStringLiteral("spin"); });
        connect(&cycle, &DrawCycle::resultShown, this, [this](const DrawResult &) { events << QStringLiteral("shown"); });
        connect(&cycle, &DrawCycle::winPopupDue, this, [this](const DrawResult &) { events << QStringLiteral("popup"); });
        connect(&cycle, &DrawCycle::boardToEmpty, this, [this] { events << QStringLiteral("empty"); });
        // A close leaves two traces, the word that keeps its place in the sequence and the reason
        // a test can compare by value.
        connect(&cycle, &DrawCycle::closeRequired, this, [this](CloseReason r) {
            events << QStringLiteral("close");
            reasons << r;
        });
    }

    static QString phaseName(DrawPhase phase)
    {
        switch (phase) {
        case DrawPhase::BETTING_OPEN: return QStringLiteral("BETTING_OPEN");
        case DrawPhase::NO_MORE_BETS: return QStringLiteral("NO_MORE_BETS");
        case DrawPhase::RESULT_WAIT: return QStringLiteral("RESULT_WAIT");
        case DrawPhase::SPINNING: return QStringLiteral("SPINNING");
        case DrawPhase::RESULT_SHOWN: return QStringLiteral("RESULT_SHOWN");
        }
        // Reached only for a value outside the listed phases.
        return QStringLiteral("?");
    }

    // Everything recorded since the last call.
    QStringList take()
    {
        // Empties the event list alone; shown, reasons and seconds keep growing across calls.
        QStringList out = events;
        events.clear();
        return out;
    }
    int count(const QString &event) const { return int(events.count(event)); }
    // Counts passed seconds too, so 0 proves that not even a silent tick was signalled. Reasons
    // need no term, since each one comes with a "close" event.
    int total() const { return int(events.size()) + int(shown.size()) + seconds; }

    QStringList events;
    QList<int> shown;
    QList<CloseReason> reasons;
    int seconds = 0;
};
