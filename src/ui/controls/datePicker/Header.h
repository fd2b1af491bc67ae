#pragma once

#include "ui/controls/datePicker/PickerStyle.h"

#include <QGraphicsObject>

namespace datePicker {

class ArrowButton;

// The top of the month view: the month title, the two month arrows and the weekday letters. Only the arrows
// respond to the pointer.
class Header : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = style::HeaderType };
    static constexpr qreal TitleWidth = 147;
    static constexpr qreal LettersY = 20;
    static constexpr qreal Height = 38;

    explicit Header(QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    ArrowButton *prev() const { return m_prev; }
    ArrowButton *next() const { return m_next; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_title;
    ArrowButton *m_prev;
    ArrowButton *m_next;
};

} // namespace datePicker
