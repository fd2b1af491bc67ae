/*
 * Makes the icon buttons and switches of a screen and paints its backdrop pieces. The two
 * factories create a ButtonItem under the given parent and hand it a painter function that draws
 * its whole look from the frame number and the pointer state, so changing the frame is what
 * changes the picture. The backdrop functions draw at once on the caller's painter; they leave
 * their pen, brush and font set and do not touch render hints.
 */
#include "games/ui/ScreenParts.h"

#include "ui/kit/ButtonItem.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ScreenParts {

namespace {

// Every measure is a fraction of s around the centre c, so a glyph scales with its button. Only
// the two sound glyphs look at the frame; the others show their state through the ink alone.
void paintGlyph(QPainter *p, const QPointF &c, qreal s, Glyph glyph, QColor ink, int frame)
{
    p->setPen(Qt::NoPen);
    p->setBrush(ink);
    switch (glyph) {
    case Glyph::Info:
        p->drawEllipse(c + QPointF(0, -s * 0.32), s * 0.09, s * 0.09);
        p->drawRoundedRect(QRectF(c.x() - s * 0.08, c.y() - s * 0.14, s * 0.16, s * 0.5), s * 0.05, s * 0.05);
        break;
    case Glyph::Settings: {
        QPainterPath gear;
        constexpr int Teeth = 8;
        // Sixteen points, 22.5 degrees apart, alternate between the tip radius (even i) and the
        // root radius (odd i), which gives eight pointed teeth.
        for (int i = 0; i < 2 * Teeth; ++i) {
            const qreal a = M_PI * i / Teeth;
            const qreal r = i % 2 ? s * 0.3 : s * 0.42;
            const QPointF at = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            if (i == 0)
                gear.moveTo(at);
            else
                gear.lineTo(at);
        }
        gear.closeSubpath();
        // The path's default odd-even fill turns this inner circle into a hole; drawn as a
        // separate ellipse it would only be more ink.
        gear.addEllipse(c, s * 0.13, s * 0.13);
        p->drawPath(gear);
        break;
    }
    case Glyph::Music:
        p->drawEllipse(QPointF(c.x() - s * 0.18, c.y() + s * 0.26), s * 0.13, s * 0.1);
        p->drawEllipse(QPointF(c.x() + s * 0.2, c.y() + s * 0.18), s * 0.13, s * 0.1);
        // The heads above needed no pen; the stems and the thicker beam are strokes, so the pen
        // comes back in the ink colour.
        p->setPen(QPen(ink, s * 0.08));
        p->drawLine(QPointF(c.x() - s * 0.07, c.y() + s * 0.24), QPointF(c.x() - s * 0.07, c.y() - s * 0.32));
        p->drawLine(QPointF(c.x() + s * 0.31, c.y() + s * 0.16), QPointF(c.x() + s * 0.31, c.y() - s * 0.4));
        p->setPen(QPen(ink, s * 0.12));
        p->drawLine(QPointF(c.x() - s * 0.07, c.y() - s * 0.3), QPointF(c.x() + s * 0.31, c.y() - s * 0.38));
        if (frame == 2) {
            // Muted: struck through.
            p->setPen(QPen(QColor(Theme::Red), s * 0.11, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(c + QPointF(-s * 0.42, -s * 0.42), c + QPointF(s * 0.42, s * 0.42));
        }
        break;
    case Glyph::Speaker: {
        QPolygonF speaker;
        speaker << c + QPointF(-s * 0.42, -s * 0.14) << c + QPointF(-s * 0.2, -s * 0.14)
                << c + QPointF(s * 0.06, -s * 0.38) << c + QPointF(s * 0.06, s * 0.38)
                << c + QPointF(-s * 0.2, s * 0.14) << c + QPointF(-s * 0.42, s * 0.14);
        p->drawPolygon(speaker);
        p->setBrush(Qt::NoBrush);
        if (frame == 2) {
            // Muted: the waves crossed out.
            p->setPen(QPen(QColor(Theme::Red), s * 0.1, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(c + QPointF(s * 0.18, -s * 0.2), c + QPointF(s * 0.5, s * 0.2));
            p->drawLine(c + QPointF(s * 0.18, s * 0.2), c + QPointF(s * 0.5, -s * 0.2));
        } else {
            p->setPen(QPen(ink, s * 0.08, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // Starting at -50 and spanning 100 degrees opens each wave to the right, away from the
            // speaker.
            p->drawArc(QRectF(c.x() - s * 0.1, c.y() - s * 0.26, s * 0.4, s * 0.52), -50 * 16, 100 * 16);
            p->drawArc(QRectF(c.x() - s * 0.14, c.y() - s * 0.44, s * 0.68, s * 0.88), -50 * 16, 100 * 16);
        }
        break;
    }
    }
}

} // namespace

ButtonItem *iconButton(const QString &name, const QRectF &box, Glyph glyph, QGraphicsItem *parent, IconFrames frames)
{
    // For the sound glyphs frame 2 means muted, not active, so they stay gold in both frames
    // whatever the caller passes.
    const bool alwaysLive = frames == IconFrames::AlwaysLive || glyph == Glyph::Music || glyph == Glyph::Speaker;
    auto *item = new ButtonItem(box, QString(), parent);
    item->setObjectName(name);
    // The painter function runs long after this call has returned, so it captures its values by
    // copy.
    item->setPainter([glyph, alwaysLive](QPainter *p, const QRectF &r, int frame, bool hovered, bool down) {
        const QRectF c = r.adjusted(2, 2, -2, -2);
        const bool gold = alwaysLive || frame == 2;
        QColor top = gold ? QColor(0xff2c3a5e) : QColor(0xff262c3a);
        // A grey button does not light up under the pointer, but it still darkens when pressed.
        if (hovered && gold)
            top = top.lighter(125);
        if (down)
            top = top.darker(115);
        p->setPen(QPen(QColor(gold ? Theme::Gold : 0xff4f5a72), 1.6));
        p->setBrush(Theme::verticalGradient(c, top, top.darker(140)));
        p->drawEllipse(c);
        // The glyph takes 62% of the disc's width: a 40-wide button has a 36-wide disc and a glyph
        // size of 22.32.
        paintGlyph(p, c.center(), c.width() * 0.62, glyph, gold ? QColor(Theme::Gold) : QColor(Theme::GreyText), frame);
    });
    return item;
}

ButtonItem *toggle(const QString &name, const QRectF &box, const QString &caption, QGraphicsItem *parent,
                   SwitchTrack trackFit)
{
    auto *item = new ButtonItem(box, QString(), parent);
    item->setObjectName(name);
    // The pressed state is left unnamed because the switch draws no different when held down.
    item->setPainter([caption, trackFit](QPainter *p, const QRectF &r, int frame, bool hovered, bool) {
        const bool on = frame == 2;
        const QRectF track = trackFit == SwitchTrack::FillBox
                                 ? QRectF(r.left() + 1, r.center().y() - 13, r.width() - 2, 26)
                                 : QRectF(r.left() + 2, r.center().y() - 14, 52, 28);
        const qreal round = track.height() / 2;
        // The knob keeps 3 clear of the track on each side. In a standard track, 28 tall, it is 22
        // wide; with the box's left at 0 the track runs from 2 to 54, and the knob's left edge is
        // at 5 when off and 29 when on.
        const qreal knob = track.height() - 6;
        p->setPen(QPen(QColor(hovered ? Theme::Gold : Theme::Line), 1.2));
        p->setBrush(QColor(on ? Theme::Green : 0xff2a3142));
        p->drawRoundedRect(track, round, round);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xfff5f7fb));
        p->drawEllipse(QRectF(on ? track.right() - knob - 3 : track.left() + 3, track.top() + 3, knob, knob));
        if (caption.isEmpty())
            return;
        p->setPen(QColor(on ? Theme::Text : Theme::TextMuted));
        p->setFont(Theme::font(13, QFont::Bold));
        // The caption gets what is left of the box after the track. With FillBox that width is 1 -
        // 8 = -7, so such a switch should be given an empty caption.
        p->drawText(QRectF(track.right() + 8, r.top(), r.right() - track.right() - 8, r.height()),
                    Qt::AlignVCenter | Qt::AlignLeft, caption);
    });
    return item;
}

void paintPanel(QPainter *p, const QRectF &r, const QString &title)
{
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff16213a), QColor(0xff0e1628)));
    p->drawRoundedRect(r, 14, 14);
    if (title.isEmpty())
        return;
    p->setPen(QColor(Theme::TextMuted));
    p->setFont(Theme::font(12, QFont::Black));
    p->drawText(QRectF(r.left(), r.top() + 6, r.width(), 18), Qt::AlignCenter, title);
}

void paintLabel(QPainter *p, const QRectF &r, const QString &text, Qt::Alignment align, QColor color)
{
    // Leaving the colour out passes an invalid QColor, which means the muted one.
    p->setPen(color.isValid() ? color : QColor(Theme::TextMuted));
    p->setFont(Theme::font(11, QFont::Black));
    p->drawText(r, align, text);
}

// The positions are fixed, so the painter must be in the screen's own coordinates. Each divider
// stands 12 left of the caption it precedes, for example 276 before 288; move them together.
void paintDrawCaptions(QPainter *p)
{
    paintLabel(p, QRectF(288, 12, 170, 16), QStringLiteral("PLAYER"));
    paintLabel(p, QRectF(472, 12, 130, 16), QStringLiteral("DRAW NO."));
    paintLabel(p, QRectF(616, 12, 150, 16), QStringLiteral("NEXT DRAW"));
    p->setPen(QPen(QColor(Theme::Line), 1));
    for (qreal x : {276.0, 460.0, 604.0})
        p->drawLine(QPointF(x, 16), QPointF(x, 54));
}

void paintAmountRows(QPainter *p, const QRectF &panel, qreal rowHeight, qreal pitch)
{
    const char *captions[] = {"BALANCE", "TOTAL BET", "WIN"};
    for (int i = 0; i < 3; ++i) {
        const QRectF row(panel.left() + 8, panel.top() + 8 + i * pitch, panel.width() - 16, rowHeight);
        // Needed on every pass: paintLabel() leaves its text pen behind, and the next row would
        // get an outline. With the default sizes the rows start 8, 54 and 100 below the panel's
        // top, with a gap of 2.
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xff0a1120));
        p->drawRoundedRect(row, 8, 8);
        paintLabel(p, row.adjusted(10, 0, 0, 0), QString::fromLatin1(captions[i]));
    }
}

