/*
 * Gives each digit its colour and paints the shaded ball that carries it.
 */
#include "games/singleCh/ui/SingleChLook.h"

#include <QPainter>

QColor SingleChLook::digitColour(int digit)
{
    if (digit < 0 || digit > 9)
        return QColor(0xff4a5568);
    // Zero is taken out before the parity test, which would otherwise make it blue like the other
    // even digits.
    if (digit == 0)
        return QColor(0xff14915a);
    return digit % 2 ? QColor(0xffc2262e) : QColor(0xff1f4fb8);
}

void SingleChLook::paintBall(QPainter *p, const QPointF &c, qreal radius, int digit)
{
    const QColor colour = digitColour(digit);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 80));
    p->drawEllipse(c + QPointF(0, radius * 0.1), radius, radius);
    // The gradient's centre sits up and to the left, so the ball looks lit from there.
    QRadialGradient ball(c - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    ball.setColorAt(0, colour.lighter(170));
    ball.setColorAt(0.5, colour);
    ball.setColorAt(1, colour.darker(170));
    p->setPen(QPen(QColor(255, 240, 200, 150), qMax<qreal>(1, radius * 0.05)));
    p->setBrush(ball);
    p->drawEllipse(c, radius, radius);
}
