/*
 * Draws one selectable line of a list: a shaded plate, a check box with its own painter and a
 * text. The chosen state lives in m_frame and is changed through setChosen, which brings check
 * box, text colour and plate into step. Clicks are not handled here, so the owner has to call
 * setChosen.
 */
#include "games/card12/ui/Card12DrawRowItem.h"

#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

Card12DrawRowItem::Card12DrawRowItem(const QString &drawId, const QString &text, qreal width, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_id(drawId), m_width(width)
{
    setObjectName(QStringLiteral("Pelmar_drawtime_list"));
    // Applies to the row alone; the check box is a separate item with its own mouse settings.
    setAcceptedMouseButtons(Qt::NoButton);

    chkBox = new ButtonItem(QRectF(10, 7, 26, 26), QString(), this);
    chkBox->setObjectName(QStringLiteral("chkBox"));
    chkBox->setPainter([](QPainter *p, const QRectF &r, int frame, bool hovered, bool) {
        p->setRenderHint(QPainter::Antialiasing);
        const bool ticked = frame == 2;
        p->setPen(QPen(QColor(ticked || hovered ? Theme::Gold : Theme::TextMuted), 2));
        p->setBrush(ticked ? QColor(Theme::Gold) : QColor(0xff0e1628));
        // Drawing one unit in keeps the 2 wide outline within the button's rectangle.
        p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
        if (ticked) {
            QPainterPath tick;
            // The tick's corners are fractions of the box, so it scales with the button.
            tick.moveTo(r.left() + r.width() * 0.24, r.top() + r.height() * 0.52);
            tick.lineTo(r.left() + r.width() * 0.43, r.top() + r.height() * 0.72);
            tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
            p->setPen(QPen(QColor(0xff1a1206), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->setBrush(Qt::NoBrush);
            p->drawPath(tick);
        }
    });

    timeText = new TextItem(QRectF(50, 0, m_width - 60, RowHeight), this);
    timeText->setObjectName(QStringLiteral("timeText"));
    timeText->setFont(Theme::font(19, QFont::Bold));
    timeText->setColor(QColor(Theme::Text));
    timeText->setText(text);
}

void Card12DrawRowItem::setChosen(bool chosen)
{
    const int frame = chosen ? 2 : 1;
    // Set before the early return, so the check box is put right even when the row's own state has
    // not changed.
    chkBox->setFrame(frame);
    if (frame == m_frame)
        return;
    m_frame = frame;
    timeText->setColor(chosen ? QColor(0xffffe08a) : QColor(Theme::Text));
    // The plate's colours are read from m_frame in paint, so a change of state needs a repaint.
    update();
}

QRectF Card12DrawRowItem::boundingRect() const
{
    // Width and height stay fixed after construction, so no geometry change has to be announced to
    // the scene.
    return QRectF(0, 0, m_width, RowHeight);
}

void Card12DrawRowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Three units off top and bottom leave a gap of 6 between the plates of neighbouring rows.
    const QRectF r = boundingRect().adjusted(2, 3, -2, -3);
    if (m_frame == 2) {
        painter->setPen(QPen(QColor(Theme::GoldDeep), 1.2));
        painter->setBrush(Theme::verticalGradient(r, QColor(0xff4a3a12), QColor(0xff2c220a)));
    } else {
        painter->setPen(QPen(QColor(Theme::Line), 1));
        painter->setBrush(Theme::verticalGradient(r, QColor(0xff1e2b4a), QColor(0xff172239)));
    }
    painter->drawRoundedRect(r, 8, 8);
}
