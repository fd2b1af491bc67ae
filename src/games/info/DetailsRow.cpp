/*
 * Paints one striped line of a ticket's stakes, placing itself by its index and scaling its text
 * to the height the spacing leaves.
 */
#include "games/info/DetailsRow.h"

#include "ui/kit/Theme.h"

#include <QPainter>

DetailsRow::DetailsRow(const QString &betPosition, const QString &play, const QString &won, int index, qreal spacing,
                       ScrollPaneItem *pane, QGraphicsItem *parent)
    : ListRowItem(QSizeF(Width, qMax<qreal>(20, spacing - 4)), pane, parent), m_betPosition(betPosition), m_play(play),
      m_won(won), m_index(index)
{
    setObjectName(QStringLiteral("item_infoDetails"));
    setPos(0, spacing * index);
}

void DetailsRow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect().adjusted(1, 1, -1, -1);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(m_index % 2 ? 0xff17223c : 0xff1d2a47));
    painter->drawRoundedRect(r, 6, 6);
    // The text shrinks with low rows: a height of 18 gives 9.9, and from about 31 upwards it stays
    // at 17.
    const qreal px = qMin<qreal>(17, r.height() * 0.55);
    painter->setFont(Theme::font(px, QFont::DemiBold));
    painter->setPen(QColor(Theme::Text));
    painter->drawText(QRectF(r.left() + 16, r.top(), 200, r.height()), Qt::AlignLeft | Qt::AlignVCenter, m_betPosition);
    painter->setFont(Theme::font(px));
    painter->drawText(QRectF(r.left() + 210, r.top(), 110, r.height()), Qt::AlignRight | Qt::AlignVCenter, m_play);
    // An empty win leaves the last column blank.
    if (!m_won.isEmpty()) {
        painter->setPen(QColor(Theme::Green));
        painter->setFont(Theme::font(px, QFont::Bold));
        painter->drawText(QRectF(r.left() + 330, r.top(), 120, r.height()), Qt::AlignRight | Qt::AlignVCenter, m_won);
    }
}
