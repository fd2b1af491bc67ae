/*
 * Shows a small three-row panel beside the pointer. showAt fills the value items, finds a spot
 * inside the allowed bounds and makes the panel visible, while paint draws the frame and the
 * labels left of the values. The spot is worked out in scene coordinates and turned into the
 * parent's only at the end.
 */
#include "games/doubleCh/ui/DoubleChTooltipItem.h"

#include "ui/kit/Controls.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
constexpr QRectF Box(0, 0, 150, 78);

TextItem *makeValue(const QString &name, qreal top, QColor color, QGraphicsItem *parent)
{
    return Controls::text(name, QRectF(58, top, 84, 22),
                          {.size = 16,
                           .color = color,
                           .align = Qt::AlignRight | Qt::AlignVCenter,
                           .weight = QFont::Black,
                           .shrinkToFit = true},
                          parent);
}
} // namespace

DoubleChTooltipItem::DoubleChTooltipItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_number(makeValue(QStringLiteral("tool_no"), 4, QColor(Theme::Text), this))
    , m_play(makeValue(QStringLiteral("tool_play"), 28, QColor(0xffffe08a), this))
    , m_win(makeValue(QStringLiteral("tool_win"), 52, QColor(0xff5ee08f), this))
{
    setObjectName(QStringLiteral("double_tooltip"));
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // The three values were made in the initialiser list, so the loop reaches them; a child still
    // taking buttons would catch presses meant for what lies below.
    for (QGraphicsItem *child : childItems())
        child->setAcceptedMouseButtons(Qt::NoButton);
}

void DoubleChTooltipItem::showAt(const QPointF &scenePoint, const QString &kind, const QString &number,
                                 const QString &play, const QString &win)
{
    // The kind is drawn by paint itself, not held by a text item, so a change needs a repaint.
    if (kind != m_kind) {
        m_kind = kind;
        update();
    }
    m_number->setText(number);
    m_play->setText(play);
    m_win->setText(win);
    // Unset or empty bounds fall back to the whole stage. They must measure at least 150 by 78, as
    // qBound needs its lower limit not to exceed its upper one.
    const QRectF bounds = m_bounds.isValid() ? m_bounds : QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
    // Below and right of the pointer, turned to the other side near the bounds' right and bottom edges, and then
    // held inside them, so no panel beside the board is covered.
    QPointF at = scenePoint + QPointF(16, 16);
    // Pointer at x 1000, right edge 1100: 1016 + 150 = 1166 overshoots, so the tip goes to 1000 -
    // 150 - 12 = 838.
    if (at.x() + Box.width() > bounds.right())
        at.setX(scenePoint.x() - Box.width() - 12);
    if (at.y() + Box.height() > bounds.bottom())
        at.setY(scenePoint.y() - Box.height() - 12);
    at.setX(qBound(bounds.left(), at.x(), bounds.right() - Box.width()));
    at.setY(qBound(bounds.top(), at.y(), bounds.bottom() - Box.height()));
    setPos(parentItem() ? parentItem()->mapFromScene(at) : at);
    show();
}

QRectF DoubleChTooltipItem::sceneBox() const
{
    return mapRectToScene(Box);
}

QRectF DoubleChTooltipItem::boundingRect() const
{
    // Room for the shadow, 3 lower than the box, and for the outer half of the border pen.
    return Box.adjusted(-2, -2, 2, 4);
}

void DoubleChTooltipItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 110));
    p->drawRoundedRect(Box.translated(0, 3), 10, 10);
    p->setPen(QPen(QColor(Theme::Gold), 1.4));
    p->setBrush(Theme::verticalGradient(Box, QColor(0xff1f2d50), QColor(0xff0e1628)));
    p->drawRoundedRect(Box, 10, 10);
    p->setPen(QColor(Theme::TextMuted));
    p->setFont(Theme::font(11, QFont::Black));
    const QString labels[] = {m_kind, QStringLiteral("PLAY"), QStringLiteral("WIN")};
    // Tops 4, 28 and 52 match those given to the value items in the constructor.
    for (int i = 0; i < 3; ++i)
        p->drawText(QRectF(10, 4 + i * 24, 60, 22), Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
}
