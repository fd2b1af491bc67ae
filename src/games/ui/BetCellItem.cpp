/*
 * Draws a cell of a betting board as a playing card, a suit, a rank or a text label, with the
 * amount staked on it near the bottom edge. The frame number carries the state: 1 is empty, 2
 * holds a bet and 3 is the winner. showBet() and showEmpty() set the amount and frame together and
 * request a repaint. paint() then reuses a stored picture of the cell while its look is unchanged,
 * and otherwise has paintCell() draw a new one. The amount itself is a child item, drawn over that
 * picture.
 */
#include "games/ui/BetCellItem.h"

#include "ui/kit/DevicePicture.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr QRgb WinnerGold = 0xffffd54a;
// A card's shadow and a pressed cell reach a pixel past the box; the picture takes them in.
constexpr qreal PictureMargin = 3;

void paintChipBadge(QPainter *p, const QRectF &r)
{
    // A small stacked chip under the amount: the board's way of saying "something stands here".
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 90));
    p->drawRoundedRect(r.translated(0, 2), r.height() / 2, r.height() / 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xffffd86b));
    g.setColorAt(1, QColor(0xffd08a10));
    p->setBrush(g);
    p->setPen(QPen(QColor(0xff6b4300), 1));
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
}
} // namespace

BetCellItem::BetCellItem(const QRectF &box, const Face &face, QGraphicsItem *parent)
    : ButtonItem(box, QString(), parent)
    , m_face(face)
    , m_valueText(new TextItem(QRectF(), this))
{
    m_valueText->setObjectName(QStringLiteral("value_txt"));
    m_valueText->setAlignment(Qt::AlignCenter);
    m_valueText->setColor(QColor(0xff2a1800));
    // The amount strip is a fifth of the cell's height, held between 18 and 26. A 100 by 100 box
    // gives a strip 20 high and 64 wide, ending 5 units above the bottom edge.
    const qreal h = qBound<qreal>(18, box.height() * 0.2, 26);
    const qreal w = qMin(box.width() - 8, h * 3.2);
    m_valueText->setBox(QRectF(box.center().x() - w / 2, box.bottom() - h - 5, w, h));
    m_valueText->setFont(Theme::font(h * 0.68, QFont::Black));
    m_valueText->setZValue(1);
    setPainter([this](QPainter *p, const QRectF &r, int frame, bool hovered, bool down) {
        paintCell(p, r, frame, hovered, down);
    });
}

QString BetCellItem::value() const
{
    return m_valueText->text();
}

// An empty amount still gives the cell its bet outline, but no chip badge, because paintCell()
// wants both frame 2 or higher and some text.
void BetCellItem::showBet(const QString &amount)
{
    m_valueText->setText(amount);
    setFrame(2);
    update();
}

// Going back to frame 1 also takes away a winner's outline, since that depends on the frame alone.
void BetCellItem::showEmpty()
{
    m_valueText->setText(QString());
    setFrame(1);
    update();
}

void BetCellItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // A stored picture can be copied 1:1 only under translation and scaling. Under rotation, shear
    // or perspective the cell goes through the base class, which was given the same paintCell() in
    // the constructor.
    if (painter->worldTransform().type() > QTransform::TxScale || box().isEmpty()) {
        ButtonItem::paint(painter, option, widget);
        return;
    }
    // Drawn on the device's own pixel grid (same scale, same fraction of a pixel as a direct paint), so the copy
    // is 1:1 and nothing is resampled.
    const QRectF area = box().adjusted(-PictureMargin, -PictureMargin, PictureMargin, PictureMargin);
    const DevicePicture grid = DevicePicture::of(painter, area);
    const QPainter::RenderHints hints = painter->renderHints() | QPainter::Antialiasing;
    // Whatever paintCell() reads that can change must be part of this key, or a stale picture
    // stays on screen. The amount belongs here because it decides whether the badge is drawn. The
    // face is not in the key, so changing it after construction would also require dropping the
    // picture.
    const Look look{grid.local, frame(), isHovered(), isDown(), isEnabled(), m_valueText->text(), int(hints)};
    if (m_picture.isNull() || look != m_pictureLook) {
        grid.redraw(m_picture, hints, [&](QPainter *p) { paintCell(p, box(), look.frame, look.hovered, look.down); });
        m_pictureLook = look;
    }
    grid.draw(painter, m_picture);
}

