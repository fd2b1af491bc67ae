#include "games/doubleCh/ui/DoubleChCellItem.h"

#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
struct Tint
{
    QColor top;
    QColor bottom;
    QColor edge;
    QColor ink;
};

Tint tintOf(DoubleChCellItem::Kind kind, int frame)
{
    switch (kind) {
    case DoubleChCellItem::Kind::Andar:
        return {QColor(0xffb3263a), QColor(0xff5e0f1d), QColor(0xffe0606f), QColor(Theme::Text)};
    case DoubleChCellItem::Kind::Bahar:
        return {QColor(0xff2553a8), QColor(0xff102a5c), QColor(0xff5e8de0), QColor(Theme::Text)};
    case DoubleChCellItem::Kind::Header:
        if (frame == 2)
            return {QColor(0xffffd86b), QColor(0xffd08a10), QColor(0xfffff0b8), QColor(0xff2a1800)};
        return {QColor(0xff2a3450), QColor(0xff161d31), QColor(Theme::GoldDeep), QColor(Theme::Gold)};
    case DoubleChCellItem::Kind::Number:
        break;
    }
    if (frame >= 2)
        return {QColor(0xff2c6a55), QColor(0xff163a2e), QColor(Theme::Gold), QColor(Theme::Text)};
    return {QColor(0xff1c4a3c), QColor(0xff0f2a22), QColor(0xff2f6654), QColor(0xffd9eee6)};
}
} // namespace

DoubleChCellItem::DoubleChCellItem(const QRectF &box, Kind kind, const QString &number, QGraphicsItem *parent)
    : ButtonItem(box, QString(), parent)
    , m_kind(kind)
    , m_number(new TextItem(QRectF(), this))
    , m_value(new TextItem(QRectF(), this))
{
    m_number->setObjectName(QStringLiteral("no_txt"));
    m_number->setText(number);
    m_number->setAlignment(Qt::AlignCenter);
    m_value->setObjectName(QStringLiteral("value_txt"));
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setColor(QColor(0xff2a1800));
    m_value->setShrinkToFit(true);
    m_value->setZValue(1);
    for (TextItem *text : {m_number, m_value})
        text->setAcceptedMouseButtons(Qt::NoButton);
    layOut();
    setPainter([this](QPainter *p, const QRectF &r, int frame, bool hovered, bool down) {
        paintCell(p, r, frame, hovered, down);
    });
    // A board of 140 cells repaints one cell at a time: each keeps its look as a picture of its own.
    setCacheMode(DeviceCoordinateCache);
}

QString DoubleChCellItem::value() const
{
    return m_value->text();
}

void DoubleChCellItem::showBet(const QString &amount)
{
    m_value->setText(amount);
    setFrame(2);
    layOut();
}

void DoubleChCellItem::showEmpty()
{
    m_value->setText(QString());
    setFrame(1);
    layOut();
}

void DoubleChCellItem::showWinner()
{
    setFrame(3);
    layOut();
}

void DoubleChCellItem::setHighlighted(bool on)
{
    setActive(on);
    layOut();
}

// The pointer is noted before the button reacts, so a handler of the press or the hover finds it.
void DoubleChCellItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_pointer = event->scenePos();
    ButtonItem::hoverEnterEvent(event);
}

void DoubleChCellItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    m_pointer = event->scenePos();
    ButtonItem::hoverMoveEvent(event);
    Q_EMIT pointerMoved();
}

void DoubleChCellItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pointer = event->scenePos();
    ButtonItem::mousePressEvent(event);
}

void DoubleChCellItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    m_pointer = event->scenePos();
    ButtonItem::mouseMoveEvent(event);
    if (isHovered())
        Q_EMIT pointerMoved();
}

void DoubleChCellItem::layOut()
{
    const bool withAmount = isActive() && !m_value->text().isEmpty();
    // The board is told every cell's look again at each phase of a draw: a cell whose look stays is not drawn
    // anew (its picture is kept).
    const Layout layout{frame(), withAmount, box()};
    if (m_layout == layout)
        return;
    m_layout = layout;
    const QRectF r = box().adjusted(2, 2, -2, -2);
    // With an amount the number moves up and the badge takes the lower half.
    const qreal numberHeight = withAmount ? r.height() * 0.5 : r.height();
    m_number->setBox(QRectF(r.left(), r.top() + (withAmount ? 1 : 0), r.width(), numberHeight));
    const qreal big = m_kind == Kind::Number ? 0.5 : 0.56;
    m_number->setFont(Theme::font(qMin(r.height() * (withAmount ? 0.34 : big), r.width() * 0.5), QFont::Black));
    const Tint tint = tintOf(m_kind, frame());
    m_number->setColor(frame() == 3 ? QColor(0xff2a1800) : tint.ink);
    const qreal h = qMin<qreal>(r.height() * 0.44, 20);
    const qreal w = r.width() - 4;
    m_value->setBox(QRectF(r.center().x() - w / 2, r.bottom() - h - 2, w, h));
    m_value->setFont(Theme::font(h * 0.72, QFont::Black));
    m_value->setVisible(withAmount);
    update();
}

void DoubleChCellItem::paintCell(QPainter *p, const QRectF &box, int frame, bool hovered, bool down) const
{
    QRectF r = box.adjusted(2, 2, -2, -2);
    if (down)
        r.translate(0, 1);
    const qreal radius = qMin(r.width(), r.height()) * 0.18;
    const Tint tint = tintOf(m_kind, frame);

    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 80));
    p->drawRoundedRect(r.translated(0, 2), radius, radius);
    if (frame == 3) {
        // The winner: lit gold, whatever the cell's own colour.
        QRadialGradient lit(r.center(), r.width() * 0.8);
        lit.setColorAt(0, QColor(0xfffff3b0));
        lit.setColorAt(1, QColor(0xfff2a516));
        p->setBrush(lit);
        p->setPen(QPen(QColor(0xffffffff), 2));
    } else {
        p->setBrush(Theme::verticalGradient(r, tint.top, tint.bottom));
        p->setPen(QPen(tint.edge, frame == 2 && m_kind != Kind::Header ? 2.2 : 1.1));
    }
    p->drawRoundedRect(r, radius, radius);

    if (frame == 2 && !m_value->text().isEmpty()) {
        const QRectF badge = m_value->boundingRect();
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 90));
        p->drawRoundedRect(badge.translated(0, 1.5), badge.height() / 2, badge.height() / 2);
        QLinearGradient g(badge.topLeft(), badge.bottomLeft());
        g.setColorAt(0, QColor(0xffffd86b));
        g.setColorAt(1, QColor(0xffd08a10));
        p->setBrush(g);
        p->setPen(QPen(QColor(0xff6b4300), 1));
        p->drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    }
    if (hovered && isEnabled()) {
        p->setPen(QPen(QColor(255, 225, 130, 230), 2.4));
        p->setBrush(QColor(255, 220, 120, 40));
        p->drawRoundedRect(r, radius, radius);
    }
    if (!isEnabled() && frame == 1) {
        // Closed betting: the empty cells dim a little, so the board reads as "not now"; a cell holding chips (or
        // a line marked full) keeps its look, as the lit winners do.
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(8, 12, 24, 80));
        p->drawRoundedRect(r, radius, radius);
    }
}
