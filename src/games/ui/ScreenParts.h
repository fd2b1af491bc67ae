#pragma once

#include "ui/kit/Theme.h"

#include <QColor>
#include <QRectF>
#include <QString>

class ButtonItem;
class QGraphicsItem;
class QPainter;
class QPointF;

// The pieces of a game screen beyond the control kit's texts and buttons (Controls), in the terminal's one look:
// the round icon buttons of the top bar, the on/off switch, and the panels, captions, amount rows, tray, pool of
// light and felt painted on a screen's backdrop. A game screen places them; each button comes back with its
// objectName set. Where the games differ in look, a parameter says how.
namespace ScreenParts {

enum class Glyph
{
    Info,
    Settings,
    Music,   // a note; frame 2 struck through (muted)
    Speaker, // a speaker with its sound waves; frame 2 crossed out (muted)
};

// How an icon button's frames look. Info and settings buttons are grey in frame 1 and gold (active) in frame 2
// unless they are always live; the sound glyphs are always live, their frame 2 being muted.
enum class IconFrames
{
    ActiveOnFrame2,
    AlwaysLive,
};

ButtonItem *iconButton(const QString &name, const QRectF &box, Glyph glyph, QGraphicsItem *parent,
                       IconFrames frames = IconFrames::ActiveOnFrame2);

// Where a switch's track sits: the standard 52 × 28 track at the box's left with the caption after it, or a
// 26 tall track as wide as the box (its label then a text of its own beside it).
enum class SwitchTrack
{
    Standard,
    FillBox,
};

// An on/off switch with its caption on the right (none when empty): frame 1 off, frame 2 on.
ButtonItem *toggle(const QString &name, const QRectF &box, const QString &caption, QGraphicsItem *parent,
                   SwitchTrack track = SwitchTrack::Standard);

// A raised panel with an optional title centred along its top edge.
void paintPanel(QPainter *painter, const QRectF &box, const QString &title = QString());
// A small caption, in the muted colour unless another is given.
void paintLabel(QPainter *painter, const QRectF &box, const QString &text,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QColor color = QColor());
// The card games' top bar captions over the player, draw number and next draw texts, with the dividers between.
void paintDrawCaptions(QPainter *painter);
// The dark rows of the balance, total bet and win in an amounts panel, `pitch` apart from its top, each with its
// caption; the amounts themselves are texts laid over them.
void paintAmountRows(QPainter *painter, const QRectF &panel, qreal rowHeight = 44, qreal pitch = 46);
// The tray along the bottom of a screen.
void paintTray(QPainter *painter, const QRectF &box);
// The soft pool of light a wheel stands in, `core` at its centre fading out.
void paintPool(QPainter *painter, const QPointF &centre, qreal radius, QColor core = QColor(0xff243a6b));

// A board's felt: its border, the gradient from its centre to its edge and the fine line inside the border.
struct Felt
{
    QColor border = QColor(Theme::GoldDeep);
    QColor centre = QColor(0xff1d5a45);
    QColor edge = QColor(0xff0b2a20);
    QColor innerLine = QColor(242, 179, 61, 70);
};
// A board's felt, green with its gold border unless another is given.
void paintFelt(QPainter *painter, const QRectF &box, const Felt &felt = Felt());

} // namespace ScreenParts
