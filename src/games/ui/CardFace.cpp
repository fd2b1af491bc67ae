/*
 * Draws playing cards from vector paths, gradients and text, sized in proportion to the box given,
 * so no image files are involved. Both card painters lay down the paper first, then the rank from
 * rankText and the suit through paintSuit, which scales the shape from suitPath. Nothing is stored
 * between calls. The painters that change the QPainter's state save and restore it, so they can be
 * nested and called in a row without disturbing the caller's pen, font or transform.
 */
#include "games/ui/CardFace.h"

#include "games/core/CardRank.h"
#include "ui/kit/Theme.h"

#include <QPainter>

#include <cmath>

QColor CardFace::ink(CardSuit suit)
{
    return QColor(isRed(suit) ? Theme::CardRed : Theme::CardBlack);
}

QString CardFace::rankText(int rank)
{
    // An empty string from CardRank::letter means the rank has no letter, and its number is
    // printed instead.
    const QString court = CardRank::letter(rank);
    return court.isEmpty() ? QString::number(rank) : court;
}

QString CardFace::rankName(int rank)
{
    switch (rank) {
    case 11:
        return QStringLiteral("JACKS");
    case 12:
        return QStringLiteral("QUEENS");
    case 13:
        return QStringLiteral("KINGS");
    case 14:
        return QStringLiteral("ACES");
    default:
        return QString::number(rank);
    }
}

QString CardFace::suitLabel(CardSuit suit)
{
    switch (suit) {
    case CardSuit::Spade:
        return QStringLiteral("spade");
    case CardSuit::Heart:
        return QStringLiteral("heart");
    case CardSuit::Club:
        return QStringLiteral("club");
    case CardSuit::Diamond:
        return QStringLiteral("diamond");
    }
    // Reached only by a value outside the four enumerators. With no default label in the switch, a
    // compiler can warn when a suit is added but not handled here.
    return {};
}

QPainterPath CardFace::suitPath(CardSuit suit, qreal side)
{
    // Drawn on a unit square (-0.5 .. 0.5) and scaled, so every size is the same shape.
    QPainterPath p;
    switch (suit) {
    case CardSuit::Heart:
        // Y grows downwards, so 0.45 is the bottom tip and -0.3 the notch between the lobes. The
        // second three curves mirror the first three; change them in pairs.
        p.moveTo(0, 0.45);
        p.cubicTo(-0.18, 0.28, -0.5, 0.08, -0.5, -0.17);
        p.cubicTo(-0.5, -0.38, -0.33, -0.47, -0.22, -0.47);
        p.cubicTo(-0.1, -0.47, -0.02, -0.4, 0, -0.3);
        p.cubicTo(0.02, -0.4, 0.1, -0.47, 0.22, -0.47);
        p.cubicTo(0.33, -0.47, 0.5, -0.38, 0.5, -0.17);
        p.cubicTo(0.5, 0.08, 0.18, 0.28, 0, 0.45);
        p.closeSubpath();
        break;
    case CardSuit::Diamond:
        p.moveTo(0, -0.5);
        // The control points lie slightly inside the straight edges, which makes the sides curve
        // inwards. The shape is 0.8 wide and 1 high.
        p.quadTo(0.18, -0.22, 0.4, 0);
        p.quadTo(0.18, 0.22, 0, 0.5);
        p.quadTo(-0.18, 0.22, -0.4, 0);
        p.quadTo(-0.18, -0.22, 0, -0.5);
        p.closeSubpath();
        break;
    case CardSuit::Spade: {
        p.moveTo(0, -0.5);
        p.cubicTo(0.12, -0.3, 0.5, -0.1, 0.5, 0.12);
        p.cubicTo(0.5, 0.3, 0.36, 0.38, 0.24, 0.38);
        p.cubicTo(0.12, 0.38, 0.05, 0.32, 0.02, 0.26);
        // The stem is part of the same outline: the contour leaves the right lobe, goes round the
        // foot and climbs to the left lobe, so no separate shape has to be merged.
        p.lineTo(0.12, 0.5);
        p.lineTo(-0.12, 0.5);
        p.lineTo(-0.02, 0.26);
        p.cubicTo(-0.05, 0.32, -0.12, 0.38, -0.24, 0.38);
        p.cubicTo(-0.36, 0.38, -0.5, 0.3, -0.5, 0.12);
        p.cubicTo(-0.5, -0.1, -0.12, -0.3, 0, -0.5);
        p.closeSubpath();
        break;
    }
    case CardSuit::Club: {
        // The discs overlap, and under the default odd-even rule the shared areas would come out
        // as holes. The small fourth disc fills the gap in the middle.
        p.setFillRule(Qt::WindingFill);
        p.addEllipse(QPointF(0, -0.24), 0.22, 0.22);
        p.addEllipse(QPointF(-0.25, 0.1), 0.22, 0.22);
        p.addEllipse(QPointF(0.25, 0.1), 0.22, 0.22);
        p.addEllipse(QPointF(0, 0.02), 0.12, 0.12);
        QPainterPath stem;
        // The stem's top edge lies inside the small centre disc, which reaches down to y 0.14, so
        // the join shows no gap.
        stem.moveTo(-0.04, 0.05);
        stem.lineTo(0.04, 0.05);
        stem.lineTo(0.13, 0.5);
        stem.lineTo(-0.13, 0.5);
        stem.closeSubpath();
        p = p.united(stem);
        break;
    }
    }
    QTransform t;
    // With a side of 40, the spade's tip at (0, -0.5) lands on (0, -20).
    t.scale(side, side);
    return t.map(p);
}

