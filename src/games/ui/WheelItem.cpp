#include "games/ui/WheelItem.h"

#include "games/ui/WheelRingItem.h"
#include "ui/kit/DevicePicture.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Rim, bulbs, pointer and hub: they never move, so they are drawn once into their own cache.
class WheelOverlay : public QGraphicsObject
{
public:
    WheelOverlay(const WheelItem::Options &options, QGraphicsItem *parent)
        : QGraphicsObject(parent)
        , m_o(options)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setCacheMode(DeviceCoordinateCache);
    }

    qreal bound() const { return m_o.radius * 1.14 + 4; }
    QRectF boundingRect() const override { return QRectF(-bound(), -bound(), 2 * bound(), 2 * bound()); }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const qreal r = m_o.radius;
        const qreal rimW = r * 0.075;

        // Rim: a gold band with a dark groove and a ring of bulbs.
        QConicalGradient metal(QPointF(0, 0), 45);
        metal.setColorAt(0.0, m_o.rim.lighter(150));
        metal.setColorAt(0.25, m_o.rim.darker(130));
        metal.setColorAt(0.5, m_o.rim.lighter(140));
        metal.setColorAt(0.75, m_o.rim.darker(140));
        metal.setColorAt(1.0, m_o.rim.lighter(150));
        QPainterPath band;
        band.addEllipse(QPointF(0, 0), r + rimW, r + rimW);
        band.addEllipse(QPointF(0, 0), r, r);
        p->setPen(Qt::NoPen);
        p->setBrush(metal);
        p->drawPath(band);
        p->setPen(QPen(QColor(0, 0, 0, 120), 1.5));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(QPointF(0, 0), r, r);
        p->drawEllipse(QPointF(0, 0), r + rimW, r + rimW);

        const int bulbs = 36;
        for (int i = 0; i < bulbs; ++i) {
            const qreal a = qDegreesToRadians(i * 360.0 / bulbs);
            const QPointF at(std::sin(a) * (r + rimW / 2), -std::cos(a) * (r + rimW / 2));
            QRadialGradient bulb(at, rimW * 0.42);
            bulb.setColorAt(0, QColor(0xfffffbe6));
            bulb.setColorAt(0.6, QColor(0xffffe08a));
            bulb.setColorAt(1, QColor(0xffb97a00));
            p->setPen(Qt::NoPen);
            p->setBrush(bulb);
            p->drawEllipse(at, rimW * 0.3, rimW * 0.3);
        }

        // Hub: a domed disc with a gold edge.
        const qreal hr = r * m_o.hubRadius;
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 90));
        p->drawEllipse(QPointF(0, 3), hr, hr);
        QRadialGradient dome(QPointF(-hr * 0.3, -hr * 0.4), hr * 1.6);
        dome.setColorAt(0, m_o.hub.lighter(190));
        dome.setColorAt(0.5, m_o.hub);
        dome.setColorAt(1, m_o.hub.darker(140));
        p->setBrush(dome);
        p->setPen(QPen(m_o.rim, hr * 0.08));
        p->drawEllipse(QPointF(0, 0), hr, hr);
        p->setPen(QPen(QColor(255, 255, 255, 40), 1));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(QPointF(0, 0), hr * 0.84, hr * 0.84);

        // Pointer: a gold arrow over the rim at the top, pointing into the wheel.
        const qreal pw = r * 0.11;
        const qreal top = -r - rimW - r * 0.09;
        QPainterPath arrow;
        arrow.moveTo(0, -r + r * 0.1);
        arrow.lineTo(-pw, top + pw * 0.6);
        arrow.quadTo(0, top - pw * 0.4, pw, top + pw * 0.6);
        arrow.closeSubpath();
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 110));
        p->drawPath(arrow.translated(0, 3));
        QLinearGradient gold(QPointF(-pw, 0), QPointF(pw, 0));
        gold.setColorAt(0, m_o.pointer.darker(130));
        gold.setColorAt(0.5, m_o.pointer.lighter(140));
        gold.setColorAt(1, m_o.pointer.darker(130));
        p->setBrush(gold);
        p->setPen(QPen(m_o.pointer.darker(180), 1.2));
        p->drawPath(arrow);
        p->setBrush(QColor(0xfffff3c4));
        p->setPen(Qt::NoPen);
        p->drawEllipse(QPointF(0, top + pw * 0.55), pw * 0.28, pw * 0.28);
    }

private:
    WheelItem::Options m_o;
};
} // namespace

