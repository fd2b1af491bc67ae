/*
 * Turns a draw history into parallel lists of texts, times and bonus frames, lets the strip rules
 * make slots of them, and paints those slots onto the item.
 */
#include "games/play/HistoryDisplay.h"

#include "games/core/DrawHistory.h"
#include "games/ui/HistoryStripItem.h"

#include <QColor>

namespace HistoryDisplay {

QStringList resultTexts(const DrawHistory &history)
{
    QStringList texts;
    // An unusable result still adds an empty text, so index i keeps meaning the same draw in the
    // texts, times and bonus frames.
    for (const std::optional<int> &result : history.results)
        texts << (result ? QString::number(*result) : QString());
    return texts;
}

QList<int> bonusFrames(const DrawHistory &history)
{
    return history.bonusMultipliers();
}

void show(HistoryStripItem *item, const HistoryStrip &strip, const DrawHistory &history)
{
    if (!item)
        return;
    const QList<HistoryStrip::Slot> filled = strip.fill(resultTexts(history), history.times, bonusFrames(history));
    for (int i = 0; i < item->slotCount(); ++i) {
        // Past the end of the list value() gives a default-constructed Slot, so an item with more
        // slots than results reads nothing out of bounds.
        const HistoryStrip::Slot slot = filled.value(i);
        if (!slot.visible) {
            item->clearSlot(i);
            continue;
        }
        item->setSlot(i, slot.face.name, slot.face.red ? QColor(0xFF0000) : QColor(Qt::black), slot.time,
                      slot.face.suitLabel, slot.bonusFrame);
        item->setSlotVisible(i, true);
    }
}

} // namespace HistoryDisplay
