/*
 * Paints a panel in layers, from shadow to gradient card to title, and takes the mouse presses
 * that land on it. The setters store a value and ask for a repaint, while the shadow switch also
 * changes the item's bounds. Those bounds and the shadow's drawing depend on each other's numbers.
 */
#include "ui/kit/PanelItem.h"

#include "ui/kit/Theme.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

PanelItem::PanelItem(const QRectF &box, const QString &title, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_title(title)
    , m_top(Theme::PanelRaised)
    , m_bottom(Theme::Panel)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

void PanelItem::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void PanelItem::setFill(QColor top, QColor bottom)
{
    m_top = top;
    m_bottom = bottom;
    update();
}

void PanelItem::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void PanelItem::setShadow(bool on)
{
    // Must come before the flag changes: the scene has to learn that the bounds will differ while
    // boundingRect() still gives the old ones.
    prepareGeometryChange();
    m_shadow = on;
}

QRectF PanelItem::boundingRect() const
{
    // Room for the widest shadow layer in paint(), d = 12: it reaches 12 to each side, 8 above and
    // 18 below the box. A larger shadow needs larger margins here.
    return m_shadow ? m_box.adjusted(-14, -10, 14, 18) : m_box;
}

void PanelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_shadow) {
        // A soft drop shadow from a few widening, fading outlines.
        painter->setPen(Qt::NoPen);
        // Widest first; the layers overlap, so the shade is darkest next to the card and fades
        // outwards.
        for (int i = 6; i >= 1; --i) {
            painter->setBrush(QColor(0, 0, 0, 14));
            const qreal d = i * 2.0;
            painter->drawRoundedRect(m_box.adjusted(-d, -d + 4, d, d + 6), m_radius + d, m_radius + d);
        }
    }
    painter->setPen(QPen(QColor(Theme::Line), 1.2));
    painter->setBrush(Theme::verticalGradient(m_box, m_top, m_bottom));
    painter->drawRoundedRect(m_box, m_radius, m_radius);
    if (!m_title.isEmpty()) {
        const QRectF bar(m_box.left(), m_box.top(), m_box.width(), 52);
        painter->setPen(QPen(QColor(Theme::Gold), 2));
        painter->drawLine(QPointF(bar.left() + 24, bar.bottom()), QPointF(bar.right() - 24, bar.bottom()));
        painter->setPen(QColor(Theme::Text));
        painter->setFont(Theme::font(22, QFont::Bold));
        painter->drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, m_title);
    }
}

void PanelItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A right press is taken as well, but only a left one emits the signal.
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
}
