#include "ui/kit/ButtonItem.h"

#include "ui/kit/Theme.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

ButtonItem::ButtonItem(const QRectF &box, const QString &label, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_label(label)
    , m_font(Theme::font(qMin<qreal>(20, box.height() * 0.42), QFont::DemiBold))
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setCursor(Qt::PointingHandCursor);
    m_looks.insert(1, greyLook());
    m_looks.insert(2, activeLook());
    m_looks.insert(3, selectedLook());
}

ButtonItem::Look ButtonItem::greyLook()
{
    return {QColor(0xff3a4358), QColor(0xff2a3142), QColor(Theme::GreyText), QColor(0xff4f5a72)};
}

ButtonItem::Look ButtonItem::activeLook()
{
    return {QColor(0xfff7c45a), QColor(Theme::GoldDeep), QColor(0xff1b1304), QColor(0xffffd98a)};
}

ButtonItem::Look ButtonItem::selectedLook()
{
    return {QColor(0xff3ddc84), QColor(0xff1e9e5a), QColor(0xff04170c), QColor(0xff8af0b8)};
}

ButtonItem::Look ButtonItem::dangerLook()
{
    return {QColor(0xfff0646a), QColor(0xffb3262c), QColor(Theme::Text), QColor(0xffff9a9e)};
}

void ButtonItem::setFrame(int frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void ButtonItem::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    update();
}

void ButtonItem::setLabelFont(const QFont &font)
{
    m_font = font;
    update();
}

void ButtonItem::setLook(int frame, const Look &look)
{
    m_looks.insert(frame, look);
    update();
}

void ButtonItem::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

void ButtonItem::setBox(const QRectF &box)
{
    prepareGeometryChange();
    m_box = box;
}

QPainterPath ButtonItem::shape() const
{
    QPainterPath path;
    path.addRect(m_box);
    return path;
}

void ButtonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_painter)
        m_painter(painter, m_box, m_frame, m_hovered, m_down);
    else
        paintStock(painter, m_box);
}

void ButtonItem::paintStock(QPainter *painter, const QRectF &box) const
{
    const Look look = m_looks.value(m_frame, greyLook());
    const QRectF r = box.adjusted(1, 1, -1, -1);
    const qreal radius = qMin<qreal>(10, r.height() / 2);
    QColor top = look.top;
    if (m_hovered && isEnabled())
        top = top.lighter(112);
    if (m_down)
        top = top.darker(110);
    painter->setPen(QPen(look.border, 1.2));
    painter->setBrush(Theme::verticalGradient(r, top, look.bottom));
    painter->drawRoundedRect(r, radius, radius);
    if (!m_label.isEmpty()) {
        painter->setPen(look.text);
        painter->setFont(m_font);
        painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_label);
    }
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        Q_EMIT rightPressed();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_down = true;
    update();
    Q_EMIT pressed();
}

void ButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Moves reach the button only while a press of it holds the mouse; the scene's hover is silent until the
    // release, so a held button would never hear the pointer leave.
    setHovered(shape().contains(event->pos()));
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    update();
    const bool inside = shape().contains(event->pos());
    // A handler may hide or replace the screen this button is on; stop if it went.
    QPointer<ButtonItem> self(this);
    Q_EMIT released();
    // A release outside the button is not a click.
    if (self && inside)
        Q_EMIT clicked();
}

QVariant ButtonItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // A button hidden under the pointer (its page closed by the press) gets no hover leave: it would come back
    // with the hovered look the next time it shows.
    // A disabled one gets no hover events either: the pointer may leave it unseen.
    const bool gone = (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !value.toBool();
    if (gone && (m_hovered || m_down)) {
        m_down = false;
        update();
        setHovered(false);
    }
    return QGraphicsObject::itemChange(change, value);
}

void ButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    setHovered(true);
}

void ButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // After a press that already told the leaving, the scene's own leave at the release says nothing new.
    setHovered(false);
}

void ButtonItem::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
    Q_EMIT hoverChanged(hovered);
}
