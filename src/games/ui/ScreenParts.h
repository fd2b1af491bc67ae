#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class ButtonItem;
class QGraphicsItem;
class QPainter;
class TextItem;

// The pieces every game screen lays out the same way: named texts and buttons in the terminal's type, the round
// icon buttons of the top bar, the on/off switch, and the panels and captions painted behind them. A game screen
// places them; each comes back with its objectName set.
namespace ScreenParts {

enum class Glyph
{
    Info,
    Settings,
    Music, // frame 2 is the muted look
};

TextItem *text(const QString &name, const QRectF &box, qreal size, QColor color, QGraphicsItem *parent,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, int weight = QFont::Bold);
// A labelled button: frame 1 grey, frame 2 active.
ButtonItem *button(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent);
// A round icon button. For info and settings frame 2 is the active (gold) look; the music button's two frames are
// sound on and muted, both live.
ButtonItem *iconButton(const QString &name, const QRectF &box, Glyph glyph, QGraphicsItem *parent);
// A switch with its caption: frame 1 off, frame 2 on.
ButtonItem *toggle(const QString &name, const QRectF &box, const QString &caption, QGraphicsItem *parent);

// A raised panel with an optional title along its top edge.
void paintPanel(QPainter *painter, const QRectF &box, const QString &title = QString());
// A small caption in the muted colour.
void paintCaption(QPainter *painter, const QRectF &box, const QString &text,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// The top bar's captions over the player, draw number and next draw texts, with the dividers between them.
void paintDrawCaptions(QPainter *painter);
// The dark rows of the balance, total bet and win in an amounts panel, `pitch` apart from its top, each with its
// caption; the amounts themselves are texts laid over them.
void paintAmountRows(QPainter *painter, const QRectF &panel, qreal rowHeight, qreal pitch);

} // namespace ScreenParts
