#include "games/ui/ChipItem.h"

#include "ui/kit/Theme.h"

#include <QPainter>

#include <cmath>

ChipItem::ChipItem(const QRectF &box, int value, QColor color, QGraphicsItem *parent)
    : ButtonItem(box, QString(), parent)
    , m_value(value)
    , m_color(color)
{
    setPainter([this](QPainter *p, const QRectF &r, int frame, bool hovered, bool down) {
        paintChip(p, r, frame, hovered, down);
    });
    // The selected chip's glow loops over its neighbours all day: cached, each of its frames repaints the chips
    // beneath as a blit instead of drawing their gradients, rim inserts and dashed rings again. Every change of
    // look (frame, hover, press, enabled) goes through update(), which redraws the cache.
    setCacheMode(DeviceCoordinateCache);
}

QRectF ChipItem::boundingRect() const
{
    // A selected chip is lifted: its gold ring reaches above the box, and a pressed or resting one's edge half a
    // pixel past its sides. The box stays what a press hits (shape()).
    return box().adjusted(-2, -6, 2, 2);
}

QColor ChipItem::standardColor(int value)
{
    switch (value) {
    case 1:
        return QColor(0xffd9dde3);
    case 2:
        return QColor(0xffd8343a);
    case 5:
        return QColor(0xff1f78d1);
    case 10:
        return QColor(0xff2e9d4f);
    case 20:
    case 25:
        return QColor(0xff19a3a3);
    case 50:
        return QColor(0xffef7d16);
    case 100:
        return QColor(0xff2b2b2b);
    case 500:
        return QColor(0xff7b2fbf);
    case 1000:
        return QColor(0xffd4a017);
    default:
        return QColor(0xff5a6a8a);
    }
}

QString ChipItem::valueText(int value)
{
    if (value >= 1000 && value % 1000 == 0)
        return QString::number(value / 1000) + QLatin1Char('K');
    return QString::number(value);
}

void ChipItem::paintChip(QPainter *p, const QRectF &box, int frame, bool hovered, bool down) const
{
    const bool selected = frame == 2;
    const qreal side = qMin(box.width(), box.height()) - 4;
    QPointF c = box.center();
    if (selected)
        c.ry() -= 4;
    if (down)
        c.ry() += 2;
    const qreal r = side / 2 - (selected ? 0 : 2);
    const bool enabled = isEnabled();
    QColor base = m_color;
    if (!enabled)
        base = QColor::fromHsv(base.hsvHue(), base.hsvSaturation() / 3, qMax(60, base.value() * 2 / 3));
    else if (hovered)
        base = base.lighter(112);
    const bool lightChip = base.lightness() > 170;

    // Shadow and edge thickness.
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, selected ? 110 : 80));
    p->drawEllipse(c + QPointF(0, selected ? 6 : 3), r, r * 0.96);
    p->setBrush(base.darker(170));
    p->drawEllipse(c + QPointF(0, 2.5), r, r);

    // Body with a soft top light.
    QRadialGradient body(c - QPointF(r * 0.3, r * 0.4), r * 1.5);
    body.setColorAt(0, base.lighter(135));
    body.setColorAt(0.6, base);
    body.setColorAt(1, base.darker(135));
    p->setBrush(body);
    p->drawEllipse(c, r, r);

    // Edge spots: six white inserts round the rim, as on a real chip.
    const QColor spot = lightChip ? QColor(0xff2b5fb3) : QColor(0xfff6f3ea);
    for (int i = 0; i < 6; ++i) {
        p->save();
        p->translate(c);
        p->rotate(i * 60 + 15);
        p->setBrush(spot);
        p->drawRoundedRect(QRectF(-r * 0.14, -r * 0.98, r * 0.28, r * 0.24), 2, 2);
        p->restore();
    }

    // Inner ring and the value.
    const qreal ir = r * 0.64;
    p->setPen(QPen(lightChip ? QColor(0xff8894a8) : QColor(255, 255, 255, 170), 1.4, Qt::DashLine));
    p->setBrush(base.darker(112));
    p->drawEllipse(c, ir, ir);
    p->setPen(lightChip ? QColor(0xff1a1f2b) : QColor(0xffffffff));
    const QString text = valueText(m_value);
    p->setFont(Theme::font(ir * (text.size() >= 3 ? 0.72 : 0.95), QFont::Black));
    p->drawText(QRectF(c.x() - ir, c.y() - ir, 2 * ir, 2 * ir), Qt::AlignCenter, text);

    if (selected) {
        p->setPen(QPen(QColor(Theme::Gold), 3));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(c, r + 1, r + 1);
    }
}
