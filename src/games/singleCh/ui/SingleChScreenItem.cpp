/*
 * Lays out the whole single chance screen and shows its results. The constructor makes the
 * controls as child items at fixed places, and paint draws the panels, labels and rules behind
 * them from the same layout constants. showCenterResult, hideResultDisplays and showHistory then
 * change what the wheel's hub, the digit highlights and the result strip show. Lists such as
 * positions() and highlights() are kept in digit order, so a digit serves directly as an index.
 * SegmentDigitOffset ties digits to wheel segments wherever the wheel's order matters.
 */
#include "games/singleCh/ui/SingleChScreenItem.h"

#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChChipStackItem.h"
#include "games/singleCh/ui/SingleChHistoryItem.h"
#include "games/singleCh/ui/SingleChInsufficientItem.h"
#include "games/singleCh/ui/SingleChLook.h"
#include "games/singleCh/ui/SingleChTimerBarItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ScreenParts.h"
#include "games/ui/WheelItem.h"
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

using ScreenParts::Glyph;

namespace {

// Digits clockwise from the pointer at rotation 0: segment s carries digit (s + 4) mod 10.
constexpr int SegmentDigitOffset = 4;
// The clips of the result displays run at 24 frames a second.
constexpr int ClipFramesPerSecond = 24;

// These places are in the screen's own coordinates and shared by the constructor and paint. Some
// positions in both are written as plain numbers instead, so moving a panel means checking the
// controls and labels that lie on it as well.
constexpr QPointF WheelCentre(246, 336);
constexpr qreal WheelRadius = 186;

constexpr QRectF TopInfo(20, 64, 660, 60);
constexpr QRectF HistoryPanel(690, 64, 572, 60);
// At rest the boxes span x 750.8 to 1238.6, inside the clipping window from 748 to 1260. The pan
// position lies 49.2 further right, which is exactly one box pitch; the two values and
// SingleChHistoryItem::Pitch must change together.
constexpr qreal HistoryInitX = 1240.8;
constexpr qreal HistoryPanX = 1290;
constexpr QRectF BoardPanel(484, 132, 496, 458);
constexpr QRectF ClockPanel(994, 132, 268, 140);
constexpr QRectF ClockFace(1008, 162, 240, 62);
constexpr QRectF AmountPanel(994, 280, 268, 152);
constexpr QRectF OptionsPanel(994, 440, 268, 150);
constexpr QRectF Tray(12, 602, 1256, 112);

// Five cells and four gaps take 5 * 88 + 4 * 7 = 468, from x 498 to 966, which leaves 14 on either
// side of the board panel.
constexpr qreal CellLeft = 498;
constexpr qreal CellTop = 166;
constexpr qreal CellWidth = 88;
constexpr qreal CellHeight = 152;
constexpr qreal CellGap = 7;
constexpr qreal RowGap = 8;

QRectF cellBox(int digit)
{
    // Digits 0 to 4 fill the upper row and 5 to 9 the lower. Digit 7 gets column 2 and row 1, so
    // its cell starts at x 498 + 2 * 95 = 688 and y 166 + 160 = 326.
    const int column = digit % 5;
    const int row = digit / 5;
    return QRectF(CellLeft + column * (CellWidth + CellGap), CellTop + row * (CellHeight + RowGap), CellWidth,
                  CellHeight);
}

// The digit of a cell on its coloured ball, over the cell's tile; it takes no mouse input.
ClipItem *makeDigitBall(int digit, const QRectF &cell, QGraphicsItem *parent)
{
    // The ball's box takes the upper part of the cell, from 8 to 74 below its top, and leaves the
    // lower part for the chips. Its height of 66 gives a radius of 31.
    const QRectF box(cell.left(), cell.top() + 8, cell.width(), 66);
    auto *ball = new ClipItem(
        box, 1,
        [digit](QPainter *p, const QRectF &r, int) {
            const qreal radius = r.height() / 2 - 2;
            SingleChLook::paintBall(p, r.center(), radius, digit);
            p->setFont(Theme::font(radius * 1.25, QFont::Black));
            // The digit is drawn twice, first in dark and 2 lower as a shadow, then in white, so
            // it stays readable on each ball colour.
            p->setPen(QColor(0, 0, 0, 110));
            p->drawText(r.translated(0, 2), Qt::AlignCenter, QString::number(digit));
            p->setPen(QColor(0xffffffff));
            p->drawText(r, Qt::AlignCenter, QString::number(digit));
        },
        parent);
    ball->setAcceptedMouseButtons(Qt::NoButton);
    ball->setFramesCached(true);
    return ball;
}

// A digit's highlight: frames 1 to 10 light it up and hold, frame 11 is the rest (nothing).
ClipItem *makeHighlight(int digit, const QRectF &cell, QGraphicsItem *parent)
{
    auto *high = new ClipItem(
        cell.adjusted(-5, -5, 5, 5), 11,
        [](QPainter *p, const QRectF &r, int frame) {
            if (frame >= 11)
                return;
            // The border brightens steadily while the flash rises and falls. Frame 5 has t = 0.5
            // and flash 1, so the fill's alpha is 100 and the border 6 wide; frame 10 has no
            // flash, and the held look is alpha 40 with a border of 3.
            const qreal t = frame / 10.0;
            const qreal flash = frame < 10 ? std::sin(M_PI * t) : 0;
            p->setBrush(QColor(255, 214, 102, int(40 + 60 * flash)));
            p->setPen(QPen(QColor(255, 214, 102, int(150 + 105 * t)), 3 + 3 * flash));
            p->drawRoundedRect(r.adjusted(2, 2, -2, -2), 12, 12);
            p->setPen(QPen(QColor(255, 250, 220, int(200 * t)), 1.4));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(r.adjusted(5, 5, -5, -5), 9, 9);
        },
        parent);
    high->setObjectName(QStringLiteral("s2w_high") + QString::number(digit));
    high->setAcceptedMouseButtons(Qt::NoButton);
    high->setZValue(6);
    // A new highlight has to be sent to its empty frame, or the digit would look lit before any
    // result.
    high->gotoFrame(11);
    // Stopping at frame 10 keeps the digit lit. Were the clip to play on, frame 11 would blank it;
    // to put the light out, send it to frame 11.
    QObject::connect(high, &ClipItem::frameChanged, high, [high](int frame) {
        if (frame == 10)
            high->stop();
    });
    return high;
}

// While the wheel turns: a comet running round the hub and the word SPIN.
void paintSpinAnim(QPainter *p, const QRectF &r, int frame)
{
    const QPointF c = r.center();
    const qreal rad = r.width() / 2 - 8;
    // The head moves 15 degrees a frame, from 0 at frame 1 to 345 at frame 24. The next step would
    // be 360, so the loop closes without a jump.
    const qreal head = 360.0 * (frame - 1) / 24.0;
    for (int i = 0; i < 14; ++i) {
        // Each dot trails the one before by 9 degrees, fainter and smaller: the last, i = 13, is
        // 117 degrees behind with alpha 9 and radius 1.36. Sine for x and minus cosine for y put 0
        // degrees at the top and turn clockwise.
        const qreal a = qDegreesToRadians(head - i * 9.0);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(255, 214, 110, qMax(0, 230 - i * 17)));
        p->drawEllipse(c + QPointF(std::sin(a) * rad, -std::cos(a) * rad), 5.0 - i * 0.28, 5.0 - i * 0.28);
    }
    p->setPen(QColor(0xffffe08a));
    p->setFont(Theme::font(r.height() * 0.2, QFont::Black));
    p->drawText(r, Qt::AlignCenter, QStringLiteral("SPIN"));
}

