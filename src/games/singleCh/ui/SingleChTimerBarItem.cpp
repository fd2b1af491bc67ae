/*
 * Draws a horizontal time bar whose lit part runs from a movable knob to the right end. The knob
 * is a child clip whose x position is the state that drives the bar: moving it requests a repaint,
 * and paint() works out the remaining share and its colour from that position.
 */
#include "games/singleCh/ui/SingleChTimerBarItem.h"

#include "ui/kit/ClipItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

SingleChTimerBarItem::SingleChTimerBarItem(qreal top, qreal height, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_top(top), m_height(height)
{
    setObjectName(QStringLiteral("s2w_timer_mask"));
    setAcceptedMouseButtons(Qt::NoButton);
    // The knob's box is centred on its own origin, so the clip's x is exactly where the lit part
    // begins.
    const qreal knob = height + 8;
    m_maskTop = new ClipItem(
        QRectF(-knob / 2, -knob / 2, knob, knob), 1,
        [](QPainter *p, const QRectF &r, int) {
            QRadialGradient glow(r.center(), r.width() / 2);
            glow.setColorAt(0, QColor(0xfffff2c4));
            glow.setColorAt(0.45, QColor(0xfff2b33d));
            glow.setColorAt(1, QColor(242, 179, 61, 0));
            p->setPen(Qt::NoPen);
            p->setBrush(glow);
            p->drawEllipse(r);
        },
        this);
    m_maskTop->setObjectName(QStringLiteral("s2w_timer_masktop"));
    m_maskTop->setPos(Left, top + height / 2);
    // Moving a child does not repaint the whole parent, so the bar must ask for it.
    connect(m_maskTop, &QGraphicsObject::xChanged, this, [this] { update(); });
}

QRectF SingleChTimerBarItem::track() const
{
    return QRectF(Left, m_top, Length, m_height);
}

QRectF SingleChTimerBarItem::boundingRect() const
{
    return track().adjusted(-2, -2, 2, 2);
}

void SingleChTimerBarItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r = track();
    const qreal radius = m_height / 2;
    p->setPen(QPen(QColor(Theme::Line), 1));
    p->setBrush(QColor(0xff0a1120));
    p->drawRoundedRect(r, radius, radius);
    const qreal cut = qBound(r.left(), m_maskTop->x(), r.right());
    if (cut >= r.right())
        return;
    const QRectF lit(cut, r.top(), r.right() - cut, r.height());
    // Green while there is time, warming to red as the draw runs out.
    const qreal share = lit.width() / r.width();
    // With 120 of 192 units left the share is 0.625 and green; 60 gives 0.3125, amber; 20 gives
    // about 0.10, red.
    const QColor hot = share > 0.5 ? QColor(0xff2fbf71) : share > 0.15 ? QColor(0xfff2b33d) : QColor(0xffe5484d);
    QLinearGradient fill(lit.topLeft(), lit.bottomLeft());
    fill.setColorAt(0, hot.lighter(130));
    fill.setColorAt(1, hot.darker(120));
    p->setPen(Qt::NoPen);
    p->setBrush(fill);
    p->drawRoundedRect(lit, radius, radius);
}
