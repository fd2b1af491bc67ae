#pragma once

#include <QGraphicsObject>

// A named layer of a screen that only groups children (a page that is filled in later, an overlay). It draws
// nothing and takes no input of its own.
class LayerItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 113 };

    explicit LayerItem(const QString &name, QGraphicsItem *parent = nullptr)
        : QGraphicsObject(parent)
    {
        setObjectName(name);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    // For a layer whose children stay put once laid out: it takes the box they all lie in as its own, and tells
    // the view that nothing of them lies outside it, so a repaint elsewhere (a loop on the other side of the
    // screen) passes over all of them at once instead of looking at each. A child moved or added later out of
    // the box would not be drawn there: a layer whose children move keeps no box.
    void holdChildrenInBox()
    {
        prepareGeometryChange();
        m_box = childrenBoundingRect();
        setFlag(ItemContainsChildrenInShape);
    }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QRectF m_box;
};