WheelItem::WheelItem(const Options &options, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_options(options)
{
    setAcceptedMouseButtons(Qt::NoButton);
    const qreal r = options.radius;
    const bool twoRings = !options.innerFaces.isEmpty();
    const qreal outerInner = r * (1.0 - options.outerBand);
    m_outer = new WheelRingItem(r, twoRings ? outerInner : r * options.hubRadius, options.outerFaces, this);
    m_outer->setZValue(RingZ);
    if (twoRings) {
        m_inner = new WheelRingItem(outerInner - 1, r * options.hubRadius, options.innerFaces, this);
        m_inner->setZValue(RingZ + 0.5);
    }
    m_overlay = new WheelOverlay(options, this);
    m_overlay->setZValue(OverlayZ);
}

void WheelItem::setWheelRotation(qreal degrees)
{
    // A spin counts past 360 (the end angles are start + 810); the ring only needs the angle it shows.
    if (!std::isfinite(degrees))
        return;
    m_wheelRotation = degrees;
    m_outer->setAngle(std::fmod(degrees, 360.0));
}

void WheelItem::setInnerRotation(qreal degrees)
{
    if (!std::isfinite(degrees))
        return;
    m_innerRotation = degrees;
    if (m_inner)
        m_inner->setAngle(std::fmod(degrees, 360.0));
}

qreal WheelItem::restAngle(int segment) const
{
    return -segment * m_outer->segmentAngle();
}

QRectF WheelItem::boundingRect() const
{
    const qreal b = m_options.radius * 1.14 + 12;
    return QRectF(-b, -b, 2 * b, 2 * b);
}

void WheelItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The wheel's shadow on the table. Every frame of a spin repaints the ring's square, and the shadow under it
    // with it: the gradient is drawn once on the device's pixel grid and copied 1:1 after that.
    if (p->worldTransform().type() > QTransform::TxScale) {
        paintShadow(p);
        return;
    }
    const DevicePicture grid = DevicePicture::of(p, shadowBox());
    const QList<qreal> hidden = hiddenBands();
    if (m_shadow.isNull() || grid.local != m_shadowTransform || hidden != m_shadowHidden) {
        m_shadowTransform = grid.local;
        m_shadowHidden = hidden;
        grid.redraw(m_shadow, p->renderHints(), [this, &grid, &hidden](QPainter *shadowPainter) {
            paintShadow(shadowPainter);
            // Where the rings and the hub cover every pixel the shadow never shows: left transparent there, the
            // copy skips those pixels instead of blending them on every frame of a spin.
            const QTransform toPicture = grid.local;
            shadowPainter->resetTransform();
            shadowPainter->setCompositionMode(QPainter::CompositionMode_Clear);
            for (qsizetype i = 0; i + 1 < hidden.size(); i += 2) {
                for (const QRect &covered : WheelRingItem::coveredArea(toPicture, hidden[i], hidden[i + 1]))
                    shadowPainter->fillRect(covered, Qt::transparent);
            }
        });
    }
    grid.draw(p, m_shadow);
}

QList<qreal> WheelItem::hiddenBands() const
{
    // Inner and outer radius of each band through which nothing under the wheel shows, as it stands now.
    QList<qreal> bands;
    qreal inner = 0, outer = 0;
    for (const WheelRingItem *ring : {m_outer, m_inner}) {
        if (ring && ring->opaqueBand(&inner, &outer))
            bands << inner << outer;
    }
    // The hub's dome is opaque in the hub's colour, but for its antialiased edge.
    if (m_overlay->isVisible() && m_overlay->effectiveOpacity() >= 1 && m_options.hub.alpha() == 255
        && hubRadius() > 2)
        bands << 0 << hubRadius() - 2;
    return bands;
}

QRectF WheelItem::shadowBox() const
{
    // It reaches a little past the item's box at the bottom, as it always has; that part shows where the view
    // repaints it anyway.
    const qreal r = m_options.radius * 1.075 * 1.12;
    return QRectF(-r, 10 - r, 2 * r, 2 * r).adjusted(-1, -1, 1, 1);
}

void WheelItem::paintShadow(QPainter *p) const
{
    p->setRenderHint(QPainter::Antialiasing);
    const qreal r = m_options.radius * 1.075;
    QRadialGradient shadow(QPointF(0, 10), r * 1.12);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 150));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p->setPen(Qt::NoPen);
    p->setBrush(shadow);
    p->drawEllipse(QPointF(0, 10), r * 1.12, r * 1.12);
}
