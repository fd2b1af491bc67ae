#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The backdrop pieces every game screen draws the same way: a raised panel with its small title, a muted label,
// the dark rows of the amounts panel and the tray along the bottom. Each screen places them; they look alike.
namespace ScreenPanels {

void paintPanel(QPainter *p, const QRectF &r, const QString &title = QString());
void paintLabel(QPainter *p, const QRectF &r, const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                QColor color = QColor());
// One dark row per label down the panel, `pitch` apart and `height` tall, each with its label at the left.
void paintAmountRows(QPainter *p, const QRectF &panel, const QStringList &labels, qreal pitch, qreal height);
void paintTray(QPainter *p, const QRectF &r);

} // namespace ScreenPanels
