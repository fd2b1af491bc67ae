#pragma once

#include "ui/kit/ButtonItem.h"

// A casino chip of the board with a fixed value: frame 1 resting, frame 2 selected (lifted and lit). The box is
// the chip's square; a click is the ButtonItem's clicked().
class ChipItem : public ButtonItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 102 };

    ChipItem(const QRectF &box, int value, QColor color, QGraphicsItem *parent = nullptr);
    ChipItem(const QRectF &box, int value, QGraphicsItem *parent = nullptr)
        : ChipItem(box, value, standardColor(value), parent)
    {
    }

    int value() const { return m_value; }
    QColor color() const { return m_color; }
    bool hasSelectedLook() const { return isActive(); }
    void setSelectedLook(bool selected) { setActive(selected); }
    // The chip's centre in its parent's coordinates, where the glow stands.
    QPointF centerInParent() const { return mapToParent(box().center()); }

    // The terminal's chip colours by value; values without a colour of their own get a neutral one.
    static QColor standardColor(int value);
    static QString valueText(int value);

    int type() const override { return Type; }
    QRectF boundingRect() const override;

private:
    void paintChip(QPainter *painter, const QRectF &box, int frame, bool hovered, bool down) const;

    int m_value;
    QColor m_color;
};
