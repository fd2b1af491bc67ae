#pragma once

#include "ui/controls/datePicker/PickerStyle.h"

#include <QGraphicsObject>

namespace datePicker {

class Button;
class Calendar;
class TextButton;

// The picker's pop-up panel: the month calendar with Close and Apply, drawn at 1.2 times its size with a soft
// shadow. It swallows every click that lands on it, so nothing on the page below reacts through it.
class CalendarPopup : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = style::CalendarPopupType };
    static constexpr qreal Width = 170;
    static constexpr qreal Height = 215;
    static constexpr qreal Scale = 1.2;

    explicit CalendarPopup(QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    Calendar *calendar() const { return m_calendar; }
    TextButton *closeButton() const { return m_close; }
    Button *applyButton() const { return m_apply; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    Calendar *m_calendar;
    TextButton *m_close;
    Button *m_apply;
};

} // namespace datePicker
