#pragma once

#include <QGraphicsObject>

class ClipItem;

// The timer bar `s2w_timer_mask`: a track on the stage from 1007.95 to 1199.95 whose lit part is what is left of
// the draw, cut off by the moving clip `s2w_timer_masktop`. The screen places the clip (1.6 units per elapsed
// second); the lit part follows it.
class SingleChTimerBarItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 405 };
    static constexpr qreal Left = 1007.95;
    static constexpr qreal Length = 192;

    SingleChTimerBarItem(qreal top, qreal height, QGraphicsItem *parent = nullptr);

    ClipItem *s2w_timer_masktop() const { return m_maskTop; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF track() const;

    qreal m_top;
    qreal m_height;
    ClipItem *m_maskTop;
};
