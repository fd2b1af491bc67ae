/*
 * Lays out the calendar with Close and Apply below it, once, in the constructor, and draws the
 * frame behind them. Positions are in unscaled units, since the scale applies to the whole item
 * and its children. The picker connects to the buttons and the calendar through the accessors.
 */
#include "ui/controls/datePicker/CalendarPopup.h"

#include "ui/controls/datePicker/Button.h"
#include "ui/controls/datePicker/Calendar.h"
#include "ui/controls/datePicker/TextButton.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace datePicker {

namespace {
constexpr qreal ButtonsY = 184;
constexpr qreal CloseX = 20;
constexpr qreal ButtonGap = 17;
constexpr qreal ShadowDistance = 3;
constexpr qreal ShadowBlur = 8;
} // namespace

CalendarPopup::CalendarPopup(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_calendar(new Calendar(this)), m_close(new TextButton(QStringLiteral("Close"), this)),
      m_apply(new Button(QStringLiteral("Apply"), this))
{
    setObjectName(QStringLiteral("holder"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_apply->setObjectName(QStringLiteral("applyButton"));
    setAcceptedMouseButtons(Qt::AllButtons);
    setScale(Scale);

    // Close's text lines up with the text inside Apply's box.
    m_close->setMinimumHeight(Button::Height - 2);
    m_calendar->setPos(7, 7);
    m_close->setPos(CloseX, ButtonsY);
    // Apply follows the measured width of Close: a width of 40 would put it at 20 + 40 + 17 = 77.
    m_apply->setPos(m_close->pos().x() + m_close->boundingRect().width() + ButtonGap, ButtonsY);

    auto *shadow = new QGraphicsDropShadowEffect;
    // About 2.12 units along each axis, which makes the diagonal offset 3.
    const qreal along = ShadowDistance * std::cos(std::numbers::pi / 4); // 3 units at 45 degrees
    shadow->setOffset(along, along);
    // Black at an alpha of 77 out of 255, about 30 percent.
    shadow->setColor(QColor(0, 0, 0, 77));
    shadow->setBlurRadius(ShadowBlur);
    setGraphicsEffect(shadow);
}

QRectF CalendarPopup::boundingRect() const
{
    return QRectF(0, 0, Width, Height);
}

void CalendarPopup::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(QPen(style::PopupOutline, 1));
    painter->setBrush(style::PopupFill);
    painter->drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
}

void CalendarPopup::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The default handler ignores a press on an item that is neither movable nor selectable, and
    // the scene would then offer it to the items beneath.
    event->accept();
}

} // namespace datePicker
