/*
 * Lays out the sixteen-card table as child items on fixed stage coordinates and paints the scenery
 * behind them. The constructor and paint() share the constants below, so a panel and the controls
 * standing on it move together. One card index runs through everything: its remainder by four is
 * the suit row, its quotient the rank column, and the index plus one the drawn card's frame. The
 * result overlays are children of the wheel, built hidden, with painters that work from a rect and
 * a frame number. The list methods give the named members back in index order, and stackOf() finds
 * a cell's chips among its children.
 */
#include "games/card16/ui/Card16ScreenItem.h"

#include "games/card16/Card16Table.h"
#include "games/card16/Card16Wheel.h"
#include "games/card16/ui/ChipStackItem.h"
#include "games/core/DrawTimer.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/CardFace.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/ScreenParts.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WheelRingItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/Controls.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// The table's suits in their board order (rows top to bottom), as the scene's artwork draws them.
constexpr std::array<CardSuit, 4> BoardSuits = {CardSuit::Heart, CardSuit::Spade, CardSuit::Diamond, CardSuit::Club};
CardSuit suitOf(int card)
{
    // Cards are numbered suit first within a rank, so card 6 has remainder 2 and is a diamond. The
    // card must not be negative: its remainder would be negative too and index outside the array.
    return BoardSuits[std::size_t(card % 4)];
}

// Stage coordinates. The wheel item is moved here, so its children are laid out around (0, 0)
// instead.
constexpr QPointF WheelCentre(250, 336);
constexpr qreal WheelRadius = 192;
// A share of the radius, measured inwards from the rim: the line between the rings falls at 192 *
// (1 - 0.34) = 126.72.
constexpr qreal OuterBand = 0.34;
constexpr qreal HubShare = 0.3;

// Board geometry: the suit rows' cells down the left, the rank columns' cells across the top.
constexpr QRectF BoardPanel(484, 100, 520, 496);
// The suit cells end at 496 + 76 = 572, ten short of the first card column. The fourth column ends
// at 582 + 3 * 104 + 96 = 990, inside the panel's right edge at 1004.
constexpr qreal RowCellLeft = 496;
constexpr qreal RowCellWidth = 76;
constexpr qreal CardsLeft = 582;
constexpr qreal CardWidth = 96;
constexpr qreal ColumnGap = 8;
constexpr qreal HeaderTop = 112;
constexpr qreal HeaderHeight = 56;
// The rank headers end at 112 + 56 = 168, eight above the first row. The fourth row ends at 176 +
// 3 * 104 + 98 = 586, inside the panel's bottom at 596.
constexpr qreal RowsTop = 176;
constexpr qreal CardHeight = 98;
constexpr qreal RowGap = 6;

// The latest results take the column's larger share: each slot shows its draw's time whole, on two lines.
constexpr QRectF DrawPanel(1016, 100, 250, 146);
constexpr QRectF AmountPanel(1016, 254, 250, 112);
constexpr QRectF HistoryPanel(1016, 374, 250, 222);
// Three rows have to fit: starting 8 below the panel's top, the third ends at 262 + 2 * 34 + 30 =
// 360, and the panel at 366.
constexpr qreal AmountRowHeight = 30;
constexpr qreal AmountPitch = 34;
constexpr QRectF Tray(12, 604, 1256, 110);

qreal columnX(int column)
{
    // Column 2 starts at 582 + 2 * 104 = 790. The rank headers use the same function, which keeps
    // them exactly over their cards.
    return CardsLeft + column * (CardWidth + ColumnGap);
}
qreal rowY(int row)
{
    return RowsTop + row * (CardHeight + RowGap);
}

