/*
 * Draws a framed window with a title, a ticket number and column heads, and stacks one DetailsRow
 * per stake in a scroll pane. The owner fills it in steps: clearRows, setTicket, then addRow for
 * each line, since addRow only appends. The window does not hide itself; whoever owns it connects
 * the close button.
 */
#include "games/info/BetDetailsWindow.h"

#include "games/info/DetailsRow.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr qreal ListTop = 106;
constexpr qreal ListLeft = 24;
} // namespace

BetDetailsWindow::BetDetailsWindow(QGraphicsItem *parent)
    : QGraphicsObject(parent),
      m_pane(new ScrollPaneItem(QRectF(ListLeft, ListTop, DetailsRow::Width + 14, Height - ListTop - 20), this)),
      m_close(WindowButtons::makeClose(QStringLiteral("close_btn"), QPointF(Width - 52, 12), this, 40))
{
    setObjectName(QStringLiteral("betdetails_window"));
    // The painted window is kept as a pixmap, so a change to what paint reads, the ticket or
    // whether rows exist, shows only after update().
    setCacheMode(DeviceCoordinateCache);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    m_pane->setObjectName(QStringLiteral("scrlpane"));
    m_pane->content()->setObjectName(QStringLiteral("Item_List"));
}

void BetDetailsWindow::setTicket(const QString &ticketId)
{
    m_ticket = ticketId;
    update();
}

void BetDetailsWindow::clearRows()
{
    // Rows are deleted at once, so pointers taken earlier from rows() dangle after this call.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_pane->setContentHeight(0);
    m_pane->scrollTo(0);
    update();
}

void BetDetailsWindow::addRow(const QString &betPosition, const QString &play, const QString &won, qreal spacing)
{
    m_spacing = spacing;
    // The size before appending is the new row's index. With a spacing of 50 the third row gets
    // index 2 and stands at y 100, and the content height becomes 150.
    auto *row = new DetailsRow(betPosition, play, won, int(m_rows.size()), spacing, m_pane, m_pane->content());
    m_rows.append(row);
    m_pane->setContentHeight(spacing * qreal(m_rows.size()));
    update();
}

QRectF BetDetailsWindow::boundingRect() const
{
    // The widest shadow reaches 12 to the sides, 8 above and 18 below the box; the rectangle must
    // hold it or moving and hiding would leave traces.
    return QRectF(-14, -10, Width + 28, Height + 28);
}

void BetDetailsWindow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, Width, Height);
    painter->setPen(Qt::NoPen);
    // Six faint layers, largest first, overlap towards the box, so the shadow darkens inwards. For
    // i = 6, d is 12.
    for (int i = 6; i >= 1; --i) {
        painter->setBrush(QColor(0, 0, 0, 22));
        const qreal d = i * 2.0;
        painter->drawRoundedRect(box.adjusted(-d, -d + 4, d, d + 6), 16 + d, 16 + d);
    }
    painter->setPen(QPen(QColor(Theme::Gold), 1.5));
    painter->setBrush(Theme::verticalGradient(box, QColor(0xff22325a), QColor(Theme::Panel)));
    painter->drawRoundedRect(box, 16, 16);

    painter->setPen(QColor(Theme::Text));
    painter->setFont(Theme::font(22, QFont::Bold));
    painter->drawText(QRectF(24, 12, Width - 90, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("BET DETAILS"));
    if (!m_ticket.isEmpty()) {
        painter->setPen(QColor(Theme::TextMuted));
        painter->setFont(Theme::font(15));
        painter->drawText(QRectF(190, 12, Width - 250, 40), Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("TICKET  ") + m_ticket);
    }
    painter->setPen(QPen(QColor(Theme::Gold), 2));
    painter->drawLine(QPointF(24, 60), QPointF(Width - 24, 60));

    painter->setFont(Theme::font(14, QFont::Bold));
    painter->setPen(QColor(Theme::Gold));
    const qreal y = 68;
    // The offsets 16, 210 and 330 and the widths of the last two columns repeat those in
    // DetailsRow::paint; change them together to keep heads over their columns.
    painter->drawText(QRectF(ListLeft + 16, y, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("POSITION"));
    painter->drawText(QRectF(ListLeft + 210, y, 110, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PLAY"));
    painter->drawText(QRectF(ListLeft + 330, y, 120, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("WON"));
    if (m_rows.isEmpty()) {
        painter->setPen(QColor(Theme::TextMuted));
        painter->setFont(Theme::font(16));
        painter->drawText(QRectF(ListLeft, ListTop, DetailsRow::Width, 80), Qt::AlignCenter,
                          QStringLiteral("No stakes on this ticket"));
    }
}

void BetDetailsWindow::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press stops the scene from offering it to the items underneath.
    event->accept();
}
