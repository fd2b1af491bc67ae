#pragma once

#include "games/ui/WheelFace.h"

#include <QGraphicsObject>
#include <QList>

// One turning ring of a wheel: N equal segments between two radii round the item's origin. Segment i is centred
// i × (360 / N) degrees clockwise from the top at rotation 0, so a rotation of −i × (360 / N) brings it under a
// pointer at the top. The ring is cached in item coordinates: turning it is a blit, not a redraw. The cache is
// drawn at a finer grain than the design units (the ring paints at cacheScale and is scaled back down), so a
// stage scaled up past its design size keeps the ring sharp; Qt's fixed cache size is not used, as
// QGraphicsScene::render draws such a cache unscaled.
class WheelRingItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 104 };

    WheelRingItem(qreal outerRadius, qreal innerRadius, const QList<WheelFace> &faces, QGraphicsItem *parent = nullptr);

    int segmentCount() const { return int(m_faces.size()); }
    qreal segmentAngle() const { return m_faces.isEmpty() ? 360.0 : 360.0 / m_faces.size(); }
    qreal outerRadius() const { return m_outer; }
    qreal innerRadius() const { return m_inner; }
    const QList<WheelFace> &faces() const { return m_faces; }
    void setFaces(const QList<WheelFace> &faces);
    void setCacheScale(qreal scale);
    qreal cacheScale() const { return m_cacheScale; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    qreal m_outer;
    qreal m_inner;
    QList<WheelFace> m_faces;
    qreal m_cacheScale = 2.0;
};
