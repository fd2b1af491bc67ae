/*
 * Turns the server's parallel result lists into ten display slots, checking each element by itself
 * so that one bad value doesn't blank its neighbours.
 */
#include "games/doubleCh/DoubleChHistory.h"

#include "games/doubleCh/DoubleChTable.h"

namespace {
// A null element, a short list or a value outside 0-9 gives an empty text.
QString digitText(const QList<std::optional<int>> &list, int slot)
{
    if (slot >= list.size() || !list[slot] || !DoubleChTable::isDigit(*list[slot]))
        return {};
    return QString::number(*list[slot]);
}
} // namespace

QList<DoubleChHistory::Slot> DoubleChHistory::fill(const QList<std::optional<int>> &andar,
                                                   const QList<std::optional<int>> &bahar,
                                                   const QList<std::optional<int>> &numbers,
                                                   const QList<double> &bonuses)
{
    QList<Slot> filled(SlotCount);
    for (int i = 0; i < SlotCount && i < andar.size(); ++i) {
        Slot &slot = filled[i];
        if (i < bonuses.size())
            slot.bonus = bonusText(bonuses[i]);
        slot.andar = digitText(andar, i);
        slot.bahar = digitText(bahar, i);
        // The optional is tested before it is read; twoDigits then turns a number outside 00-99
        // into an empty text.
        if (i < numbers.size() && numbers[i])
            slot.number = DoubleChTable::twoDigits(*numbers[i]);
    }
    return filled;
}

QString DoubleChHistory::bonusText(double bonus)
{
    // A fraction is kept, so 1.5 gives "1.5K"; anything below 1 gives no text.
    if (bonus > 1)
        return QString::number(bonus) + QLatin1Char('K');
    if (bonus == 1)
        return QStringLiteral("K");
    return {};
}
