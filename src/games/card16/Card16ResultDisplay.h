#pragma once

#include "utils/money/Money.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the sixteen-card wheel shows at rest and what the result display says, worked out from the server's
// numbers without drawing anything. At rest the wheel names its card by the rank and suit clips, or, for a draw
// with a bonus multiplier above 1, by the bonus clips instead: the card animation (frame = card index + 1) and
// the bonus window (frame = multiplier). Every number here comes from a reply and is checked before it becomes a
// frame.
class Card16ResultDisplay
{
public:
    static constexpr qint64 CoinShowerFrom = 900; // a win of 900 or more brings the coin shower

    struct Look
    {
        bool known = false; // false: no card to show (the rings stay, every clip hidden)
        int card = -1;
        double angle = 0; // both rings' rotation
        bool rankAndSuit = false;
        QString rankLabel; // "J", "Q", "K", "A"
        QString suitLabel; // "heart", "spade", "diamond", "club"
        bool bonus = false;
        int tweenFrame = 1; // `mc_tween`: card index + 1
        int bonusFrame = 1; // `bonus_window`: the multiplier
        bool operator==(const Look &) const = default;
    };

    // The wheel after a draw: its card, and the bonus clips in place of rank and suit above 1.
    static Look afterDraw(int card, int bonus);
    // The wheel on entry, from the entry reply: the last result names the card the rings rest on; the newest
    // history entry and its bonus decide whether the bonus clips show, and for which card. A last result off the
    // board means no last result; an empty history means no bonus.
    static Look onEntry(int lastResult, const QStringList &history, const QList<int> &historyBonuses);

    // The info line after the result: "YOU WON! 40" or "BETTER LUCK NEXT TIME".
    static QString infoText(Money win);
    // The win as the WinPopup and the info line show it: a plain number (40, 12.5).
    static QString plainWin(Money win) { return win.toText(); }
    static bool showsCoinShower(Money win) { return win >= Money::fromPoints(CoinShowerFrom); }
};
