#include "games/ui/WheelRingItem.h"

#include "ui/kit/DevicePicture.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Rows of device pixels per rectangle of a ring's area: Qt's clip pays for each rectangle and the turn for each
// pixel; two rows a rectangle came out cheapest for a frame of the sixteen-card wheel.
constexpr int RowsPerBand = 2;

// Half the chord of an ellipse with half-axes `rx`, `ry` at a height `dy` from its centre (0 outside it).
qreal halfChord(qreal rx, qreal ry, qreal dy)
{
    if (rx <= 0 || ry <= 0 || dy >= ry)
        return 0;
    const qreal v = dy / ry;
    return rx * std::sqrt(1 - v * v);
}

// The device pixels of the band between two radii round the origin, for `toDevice` (no more than a scale and a
// shift): with `touching` every pixel that any point of the band falls in, else only those wholly in it. Rows of one
// or two spans, in the order QRegion::setRects wants.
QRegion bandArea(const QTransform &toDevice, qreal inner, qreal outer, bool touching)
{
    if (!(outer > 0) || inner >= outer || toDevice.type() > QTransform::TxScale)
        return {};
    const QPointF c = toDevice.map(QPointF(0, 0));
    const qreal sx = std::abs(toDevice.m11());
    const qreal sy = std::abs(toDevice.m22());
    inner = std::max<qreal>(0, inner);
    const qreal outerX = outer * sx, outerY = outer * sy;
    const qreal innerX = inner * sx, innerY = inner * sy;
    const int top = int(std::floor(c.y() - outerY));
    const int bottom = int(std::ceil(c.y() + outerY));
    QList<QRect> rows;
    rows.reserve(2 * qMax(0, bottom - top) / RowsPerBand + 4);
    for (int y = top; y < bottom; y += RowsPerBand) {
        const qreal above = std::abs(y - c.y());
        const qreal below = std::abs(y + RowsPerBand - c.y());
        const qreal nearest = (y <= c.y() && c.y() <= y + RowsPerBand) ? 0 : std::min(above, below);
        const qreal farthest = std::max(above, below);
        // The rows' pixels reach the outer edge as far out as their row nearest the centre does and lie wholly
        // inside it as far as their farthest row does; for the hole it is the other way round.
        const qreal out = halfChord(outerX, outerY, touching ? nearest : farthest);
        const int left = int(touching ? std::floor(c.x() - out) : std::ceil(c.x() - out));
        const int right = int(touching ? std::ceil(c.x() + out) : std::floor(c.x() + out));
        if (out <= 0 || left >= right)
            continue;
        const qreal hole = halfChord(innerX, innerY, touching ? farthest : nearest);
        const int holeLeft = int(touching ? std::ceil(c.x() - hole) : std::floor(c.x() - hole));
        const int holeRight = int(touching ? std::floor(c.x() + hole) : std::ceil(c.x() + hole));
        if (hole <= 0 || holeLeft >= holeRight) {
            rows << QRect(left, y, right - left, RowsPerBand);
            continue;
        }
        if (left < holeLeft)
            rows << QRect(left, y, std::min(holeLeft, right) - left, RowsPerBand);
        if (holeRight < right)
            rows << QRect(std::max(holeRight, left), y, right - std::max(holeRight, left), RowsPerBand);
    }
    QRegion region;
    if (!rows.isEmpty())
        region.setRects(rows.constData(), int(rows.size()));
    return region;
}

} // namespace

WheelRingItem::WheelRingItem(qreal outerRadius, qreal innerRadius, const QList<WheelFace> &faces, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_outer(outerRadius)
    , m_inner(innerRadius)
    , m_faces(faces)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void WheelRingItem::setFaces(const QList<WheelFace> &faces)
{
    m_faces = faces;
    m_picture = QPixmap();
    m_restValid = false;
    update();
}

void WheelRingItem::setCacheScale(qreal scale)
{
    m_cacheScale = qBound<qreal>(1.0, scale, 4.0);
    m_picture = QPixmap();
    m_restValid = false;
    update();
}

void WheelRingItem::setAngle(qreal degrees)
{
    if (!std::isfinite(degrees) || degrees == m_angle)
        return;
    m_angle = degrees;
    update();
}

QRectF WheelRingItem::boundingRect() const
{
    const qreal b = m_outer + 1;
    return QRectF(-b, -b, 2 * b, 2 * b);
}

void WheelRingItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_faces.isEmpty())
        return;
    // The picture's pixels, in units of 1 / cacheScale round the centre.
    const qreal b = (m_outer + 1) * m_cacheScale;
    const QRect grid = QRectF(-b, -b, 2 * b, 2 * b).toAlignedRect();
    if (m_picture.isNull()) {
        m_picture = QPixmap(grid.size());
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        p.setRenderHints(painter->renderHints());
        p.translate(-grid.topLeft());
        p.scale(m_cacheScale, m_cacheScale);
        paintFaces(&p);
    }
    m_paintsAtAngle = m_angle == m_lastPaintedAngle ? qMin(m_paintsAtAngle + 1, 3) : 1;
    m_lastPaintedAngle = m_angle;
    const bool atRest = m_paintsAtAngle >= 3;
    if (painter->worldTransform().type() > QTransform::TxScale) {
        paintTurned(painter, grid);
        return;
    }
    if (!atRest) {
        // Every pixel of the picture's square is sampled and blended on each frame, the transparent ones too:
        // only the ring's band is turned (and only where the repaint reaches). Outside it the turned picture is
        // transparent, so nothing changes there.
        const QTransform world = painter->worldTransform();
        if (m_area.isEmpty() || m_areaTransform != world) {
            m_area = bandArea(world, m_inner - reach(), m_outer + reach(), true);
            m_areaTransform = world;
        }
        painter->save();
        painter->setWorldTransform(QTransform());
        painter->setClipRegion(m_area, Qt::IntersectClip);
        painter->setWorldTransform(world);
        paintTurned(painter, grid);
        painter->restore();
        return;
    }
    const DevicePicture device = DevicePicture::of(painter, boundingRect());
    if (!m_restValid || m_restAngle != m_angle || m_restTransform != device.local) {
        m_restValid = true;
        m_restAngle = m_angle;
        m_restTransform = device.local;
        device.redraw(m_rest, painter->renderHints(), [&](QPainter *p) { paintTurned(p, grid); });
    }
    device.draw(painter, m_rest);
}

