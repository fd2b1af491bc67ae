#pragma once

#include "games/ui/WheelFace.h"

#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

// One turning ring of a wheel: N equal segments between two radii round the item's origin. Segment i is centred
// i × (360 / N) degrees clockwise from the top at rotation 0, so a rotation of −i × (360 / N) brings it under a
// pointer at the top. The ring is drawn once into its own picture, at a finer grain than the design units
// (cacheScale), so a stage scaled up past its design size keeps it sharp; a turn is one rotated copy of that
// picture. The item itself is never rotated: its box stays the disc's square, so a frame of a spin repaints that
// square and not the larger box of a rotated square. The picture is the ring's own, outside Qt's pixmap cache,
// so a large repaint elsewhere (a page laid over the screen) never evicts it and has it drawn again. A ring at
// rest under something that moves (the win glow, a result pulse) keeps the turned copy too, on the device's own
// pixels, so those repaints copy it 1:1 instead of turning the picture again on each of their frames.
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
    // The turn shown, in degrees clockwise; the segments move, the item's box does not.
    qreal angle() const { return m_angle; }
    void setAngle(qreal degrees);
    // The band the ring covers wholly, hiding what lies under it; false while it shows some of that (a segment's
    // colour not opaque, the ring hidden or faded).
    bool opaqueBand(qreal *inner, qreal *outer) const;
    // The device pixels that lie wholly in the band between two radii round an item's origin, for `toDevice` (the
    // item's transform to the device, no more than a scale and a shift).
    static QRegion coveredArea(const QTransform &toDevice, qreal inner, qreal outer);
    // The ring's picture as last drawn (null before the first paint, and after a change of faces or scale).
    const QPixmap &picture() const { return m_picture; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void paintFaces(QPainter *p) const;
    void paintTurned(QPainter *painter, const QRect &grid) const;
    qreal separatorWidth() const;
    qreal reach() const;

    qreal m_outer;
    qreal m_inner;
    QList<WheelFace> m_faces;
    qreal m_cacheScale = 2.0;
    qreal m_angle = 0;
    QPixmap m_picture;
    // The picture turned by m_restAngle, for m_restTransform (the device's pixel grid); kept from the third
    // paint at one angle on, so a spin, whose every frame turns the ring anew, never pays for it: a clip over the
    // wheel that steps between two of the spin's frames (the hub's animation) repaints the ring once more at the
    // same angle, and making the copy there cost a whole turn of the ring on every step of the clip.
    QImage m_rest;
    qreal m_restAngle = 0;
    QTransform m_restTransform;
    bool m_restValid = false;
    qreal m_lastPaintedAngle = qQNaN();
    int m_paintsAtAngle = 0;
    // The pixels a turn can reach (the band between the ring's edges), for m_areaTransform: a spin's frame turns
    // only those, not the transparent corners of the picture's square and its hole.
    QRegion m_area;
    QTransform m_areaTransform;
};
