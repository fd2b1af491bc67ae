#pragma once

#include <QGraphicsObject>
#include <QPointer>

class ScrollPaneItem;

// One row of a list on the information page. A row draws all its texts in one paint and is cached as a pixmap,
// so a list scrolls as blits (a row type may do without, see HistoryRow). A drag that starts on a row scrolls its pane (the rows cover the
// pane, which would otherwise never see the drag); a press and release without a drag is a click.
class ListRowItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal DragThreshold = 6;

    ListRowItem(const QSizeF &size, ScrollPaneItem *pane, QGraphicsItem *parent);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    bool isHovered() const { return m_hovered; }
    // Only rows that answer a click show a hover look.
    void setClickable(bool clickable);

private:
    QSizeF m_size;
    QPointer<ScrollPaneItem> m_pane;
    qreal m_pressY = 0;
    qreal m_pressScroll = 0;
    bool m_dragging = false;
    bool m_hovered = false;
};
