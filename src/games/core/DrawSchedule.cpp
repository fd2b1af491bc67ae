/*
 * Answers which steps run when, and converts the server's elapsed seconds into countdown seconds
 * left.
 */
#include "games/core/DrawSchedule.h"

QList<DrawStep> DrawSchedule::stepsAt(int second) const
{
    QList<DrawStep> out;
    for (const ScheduledStep &s : steps) {
        if (s.second == second)
            out.append(s.step);
    }
    return out;
}

int DrawSchedule::secondOf(DrawStep step) const
{
    int best = -1;
    for (const ScheduledStep &s : steps) {
        if (s.step == step && s.second > best)
            best = s.second;
    }
    return best;
}

int DrawSchedule::serverSecondsLeft(int secondsRun, std::optional<qint64> serverDrawNumber) const
{
    int left = DRAW_PERIOD - secondsRun;
    // An odd draw has a whole draw after it: 30 run leaves 210, not 90.
    if (longPeriod && serverDrawNumber && (*serverDrawNumber % 2) != 0)
        left += DRAW_PERIOD;
    return left;
}

int DrawSchedule::entrySecondsLeft(int secondsRun, qint64 serverDrawNumber) const
{
    // % keeps the sign, so it is applied twice: -10 becomes 110, leaving 10 seconds.
    const int intoDraw = ((secondsRun % DRAW_PERIOD) + DRAW_PERIOD) % DRAW_PERIOD;
    return serverSecondsLeft(intoDraw, serverDrawNumber);
}
