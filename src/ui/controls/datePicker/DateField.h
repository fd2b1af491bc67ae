#pragma once

#include "ui/controls/datePicker/PickerStyle.h"

#include <QGraphicsObject>

class QGraphicsSimpleTextItem;

namespace datePicker {

class CalendarIcon;

// The picker's always-present part: the calendar icon, and a one-line date text that is kept up to date but
// never shown (the pages show the date in their own fields).
class DateField : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = style::DateFieldType };

    explicit DateField(QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    QString text() const;
    void setText(const QString &text);
    void appendText(const QString &text);
    QGraphicsSimpleTextItem *textField() const { return m_textField; }
    CalendarIcon *icon() const { return m_icon; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QGraphicsSimpleTextItem *m_textField;
    CalendarIcon *m_icon;
};

} // namespace datePicker
