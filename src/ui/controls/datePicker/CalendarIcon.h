#pragma once

#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/datePicker/PointerItem.h"

namespace datePicker {

// The picture of a calendar that stands for the whole picker on a page; clicking it opens or closes the pop-up.
class CalendarIcon : public PointerItem
{
    Q_OBJECT
public:
    enum { Type = style::CalendarIconType };
    static constexpr qreal Size = 32;

    explicit CalendarIcon(QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

} // namespace datePicker
