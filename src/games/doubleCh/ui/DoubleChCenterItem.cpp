#include "games/doubleCh/ui/DoubleChCenterItem.h"

#include "games/ui/BonusBadgeItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

DoubleChCenterItem::DoubleChCenterItem(qreal radius, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_radius(radius)
    , m_result(new TextItem(QRectF(-radius, -radius * 0.55, 2 * radius, radius * 1.1), this))
    // The badge stands inside the disc, under the number: outside it, it would hide a digit of the inner wheel.
    , m_bonus(new BonusBadgeItem(QRectF(-radius * 0.36, radius * 0.2, radius * 0.72, radius * 0.72), this))
{
    setObjectName(QStringLiteral("doubleCenter"));
    setAcceptedMouseButtons(Qt::NoButton);
    m_result->setObjectName(QStringLiteral("txt"));
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setFont(Theme::font(radius * 0.95, QFont::Black));
    m_result->setColor(QColor(0xffffe08a));
    m_bonus->setObjectName(QStringLiteral("bonus_window"));
    m_bonus->setZValue(2);
    // Every frame of a spin repaints the wheels' square, this disc with it: its look is kept as a picture.
    setCacheMode(DeviceCoordinateCache);
    gotoFrame(1);
}

void DoubleChCenterItem::gotoFrame(int frame)
{
    frame = qBound(1, frame, 3);
    // Each spin sends the centre to its first frame: its picture stays unless the frame changes.
    if (frame == m_frame)
        return;
    m_frame = frame;
    m_result->setVisible(m_frame >= 2);
    m_bonus->setVisible(m_frame == 3);
    update();
}

void DoubleChCenterItem::showResult(const QString &number, int bonus)
{
    m_result->setText(number);
    // With a bonus the number moves up to leave the disc's lower part to the badge.
    const qreal r = m_radius;
    if (bonus > 1) {
        m_result->setBox(QRectF(-r, -r * 0.8, 2 * r, r * 1.0));
        m_result->setFont(Theme::font(r * 0.8, QFont::Black));
    } else {
        m_result->setBox(QRectF(-r, -r * 0.55, 2 * r, r * 1.1));
        m_result->setFont(Theme::font(r * 0.95, QFont::Black));
    }
    if (bonus > 1) {
        m_bonus->gotoFrame(bonus);
        gotoFrame(3);
    } else {
        m_bonus->gotoFrame(1);
        gotoFrame(2);
    }
}

QRectF DoubleChCenterItem::boundingRect() const
{
    return QRectF(-m_radius, -m_radius, 2 * m_radius, 2 * m_radius);
}

void DoubleChCenterItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF disc = boundingRect().adjusted(3, 3, -3, -3);
    QRadialGradient g(QPointF(0, -m_radius * 0.3), m_radius * 1.2);
    const bool lit = m_frame >= 2;
    g.setColorAt(0, lit ? QColor(0xff3a2a0c) : QColor(0xff22315a));
    g.setColorAt(1, lit ? QColor(0xff120c02) : QColor(0xff0b1224));
    p->setPen(QPen(QColor(lit ? 0xffffd54a : Theme::GoldDeep), lit ? 3 : 2));
    p->setBrush(g);
    p->drawEllipse(disc);
    if (m_frame == 1) {
        // The game's mark: two interlocking rings, one for each wheel.
        const qreal s = m_radius * 0.36;
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(QColor(0xff1a7a4c).lighter(140), s * 0.28));
        p->drawEllipse(QPointF(-s * 0.55, -s * 0.35), s, s);
        p->setPen(QPen(QColor(0xff9c1c34).lighter(140), s * 0.28));
        p->drawEllipse(QPointF(s * 0.55, -s * 0.35), s, s);
        p->setPen(QColor(Theme::Gold));
        p->setFont(Theme::font(m_radius * 0.22, QFont::Black));
        p->drawText(QRectF(-m_radius, s * 0.9, 2 * m_radius, m_radius * 0.3), Qt::AlignCenter, QStringLiteral("00-99"));
    }
}
