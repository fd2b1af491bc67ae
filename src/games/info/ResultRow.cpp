/*
 * Draws one line of a day's results, with the draw time on the left and the result in a badge that
 * widens with its text. The row places itself by its index, and ListRowItem handles presses and
 * drags.
 */
#include "games/info/ResultRow.h"

#include "ui/kit/Theme.h"

#include <QPainter>

ResultRow::ResultRow(const QString &drawTime, const QString &drawResult, int index, ScrollPaneItem *pane,
                     QGraphicsItem *parent)
    : ListRowItem(QSizeF(Width, Spacing - 5), pane, parent), m_drawTime(drawTime), m_drawResult(drawResult),
      m_index(index)
{
    setObjectName(QStringLiteral("item_infoResult"));
    // Index 3 lands at y 159. The row is 5 lower in height than the spacing, which leaves the gap
    // between rows.
    setPos(0, Spacing * index);
}

void ResultRow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect().adjusted(1, 1, -1, -1);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(Theme::Line), 1));
    painter->setBrush(QColor(m_index % 2 ? 0xff17223c : 0xff1b2844));
    painter->drawRoundedRect(r, 8, 8);

    painter->setFont(Theme::font(18));
    painter->setPen(QColor(Theme::Text));
    painter->drawText(QRectF(r.left() + 24, r.top(), r.width() / 2 - 24, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_drawTime);
    // A draw without a result keeps its row and time but gets no badge.
    if (m_drawResult.isEmpty())
        return;
    // The result sits in a gold badge, the way the screens show their latest results.
    painter->setFont(Theme::font(19, QFont::Bold));
    // Measured after the badge font is set, because fontMetrics() follows the painter's current
    // font.
    const qreal textWidth = painter->fontMetrics().horizontalAdvance(m_drawResult);
    // A text 40 wide gets the minimum badge of 90, one 100 wide gets 132.
    const QRectF badge(r.left() + r.width() * 0.62, r.top() + 7, qMax<qreal>(90, textWidth + 32), r.height() - 14);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::verticalGradient(badge, QColor(0xfff7c45a), QColor(Theme::GoldDeep)));
    painter->drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    painter->setPen(QColor(0xff1b1304));
    painter->drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, m_drawResult);
}
