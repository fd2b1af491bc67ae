#pragma once

#include <QGraphicsObject>

// A scrolling pane: its content item is clipped to the pane and moves with the mouse wheel, a drag, or the
// scroll bar at the right edge. Lists of a page (history rows, results) live in its content.
class ScrollPaneItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 6 };

    ScrollPaneItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    QGraphicsObject *content() const { return m_content; }
    void setContentHeight(qreal height);
    qreal contentHeight() const { return m_contentHeight; }
    qreal scrollPosition() const { return m_scroll; }
    void scrollTo(qreal position);
    qreal maxScroll() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF barRect() const;

    QRectF m_box;
    QGraphicsObject *m_content;
    qreal m_contentHeight = 0;
    qreal m_scroll = 0;
    qreal m_dragStartY = 0;
    qreal m_dragStartScroll = 0;
    bool m_dragBar = false;
};
