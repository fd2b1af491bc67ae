#pragma once

#include <QGraphicsObject>

// The root item of one screen. It is built fresh on every entry, so its controls always come up in their
// laid-out state; the screen's set-up routine then sets them.
class ScreenItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 8 };
    // The artwork of a screen only changes with its window size: cached, a rolling strip or a countdown repaints
    // as a blit of the backdrop, not by drawing it again.
    explicit ScreenItem(QGraphicsItem *parent = nullptr) : QGraphicsObject(parent) { setCacheMode(DeviceCoordinateCache); }
    int type() const override { return Type; }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
