#pragma once

#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/datePicker/PointerItem.h"

namespace datePicker {

// A bold text label sized to its text; a click anywhere on it is a click on the button.
class TextButton : public PointerItem
{
    Q_OBJECT
public:
    enum { Type = style::TextButtonType };

    explicit TextButton(const QString &text, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColors(const QColor &normal, const QColor &hover);
    // Grows the label to at least this height, the text staying centred in it.
    void setMinimumHeight(qreal height);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_text;
    QSizeF m_size;
    qreal m_minimumHeight = 0;
    QColor m_normal = style::Navy;
    QColor m_hover = style::GoldDark;
};

} // namespace datePicker
