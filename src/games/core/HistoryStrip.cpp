/*
 * Maps the server's lists by index onto a fixed number of slots, so a rejected entry leaves a
 * hidden gap and later results keep their places.
 */
#include "games/core/HistoryStrip.h"

#include <algorithm>
#include <utility>

HistoryStrip::HistoryStrip(int slotCount, FaceOf faceOf)
    : m_slotCount(std::max(0, slotCount)), m_faceOf(std::move(faceOf))
{
}

QList<HistoryStrip::Slot> HistoryStrip::fill(const QStringList &results, const QStringList &times,
                                             const QList<int> &bonuses) const
{
    QList<Slot> filled(m_slotCount);
    for (int i = 0; i < m_slotCount; ++i) {
        if (i >= results.size())
            continue;
        bool ok = false;
        const int result = results[i].trimmed().toInt(&ok);
        // Calling an empty std::function would throw, so without a face lookup every slot stays
        // hidden.
        if (!ok || !m_faceOf)
            continue;
        const std::optional<Face> face = m_faceOf(result);
        if (!face)
            continue;
        Slot &slot = filled[i];
        slot.visible = true;
        slot.result = result;
        slot.face = *face;
        slot.time = i < times.size() ? times[i] : QString();
        // A missing, zero or negative bonus becomes frame 1.
        slot.bonusFrame = i < bonuses.size() ? std::max(1, bonuses[i]) : 1;
    }
    return filled;
}
