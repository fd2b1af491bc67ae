#include "games/singleCh/SingleChTable.h"

#include <array>

namespace {
constexpr std::array<qint64, 8> ChipValues = {1, 2, 5, 10, 50, 100, 500, 1000};
constexpr std::array<int, 7> StackImages = {500, 100, 50, 10, 5, 2, 1};

BoardLayout makeLayout()
{
    BoardLayout layout;
    for (int digit = 0; digit < SingleChTable::DigitCount; ++digit)
        layout.cards.append({SingleChTable::positionName(digit), 0, SingleChTable::DigitMaximum});
    for (qint64 value : ChipValues)
        layout.chips.append(Chip{value});
    layout.defaultChip = SingleChTable::DefaultChip;
    layout.randomPicks = {2, 4, 6, 8};
    // A short balance is told by the pop-up and a full digit silently: no text in the info line.
    layout.refusalTexts = false;
    // Double needs the whole total in the balance, and a digit holding more than half its limit keeps it.
    layout.doubleRule = BoardLayout::DoubleRule::WithinHalfMaximum;
    return layout;
}
} // namespace

const BoardLayout &SingleChTable::layout()
{
    static const BoardLayout table = makeLayout();
    return table;
}

QString SingleChTable::positionName(int digit)
{
    return isDigit(digit) ? QStringLiteral("s2w_bet") + QString::number(digit) : QString();
}

QString SingleChTable::chipName(int chip)
{
    if (chip < 0 || chip >= int(ChipValues.size()))
        return {};
    return QStringLiteral("s2w_coin_") + QString::number(ChipValues[std::size_t(chip)]);
}

QList<int> SingleChTable::chipStack(qint64 amount)
{
    QList<int> images;
    for (int image : StackImages) {
        while (amount >= image) {
            images.append(image);
            amount -= image;
        }
    }
    return images;
}

std::optional<HistoryStrip::Face> SingleChTable::historyFace(int digit)
{
    if (!isDigit(digit))
        return std::nullopt;
    return HistoryStrip::Face{QString::number(digit), false, QString()};
}
