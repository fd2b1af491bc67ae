#pragma once

#include "ui/controls/datePicker/PickerStyle.h"
#include "ui/controls/datePicker/PointerItem.h"

#include <QColor>

namespace datePicker {

// One 20 x 20 day square of the month grid. It only stores its flags and paints its fill; the calendar decides
// which fill it gets and which pointer events count.
class Cell : public PointerItem
{
    Q_OBJECT
public:
    enum { Type = style::CellType };
    static constexpr int Size = 20;

    explicit Cell(int index, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    int index() const { return m_index; }

    int day() const { return m_day; }
    void setDay(int day);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    bool range() const { return m_range; }
    void setRange(bool range);

    bool today() const { return m_today; }
    // Repaints the range or plain fill, so writing the flag again drops a hover or selection fill.
    void setToday(bool today);

    // The selection mark; writing it does not repaint.
    bool hitted() const { return m_hitted; }
    void setHitted(bool hitted) { m_hitted = hitted; }

    QColor fill() const { return m_fill; }
    void setColor(const QColor &fill);
    // The range fill when the cell lies in the range, else the plain fill.
    void restoreFill();
    void clear();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int m_index;
    int m_day = 0;
    bool m_active = false;
    bool m_hitted = false;
    bool m_today = false;
    bool m_range = false;
    QColor m_fill = style::PlainFill;
};

} // namespace datePicker