// The stack stands at a cell's left edge, just above the amount badge in the middle of its bottom edge.
ChipStackItem *addStack(BetCellItem *cell)
{
    const QRectF box = cell->box();
    // Both sizes are capped by the cell. A box 96 by 98 gives 24 by 34.8; a header box 96 by 56 is
    // held to half its height, so its stack is 28 high.
    const qreal w = qMin<qreal>(24, box.width() * 0.28);
    const qreal h = qMin(w * 1.45, box.height() * 0.5);
    // The text's own bounding rect is used without mapping, which holds as long as the value text
    // shares the cell's coordinates. It is read once, so a badge moved later would not take the
    // stack along.
    const qreal bottom = cell->valueText()->boundingRect().top() - 1;
    // The cell as parent owns the stack and is where stackOf() looks for it.
    auto *stack = new ChipStackItem(QRectF(box.left() + 5, bottom - h, w, h), cell);
    stack->setObjectName(QStringLiteral("chip_stack"));
    stack->setZValue(2);
    return stack;
}

void paintSpinAnim(QPainter *p, const QRectF &r, int frame)
{
    // Lights chasing round the hub while the rings turn.
    const QPointF c = r.center();
    // The inset of 6 keeps dots of radius 3.5 wholly inside the rect.
    const qreal rad = r.width() / 2 - 6;
    constexpr int Dots = 16;
    for (int i = 0; i < Dots; ++i) {
        // With the sine for x and the negated cosine for y, angle 0 is at twelve o'clock and
        // angles grow clockwise, as y runs downwards. Dot 4 of 16 lands at three o'clock.
        const qreal a = 2 * M_PI * i / Dots;
        // The added 4 * Dots keeps the sum from going negative for frames up to 64, since a
        // negative remainder would break the fade. On frame 3, dot 3 has lag 0 and alpha 255, dot
        // 4 lag 1 and alpha 215; from lag 6 on the floor of 30 applies.
        const int lag = (i - frame + 4 * Dots) % Dots;
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(120, 230, 255, qMax(30, 255 - lag * 40)));
        p->drawEllipse(c + QPointF(std::sin(a) * rad, -std::cos(a) * rad), 3.5, 3.5);
    }
    p->setPen(QColor(0xffbff3ff));
    p->setFont(Theme::font(r.height() * 0.2, QFont::Black));
    p->drawText(r, Qt::AlignCenter, QStringLiteral("GOOD\nLUCK"));
}

void paintRingLights(QPainter *p, const QRectF &r, int frame)
{
    // Two alternating sets of lamps on the line between the rings, blinking after a result.
    const QPointF c = r.center();
    // The lamps are centred on the rect's edge, so the caller must give a rect whose half width is
    // the line between the rings.
    const qreal rad = r.width() / 2;
    for (int i = 0; i < 32; ++i) {
        // Advancing one frame swaps the two sets, so two frames make the whole blink. The lamp
        // count has to be even, or two neighbours at the seam would light together.
        const bool lit = (i + frame) % 2 == 0;
        // The half step leaves twelve o'clock free: the first lamps stand 5.625 degrees to either
        // side of it.
        const qreal a = 2 * M_PI * (i + 0.5) / 32;
        const QPointF at = c + QPointF(std::sin(a) * rad, -std::cos(a) * rad);
        // The gradient ends fully transparent at radius 7, the same as the ellipse below, so a
        // lamp fades out with no visible rim.
        QRadialGradient lamp(at, 7);
        lamp.setColorAt(0, lit ? QColor(0xfffffbe6) : QColor(0xff5a4a20));
        lamp.setColorAt(0.5, lit ? QColor(255, 214, 90, 230) : QColor(90, 70, 20, 160));
        lamp.setColorAt(1, QColor(255, 200, 60, 0));
        p->setPen(Qt::NoPen);
        p->setBrush(lamp);
        p->drawEllipse(at, 7, 7);
    }
}

} // namespace

