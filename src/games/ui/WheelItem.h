#pragma once

#include "games/ui/WheelFace.h"

#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QTransform>

class WheelRingItem;

// A game's wheel, centred on the item's origin: a turning outer ring of N faces, an optional inner ring (the
// two-ring and two-wheel games) that turns on its own, and a fixed rim, pointer at the top and hub. The screen
// drives `wheelRotation` (and `innerRotation`) once per display frame; only the cached rings move, so a frame
// costs a blit. Items the screen adds as children at z between RingZ and OverlayZ lie over the rings and under
// the rim (a highlight); above OverlayZ they lie over the hub (the result text).
class WheelItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(qreal wheelRotation READ wheelRotation WRITE setWheelRotation)
    Q_PROPERTY(qreal innerRotation READ innerRotation WRITE setInnerRotation)
public:
    enum { Type = UserType + 105 };
    static constexpr qreal RingZ = 1;
    static constexpr qreal OverlayZ = 10;

    struct Options
    {
        qreal radius = 200;                  // outer edge of the outer ring
        qreal outerBand = 0.42;              // outer ring's width, as a share of the radius
        QList<WheelFace> outerFaces;
        QList<WheelFace> innerFaces;         // empty: a single ring
        qreal hubRadius = 0.3;               // share of the radius
        QColor rim = QColor(0xffd4a017);
        QColor pointer = QColor(0xfff2b33d);
        QColor hub = QColor(0xff121a2e);
    };

    explicit WheelItem(const Options &options, QGraphicsItem *parent = nullptr);

    qreal wheelRotation() const { return m_wheelRotation; }
    void setWheelRotation(qreal degrees);
    qreal innerRotation() const { return m_innerRotation; }
    void setInnerRotation(qreal degrees);

    WheelRingItem *outerRing() const { return m_outer; }
    WheelRingItem *innerRing() const { return m_inner; }   // null without a second ring
    qreal radius() const { return m_options.radius; }
    qreal hubRadius() const { return m_options.radius * m_options.hubRadius; }
    const Options &options() const { return m_options; }
    // The rotation that brings outer segment i under the pointer.
    qreal restAngle(int segment) const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF shadowBox() const;
    void paintShadow(QPainter *p) const;
    QList<qreal> hiddenBands() const;

    Options m_options;
    WheelRingItem *m_outer;
    WheelRingItem *m_inner = nullptr;
    QGraphicsObject *m_overlay;
    qreal m_wheelRotation = 0;
    qreal m_innerRotation = 0;
    QPixmap m_shadow; // drawn for m_shadowTransform, the device's pixel grid, left out under m_shadowHidden
    QTransform m_shadowTransform;
    QList<qreal> m_shadowHidden;
};