void WheelRingItem::paintTurned(QPainter *painter, const QRect &grid) const
{
    // The view does not save the painter's state around an item's paint: the transform goes back as it was.
    const QTransform toDevice = painter->worldTransform();
    const PictureSampling smooth(painter, true);
    painter->rotate(m_angle);
    painter->scale(1.0 / m_cacheScale, 1.0 / m_cacheScale);
    painter->drawPixmap(grid.topLeft(), m_picture);
    painter->setWorldTransform(toDevice);
}

qreal WheelRingItem::separatorWidth() const
{
    return qMax<qreal>(1.5, m_outer * 0.012);
}

qreal WheelRingItem::reach() const
{
    // What the picture holds lies between the separators' ends, half a pen past either edge of the band; their
    // antialiasing and a turned copy's sampling each reach at most one picture pixel further, a unit at the
    // coarsest grain.
    return separatorWidth() / 2 + 2;
}

QRegion WheelRingItem::coveredArea(const QTransform &toDevice, qreal inner, qreal outer)
{
    return bandArea(toDevice, inner, outer, false);
}

bool WheelRingItem::opaqueBand(qreal *inner, qreal *outer) const
{
    if (m_faces.isEmpty() || !isVisible() || effectiveOpacity() < 1)
        return false;
    for (const WheelFace &face : m_faces) {
        if (face.fill.alpha() != 255)
            return false;
    }
    // The segments fill the band edge to edge and the gold lines cover their seams; only the edges' antialiasing
    // and the sampling of a turn next to it let through what lies under the ring.
    *inner = m_inner + 2;
    *outer = m_outer - 2;
    return *inner < *outer;
}

void WheelRingItem::paintFaces(QPainter *p) const
{
    const int n = segmentCount();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    const qreal step = segmentAngle();
    const QRectF outerBox(-m_outer, -m_outer, 2 * m_outer, 2 * m_outer);
    const QRectF innerBox(-m_inner, -m_inner, 2 * m_inner, 2 * m_inner);

    for (int i = 0; i < n; ++i) {
        const WheelFace &face = m_faces[i];
        // Qt's arcs run counter-clockwise from 3 o'clock; the segment is centred i × step clockwise from 12.
        const qreal startQt = 90 - (i * step) - step / 2;
        QPainterPath wedge;
        wedge.arcMoveTo(outerBox, startQt);
        wedge.arcTo(outerBox, startQt, step);
        wedge.arcTo(innerBox, startQt + step, -step);
        wedge.closeSubpath();
        QRadialGradient shade(QPointF(0, 0), m_outer);
        shade.setColorAt(m_inner / m_outer, face.fill.darker(135));
        shade.setColorAt(0.8, face.fill);
        shade.setColorAt(1.0, face.fill.darker(115));
        p->setPen(Qt::NoPen);
        p->setBrush(shade);
        p->drawPath(wedge);
    }

    // Gold separators between the segments.
    p->setPen(QPen(QColor(Theme::Gold), separatorWidth()));
    for (int i = 0; i < n; ++i) {
        const qreal a = qDegreesToRadians(i * step - step / 2);
        p->drawLine(QPointF(std::sin(a) * m_inner, -std::cos(a) * m_inner),
                    QPointF(std::sin(a) * m_outer, -std::cos(a) * m_outer));
    }
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(innerBox);

    // Faces, upright when their segment stands at the top.
    const qreal band = m_outer - m_inner;
    const qreal mid = m_inner + band * 0.52;
    const qreal arc = 2 * M_PI * mid / n;
    for (int i = 0; i < n; ++i) {
        const WheelFace &face = m_faces[i];
        p->save();
        p->rotate(i * step);
        if (face.kind == WheelFace::Kind::Card) {
            const qreal h = qMin(band * 0.72, arc * 1.25);
            const qreal w = qMin(h * 0.72, arc * 0.8);
            CardFace::paintMiniCard(p, QRectF(-w / 2, -mid - h / 2, w, h), face.rank, face.suit);
        } else if (face.kind == WheelFace::Kind::Suit) {
            // On a light disc, so a black suit reads on a dark segment.
            const qreal s = qMin(band * 0.6, arc * 0.7);
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0xfff4efe3));
            p->drawEllipse(QPointF(0, -mid), s * 0.62, s * 0.62);
            CardFace::paintSuit(p, QRectF(-s * 0.4, -mid - s * 0.4, s * 0.8, s * 0.8), face.suit);
        } else {
            const qreal h = qMin(band * 0.6, arc * 0.9);
            p->setPen(face.ink);
            p->setFont(Theme::font(h * 0.8, QFont::Black));
            p->drawText(QRectF(-arc / 2, -mid - h / 2, arc, h), Qt::AlignCenter, face.text);
        }
        p->restore();
    }
}
