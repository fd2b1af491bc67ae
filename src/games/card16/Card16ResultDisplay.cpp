/*
 * Turns the server's card, bonus and history into a Look, plain values that say which clips show
 * and at which frame. The entry path starts from the draw path's result and replaces rank and suit
 * by the bonus clips if the newest history entry calls for it. No state is kept between calls.
 */
#include "games/card16/Card16ResultDisplay.h"

#include "games/card16/Card16Table.h"
#include "games/card16/Card16Wheel.h"

namespace {
// Reads a history entry as a card index, ignoring blanks around it: " 12 " gives 12, while "16" or
// "abc" gives nothing.
std::optional<int> cardOf(const QString &text)
{
    bool ok = false;
    const int card = text.trimmed().toInt(&ok);
    return ok && Card16Table::isCardIndex(card) ? std::optional<int>(card) : std::nullopt;
}
} // namespace

Card16ResultDisplay::Look Card16ResultDisplay::afterDraw(int card, int bonus)
{
    Look look;
    // A card without a rest angle returns the default Look, with known false.
    const std::optional<double> angle = Card16Wheel::restAngle(card);
    if (!angle)
        return look;
    look.known = true;
    look.card = card;
    look.angle = *angle;
    look.rankLabel = Card16Table::rankLabel(Card16Table::rankOf(card));
    look.suitLabel = Card16Table::suitLabel(card);
    // Card 5 with bonus 3 gives tween frame 6 and bonus frame 3; with bonus 1 it shows "Q" and
    // "spade" instead.
    if (bonus > 1) {
        look.bonus = true;
        look.tweenFrame = card + 1;
        look.bonusFrame = bonus;
    } else {
        look.rankAndSuit = true;
    }
    return look;
}

Card16ResultDisplay::Look Card16ResultDisplay::onEntry(int lastResult, const QStringList &history,
                                                       const QList<int> &historyBonuses)
{
    // Bonus 1 forces the plain rank and suit look, since the entry's bonus belongs to the history
    // and is applied below.
    Look look = afterDraw(lastResult, 1);
    if (!look.known)
        return look;
    const int bonus = historyBonuses.isEmpty() ? 1 : historyBonuses.first();
    const std::optional<int> newest = history.isEmpty() ? std::nullopt : cardOf(history.first());
    // The bonus clips name the newest history entry; without a readable one there is nothing to show in them,
    // and the rank and suit of the last result stay.
    if (bonus > 1 && newest) {
        // Angle and card stay those of the last result. With last result 5, newest entry "9" and
        // bonus 4, the rings rest on card 5 while the clips take frames 10 and 4.
        look.rankAndSuit = false;
        look.bonus = true;
        look.tweenFrame = *newest + 1;
        look.bonusFrame = bonus;
    }
    return look;
}

QString Card16ResultDisplay::infoText(Money win)
{
    if (win > Money())
        return QStringLiteral("YOU WON! ") + plainWin(win);
    return QStringLiteral("BETTER LUCK NEXT TIME");
}
