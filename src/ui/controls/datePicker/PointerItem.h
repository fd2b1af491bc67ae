#pragma once

#include <QGraphicsObject>

namespace datePicker {

// The base of the picker's pointer-driven items: it turns the scene's mouse and hover events into down, up,
// click, over and out. A click is a press and a release of the left button on the same item.
class PointerItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit PointerItem(QGraphicsItem *parent = nullptr);

    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();
    void pointerOver();
    void pointerOut();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool m_down = false;
    bool m_hovered = false;
};

} // namespace datePicker