// Parents own what is built here. Creation order matters in places: the wheel comes before its
// overlays, each cell before its stack, and the claim box's background before the entry that lies
// on it.
Card16ScreenItem::Card16ScreenItem(QGraphicsItem *parent) : ScreenItem(parent)
{
    using namespace ScreenParts;
    setObjectName(QStringLiteral("CARD16_SCREEN"));

    // Top bar.
    player_txt = Controls::text(QStringLiteral("player_txt"), QRectF(288, 30, 170, 26),
                                {.size = 18, .color = QColor(Theme::Text)}, this);
    unique_id_txt = Controls::text(QStringLiteral("unique_id_txt"), QRectF(472, 30, 130, 26),
                                   {.size = 18, .color = QColor(Theme::Text)}, this);
    card16_DrawTime = Controls::text(QStringLiteral("card16_DrawTime"), QRectF(616, 30, 150, 26),
                                     {.size = 18, .color = QColor(Theme::Text)}, this);
    card16_btn_Close_small = Controls::button(QStringLiteral("card16_btn_Close_small"), QRectF(880, 16, 124, 36),
                                              QStringLiteral("LOBBY"), this);
    card16_btn_Close_small->setLabelFont(Theme::font(14, QFont::Black));
    card16_btn_Close_small->setFrame(2);
    card16_info_btn = iconButton(QStringLiteral("card16_info_btn"), QRectF(1074, 12, 44, 44), Glyph::Info, this);
    card16_music_btn = iconButton(QStringLiteral("card16_music_btn"), QRectF(1124, 12, 44, 44), Glyph::Music, this);
    card16_MinimizeBtn = WindowButtons::makeMinimize(QStringLiteral("card16_MinimizeBtn"), QPointF(1178, 14), this);
    card16_btn_Close = WindowButtons::makeClose(QStringLiteral("card16_btn_Close"), QPointF(1224, 14), this);

    // The wheel: cards outside, their suits inside; both rings at one rotation show one card under the pointer.
    WheelItem::Options wheel;
    wheel.radius = WheelRadius;
    wheel.outerBand = OuterBand;
    wheel.hubRadius = HubShare;
    wheel.rim = QColor(0xff2ac0d8).darker(115);
    wheel.pointer = QColor(0xff7fe6f5);
    for (int segment = 0; segment < Card16Wheel::CardCount; ++segment) {
        // The order round the wheel belongs to Card16Wheel and need not follow the card index, so
        // it is asked for each segment. The dereference relies on cardAt() giving a card for every
        // segment below CardCount.
        const int card = *Card16Wheel::cardAt(segment);
        const CardSuit suit = suitOf(card);
        // Both face lists grow in step, so entry n of the outer ring and entry n of the inner ring
        // show the same card's face and suit. The two colours alternate by segment and are swapped
        // between the rings: segment 0 is blue outside and dark inside.
        wheel.outerFaces << WheelFace::card(Card16Table::rankOf(card), suit,
                                            QColor(segment % 2 ? 0xff14161d : 0xff14508f));
        wheel.innerFaces << WheelFace::suitOf(suit, QColor(segment % 2 ? 0xff14508f : 0xff14161d));
    }
    card16_wheel = new WheelItem(wheel, this);
    card16_wheel->setObjectName(QStringLiteral("card16_wheel"));
    card16_wheel->setPos(WheelCentre);
    // The rings belong to the wheel; these members only point at them.
    wheelout_mc = card16_wheel->outerRing();
    wheelout_mc->setObjectName(QStringLiteral("wheelout_mc"));
    wheelin_mc = card16_wheel->innerRing();
    wheelin_mc->setObjectName(QStringLiteral("wheelin_mc"));

    glow_rotation_mc = new WinGlowItem(WheelRadius * 1.45, card16_wheel);
    glow_rotation_mc->setObjectName(QStringLiteral("glow_rotation_mc"));
    // A child is normally painted over its parent. Stacked behind, the glow, sized at 1.45 times
    // the radius, shows where it reaches past the wheel instead of covering the faces.
    glow_rotation_mc->setFlag(ItemStacksBehindParent);
    glow_rotation_mc->hide();

    // Taken from the wheel rather than worked out again here, so the hub overlays keep to the size
    // the wheel really uses.
    const qreal hub = card16_wheel->hubRadius();
    highlight_mc = new ResultHighlightItem(WheelRadius, hub, Card16Wheel::Step, card16_wheel);
    highlight_mc->setObjectName(QStringLiteral("highlight_mc"));
    // Among the wheel's children the highlight lies at 5 and the ring lights at 6. The spin lights
    // and the hub's rank and suit are at OverlayZ + 1, the bonus card at + 2 and the multiplier
    // badge at + 3, so that each covers the ones before it where they meet within that group.
    highlight_mc->setZValue(5);
    highlight_mc->hide();

    // 192 * 0.66 = 126.72, the half width that paintRingLights takes as its lamp circle.
    const qreal between = WheelRadius * (1.0 - OuterBand);
    card16_wheelBlinks =
        new ClipItem(QRectF(-between, -between, 2 * between, 2 * between), 2, paintRingLights, card16_wheel);
    card16_wheelBlinks->setObjectName(QStringLiteral("card16_wheelBlinks"));
    card16_wheelBlinks->setZValue(6);
    // Keeping painted frames works because paintRingLights draws from the rect and the frame
    // number alone. A painter that read other state would show stale pictures.
    card16_wheelBlinks->setFramesCached(true);
    card16_wheelBlinks->hide();

    // Sixteen frames for sixteen dots: frame 16 has its brightest dot at the top and frame 1 at
    // the next one, so the loop closes without a jump.
    Bonus_Anim = new ClipItem(QRectF(-hub, -hub, 2 * hub, 2 * hub), 16, paintSpinAnim, card16_wheel);
    Bonus_Anim->setObjectName(QStringLiteral("Bonus_Anim"));
    Bonus_Anim->setZValue(WheelItem::OverlayZ + 1);
    Bonus_Anim->setFramesCached(true);
    Bonus_Anim->hide();

    // Rank over suit in the hub.
    street_win = new ClipItem(
        QRectF(-hub * 0.7, -hub * 0.86, hub * 1.4, hub * 0.9), 4,
        [](QPainter *p, const QRectF &r, int frame) {
            p->setPen(QColor(0xfff5f7fb));
            p->setFont(Theme::font(r.height() * 0.78, QFont::Black));
            // Frames count from 1, so frame 1 is rank 11 and frame 4 rank 14. The bound turns a
            // frame of 0 into the first rank instead of a rank of 10.
            p->drawText(r, Qt::AlignCenter, Card16Table::rankLabel(10 + qBound(1, frame, 4)));
        },
        card16_wheel);
    street_win->setObjectName(QStringLiteral("street_win"));
    // Each frame also gets its rank's label, so a result can be picked by label. The numbering
    // must agree with the painter above: rank 13 is frame 3 in both.
    for (int rank = 11; rank <= 14; ++rank)
        street_win->setLabel(rank - 10, Card16Table::rankLabel(rank));
    suite_win = new ClipItem(
        QRectF(-hub * 0.34, hub * 0.1, hub * 0.68, hub * 0.68), 4,
        [](QPainter *p, const QRectF &r, int frame) {
            p->setRenderHint(QPainter::Antialiasing);
            // Frame 1 is index 0 of BoardSuits. The labels set below pair frame s + 1 with
            // suitLabel(s), so both orders have to stay the same.
            const CardSuit suit = BoardSuits[std::size_t(qBound(1, frame, 4) - 1)];
            CardFace::paintSuit(p, r, suit, CardFace::isRed(suit) ? QColor(0xffff5a5a) : QColor(0xfff5f7fb));
        },
        card16_wheel);
    suite_win->setObjectName(QStringLiteral("suite_win"));
    for (int s = 0; s < 4; ++s)
        suite_win->setLabel(s + 1, Card16Table::suitLabel(s));
    for (ClipItem *clip : {street_win, suite_win}) {
        clip->setZValue(WheelItem::OverlayZ + 1);
        // They stand in the hub under the result's pulse, which repaints them on every step of its own.
        clip->setFramesCached(true);
        clip->hide();
    }

    // The drawn card sits in a layer that is hidden as a whole. The clip itself is not hidden, so
    // showing the layer is enough to bring it up.
    winTweens = new LayerItem(QStringLiteral("winTweens"), card16_wheel);
    winTweens->setZValue(WheelItem::OverlayZ + 2);
    mc_tween = new ClipItem(
        QRectF(-hub * 0.62, -hub * 0.88, hub * 1.24, hub * 1.76), Card16Table::CardCount,
        [](QPainter *p, const QRectF &r, int frame) {
            // The frame is the card index plus one: frame 7 paints card 6. Frames outside the
            // range are held to the first or last card.
            const int card = qBound(1, frame, Card16Table::CardCount) - 1;
            CardFace::paintCard(p, r, Card16Table::rankOf(card), suitOf(card));
        },
        winTweens);
    mc_tween->setObjectName(QStringLiteral("mc_tween"));
    winTweens->hide();

    card16_bonusAnim = new LayerItem(QStringLiteral("card16_bonusAnim"), card16_wheel);
    card16_bonusAnim->setZValue(WheelItem::OverlayZ + 3);
    // The badge is set off towards the upper right, from 0.3 to 1.4 hub radii across, so it
    // overhangs the hub's edge and leaves part of the card beneath it in view.
    bonusAnimWindow = new BonusBadgeItem(QRectF(hub * 0.3, -hub * 1.3, hub * 1.1, hub * 1.1), card16_bonusAnim);
    bonusAnimWindow->setObjectName(QStringLiteral("bonus_window"));
    card16_bonusAnim->hide();

    card16_info_txt = Controls::text(
        QStringLiteral("card16_info_txt"), QRectF(28, 556, 444, 36),
        {.size = 22, .color = QColor(0xff7fe6f5), .align = Qt::AlignCenter, .weight = QFont::Black}, this);
    // The line's box is centred on the wheel (28 + 222 = 250) and cannot grow without leaving it,
    // so a long message is made smaller instead.
    card16_info_txt->setShrinkToFit(true);

    // The board.
    const QList<BetCellItem **> cards = {&heart_11,   &spade_11, &diamond_11, &club_11,  &heart_12,   &spade_12,
                                         &diamond_12, &club_12,  &heart_13,   &spade_13, &diamond_13, &club_13,
                                         &heart_14,   &spade_14, &diamond_14, &club_14};
    // The list above holds the addresses of the named members in card order, which lets one loop
    // build and assign them. Card 6 gives row 2 and column 1, is placed at (686, 384) and becomes
    // diamond_12; a name out of order would put a member on the wrong cell.
    for (int card = 0; card < Card16Table::CardCount; ++card) {
        const int row = card % 4;    // the suit
        const int column = card / 4; // the rank
        auto *cell = new BetCellItem(QRectF(columnX(column), rowY(row), CardWidth, CardHeight),
                                     BetCellItem::Face::card(Card16Table::rankOf(card), suitOf(card)), this);
        cell->setObjectName(Card16Table::cellName(card));
        // The stack's place is measured from the finished cell's box and value text, so this has
        // to follow the cell's construction.
        addStack(cell);
        *cards[card] = cell;
    }
    const QList<BetCellItem **> rows = {&suite_heart, &suite_spade, &suite_diamond, &suite_club};
    for (int row = 0; row < 4; ++row) {
        auto *cell = new BetCellItem(QRectF(RowCellLeft, rowY(row), RowCellWidth, CardHeight),
                                     BetCellItem::Face::suitOf(BoardSuits[std::size_t(row)]), this);
        // Names go by the board's cell numbering, in which the suit rows start at FirstSuitRow and
        // the rank columns at FirstRankColumn.
        cell->setObjectName(Card16Table::cellName(Card16Table::FirstSuitRow + row));
        addStack(cell);
        *rows[row] = cell;
    }
    const QList<BetCellItem **> columns = {&street_11, &street_12, &street_13, &street_14};
    for (int column = 0; column < 4; ++column) {
        // A header shares its column's x and width with the cards below it but is only 56 high.
        auto *cell = new BetCellItem(QRectF(columnX(column), HeaderTop, CardWidth, HeaderHeight),
                                     BetCellItem::Face::rankOf(11 + column), this);
        cell->setObjectName(Card16Table::cellName(Card16Table::FirstRankColumn + column));
        addStack(cell);
        *columns[column] = cell;
    }

    // The right column: countdown, amounts, latest results.
    timer_mc_16 = new CountdownItem(QRectF(DrawPanel.center().x() - 56, DrawPanel.top() + 26, 112, 112), this);
    timer_mc_16->setObjectName(QStringLiteral("timer_mc_16"));
    timer_mc_16->setCaption(QStringLiteral("SECONDS"));
    timer_mc_16->setColors(QColor(0xff2ac0d8), QColor(0xfffa2a05));
    timer_mc_16->setPeriod(DRAW_PERIOD);
    const qreal valueLeft = AmountPanel.left() + 100;
    const qreal valueWidth = AmountPanel.right() - 14 - valueLeft;
    // The same row height and pitch go to paintAmountRows() in paint(), so each value stays level
    // with its painted row. Box 2 starts at 254 + 8 + 2 * 34 = 330.
    const auto amountBox = [&](int i) {
        return QRectF(valueLeft, AmountPanel.top() + 8 + i * AmountPitch, valueWidth, AmountRowHeight);
    };
    tovak_balance_txt = Controls::text(
        QStringLiteral("tovak_balance_txt"), amountBox(0),
        {.size = 22, .color = QColor(Theme::Gold), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    totalBet_txt = Controls::text(
        QStringLiteral("totalBet_txt"), amountBox(1),
        {.size = 22, .color = QColor(Theme::Text), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    win_txt = Controls::text(
        QStringLiteral("win_txt"), amountBox(2),
        {.size = 22, .color = QColor(Theme::Text), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    for (TextItem *amount : {tovak_balance_txt, totalBet_txt, win_txt})
        amount->setShrinkToFit(true);

    HistoryStripItem::Options history;
    history.count = Card16Table::HistorySlots;
    history.columns = 2;
    // Two columns of 117 and a spacing of 3 take 237 of the panel's 250. A change to either size
    // has to be checked against the panel, which does not grow.
    history.slotSize = QSizeF(117, 36);
    history.spacing = 3;
    history.namePrefix = QStringLiteral("straight_");
    history.timePrefix = QStringLiteral("time_");
    history.suitPrefix = QStringLiteral("suite_");
    history.bonusPrefix = QStringLiteral("bonus_");
    card16_historyStrip = new HistoryStripItem(history, this);
    card16_historyStrip->setObjectName(QStringLiteral("card16_historyStrip"));
    // The 24 at the top leaves room for the panel's title, which paint() draws.
    card16_historyStrip->setPos(HistoryPanel.left() + 6, HistoryPanel.top() + 24);
    for (int i = 0; i < history.count; ++i)
        card16_historyStrip->clearSlot(i);

    // The tray: chips, the claim box and auto claim, the board's buttons.
    QList<ChipItem *> trayChips;
    const int values[] = {1, 2, 5, 10, 50, 100, 500};
    // The seventh chip ends at 32 + 6 * 76 + 70 = 558, left of the divider at 590.
    for (int i = 0; i < 7; ++i) {
        auto *chip = new ChipItem(QRectF(32 + i * 76, 622, 70, 70), values[i], this);
        // The name carries the position, not the value: chip_3 is the chip of 10.
        chip->setObjectName(QStringLiteral("chip_") + QString::number(i));
        chip->setZValue(1);
        trayChips << chip;
    }
    chip_0 = trayChips[0];
    chip_1 = trayChips[1];
    chip_2 = trayChips[2];
    chip_3 = trayChips[3];
    chip_4 = trayChips[4];
    chip_5 = trayChips[5];
    chip_6 = trayChips[6];

    const QRectF claimBox(604, 616, 192, 42);
    // Three units larger than the entry on each side, so that its border shows round the text
    // field. Being created first, it lies under the entry, its sibling.
    card16_claimTextBg = new ClipItem(
        claimBox.adjusted(-3, -3, 3, 3), 1,
        [](QPainter *p, const QRectF &r, int) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(QColor(0xff2ac0d8).darker(150), 1.4));
            p->setBrush(QColor(0xff0a1120));
            p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
        },
        this);
    card16_claimTextBg->setObjectName(QStringLiteral("card16_claimTextBg"));
    // Decoration only: a press on the border must not be taken by this item.
    card16_claimTextBg->setAcceptedMouseButtons(Qt::NoButton);
    card16_claim_txt = new TextEntryItem(claimBox, QStringLiteral("Ticket ID"), this);
    card16_claim_txt->setObjectName(QStringLiteral("card16_claim_txt"));
    card16_claim_btn =
        Controls::button(QStringLiteral("card16_claim_btn"), QRectF(802, 616, 96, 42), QStringLiteral("CLAIM"), this);
    card16_claim_btn->setFrame(2);
    card16_autoclaim_enable_btn =
        toggle(QStringLiteral("card16_autoclaim_enable_btn"), QRectF(604, 666, 60, 40), QString(), this);
    tovak16_autoclaim_enable_txt =
        Controls::text(QStringLiteral("tovak16_autoclaim_enable_txt"), QRectF(668, 666, 160, 40),
                       {.size = 13, .color = QColor(Theme::TextMuted)}, this);
    tovak16_autoclaim_enable_txt->setText(QStringLiteral("AUTO CLAIM"));

    // Three buttons of 110 with gaps of 8 run from 916 to 1262, and the wide purchase button below
    // spans the same 346.
    card16_double_btn = Controls::button(QStringLiteral("card16_double_btn"), QRectF(916, 616, 110, 42),
                                         QStringLiteral("DOUBLE"), this);
    card16_clear_btn =
        Controls::button(QStringLiteral("card16_clear_btn"), QRectF(1034, 616, 110, 42), QStringLiteral("CLEAR"), this);
    card16_previous_btn = Controls::button(QStringLiteral("card16_previous_btn"), QRectF(1152, 616, 110, 42),
                                           QStringLiteral("REPEAT"), this);
    card16_bet_btn = Controls::button(QStringLiteral("card16_bet_btn"), QRectF(916, 666, 346, 40),
                                      QStringLiteral("BUY TICKET"), this);
    card16_bet_btn->setLabelFont(Theme::font(20, QFont::Black));
    card16_bet_btn->setLook(2, {QColor(0xff43e08c), QColor(0xff169a52), QColor(0xff03170b), QColor(0xff9af5c4)});

    // Overlays: the win window over the wheel, the coin shower over everything. The window stays up while betting
    // is open again, until the closing second: standing over the wheel's hub, it hides no card of the board, and
    // the drawn card still shows under the pointer.
    card16_win_popup = new WinPopupItem(QSizeF(380, 200), this);
    card16_win_popup->setObjectName(QStringLiteral("card16_win_popup"));
    card16_win_popup->setPos(WheelCentre + QPointF(0, 20));
    card16_win_popup->setZValue(60);
    // Covers the whole stage. At 70 it is above the win window at 60 and below the information
    // page at 80, so an open page hides both.
    wincoin = new CoinShowerItem(QRectF(0, 0, Theme::StageWidth, Theme::StageHeight), this);
    wincoin->setObjectName(QStringLiteral("wincoin"));
    wincoin->setZValue(70);

    card16_info_page = new LayerItem(QStringLiteral("card16_info_page"), this);
    card16_info_page->setZValue(80);
    card16_info_page->hide();
}

// The position in this list is the card index, in the same order as the constructor's list, so the
// two must be changed together. The list is made anew on each call; the cells stay owned by the
// screen.
QList<BetCellItem *> Card16ScreenItem::cardCells() const
{
    return {heart_11, spade_11, diamond_11, club_11, heart_12, spade_12, diamond_12, club_12,
            heart_13, spade_13, diamond_13, club_13, heart_14, spade_14, diamond_14, club_14};
}

QList<BetCellItem *> Card16ScreenItem::suitRows() const
{
    // Same order as BoardSuits, so entry n is the row painted with suit n.
    return {suite_heart, suite_spade, suite_diamond, suite_club};
}

QList<BetCellItem *> Card16ScreenItem::rankColumns() const
{
    // Entry 0 is rank 11, which makes a card's index divided by four its place here.
    return {street_11, street_12, street_13, street_14};
}

QList<ChipItem *> Card16ScreenItem::chips() const
{
    return {chip_0, chip_1, chip_2, chip_3, chip_4, chip_5, chip_6};
}

ChipStackItem *Card16ScreenItem::stackOf(const BetCellItem *cell)
{
    if (!cell)
        return nullptr;
    for (QGraphicsItem *child : cell->childItems()) {
        // Children that are not graphics objects give null from toGraphicsObject(), and
        // qobject_cast passes null on, so they are skipped without a test of their own. A cell
        // without a stack ends in the null return below, as a null cell does above.
        if (auto *stack = qobject_cast<ChipStackItem *>(child->toGraphicsObject()))
            return stack;
    }
    return nullptr;
}

QRectF Card16ScreenItem::boundingRect() const
{
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

void Card16ScreenItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The backdrop has to come first, as everything after it is painted on top. The controls are
    // child items and are drawn after this method.
    paintBackdrop(p);
    using namespace ScreenParts;
    p->setRenderHint(QPainter::Antialiasing);

    // Top bar: the game's mark (a fan of the four aces) and the draw's particulars.
    for (int i = 0; i < 4; ++i) {
        p->save();
        // The four cards lean at -21, -7, 7 and 21 degrees, 12 units apart. Saving and restoring
        // the painter starts each from the plain stage coordinates; otherwise the shifts and turns
        // would add up.
        p->translate(40 + i * 12, 36);
        p->rotate(-21 + i * 14);
        CardFace::paintMiniCard(p, QRectF(-12, -18, 24, 36), 14, BoardSuits[std::size_t(i)]);
        p->restore();
    }
    p->setPen(QColor(0xff7fe6f5));
    p->setFont(Theme::font(21, QFont::Black));
    p->drawText(QRectF(96, 14, 180, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SIXTEEN CARDS"));
    paintDrawCaptions(p);

    // Behind the wheel: a cool pool of light.
    paintPool(p, WheelCentre, WheelRadius * 1.45, QColor(0xff1c4a6e));

    // The board's felt, a deep blue.
    paintFelt(p, BoardPanel,
              {.border = QColor(0xff1f8ea3),
               .centre = QColor(0xff17466b),
               .edge = QColor(0xff0a1f36),
               .innerLine = QColor(42, 192, 216, 70)});
    p->setPen(QColor(127, 230, 245, 210));
    p->setFont(Theme::font(11, QFont::Black));
    // The corner where the suit rows and rank headers meet holds no cell, so the caption can be
    // painted here without being covered.
    p->drawText(QRectF(RowCellLeft, HeaderTop, RowCellWidth, HeaderHeight), Qt::AlignCenter,
                QStringLiteral("PLACE\nYOUR BETS"));

    // Right column.
    paintPanel(p, DrawPanel, QStringLiteral("NEXT DRAW IN"));
    paintPanel(p, AmountPanel);
    paintPanel(p, HistoryPanel, QStringLiteral("LAST RESULTS"));
    paintAmountRows(p, AmountPanel, AmountRowHeight, AmountPitch);

    // The tray.
    paintTray(p, Tray);
    p->setPen(QPen(QColor(Theme::Line), 1));
    // The dividers stand in the gaps between the tray's groups: 590 between the last chip and the
    // claim box, 906 between the claim button and the board's buttons.
    p->drawLine(QPointF(590, 614), QPointF(590, 704));
    p->drawLine(QPointF(906, 614), QPointF(906, 704));
}
