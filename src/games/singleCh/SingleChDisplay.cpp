/*
 * Turns the countdown, the banner message and the result lists into the texts, positions and
 * frames the screen shows. The functions keep no state, so the same input gives the same output
 * and they can be called in any order.
 */
#include "games/singleCh/SingleChDisplay.h"

#include "games/core/DrawTimer.h"
#include "games/singleCh/SingleChTable.h"

#include <algorithm>

QString SingleChDisplay::bannerLabel(Banner banner)
{
    switch (banner) {
    case Banner::place_chip:
        return QStringLiteral("place_chip");
    case Banner::last_chance:
        return QStringLiteral("last_chance");
    case Banner::no_more:
        return QStringLiteral("no_more");
    case Banner::top_up:
        return QStringLiteral("top_up");
    case Banner::bet_accepted:
        return QStringLiteral("bet_accepted");
    case Banner::you_win:
        return QStringLiteral("you_win");
    case Banner::dynamic:
        return QStringLiteral("dynamic");
    case Banner::autoclaim_on:
        return QStringLiteral("autoclaim_on");
    case Banner::autoclaim_off:
        return QStringLiteral("autoclaim_off");
    }
    return {};
}

QString SingleChDisplay::clockText(int secondsLeft)
{
    // The fixed leading zero below relies on this bound: with a period of 120 the minutes are 0 or
    // 1. For example, 65 gives "01 : 05".
    if (secondsLeft < 0 || secondsLeft >= DRAW_PERIOD)
        return {};
    const int seconds = secondsLeft % 60;
    return QStringLiteral("0") + QString::number(secondsLeft / 60) + QStringLiteral(" : ") +
           (seconds < 10 ? QStringLiteral("0") : QString()) + QString::number(seconds);
}

double SingleChDisplay::timerBarPosition(int secondsLeft)
{
    // The clamp holds the bar within its travel: 1007.95 at a full period, 1103.95 at 60 seconds
    // left, 1199.95 at 0.
    return TimerBarStart + TimerBarTravel * (DRAW_PERIOD - std::clamp(secondsLeft, 0, DRAW_PERIOD));
}

double SingleChDisplay::timerBarShare(int secondsLeft)
{
    // The cast comes before the division, which would otherwise drop the fraction: 30 seconds left
    // gives 90 / 120 = 0.75.
    return double(DRAW_PERIOD - std::clamp(secondsLeft, 0, DRAW_PERIOD)) / DRAW_PERIOD;
}

QList<SingleChDisplay::HistoryBox> SingleChDisplay::historyBoxes(const QStringList &digits, const QStringList &times,
                                                                 const QList<int> &bonuses)
{
    QList<HistoryBox> boxes;
    for (const HistoryStrip::Slot &slot : SingleChTable::historyStrip().fill(digits, times, bonuses)) {
        HistoryBox box;
        // An invisible slot still adds a default box, so the later boxes keep their places in the
        // strip.
        if (slot.visible) {
            box.filled = true;
            box.frame = slot.result + 1;
            box.time = slot.time;
            // A frame of 1 means no bonus, and the digit goes into just one of the two text
            // fields.
            if (slot.bonusFrame > 1) {
                box.bonusNumber = slot.face.name;
                box.bonusFrame = slot.bonusFrame;
            } else {
                box.number = slot.face.name;
            }
        }
        boxes.append(box);
    }
    return boxes;
}