void BetCellItem::paintCell(QPainter *p, const QRectF &box, int frame, bool hovered, bool down) const
{
    const bool live = isEnabled() && hovered;
    // The inset leaves room for strokes and shadow. A pressed card moves down 1 and its shadow
    // lies 3 lower, so the shadow ends 2 units below the box, still inside PictureMargin.
    QRectF r = box.adjusted(2, 2, -2, -2);
    if (down)
        r.translate(0, 1);
    const qreal radius = qMin(r.width(), r.height()) * 0.1;

    // Plate: cards sit on the felt, the other cells are raised tiles of the board.
    if (m_face.kind == Kind::Card) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 70));
        p->drawRoundedRect(r.translated(0, 3), radius, radius);
        CardFace::paintCard(p, r, m_face.rank, m_face.suit);
    } else {
        QColor top(0xff1d3a33), bottom(0xff0f211d);
        if (frame >= 2) {
            top = QColor(0xff2c5a4d);
            bottom = QColor(0xff17342d);
        }
        p->setPen(QPen(QColor(0xff3c6e5f), 1.2));
        p->setBrush(Theme::verticalGradient(r, top, bottom));
        p->drawRoundedRect(r, radius, radius);
        switch (m_face.kind) {
        case Kind::Suit: {
            const qreal s = qMin(r.width(), r.height()) * 0.62;
            const QRectF sym(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
            // The suit on a light disc, so black suits read on the dark tile.
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0xfff4efe3));
            // The last two arguments are radii, so the disc is 1.44 s across, about 89% of the
            // tile's shorter side.
            p->drawEllipse(sym.center(), s * 0.72, s * 0.72);
            CardFace::paintSuit(p, sym.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1), m_face.suit);
            break;
        }
        case Kind::Rank: {
            p->setPen(QColor(Theme::Gold));
            p->setFont(Theme::font(r.height() * 0.36, QFont::Black));
            const QRectF letter(r.left(), r.top() + r.height() * 0.08, r.width(), r.height() * 0.44);
            p->drawText(letter, Qt::AlignCenter, CardFace::rankText(m_face.rank));
            p->setPen(QColor(Theme::TextMuted));
            p->setFont(Theme::font(qMax<qreal>(9, r.height() * 0.1), QFont::Bold));
            p->drawText(QRectF(r.left(), letter.bottom(), r.width(), r.height() * 0.14), Qt::AlignCenter,
                        CardFace::rankName(m_face.rank));
            const qreal s = qMin(r.width() / 5.5, r.height() * 0.14);
            const qreal y = letter.bottom() + r.height() * 0.16;
            const CardSuit suits[] = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond};
            for (int i = 0; i < 4; ++i) {
                // The four suits are centred as a row, 1.2 s apart. With s = 20 their centres lie
                // at -36, -12, 12 and 36 from the middle, leaving gaps of 4.
                const qreal x = r.center().x() + (i - 1.5) * s * 1.2 - s / 2;
                CardFace::paintSuit(p, QRectF(x, y, s, s), suits[i],
                                    CardFace::isRed(suits[i]) ? QColor(0xffff6b6b) : QColor(0xffe8e8e8));
            }
            break;
        }
        case Kind::Label:
        case Kind::Card:
            p->setPen(QColor(Theme::Text));
            p->setFont(Theme::font(r.height() * 0.4, QFont::Black));
            p->drawText(r, Qt::AlignCenter, m_face.text);
            break;
        }
    }

    // A winner that still has its amount keeps the badge, as frame 3 passes this test too.
    if (frame >= 2 && !m_valueText->text().isEmpty())
        paintChipBadge(p, m_valueText->boundingRect().adjusted(-2, 0, 2, 0));

    // Outline: gold on hover, a thick warm frame on the winner.
    if (frame == 3) {
        p->setPen(QPen(QColor(WinnerGold), 4));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    } else if (frame == 2) {
        p->setPen(QPen(QColor(Theme::Gold), 2.2));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(r, radius, radius);
    }
    // Drawn after the outlines, so hovering tints a cell with a bet or a win as well; a disabled
    // cell shows no hover.
    if (live) {
        p->setPen(QPen(QColor(255, 225, 130, 230), 3));
        p->setBrush(QColor(255, 220, 120, 36));
        p->drawRoundedRect(r, radius, radius);
    }
    if (!isEnabled()) {
        // Closed betting: the board dims a little, so it reads as "not now".
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(8, 12, 24, 70));
        p->drawRoundedRect(r, radius, radius);
    }
}
