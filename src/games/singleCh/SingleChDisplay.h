#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the single chance screen shows of its countdown, its results and its messages, worked out from the
// numbers: the clock text and colour, where the timer bar stands, the boxes of the result strip, the bonus
// frames and the labels of the message banner. A digit from the server is checked here before it picks a frame;
// a bonus multiplier is the frame of its badge, which bounds it to the frames it has.
class SingleChDisplay
{
public:
    // The messages of the banner, by the label of the frame that holds each.
    enum class Banner
    {
        place_chip,
        last_chance,
        no_more,
        top_up,
        bet_accepted,
        you_win,
        dynamic,
        autoclaim_on,
        autoclaim_off,
    };
    static QString bannerLabel(Banner banner);

    // The clock shows whole minutes and seconds, "01 : 59" for 119; it never shows a full period, so nothing
    // at 120 or above (and nothing below 0).
    static QString clockText(int secondsLeft);
    static bool clockIsRed(int secondsLeft) { return secondsLeft < 10; }
    static constexpr quint32 ClockRed = 0xfffa2a05; // ARGB
    static constexpr quint32 ClockBlack = 0xff000000;

    // The timer bar's mask travels 1.6 units per elapsed second, 192 over a draw.
    static constexpr double TimerBarStart = 1007.95;
    static constexpr double TimerBarTravel = 1.6;
    static double timerBarPosition(int secondsLeft);
    // The share of the draw elapsed, 0 to 1, as the bar shows it.
    static double timerBarShare(int secondsLeft);

    // One box of the result strip (box 0 the latest). An entry that is no digit leaves its box empty.
    struct HistoryBox
    {
        bool filled = false;
        int frame = 1; // digit + 1
        QString time;
        QString number;      // number_txt: the digit without a bonus
        QString bonusNumber; // bonusnumber_txt: the digit with a bonus
        int bonusFrame = 1;  // bns: the multiplier itself (the badge keeps it within its frames)
        bool operator==(const HistoryBox &) const = default;
    };
    static QList<HistoryBox> historyBoxes(const QStringList &digits, const QStringList &times,
                                          const QList<int> &bonuses);
};
