#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QSizeF>

class BonusBadgeItem;
class ClipItem;
class TextItem;

// The row of the latest results, slot 0 the latest. Each slot has a name text, a time text, a suit icon clip
// (labelled frames "spade", "heart", "club", "diamond"; frame 1 is "spade") and a bonus icon clip (frame = the
// multiplier, 1 = none). The parts carry the game's names: prefix + slot number ("historyResult_0" ...).
// Slot numbers outside the strip are ignored: they come from server arrays of any length.
class HistoryStripItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 112 };

    struct Options
    {
        int count = 6;
        int columns = 1;
        QSizeF slotSize = QSizeF(120, 52);
        qreal spacing = 8;
        QString namePrefix = QStringLiteral("historyResult_");
        QString timePrefix = QStringLiteral("historyTime_");
        QString suitPrefix = QStringLiteral("suite_");
        QString bonusPrefix = QStringLiteral("bonus_");
    };

    explicit HistoryStripItem(const Options &options, QGraphicsItem *parent = nullptr);

    int slotCount() const { return int(m_slots.size()); }
    TextItem *nameText(int slot) const;
    TextItem *timeText(int slot) const;
    ClipItem *suitIcon(int slot) const;
    BonusBadgeItem *bonusIcon(int slot) const;

    // Fills and shows a slot. An unknown suit label leaves the icon at frame 1 and hides it.
    void setSlot(int slot, const QString &name, QColor nameColor, const QString &time, const QString &suitLabel,
                 int bonus);
    // Texts emptied, icons at frame 1, the slot hidden.
    void clearSlot(int slot);
    void setSlotVisible(int slot, bool visible);
    bool isSlotVisible(int slot) const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Slot
    {
        QGraphicsObject *plate;
        TextItem *name;
        TextItem *time;
        ClipItem *suit;
        BonusBadgeItem *bonus;
    };
    QRectF slotRect(int slot) const;
    const Slot *at(int slot) const;

    Options m_options;
    QList<Slot> m_slots;
};
