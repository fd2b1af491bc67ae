#pragma once

#include <QGraphicsObject>

class QPainter;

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

    // Whether the screen's own picture holds the stage's backdrop under its box (see paintBackdrop).
    bool coversBackdrop() const { return m_coversBackdrop; }

protected:
    // A screen whose box is the whole stage paints the stage's backdrop with this, first thing in its paint():
    // the backdrop then lies in the screen's cached picture, and the stage draws none under the screen, so a
    // small repaint copies the screen's pixels instead of working out the backdrop's gradient again.
    void paintBackdrop(QPainter *painter);

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool m_coversBackdrop = false;
};
