#pragma once

#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/datePicker/PointerItem.h"

namespace datePicker {

class TextButton;

// A text label laid over an 80 x 23 outlined box; the whole box takes the click.
class Button : public PointerItem
{
    Q_OBJECT
public:
    enum { Type = style::ButtonType };
    static constexpr qreal Width = 80;
    static constexpr qreal Height = 23;

    explicit Button(const QString &text, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    TextButton *label() const { return m_label; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    TextButton *m_label;
};

} // namespace datePicker
