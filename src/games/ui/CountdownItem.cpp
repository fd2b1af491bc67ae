#include "games/ui/CountdownItem.h"

#include "ui/kit/Theme.h"

#include <QPainter>

CountdownItem::CountdownItem(const QRectF &box, QGraphicsItem *parent)
    : TextItem(box, parent)
{
    setAlignment(Qt::AlignCenter);
    setFont(Theme::font(box.height() * 0.34, QFont::Black));
    setColor(m_normal);
    // It changes once a second, but the win glow's and the coin shower's frames repaint round and over it thirty
    // times a second: a copy of its dial, ring and digits, drawn again at each change (every change goes through
    // update()).
    setCacheMode(DeviceCoordinateCache);
}

void CountdownItem::setSeconds(int secondsLeft)
{
    const int s = qMax(0, secondsLeft);
    setText(s < WarningBelow ? QStringLiteral("0") + QString::number(s) : QString::number(s));
    setColor(s < WarningBelow ? m_warning : m_normal);
    m_progress = m_period > 0 ? qBound<qreal>(0, qreal(s) / m_period, 1) : 0;
    update();
}

void CountdownItem::setPeriod(int seconds)
{
    m_period = qMax(1, seconds);
    update();
}

void CountdownItem::setColors(QColor normal, QColor warning)
{
    m_normal = normal;
    m_warning = warning;
    update();
}

void CountdownItem::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void CountdownItem::paint(QPainter *p, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF box = boundingRect();
    const qreal side = qMin(box.width(), box.height());
    const QRectF dial(box.center().x() - side / 2 + 5, box.center().y() - side / 2 + 5, side - 10, side - 10);

    QRadialGradient face(dial.center() - QPointF(0, side * 0.15), side * 0.7);
    face.setColorAt(0, QColor(0xff1f2b48));
    face.setColorAt(1, QColor(0xff070b16));
    p->setPen(Qt::NoPen);
    p->setBrush(face);
    p->drawEllipse(dial);
    // The ring: the full track, and the part of the draw that is left in the digits' colour.
    const qreal ring = side * 0.055;
    const QRectF track = dial.adjusted(ring, ring, -ring, -ring);
    p->setPen(QPen(QColor(0xff26324f), ring, Qt::SolidLine, Qt::FlatCap));
    p->drawEllipse(track);
    if (m_progress > 0) {
        QColor c = color();
        p->setPen(QPen(c, ring, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(track, 90 * 16, -int(m_progress * 360 * 16));
    }
    p->setPen(QPen(QColor(Theme::Gold), 1.5));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(dial);

    TextItem::paint(p, option, widget);
    if (!m_caption.isEmpty()) {
        p->setPen(QColor(Theme::TextMuted));
        p->setFont(Theme::font(side * 0.085, QFont::Bold));
        p->drawText(QRectF(dial.left(), dial.center().y() + side * 0.15, dial.width(), side * 0.12), Qt::AlignCenter,
                    m_caption);
    }
}
