/*
 * Paints the shared backdrop pieces straight onto the caller's painter, in the caller's
 * coordinates. Each function sets the pen, brush or font it needs and restores none of them, so
 * code that paints afterwards must set its own.
 */
#include "games/ui/ScreenPanels.h"

#include "ui/kit/Theme.h"

#include <QPainter>

void ScreenPanels::paintPanel(QPainter *p, const QRectF &r, const QString &title)
{
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff16213a), QColor(0xff0e1628)));
    p->drawRoundedRect(r, 14, 14);
    if (!title.isEmpty()) {
        p->setPen(QColor(Theme::TextMuted));
        p->setFont(Theme::font(12, QFont::Black));
        p->drawText(QRectF(r.left(), r.top() + 6, r.width(), 18), Qt::AlignCenter, title);
    }
}

void ScreenPanels::paintLabel(QPainter *p, const QRectF &r, const QString &text, Qt::Alignment align, QColor color)
{
    // An invalid colour, the default argument, selects the muted one.
    p->setPen(color.isValid() ? color : QColor(Theme::TextMuted));
    p->setFont(Theme::font(11, QFont::Black));
    p->drawText(r, align, text);
}

void ScreenPanels::paintAmountRows(QPainter *p, const QRectF &panel, const QStringList &labels, qreal pitch,
                                   qreal height)
{
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF row(panel.left() + 8, panel.top() + 8 + i * pitch, panel.width() - 16, height);
        // Reset for each row because paintLabel() leaves the text pen set, which would outline the
        // next row. With pitch 46 and height 44, rows start 8 and 54 below the panel's top, 2
        // apart.
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xff0a1120));
        p->drawRoundedRect(row, 8, 8);
        paintLabel(p, row.adjusted(10, 0, 0, 0), labels[i]);
    }
}

void ScreenPanels::paintTray(QPainter *p, const QRectF &r)
{
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff18233d), QColor(0xff0c1322)));
    p->drawRoundedRect(r, 16, 16);
}
