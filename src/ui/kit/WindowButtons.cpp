#include "ui/kit/WindowButtons.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace WindowButtons {

namespace {
ButtonItem *make(const QString &objectName, const QPointF &topLeft, QGraphicsItem *parent, qreal size, bool close)
{
    auto *button = new ButtonItem(QRectF(topLeft, QSizeF(size, size)), QString(), parent);
    button->setObjectName(objectName);
    button->setPainter([close](QPainter *p, const QRectF &r, int, bool hovered, bool down) {
        const QRectF c = r.adjusted(3, 3, -3, -3);
        QColor fill = close ? QColor(hovered ? 0xffd6454b : 0xff2a344d) : QColor(hovered ? 0xff3b4a6e : 0xff2a344d);
        if (down)
            fill = fill.darker(115);
        p->setPen(QPen(QColor(Theme::Line), 1));
        p->setBrush(fill);
        p->drawEllipse(c);
        p->setPen(QPen(QColor(Theme::Text), 2.2, Qt::SolidLine, Qt::RoundCap));
        const qreal k = c.width() * 0.22;
        const QPointF m = c.center();
        if (close) {
            p->drawLine(m + QPointF(-k, -k), m + QPointF(k, k));
            p->drawLine(m + QPointF(-k, k), m + QPointF(k, -k));
        } else {
            p->drawLine(m + QPointF(-k, k * 0.5), m + QPointF(k, k * 0.5));
        }
    });
    return button;
}
} // namespace

ButtonItem *makeClose(const QString &objectName, const QPointF &topLeft, QGraphicsItem *parent, qreal size)
{
    return make(objectName, topLeft, parent, size, true);
}

ButtonItem *makeMinimize(const QString &objectName, const QPointF &topLeft, QGraphicsItem *parent, qreal size)
{
    return make(objectName, topLeft, parent, size, false);
}

} // namespace WindowButtons
