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

    int type() const override { return Type; }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