// The hub at rest: a ring of ten gold dots round the game's name.
void paintHubEmblem(QPainter *p, const QRectF &r, int)
{
    const QPointF c = r.center();
    const qreal rad = r.width() / 2 - 10;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(36.0 * i);
        p->setPen(Qt::NoPen);
        // Each dot takes a lighter shade of the digit on the wheel segment with the same index, so
        // the dot at the top has digit 4's blue.
        p->setBrush(SingleChLook::digitColour((i + SegmentDigitOffset) % 10).lighter(130));
        p->drawEllipse(c + QPointF(std::sin(a) * rad, -std::cos(a) * rad), 5, 5);
    }
    p->setPen(QPen(QColor(242, 179, 61, 90), 1.2));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(c, rad - 14, rad - 14);
    p->setPen(QColor(242, 179, 61, 200));
    p->setFont(Theme::font(r.height() * 0.12, QFont::Black));
    p->drawText(r, Qt::AlignCenter, QStringLiteral("SINGLE\nCHANCE"));
}

// The centre result's pop: it grows past its size and settles on frame 12.
void popScale(ClipItem *clip)
{
    QObject::connect(clip, &ClipItem::frameChanged, clip, [clip](int frame) {
        // Frame 6 gives 0.4 + 0.525 + 0.12 = 1.045 and frame 9 about 1.08, past full size; at
        // frame 12 the sine term is gone and the scale is 1. Both clips that use this have twelve
        // frames, so the stop falls on their last one.
        const qreal t = qMin<qreal>(1, frame / 12.0);
        clip->setScale(0.4 + 0.6 * (1 - std::pow(1 - t, 3)) + 0.12 * std::sin(M_PI * t));
        if (frame >= 12)
            clip->stop();
    });
}

// The Buy control's disabled image: the same button, greyed out.
ButtonItem *makeDisabledBuy(const QRectF &box, QGraphicsItem *parent)
{
    auto *image = Controls::button(QStringLiteral("bet_disableBtn"), box, QStringLiteral("BUY"), parent);
    image->setLabelFont(Theme::font(22, QFont::Black));
    image->setFrame(1);
    // The image is never meant to take a click: it only stands in the place of the live button
    // that shares its box.
    image->setEnabled(false);
    return image;
}

} // namespace

