#pragma once

#include <QGraphicsObject>
#include <QList>

class TextItem;

// The row of the last ten results, `wheel_number_history`, slot 0 the latest: each slot shows the draw's number
// (`double_hst_` + i), its andar and bahar digits (`Asingle_hst_` + i, `Bsingle_hst_` + i) and its bonus
// (`bonus_hst_` + i). A slot whose texts are all empty is drawn as an empty plate.
class DoubleChHistoryItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 163 };
    static constexpr int SlotCount = 10;

    DoubleChHistoryItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    // Slot numbers outside the strip are ignored.
    void setSlot(int slot, const QString &bonus, const QString &andar, const QString &bahar, const QString &number);
    void clearSlot(int slot);
    TextItem *bonusText(int slot) const;
    TextItem *andarText(int slot) const;
    TextItem *baharText(int slot) const;
    TextItem *numberText(int slot) const;

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Slot
    {
        QRectF plate;
        TextItem *bonus;
        TextItem *andar;
        TextItem *bahar;
        TextItem *number;
    };
    const Slot *slotAt(int slot) const;

    QRectF m_box;
    QList<Slot> m_slots;
};
