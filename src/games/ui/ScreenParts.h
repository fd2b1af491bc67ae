#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class ButtonItem;
class QGraphicsItem;
class QPainter;
class QPointF;
class QRectF;

// The pieces of a game screen beyond the control kit's texts and buttons (Controls), in the terminal's one look:
// the round icon buttons of the top bar, the on/off switch, and the panels and labels drawn on a screen's backdrop.
namespace ScreenParts {

enum class Glyph
{
    Info,
    Settings,
    Music,
};

// A round icon button. For info and settings frame 2 is the active (gold) look; the music button's two frames are
// sound on and muted, both live.
ButtonItem *iconButton(const QString &name, const QRectF &box, Glyph glyph, QGraphicsItem *parent);
// An on/off switch with its label on the right: frame 1 off, frame 2 on.
ButtonItem *toggle(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent);

void paintGlyph(QPainter *p, const QPointF &centre, qreal size, Glyph glyph, QColor ink, int frame);
// A raised panel of the backdrop, with its title centred at the top.
void paintPanel(QPainter *p, const QRectF &r, const QString &title = QString());
// The soft pool of light a wheel stands in.
void paintPool(QPainter *p, const QPointF &centre, qreal radius);
// A board's green felt with its gold border.
void paintFelt(QPainter *p, const QRectF &r);
// The dark rows of an amounts panel, one per label, 46 apart from the panel's top.
void paintAmountRows(QPainter *p, const QRectF &panel, const QStringList &labels);
// The tray along the bottom of a screen.
void paintTray(QPainter *p, const QRectF &r);
// A small caption in the muted colour.
void paintLabel(QPainter *p, const QRectF &r, const QString &text,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace ScreenParts
