#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The row of the latest draw results on a game screen, slot 0 the latest. It turns the result, time and bonus
// lists of the entry reply or of a draw result into what each slot shows; the game tells it how a result looks.
// The lists come from the server, so every entry is checked: a missing, empty or unknown result hides its slot.
class HistoryStrip
{
public:
    struct Face
    {
        QString name;      // e.g. "JS"
        bool red = false;  // shown in red (0xFF0000), else black
        QString suitLabel; // the labelled frame of the suit icon, e.g. "spade"
    };
    struct Slot
    {
        bool visible = false;
        int result = -1;
        Face face;
        QString time;
        int bonusFrame = 1; // the bonus multiplier; 1 = none
    };
    // The face of a result index, or nothing for an index the game does not have.
    using FaceOf = std::function<std::optional<Face>(int result)>;

    HistoryStrip(int slotCount, FaceOf faceOf);

    int slotCount() const { return m_slotCount; }
    // Results arrive as JSON numbers or numeric texts; the reply record hands them over as texts.
    QList<Slot> fill(const QStringList &results, const QStringList &times, const QList<int> &bonuses) const;

private:
    int m_slotCount = 0;
    FaceOf m_faceOf;
};
