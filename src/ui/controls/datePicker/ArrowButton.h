#pragma once

#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/datePicker/PointerItem.h"

namespace datePicker {

// A 20 x 20 month arrow of the calendar header: a square in the pop-up's fill with a black triangle.
class ArrowButton : public PointerItem
{
    Q_OBJECT
public:
    enum { Type = style::ArrowButtonType };
    enum class Direction { Previous, Next };
    static constexpr int Size = 20;

    explicit ArrowButton(Direction direction, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    Direction direction() const { return m_direction; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    Direction m_direction;
};

} // namespace datePicker