void CardFace::paintSuit(QPainter *painter, const QRectF &box, CardSuit suit, QColor color)
{
    // The shorter side decides, so the symbol is never stretched: a 30 by 20 box gets a 20 by 20
    // symbol in its centre.
    const qreal side = qMin(box.width(), box.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(box.center());
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPath(suitPath(suit, side));
    painter->restore();
}

namespace {
// The court figure: a crown (king), a tiara (queen) or a feathered cap (jack) above the rank letter.
void paintCourtMark(QPainter *p, const QRectF &r, int rank, QColor color)
{
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    const qreal w = r.width();
    const qreal h = r.height();
    QPainterPath mark;
    if (rank == 13) {
        mark.moveTo(r.left(), r.bottom());
        mark.lineTo(r.left(), r.top() + h * 0.35);
        mark.lineTo(r.left() + w * 0.25, r.top() + h * 0.7);
        mark.lineTo(r.center().x(), r.top());
        mark.lineTo(r.right() - w * 0.25, r.top() + h * 0.7);
        mark.lineTo(r.right(), r.top() + h * 0.35);
        mark.lineTo(r.right(), r.bottom());
        mark.closeSubpath();
    } else if (rank == 12) {
        mark.moveTo(r.left(), r.bottom());
        mark.quadTo(r.left() + w * 0.1, r.top() + h * 0.3, r.left() + w * 0.3, r.top() + h * 0.55);
        // The control point is above the rectangle, but the curve only goes part of the way to it:
        // its top is at 0.225 of the height, still inside.
        mark.quadTo(r.center().x(), r.top() - h * 0.1, r.right() - w * 0.3, r.top() + h * 0.55);
        mark.quadTo(r.right() - w * 0.1, r.top() + h * 0.3, r.right(), r.bottom());
        mark.closeSubpath();
    } else if (rank == 11) {
        mark.moveTo(r.left() + w * 0.1, r.bottom());
        mark.quadTo(r.left() + w * 0.2, r.top() + h * 0.2, r.center().x(), r.top() + h * 0.25);
        mark.quadTo(r.right(), r.top() + h * 0.3, r.right() - w * 0.05, r.bottom());
        mark.closeSubpath();
        mark.addEllipse(QPointF(r.right() - w * 0.2, r.top() + h * 0.15), w * 0.12, w * 0.12);
    } else {
        // Other ranks, the ace among them, get no mark. The restore here balances the save above
        // before leaving early.
        p->restore();
        return;
    }
    p->drawPath(mark);
    p->restore();
}
} // namespace

void CardFace::paintCard(QPainter *painter, const QRectF &box, int rank, CardSuit suit, bool dimmed)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal radius = box.width() * 0.09;
    QLinearGradient paper(box.topLeft(), box.bottomRight());
    paper.setColorAt(0, QColor(0xffffffff));
    paper.setColorAt(1, QColor(0xffe9e4d8));
    painter->setPen(QPen(QColor(0xffb9b2a2), 1));
    painter->setBrush(paper);
    painter->drawRoundedRect(box, radius, radius);

    // Dimming lightens the ink alone, and with it the panel tint derived from it; the paper and
    // the gold court mark keep their colours.
    const QColor color = dimmed ? ink(suit).lighter(160) : ink(suit);
    const qreal cw = box.width() * 0.22;
    const QFont corner = Theme::font(box.width() * 0.2, QFont::Bold);
    painter->setFont(corner);
    painter->setPen(color);
    const QRectF tl(box.left() + box.width() * 0.05, box.top() + box.height() * 0.03, cw, box.height() * 0.16);
    painter->drawText(tl, Qt::AlignCenter, rankText(rank));
    paintSuit(painter, QRectF(tl.left() + cw * 0.2, tl.bottom(), cw * 0.6, cw * 0.6), suit, color);

    // Turning by 180 degrees about the card's centre lets the same top-left coordinates draw the
    // bottom-right corner upside down. The inner save and restore keep the turn away from the
    // centre artwork. The corner font and pen still apply, because paintSuit restores what it
    // changes.
    painter->save();
    painter->translate(box.center());
    painter->rotate(180);
    painter->translate(-box.center());
    painter->drawText(tl, Qt::AlignCenter, rankText(rank));
    paintSuit(painter, QRectF(tl.left() + cw * 0.2, tl.bottom(), cw * 0.6, cw * 0.6), suit, color);
    painter->restore();

    // The centre: a framed panel with the court mark, the big rank letter and the suit.
    const QRectF inner = box.adjusted(box.width() * 0.24, box.height() * 0.14, -box.width() * 0.24, -box.height() * 0.14);
    painter->setPen(QPen(QColor(color.red(), color.green(), color.blue(), 90), 1));
    painter->setBrush(QColor(color.red(), color.green(), color.blue(), 18));
    painter->drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    const QRectF crown(inner.center().x() - inner.width() * 0.28, inner.top() + inner.height() * 0.08, inner.width() * 0.56,
                       inner.height() * 0.16);
    paintCourtMark(painter, crown, rank, QColor(0xffd4a017));
    painter->setPen(color);
    painter->setFont(Theme::font(inner.height() * 0.38, QFont::Black));
    // The letter starts where the mark's band ends, even when that band is empty, so an ace's
    // letter sits level with a king's. Mark and letter end at 0.66 of the panel's height, and the
    // suit below is sized from its width, so a box much wider than high would push it out of the
    // panel.
    const QRectF letter(inner.left(), crown.bottom(), inner.width(), inner.height() * 0.42);
    painter->drawText(letter, Qt::AlignCenter, rankText(rank));
    const qreal s = inner.width() * 0.42;
    paintSuit(painter, QRectF(inner.center().x() - s / 2, letter.bottom(), s, s), suit, color);
    painter->restore();
}

void CardFace::paintMiniCard(QPainter *painter, const QRectF &box, int rank, CardSuit suit)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal radius = box.width() * 0.12;
    QLinearGradient paper(box.topLeft(), box.bottomLeft());
    paper.setColorAt(0, QColor(0xffffffff));
    paper.setColorAt(1, QColor(0xffebe6da));
    painter->setPen(QPen(QColor(0xff8a7a55), 1));
    painter->setBrush(paper);
    painter->drawRoundedRect(box, radius, radius);
    const QColor color = ink(suit);
    painter->setPen(color);
    painter->setFont(Theme::font(box.height() * 0.42, QFont::Black));
    const QRectF top(box.left(), box.top() + box.height() * 0.04, box.width(), box.height() * 0.46);
    painter->drawText(top, Qt::AlignCenter, rankText(rank));
    // The height limit keeps the suit on the card: it starts at 0.52 of the height and adds at
    // most 0.4, ending by 0.92. A 40 by 60 box gives min(24.8, 24) = 24.
    const qreal s = qMin(box.width() * 0.62, box.height() * 0.4);
    paintSuit(painter, QRectF(box.center().x() - s / 2, top.bottom() + box.height() * 0.02, s, s), suit, color);
    painter->restore();
}