SingleChScreenItem::SingleChScreenItem(QGraphicsItem *parent) : ScreenItem(parent)
{
    // The items are handed a parent as they are made, and that parent deletes them. The order
    // matters in places: the hub displays need the wheel's hub radius, and the chip glow is placed
    // on a chip that must already exist.
    setObjectName(QStringLiteral("SINGLE_CHANCE_SCREEN"));

    // Top bar.
    s2w_close_btn_small =
        Controls::button(QStringLiteral("s2w_close_btn_small"), QRectF(16, 18, 76, 32), QStringLiteral("LOBBY"), this);
    s2w_close_btn_small->setLabelFont(Theme::font(13, QFont::Black));
    player_txt = Controls::text(QStringLiteral("player_txt"), QRectF(344, 30, 156, 26),
                                {.size = 18, .color = QColor(Theme::Text)}, this);
    player_txt->setShrinkToFit(true);
    unique_id_txt = Controls::text(QStringLiteral("unique_id_txt"), QRectF(516, 30, 124, 26),
                                   {.size = 18, .color = QColor(Theme::Text)}, this);
    unique_id_txt->setShrinkToFit(true);
    nextDraw_time = Controls::text(QStringLiteral("nextDraw_time"), QRectF(656, 30, 124, 26),
                                   {.size = 18, .color = QColor(Theme::Text)}, this);
    s2wBalance_txt = Controls::text(
        QStringLiteral("s2wBalance_txt"), QRectF(796, 30, 170, 26),
        {.size = 18, .color = QColor(Theme::Gold), .align = Qt::AlignLeft | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    s2wBalance_txt->setShrinkToFit(true);
    s2w_info_btn = ScreenParts::iconButton(QStringLiteral("s2w_info_btn"), QRectF(1074, 12, 44, 44), Glyph::Info, this);
    // A plain button: one look whether betting is open or not.
    s2w_info_btn->setFrame(2);
    s2w_music_btn =
        ScreenParts::iconButton(QStringLiteral("s2w_music_btn"), QRectF(1124, 12, 44, 44), Glyph::Music, this);
    Btn_Minimize = WindowButtons::makeMinimize(QStringLiteral("Btn_Minimize"), QPointF(1178, 14), this);
    s2w_close_btn = WindowButtons::makeClose(QStringLiteral("s2w_close_btn"), QPointF(1224, 14), this);

    // The info line and the latest results.
    s2w_info_txt = Controls::text(
        QStringLiteral("s2w_info_txt"), TopInfo.adjusted(18, 6, -18, -6),
        {.size = 20, .color = QColor(Theme::Gold), .align = Qt::AlignCenter, .weight = QFont::Black}, this);
    s2w_info_txt->setShrinkToFit(true);
    // An invisible frame that clips the strip, so boxes sliding right during a pan vanish at the
    // window's edge. It leaves the panel's left 58 free for the label that paint puts there. The
    // frame itself stays at the origin, so the strip inside it is placed in screen coordinates.
    auto *historyWindow = new QGraphicsRectItem(HistoryPanel.adjusted(58, 2, -2, -2), this);
    historyWindow->setPen(Qt::NoPen);
    historyWindow->setBrush(Qt::NoBrush);
    historyWindow->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    s2w_hist_pannel = new SingleChHistoryItem(historyWindow);
    s2w_hist_pannel->initx = HistoryInitX;
    s2w_hist_pannel->panx = HistoryPanX;
    s2w_hist_pannel->setPos(HistoryInitX, HistoryPanel.top() + 4);
    s2w_his_high = s2w_hist_pannel->highlight();

    // The wheel, its glow behind and the result displays over its hub.
    WheelItem::Options wheel;
    wheel.radius = WheelRadius;
    wheel.outerBand = 0.36;
    wheel.hubRadius = 0.56;
    for (int segment = 0; segment < 10; ++segment) {
        // Segment 0 carries digit 4 and segment 6 carries digit 0. wheelSegment is the inverse of
        // this mapping and has to follow any change to it.
        const int digit = (segment + SegmentDigitOffset) % 10;
        wheel.outerFaces << WheelFace::label(QString::number(digit), SingleChLook::digitColour(digit));
    }
    s2w_wheel = new WheelItem(wheel, this);
    s2w_wheel->setObjectName(QStringLiteral("s2w_wheel"));
    s2w_wheel->setPos(WheelCentre);

    s2w_wheel_glow = new WinGlowItem(WheelRadius * 1.42, s2w_wheel);
    s2w_wheel_glow->setObjectName(QStringLiteral("s2w_wheel_glow"));
    // A child is normally drawn over its parent; this flag puts the glow behind the wheel while it
    // still moves with it.
    s2w_wheel_glow->setFlag(ItemStacksBehindParent);
    s2w_wheel_glow->hide();

    const qreal hub = s2w_wheel->hubRadius();
    // The hub at rest carries the game's mark; the centre displays take its place while they show.
    auto *emblem = new ClipItem(QRectF(-hub * 0.8, -hub * 0.8, hub * 1.6, hub * 1.6), 1, paintHubEmblem, s2w_wheel);
    emblem->setObjectName(QStringLiteral("s2w_hub_emblem"));
    // The four items on the hub are layered by fractions above OverlayZ: the emblem at 0.5, the
    // spin animation at 1, the result at 2 and the bonus at 3, so the bonus can overlap the
    // result's disc.
    emblem->setZValue(WheelItem::OverlayZ + 0.5);
    emblem->setAcceptedMouseButtons(Qt::NoButton);
    emblem->setFramesCached(true);
    s2w_center_bonus_anim =
        new ClipItem(QRectF(-hub * 0.8, -hub * 0.8, hub * 1.6, hub * 1.6), 24, paintSpinAnim, s2w_wheel);
    s2w_center_bonus_anim->setObjectName(QStringLiteral("s2w_center_bonus_anim"));
    s2w_center_bonus_anim->setZValue(WheelItem::OverlayZ + 1);
    s2w_center_bonus_anim->setFramesCached(true);
    s2w_center_bonus_anim->hide();

    const qreal disc = hub * 0.72;
    // The picture is the same on all twelve frames, as the painter ignores the frame number; the
    // frames serve only to drive the scale in popScale.
    s2w_center_result = new ClipItem(
        QRectF(-disc, -disc, 2 * disc, 2 * disc), 12,
        [](QPainter *p, const QRectF &r, int) {
            QRadialGradient glow(r.center(), r.width() / 2);
            glow.setColorAt(0, QColor(255, 214, 102, 150));
            glow.setColorAt(0.7, QColor(242, 179, 61, 60));
            glow.setColorAt(1, QColor(242, 179, 61, 0));
            p->setPen(Qt::NoPen);
            p->setBrush(glow);
            p->drawEllipse(r);
            p->setPen(QPen(QColor(Theme::Gold), 3));
            p->setBrush(QColor(0xff121a2e));
            p->drawEllipse(r.center(), r.width() * 0.36, r.width() * 0.36);
        },
        s2w_wheel);
    s2w_center_result->setObjectName(QStringLiteral("s2w_center_result"));
    s2w_center_result->setZValue(WheelItem::OverlayZ + 2);
    popScale(s2w_center_result);
    auto *result = new LayerItem(QStringLiteral("result"), s2w_center_result);
    s2w_center_result_txt = Controls::text(
        QStringLiteral("txt"), QRectF(-disc, -disc * 0.5, 2 * disc, disc),
        {.size = disc * 0.82, .color = QColor(Theme::Gold), .align = Qt::AlignCenter, .weight = QFont::Black}, result);
    s2w_center_result->hide();

    // This clip has no painter of its own. It carries the badge below and lends it the pop
    // movement, as scaling the clip scales its child.
    s2w_center_bonus_final = new ClipItem(QRectF(hub * 0.25, -hub * 1.05, hub * 0.8, hub * 0.8), 12, {}, s2w_wheel);
    s2w_center_bonus_final->setObjectName(QStringLiteral("s2w_center_bonus_final"));
    s2w_center_bonus_final->setZValue(WheelItem::OverlayZ + 3);
    // The box lies up and to the right of the wheel's centre, so without its own origin the pop
    // would make the badge slide across the hub. The centre result needs no such line, since its
    // box is centred on the origin.
    s2w_center_bonus_final->setTransformOriginPoint(s2w_center_bonus_final->boundingRect().center());
    popScale(s2w_center_bonus_final);
    s2w_center_bonus = new BonusBadgeItem(s2w_center_bonus_final->boundingRect(), s2w_center_bonus_final);
    s2w_center_bonus->setObjectName(QStringLiteral("bonus"));
    s2w_center_bonus_final->hide();
    // The emblem shows only while neither the spin animation nor the result does. Both are hidden
    // before the signals are connected, so it starts out visible, and code that shows or hides
    // either one need not touch the emblem.
    const auto emblemFollows = [this, emblem] {
        emblem->setVisible(!s2w_center_bonus_anim->isVisible() && !s2w_center_result->isVisible());
    };
    connect(s2w_center_bonus_anim, &QGraphicsObject::visibleChanged, emblem, emblemFollows);
    connect(s2w_center_result, &QGraphicsObject::visibleChanged, emblem, emblemFollows);

    s2w_msg = new SingleChBannerItem(QRectF(36, 552, 420, 46), this);
    s2w_msg->setObjectName(QStringLiteral("s2w_msg"));
    s2w_msg->setZValue(50);

    // The board: ten digits in two rows, odd and even beneath.
    const QList<BetCellItem **> cells = {&s2w_bet0, &s2w_bet1, &s2w_bet2, &s2w_bet3, &s2w_bet4,
                                         &s2w_bet5, &s2w_bet6, &s2w_bet7, &s2w_bet8, &s2w_bet9};
    const QList<ClipItem **> highs = {&s2w_high0, &s2w_high1, &s2w_high2, &s2w_high3, &s2w_high4,
                                      &s2w_high5, &s2w_high6, &s2w_high7, &s2w_high8, &s2w_high9};
    // The two lists hold the addresses of the member pointers, so each turn fills in the cell and
    // highlight of one digit. Their order must stay 0 to 9, as the index is also used for the box,
    // the name and the ball.
    for (int digit = 0; digit < 10; ++digit) {
        const QRectF box = cellBox(digit);
        auto *cell = new BetCellItem(box, BetCellItem::Face::label(QString()), this);
        cell->setObjectName(QStringLiteral("s2w_bet") + QString::number(digit));
        // The ball is added before the chip stack: siblings with the same z value are drawn in the
        // order they were added, so a tall stack stands in front of the ball.
        makeDigitBall(digit, box, cell);
        auto *stack = new SingleChChipStackItem(cell);
        stack->setObjectName(QStringLiteral("coins_array"));
        // The stack's origin is the middle of the bottom chip's face. That chip's edge reaches 17
        // lower, which leaves 9 to the cell's lower border, and further chips grow upwards from
        // here.
        stack->setPos(box.center().x(), box.bottom() - 26);
        // Appended in digit order, which stack() relies on when it uses the digit as an index.
        m_stacks << stack;
        *cells[digit] = cell;
        *highs[digit] = makeHighlight(digit, box, this);
    }
    // The rows end at y 478, so these buttons start at 490. Two widths of 230 and a gap of 8 make
    // 468, the width of the five cells above.
    const qreal oddTop = CellTop + 2 * CellHeight + RowGap + 12;
    s2w_odd_btn = Controls::button(QStringLiteral("s2w_odd_btn"), QRectF(CellLeft, oddTop, 230, 46),
                                   QStringLiteral("ODD  1 3 5 7 9"), this);
    s2w_even_btn = Controls::button(QStringLiteral("s2w_even_btn"), QRectF(CellLeft + 238, oddTop, 230, 46),
                                    QStringLiteral("EVEN  0 2 4 6 8"), this);
    for (ButtonItem *button : {s2w_odd_btn, s2w_even_btn}) {
        button->setFrame(2);
        button->setLabelFont(Theme::font(17, QFont::Black));
    }

    // The right column: clock and bar, amounts, ticket options.
    s2w_time_txt = Controls::text(
        QStringLiteral("s2w_time_txt"), ClockFace,
        {.size = 44, .color = QColor(0xff000000), .align = Qt::AlignCenter, .weight = QFont::Black}, this);
    s2w_timer_mask = new SingleChTimerBarItem(ClockFace.bottom() + 14, 12, this);
    s2w_timer_masktop = s2w_timer_mask->s2w_timer_masktop();
    // The values start 104 from the panel's left and stop 16 short of its right, which gives them
    // 148. Rows are 46 apart, so row 2 runs from y 384 to 420, inside a panel that ends at 432.
    const qreal valueLeft = AmountPanel.left() + 104;
    const qreal valueWidth = AmountPanel.right() - 16 - valueLeft;
    const auto amount = [&](const QString &name, int row, QRgb colour) {
        auto *text = Controls::text(
            name, QRectF(valueLeft, AmountPanel.top() + 12 + row * 46, valueWidth, 36),
            {.size = 24, .color = QColor(colour), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
            this);
        text->setShrinkToFit(true);
        return text;
    };
    s2w_balance_txt = amount(QStringLiteral("s2w_balance_txt"), 0, Theme::Gold);
    s2w_total_bet_txt = amount(QStringLiteral("s2w_total_bet_txt"), 1, Theme::Text);
    s2w_totalwin_txt = amount(QStringLiteral("s2w_totalwin_txt"), 2, Theme::Text);
    s2w_print_enable_btn = ScreenParts::toggle(QStringLiteral("s2w_print_enable_btn"),
                                               QRectF(OptionsPanel.left() + 16, OptionsPanel.top() + 34, 236, 44),
                                               QStringLiteral("PRINT TICKET"), this);
    s2w_autoclaim_enable_btn = ScreenParts::toggle(QStringLiteral("s2w_autoclaim_enable_btn"),
                                                   QRectF(OptionsPanel.left() + 16, OptionsPanel.top() + 86, 236, 44),
                                                   QStringLiteral("AUTO CLAIM"), this);

    // The tray: chips, claim box, random picks, the board's buttons.
    const int values[] = {1, 2, 5, 10, 50, 100, 500, 1000};
    const QList<ChipItem **> chipMembers = {&s2w_coin_1,  &s2w_coin_2,   &s2w_coin_5,   &s2w_coin_10,
                                            &s2w_coin_50, &s2w_coin_100, &s2w_coin_500, &s2w_coin_1000};
    // The values and the member addresses run in parallel and must keep the same order. The last
    // chip ends at x 26 + 7 * 70 + 64 = 580, short of the divider that paint draws at 594.
    for (int i = 0; i < 8; ++i) {
        auto *chip = new ChipItem(QRectF(26 + i * 70, 624, 64, 64), values[i], this);
        chip->setObjectName(QStringLiteral("s2w_coin_") + QString::number(values[i]));
        chip->setZValue(1);
        *chipMembers[i] = chip;
    }
    s2w_coin_glow = new ChipGlowItem(64, this);
    s2w_coin_glow->setObjectName(QStringLiteral("s2w_coin_glow"));
    s2w_coin_glow->setZValue(2);
    // The glow starts on the chip of value 2, so this must come after the loop that creates the
    // chips. Its z value of 2 lays it over them, as they have 1.
    s2w_coin_glow->setPos(s2w_coin_2->centerInParent());

    s2wClaim_textBg = new LayerItem(QStringLiteral("s2wClaim_textBg"), this);
    s2w_claim_txt = new TextEntryItem(QRectF(608, 614, 248, 42), QStringLiteral("Ticket ID"), s2wClaim_textBg);
    s2w_claim_txt->setObjectName(QStringLiteral("s2w_claim_txt"));
    s2w_claim_btn =
        Controls::button(QStringLiteral("s2w_claim_btn"), QRectF(862, 614, 100, 42), QStringLiteral("CLAIM"), this);
    s2w_claim_btn->setFrame(2);
    const int picks[] = {2, 4, 6, 8};
    const QList<ButtonItem **> pickMembers = {&s2w_Rand_2, &s2w_Rand_4, &s2w_Rand_6, &s2w_Rand_8};
    // Picks and members run in parallel here too. Each button is named and labelled by its value
    // and not by its index.
    for (int i = 0; i < 4; ++i) {
        *pickMembers[i] = Controls::button(QStringLiteral("s2w_Rand_") + QString::number(picks[i]),
                                           QRectF(1058 + i * 51, 614, 46, 42), QString::number(picks[i]), this);
        (*pickMembers[i])->setFrame(2);
    }

    s2w_double_btn =
        Controls::button(QStringLiteral("s2w_double_btn"), QRectF(608, 664, 136, 44), QStringLiteral("DOUBLE"), this);
    s2w_clear_btn =
        Controls::button(QStringLiteral("s2w_clear_btn"), QRectF(750, 664, 136, 44), QStringLiteral("CLEAR"), this);
    s2w_previous_btn = Controls::button(QStringLiteral("s2w_previous_btn"), QRectF(892, 664, 148, 44),
                                        QStringLiteral("PREVIOUS"), this);
    for (ButtonItem *button : {s2w_double_btn, s2w_clear_btn, s2w_previous_btn})
        button->setFrame(2);
    // The disabled image and the live button share this box. The live one has z value 1 and covers
    // the other, so the grey image comes into view when the live button is hidden.
    const QRectF buy(1046, 664, 216, 44);
    bet_disableBtn = makeDisabledBuy(buy, this);
    s2w_bet_btn = Controls::button(QStringLiteral("s2w_bet_btn"), buy, QStringLiteral("BUY"), this);
    s2w_bet_btn->setLabelFont(Theme::font(22, QFont::Black));
    s2w_bet_btn->setLook(2, {QColor(0xff43e08c), QColor(0xff169a52), QColor(0xff03170b), QColor(0xff9af5c4)});
    s2w_bet_btn->setFrame(2);
    s2w_bet_btn->setZValue(1);

    // Overlays: the win window and the pop-up over the board, the coin showers over everything.
    const QPointF boardCentre = BoardPanel.center();
    // The z values decide what covers what: the win window at 60, its coins at 62, the balance
    // pop-up at 65, the coins over the whole stage at 70 and the info page at 80. They lie above
    // the message banner at 50, so a new overlay needs a value chosen against these.
    s2w_win_popup = new WinPopupItem(QSizeF(420, 230), this);
    s2w_win_popup->setObjectName(QStringLiteral("s2w_win_popup"));
    s2w_win_popup->setPos(boardCentre);
    s2w_win_popup->setZValue(60);
    s2w_you_win_coin_anim = new CoinShowerItem(QRectF(boardCentre.x() - 230, boardCentre.y() - 170, 460, 340), this);
    s2w_you_win_coin_anim->setObjectName(QStringLiteral("s2w_you_win_coin_anim"));
    s2w_you_win_coin_anim->setZValue(62);
    insufficient_balance = new SingleChInsufficientItem(QSizeF(440, 260), this);
    insufficient_balance->setPos(boardCentre);
    insufficient_balance->setZValue(65);
    coin_animation = new CoinShowerItem(QRectF(0, 0, Theme::StageWidth, Theme::StageHeight), this);
    coin_animation->setObjectName(QStringLiteral("coin_animation"));
    coin_animation->setZValue(70);

    s2w_info_page = new LayerItem(QStringLiteral("s2w_info_page"), this);
    s2w_info_page->setZValue(80);
    s2w_info_page->hide();
}

QList<BetCellItem *> SingleChScreenItem::positions() const
{
    return {s2w_bet0, s2w_bet1, s2w_bet2, s2w_bet3, s2w_bet4, s2w_bet5, s2w_bet6, s2w_bet7, s2w_bet8, s2w_bet9};
}

SingleChChipStackItem *SingleChScreenItem::stack(int digit) const
{
    // A digit outside the board gives null, which the caller has to expect.
    return digit >= 0 && digit < m_stacks.size() ? m_stacks[digit] : nullptr;
}

QList<ClipItem *> SingleChScreenItem::highlights() const
{
    // showCenterResult looks up the digit by its place in this list, so the order must not change.
    return {s2w_high0, s2w_high1, s2w_high2, s2w_high3, s2w_high4,
            s2w_high5, s2w_high6, s2w_high7, s2w_high8, s2w_high9};
}

QList<ChipItem *> SingleChScreenItem::chips() const
{
    return {s2w_coin_1, s2w_coin_2, s2w_coin_5, s2w_coin_10, s2w_coin_50, s2w_coin_100, s2w_coin_500, s2w_coin_1000};
}

QList<ButtonItem *> SingleChScreenItem::randomPicks() const
{
    return {s2w_Rand_2, s2w_Rand_4, s2w_Rand_6, s2w_Rand_8};
}

int SingleChScreenItem::wheelSegment(int digit)
{
    if (digit < 0 || digit > 9)
        return -1;
    // Adding 10 keeps the left side of the remainder from going negative, which in C++ would give
    // a negative segment. Digit 2 gives (2 - 4 + 10) % 10 = 8, and segment 8 leads back to (8 + 4)
    // % 10 = 2.
    return (digit - SegmentDigitOffset + 10) % 10;
}

QRectF SingleChScreenItem::boundingRect() const
{
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

void SingleChScreenItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The backdrop goes first, as everything painted after it lies on top. The child items are
    // drawn after this whole method, so nothing here can cover a control.
    paintBackdrop(p);
    p->setRenderHint(QPainter::Antialiasing);

    // Top bar: the game's mark, its name and the draw's particulars.
    for (int i = 0; i < 10; ++i) {
        const int digit = (i + SegmentDigitOffset) % 10;
        QPainterPath slice;
        slice.moveTo(QPointF(122, 34));
        // Qt's angles run counter-clockwise, so the negative sweep takes the slices clockwise, in
        // the wheel's digit order. Slice 0 goes from 72 to 36 degrees and slice 1 from 36 to 0;
        // ten of them close the circle.
        slice.arcTo(QRectF(104, 16, 36, 36), 90 - i * 36 - 18, -36);
        slice.closeSubpath();
        p->setPen(QPen(QColor(Theme::Gold), 0.8));
        p->setBrush(SingleChLook::digitColour(digit));
        p->drawPath(slice);
    }
    // The dark disc is painted after the slices and hides their tips, which turns the pie into a
    // small wheel.
    p->setBrush(QColor(0xff121a2e));
    p->drawEllipse(QPointF(122, 34), 7, 7);
    p->setPen(QColor(Theme::Gold));
    p->setFont(Theme::font(21, QFont::Black));
    p->drawText(QRectF(148, 14, 184, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SINGLE CHANCE"));
    ScreenParts::paintLabel(p, QRectF(344, 12, 150, 16), QStringLiteral("PLAYER"));
    ScreenParts::paintLabel(p, QRectF(516, 12, 124, 16), QStringLiteral("DRAW NO."));
    ScreenParts::paintLabel(p, QRectF(656, 12, 124, 16), QStringLiteral("NEXT DRAW"));
    ScreenParts::paintLabel(p, QRectF(796, 12, 150, 16), QStringLiteral("BALANCE"));
    p->setPen(QPen(QColor(Theme::Line), 1));
    for (qreal x : {334.0, 506.0, 646.0, 786.0})
        p->drawLine(QPointF(x, 16), QPointF(x, 54));

    // The info line and the results panel.
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(QColor(0xff0c1427));
    p->drawRoundedRect(TopInfo, 12, 12);
    ScreenParts::paintPanel(p, HistoryPanel);
    ScreenParts::paintLabel(p, QRectF(HistoryPanel.left() + 6, HistoryPanel.top(), 52, HistoryPanel.height()),
                            QStringLiteral("LAST\nDRAWS"), Qt::AlignCenter);

    ScreenParts::paintPool(p, WheelCentre, WheelRadius * 1.45);
    ScreenParts::paintFelt(p, BoardPanel);
    p->setPen(QColor(242, 179, 61, 210));
    p->setFont(Theme::font(14, QFont::Black));
    p->drawText(QRectF(BoardPanel.left(), BoardPanel.top() + 8, BoardPanel.width(), 24), Qt::AlignCenter,
                QStringLiteral("PICK YOUR LUCKY DIGIT"));
    p->setPen(QColor(242, 179, 61, 150));
    p->setFont(Theme::font(11, QFont::Bold));
    p->drawText(QRectF(BoardPanel.left(), BoardPanel.bottom() - 34, BoardPanel.width(), 22), Qt::AlignCenter,
                QStringLiteral("UP TO 5000 ON EACH DIGIT  ·  RIGHT CLICK TAKES A CHIP BACK"));

    // Right column.
    ScreenParts::paintPanel(p, ClockPanel, QStringLiteral("NEXT DRAW IN"));
    p->setPen(QPen(QColor(0xff8c7a4a), 1.4));
    QLinearGradient lcd(ClockFace.topLeft(), ClockFace.bottomLeft());
    lcd.setColorAt(0, QColor(0xfffbf3d5));
    lcd.setColorAt(1, QColor(0xffe6d6a4));
    p->setBrush(lcd);
    p->drawRoundedRect(ClockFace, 10, 10);
    // A small clock face at the right of the timer bar. Its centre, 20 below the clock field, is
    // level with the middle of the bar, which starts at 14 and is 12 high.
    const QPointF dial(1226, ClockFace.bottom() + 20);
    p->setPen(QPen(QColor(Theme::TextMuted), 1.6));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(dial, 8, 8);
    p->drawLine(dial, dial + QPointF(0, -5));
    p->drawLine(dial, dial + QPointF(4, 2));

    ScreenParts::paintPanel(p, AmountPanel);
    // The rows painted here go with the three value texts that the constructor sets 46 apart in
    // this panel.
    ScreenParts::paintAmountRows(p, AmountPanel);
    ScreenParts::paintPanel(p, OptionsPanel, QStringLiteral("TICKET OPTIONS"));

    ScreenParts::paintTray(p, Tray);
    ScreenParts::paintLabel(p, QRectF(970, 614, 84, 42), QStringLiteral("RANDOM\nPICK"), Qt::AlignCenter);
    p->setPen(QPen(QColor(Theme::Line), 1));
    p->drawLine(QPointF(594, 612), QPointF(594, 704));
}

// --- Result displays ---------------------------------------------------------------------------------------------

void SingleChScreenItem::showCenterResult(int digit, int bonus)
{
    // The spin animation leaves the hub before the result takes its place. Its hiding and the
    // result's showing both reach the emblem, which ends up hidden.
    s2w_center_bonus_anim->rewindAndHide();
    s2w_center_result_txt->setText(QString::number(digit));
    // An earlier result left the clip stopped on its last frame, so it goes back to frame 1 for
    // the pop to run again.
    s2w_center_result->gotoFrame(1);
    s2w_center_result->show();
    s2w_center_result->play(ClipFramesPerSecond, false);
    // The bonus is used directly as the badge's frame number, so it must be a frame the badge has.
    s2w_center_bonus->gotoFrame(bonus);
    s2w_center_bonus_final->gotoFrame(1);
    s2w_center_bonus_final->show();
    s2w_center_bonus_final->play(ClipFramesPerSecond, false);
    // For a digit outside 0 to 9 value() returns null and no cell lights up, though the number is
    // still shown on the hub. Otherwise the highlight runs to frame 10 and holds.
    if (ClipItem *high = highlights().value(digit)) {
        high->gotoFrame(1);
        high->play(ClipFramesPerSecond, false);
    }
}

void SingleChScreenItem::hideResultDisplays()
{
    // This clears the wheel's displays only. The digit lit by showCenterResult stays lit, and a
    // running spin animation goes on; each has to be ended separately.
    s2w_wheel_glow->rewindAndHide();
    s2w_center_bonus_final->stop();
    s2w_center_bonus_final->hide();
    s2w_center_result->stop();
    s2w_center_result->hide();
}

void SingleChScreenItem::showHistory(const QList<SingleChDisplay::HistoryBox> &boxes)
{
    // Entry 0 is the latest result and goes to the rightmost box. The list may hold at most ten
    // entries, since box() gives null pointers beyond that; with fewer, the remaining boxes keep
    // what they showed.
    for (int i = 0; i < boxes.size(); ++i) {
        const SingleChHistoryItem::Box &box = s2w_hist_pannel->box(i);
        const SingleChDisplay::HistoryBox &shown = boxes[i];
        // An entry that is not filled hides its box, but its frame and texts are still written, so
        // no old result is left in it.
        box.box->setVisible(shown.filled);
        box.box->gotoFrame(shown.frame);
        box.time_txt->setText(shown.time);
        box.number_txt->setText(shown.number);
        box.bonusnumber_txt->setText(shown.bonusNumber);
        box.bns->gotoFrame(shown.bonusFrame);
    }
    // The ring belongs round a real result: with an empty list or an unfilled first entry it is
    // hidden and its pulse is not started.
    const bool latest = !boxes.isEmpty() && boxes.first().filled;
    s2w_his_high->setVisible(latest);
    if (latest)
        s2w_his_high->play(ClipFramesPerSecond, true);
}