void paintTray(QPainter *p, const QRectF &r)
{
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff18233d), QColor(0xff0c1322)));
    p->drawRoundedRect(r, 16, 16);
}

void paintPool(QPainter *p, const QPointF &centre, qreal radius, QColor core)
{
    QRadialGradient pool(centre, radius);
    pool.setColorAt(0, core);
    // fromRgba() keeps the zero alpha, so the light fades out completely at the radius. The plain
    // QColor constructor would ignore it and leave a solid dark disc edge.
    pool.setColorAt(1, QColor::fromRgba(0x000b1120));
    p->setPen(Qt::NoPen);
    p->setBrush(pool);
    p->drawEllipse(centre, radius, radius);
}

void paintFelt(QPainter *p, const QRectF &r, const Felt &look)
{
    p->setPen(QPen(look.border, 2));
    // The radius is 0.7 of the width, so halfway up the left and right sides the colour is only
    // about 71% of the way (0.5 / 0.7) to the edge colour.
    QRadialGradient felt(r.center(), r.width() * 0.7);
    felt.setColorAt(0, look.centre);
    felt.setColorAt(1, look.edge);
    p->setBrush(felt);
    p->drawRoundedRect(r, 18, 18);
    p->setPen(QPen(look.innerLine, 1));
    // Without this the inner line's rectangle would lay the felt gradient down a second time,
    // which would show with translucent colours.
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(r.adjusted(6, 6, -6, -6), 13, 13);
}

} // namespace ScreenParts
