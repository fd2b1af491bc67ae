/*
 * Builds the whole game screen in its constructor as a tree of child items at fixed stage
 * coordinates, and paints the still background they stand on. Constants shared by the constructor
 * and paint keep cells, titles and panels aligned, but many top bar and tray positions are plain
 * numbers in both places and must be changed together. The wheel's markers, centre and spin
 * animation are children of the wheel and use coordinates relative to its centre. Cells are kept
 * in lists by digit or number, and overlays are ordered by explicit z values. Apart from passing
 * on the two wheel angles, nothing here runs the game: the items are left for other code to fill,
 * show and connect.
 */
#include "games/doubleCh/ui/DoubleChScreenItem.h"

#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/DoubleChWheel.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChCenterItem.h"
#include "games/doubleCh/ui/DoubleChHistoryItem.h"
#include "games/doubleCh/ui/DoubleChStatusBarItem.h"
#include "games/doubleCh/ui/DoubleChTimerBarItem.h"
#include "games/doubleCh/ui/DoubleChTooltipItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/LayerItem.h"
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

#include <cmath>

namespace {

// Centre and radius are in stage units. The band and hub below are shares of the radius: the outer
// ring takes 0.34 of 182, so it runs from 120.12 out to 182, and the hub ends at 54.6.
constexpr QPointF WheelCentre(240, 332);
constexpr qreal WheelRadius = 182;
constexpr qreal OuterBand = 0.34;
constexpr qreal HubShare = 0.3;

// The board: column headers (units) across the top, row headers (tens) down the left, the hundred numbers
// between, the bahar digits (tens) beside the rows and the andar digits (units) under the columns.
constexpr QRectF BoardPanel(470, 104, 538, 494);
// The grid's pieces must fit inside BoardPanel, which ends at x 1008 and y 598. The last column
// ends at 528 + 9 * 42 + 38 = 944, before the bahar cells at 954, and the last row at 152 + 9 * 37
// + 33 = 518, above the andar cells at 528.
constexpr qreal HeaderLeft = 480;
constexpr qreal HeaderWidth = 42;
constexpr qreal GridLeft = 528;
constexpr qreal CellWidth = 38;
constexpr qreal CellGap = 4;
constexpr qreal ColumnHeaderTop = 114;
constexpr qreal ColumnHeaderHeight = 32;
constexpr qreal GridTop = 152;
constexpr qreal CellHeight = 33;
constexpr qreal BaharLeft = 954;
constexpr qreal BaharWidth = 46;
constexpr qreal AndarTop = 528;
constexpr qreal AndarHeight = 44;

constexpr QRectF AmountPanel(1020, 234, 242, 140);
constexpr QRectF Tray(12, 604, 1256, 110);

// Left edge of a column, for its header, its numbers and its andar digit alike. Column 7 starts at
// 528 + 7 * 42 = 822.
qreal columnX(int column) { return GridLeft + column * (CellWidth + CellGap); }
// Top edge of a row, for its header, its numbers and its bahar digit alike. Row 4 starts at 152 +
// 4 * 37 = 300.
qreal rowY(int row) { return GridTop + row * (CellHeight + CellGap); }

ButtonItem *makeButton(const QString &name, const QRectF &box, const QString &label, QGraphicsItem *parent,
                       qreal fontSize = 17)
{
    ButtonItem *button = Controls::button(name, box, label, parent, fontSize);
    // Every button of this board responds while betting is open and keeps one live look.
    button->setFrame(2);
    return button;
}

// The marker over a wheel's segment at the top: a gold frame round the digit the wheel brought there.
ClipItem *makeMarker(const QString &name, const QRectF &box, QGraphicsItem *parent)
{
    // The drawing takes its size from the rectangle it is handed, so both wheels can use it with
    // markers of different sizes. The clip has a single frame, which is why the frame number is
    // ignored.
    auto *marker = new ClipItem(box, 1,
                                [](QPainter *p, const QRectF &r, int) {
                                    p->setRenderHint(QPainter::Antialiasing);
                                    p->setPen(Qt::NoPen);
                                    p->setBrush(QColor(0, 0, 0, 110));
                                    p->drawRoundedRect(r.translated(0, 2), 9, 9);
                                    QLinearGradient g(r.topLeft(), r.bottomLeft());
                                    g.setColorAt(0, QColor(0xfffff0b8));
                                    g.setColorAt(1, QColor(0xfff2a516));
                                    p->setBrush(g);
                                    p->setPen(QPen(QColor(0xffffffff), 2));
                                    p->drawRoundedRect(r, 9, 9);
                                },
                                parent);
    marker->setObjectName(name);
    // The marker is only decoration and must not take presses meant for what lies under it.
    marker->setAcceptedMouseButtons(Qt::NoButton);
    return marker;
}

// While the wheels turn: an arc of light runs round the hub's rim, brightest at its head.
void paintSpinAnim(QPainter *p, const QRectF &r, int frame)
{
    p->setRenderHint(QPainter::Antialiasing);
    // It covers the centre's own mark while the wheels turn.
    QRadialGradient dome(r.center() - QPointF(0, r.height() * 0.15), r.width() * 0.6);
    dome.setColorAt(0, QColor(0xff2a3a66));
    dome.setColorAt(1, QColor(0xff0b1224));
    p->setPen(QPen(QColor(Theme::GoldDeep), 2));
    p->setBrush(dome);
    p->drawEllipse(r.adjusted(3, 3, -3, -3));
    const QRectF ring = r.adjusted(5, 5, -5, -5);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Frame 1
    // therefore starts at the bottom, and each frame steps 240 sixteenths, or 15 degrees,
    // clockwise. After 24 frames the arc has gone round once and the loop closes without a jump,
    // so the 24 must equal the frame count given to Bonus_Anim.
    const int head = -90 * 16 - (frame - 1) * (360 * 16 / 24);
    // Eight pieces of 10 degrees trail behind the head, 80 degrees in all. Opacity falls from 255
    // to 45 and pen width from 6 to 2.5; a ninth piece would still have opacity 15, but a tenth
    // would go below zero.
    for (int i = 0; i < 8; ++i) {
        p->setPen(QPen(QColor(255, 214, 102, 255 - i * 30), 6 - i * 0.5, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(ring, head + i * 10 * 16, 10 * 16);
    }
    p->setPen(QColor(0xffffe08a));
    p->setFont(Theme::font(r.height() * 0.17, QFont::Black));
    p->drawText(r, Qt::AlignCenter, QStringLiteral("GOOD\nLUCK"));
}

} // namespace

// The order of construction matters: siblings with the same z are stacked in the order they were
// added, and some steps use items built earlier, such as the glow that is placed on a chip. Items
// created with a parent are deleted with it, so the pointers kept here do not own them.
DoubleChScreenItem::DoubleChScreenItem(QGraphicsItem *parent)
    : ScreenItem(parent)
{
    setObjectName(QStringLiteral("DOUBLE_CHANCE_SCREEN"));

    // Top bar.
    player_txt = Controls::text(QStringLiteral("player_txt"), QRectF(288, 30, 160, 26),
                                {.size = 18, .color = QColor(Theme::Text)}, this);
    player_txt->setShrinkToFit(true);
    unique_id_txt = Controls::text(QStringLiteral("unique_id_txt"), QRectF(462, 30, 118, 26),
                                   {.size = 18, .color = QColor(Theme::Text)}, this);
    // The caption sits in the band at y 12 where paint draws the PLAYER and DRAW NO. labels, with
    // its value below at y 30 like theirs. It is an item of its own, so its wording can be changed
    // while the screen is up.
    double_drawText = Controls::text(QStringLiteral("double_drawText"), QRectF(594, 12, 120, 16),
                                     {.size = 11,
                                      .color = QColor(Theme::TextMuted),
                                      .align = Qt::AlignLeft | Qt::AlignVCenter,
                                      .weight = QFont::Black},
                                     this);
    double_drawText->setText(QStringLiteral("NEXT DRAW"));
    double_drawTime = Controls::text(QStringLiteral("double_drawTime"), QRectF(594, 30, 120, 26),
                                     {.size = 18, .color = QColor(Theme::Text)}, this);
    double_autoclaim_enable_btn =
        ScreenParts::toggle(QStringLiteral("double_autoclaim_enable_btn"), QRectF(736, 20, 50, 32), QString(), this,
                            ScreenParts::SwitchTrack::FillBox);
    double_autoclaim_enable_txt = Controls::text(QStringLiteral("double_autoclaim_enable_txt"), QRectF(792, 20, 96, 32),
                                                 {.size = 13, .color = QColor(Theme::Text)}, this);
    double_autoclaim_enable_txt->setText(QStringLiteral("AUTO CLAIM"));
    double_print_enable_btn = ScreenParts::toggle(QStringLiteral("double_print_enable_btn"), QRectF(896, 20, 50, 32),
                                                  QString(), this, ScreenParts::SwitchTrack::FillBox);
    double_print_enable_txt = Controls::text(QStringLiteral("double_print_enable_txt"), QRectF(952, 20, 64, 32),
                                             {.size = 13, .color = QColor(Theme::Text)}, this);
    double_print_enable_txt->setText(QStringLiteral("PRINT"));
    double_info_btn = ScreenParts::iconButton(QStringLiteral("double_info_btn"), QRectF(1074, 12, 44, 44),
                                              ScreenParts::Glyph::Info, this, ScreenParts::IconFrames::AlwaysLive);
    doubleZel_music_btn = ScreenParts::iconButton(QStringLiteral("doubleZel_music_btn"), QRectF(1124, 12, 44, 44),
                                                  ScreenParts::Glyph::Speaker, this);
    Btn_Minimize = WindowButtons::makeMinimize(QStringLiteral("Btn_Minimize"), QPointF(1178, 14), this);
    double_closeGame = WindowButtons::makeClose(QStringLiteral("double_closeGame"), QPointF(1224, 14), this);

    // The second way out, beside the status bar: back to the lobby.
    double_closeGame_small = new ButtonItem(QRectF(20, 66, 96, 30), QString(), this);
    double_closeGame_small->setObjectName(QStringLiteral("double_closeGame_small"));
    double_closeGame_small->setPainter([](QPainter *p, const QRectF &r, int, bool hovered, bool down) {
        // While the button is held down the whole look shifts one unit lower. The inset of 1
        // leaves room for that shift and for the outline inside the button's box.
        const QRectF c = r.adjusted(1, 1, -1, -1).translated(0, down ? 1 : 0);
        p->setPen(QPen(QColor(hovered ? Theme::Gold : Theme::Line), 1.2));
        p->setBrush(QColor(hovered ? 0xff22304f : 0xff141e35));
        p->drawRoundedRect(c, c.height() / 2, c.height() / 2);
        p->setPen(QPen(QColor(Theme::Gold), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF a(c.left() + 18, c.center().y());
        // Three points make an arrowhead pointing left, with its tip at a. The word starts 28 in
        // from the left edge, clear of the arrow that ends at 24.
        p->drawPolyline(QPolygonF{a + QPointF(6, -6), a, a + QPointF(6, 6)});
        p->setPen(QColor(Theme::Text));
        p->setFont(Theme::font(13, QFont::Black));
        p->drawText(c.adjusted(28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("LOBBY"));
    });
    status_bar_mc = new DoubleChStatusBarItem(QRectF(124, 66, 1136, 30), this);

    // The two wheels: tens outside (green), units inside (red), each digit where the angle tables expect it.
    WheelItem::Options wheel;
    wheel.radius = WheelRadius;
    wheel.outerBand = OuterBand;
    wheel.hubRadius = HubShare;
    // Both rings get the same digit on the same segment, so one segment table serves the two
    // wheels. Shades alternate by segment, not by digit, which keeps neighbours distinct whatever
    // the order of the digits, as long as the number of segments is even.
    for (int segment = 0; segment < DoubleChWheel::DigitCount; ++segment) {
        const QString digit = QString::number(DoubleChWheel::digitOn(segment));
        wheel.outerFaces << WheelFace::label(digit, QColor(segment % 2 ? 0xff0d3b2e : 0xff1a7a4c));
        wheel.innerFaces << WheelFace::label(digit, QColor(segment % 2 ? 0xff5a1020 : 0xff9c1c34));
    }
    double_wheel = new WheelItem(wheel, this);
    double_wheel->setObjectName(QStringLiteral("double_wheel"));
    // From here on the wheel's children are placed relative to its centre, with negative y
    // pointing up.
    double_wheel->setPos(WheelCentre);
    double_wheel->outerRing()->setObjectName(QStringLiteral("double_wheel1"));
    double_wheel->innerRing()->setObjectName(QStringLiteral("double_wheel2"));

    win_glow_rotation_mc = new WinGlowItem(WheelRadius * 1.42, double_wheel);
    win_glow_rotation_mc->setObjectName(QStringLiteral("win_glow_rotation_mc"));
    // A child is normally drawn over its parent. This flag puts the glow behind the wheel, so only
    // the part reaching past the rim shows: its size is 1.42 times the wheel's radius.
    win_glow_rotation_mc->setFlag(ItemStacksBehindParent);
    win_glow_rotation_mc->hide();

    const qreal outerInner = WheelRadius * (1 - OuterBand);
    const qreal hub = WheelRadius * HubShare;
    // The middle of each ring, measured from the centre: (182 + 120.12) / 2 = 151.06 for the outer
    // and (120.12 + 54.6) / 2 = 87.36 for the inner. The markers are centred on these heights, so
    // the outer one, 46 high, spans 128.06 to 174.06 and stays within its ring.
    const qreal outerMid = (WheelRadius + outerInner) / 2;
    const qreal innerMid = (outerInner + hub) / 2;
    outerArrow = makeMarker(QStringLiteral("outerArrow"), QRectF(-25, -outerMid - 23, 50, 46), double_wheel);
    // The text is a child of the marker, so it is hidden and shown with it. The marker stays at
    // its parent's origin, so the same rectangle fits both.
    wheel_1_txt = Controls::text(
        QStringLiteral("wheel_1_txt"), QRectF(-25, -outerMid - 23, 50, 46),
        {.size = 32, .color = QColor(0xff2a1800), .align = Qt::AlignCenter, .weight = QFont::Black}, outerArrow);
    innerArrow = makeMarker(QStringLiteral("innerArrow"), QRectF(-22, -innerMid - 21, 44, 42), double_wheel);
    wheel_2_txt = Controls::text(
        QStringLiteral("wheel_2_txt"), QRectF(-22, -innerMid - 21, 44, 42),
        {.size = 28, .color = QColor(0xff2a1800), .align = Qt::AlignCenter, .weight = QFont::Black}, innerArrow);
    for (ClipItem *marker : {outerArrow, innerArrow}) {
        // Within the wheel the markers lie lowest of the overlays, then the centre, then the spin
        // animation, which has to be above the centre to cover its mark.
        marker->setZValue(WheelItem::OverlayZ - 1);
        marker->hide();
    }

    doubleCenter = new DoubleChCenterItem(hub, double_wheel);
    doubleCenter->setZValue(WheelItem::OverlayZ + 1);
    // The square encloses the hub exactly, the same size as the centre item it covers. The 24
    // frames are the number paintSpinAnim divides the full turn by.
    Bonus_Anim = new ClipItem(QRectF(-hub, -hub, 2 * hub, 2 * hub), 24, paintSpinAnim, double_wheel);
    Bonus_Anim->setObjectName(QStringLiteral("Bonus_Anim"));
    Bonus_Anim->setZValue(WheelItem::OverlayZ + 2);
    Bonus_Anim->setFramesCached(true);
    Bonus_Anim->hide();

    // The wheel's captions, so a glance tells which ring gives which digit.
    double_info_txt = Controls::text(
        QStringLiteral("double_info_txt"), QRectF(28, 552, 424, 34),
        {.size = 22, .color = QColor(Theme::Gold), .align = Qt::AlignCenter, .weight = QFont::Black}, this);
    double_info_txt->setShrinkToFit(true);

    // The board.
    double_window = new LayerItem(QStringLiteral("double_window"), this);
    // The headers are appended in order of digit, so a list index is the column's or row's own
    // digit.
    for (int column = 0; column < 10; ++column) {
        auto *header = new DoubleChCellItem(QRectF(columnX(column), ColumnHeaderTop, CellWidth, ColumnHeaderHeight),
                                            DoubleChCellItem::Kind::Header, QString::number(column), double_window);
        header->setObjectName(QStringLiteral("double_column_") + QString::number(column));
        m_columns << header;
    }
    for (int row = 0; row < 10; ++row) {
        auto *header = new DoubleChCellItem(QRectF(HeaderLeft, rowY(row), HeaderWidth, CellHeight),
                                            DoubleChCellItem::Kind::Header, QString::number(row), double_window);
        header->setObjectName(QStringLiteral("double_row_") + QString::number(row));
        m_rows << header;
    }
    // The tens choose the row and the units the column. Number 47 lands in row 4, column 7, at x
    // 822 and y 300. Its index in the list is the number itself, while its cell id comes from the
    // table and need not be the same.
    for (int n = 0; n < DoubleChTable::NumberCount; ++n) {
        const int cell = DoubleChTable::doubleCell(n);
        auto *item = new DoubleChCellItem(QRectF(columnX(n % 10), rowY(n / 10), CellWidth, CellHeight),
                                          DoubleChCellItem::Kind::Number, DoubleChTable::cellText(cell), double_window);
        item->setObjectName(DoubleChTable::cellName(cell));
        m_numbers << item;
    }
    // The board's 120 cells never move: a repaint of a loop elsewhere passes over them at once.
    double_window->holdChildrenInBox();
    // One pass makes both lines of digits: andar digit 3 stands under column 3, and bahar digit 3
    // beside row 3. Both lists are indexed by digit.
    for (int digit = 0; digit < 10; ++digit) {
        const int a = DoubleChTable::andarCell(digit);
        auto *andar = new DoubleChCellItem(QRectF(columnX(digit), AndarTop, CellWidth, AndarHeight),
                                           DoubleChCellItem::Kind::Andar, DoubleChTable::cellText(a), this);
        andar->setObjectName(DoubleChTable::cellName(a));
        m_andar << andar;
        const int b = DoubleChTable::baharCell(digit);
        auto *bahar = new DoubleChCellItem(QRectF(BaharLeft, rowY(digit), BaharWidth, CellHeight),
                                           DoubleChCellItem::Kind::Bahar, DoubleChTable::cellText(b), this);
        bahar->setObjectName(DoubleChTable::cellName(b));
        m_bahar << bahar;
    }

    // The right column: countdown, amounts, the last results.
    timer_slide = new DoubleChTimerBarItem(QRectF(1020, 106, 242, 120), this);
    // The left 100 units of the panel are left to the row captions. The values are 1262 - 14 -
    // 1120 = 128 wide and aligned right, so the three amounts end on one edge.
    const qreal valueLeft = AmountPanel.left() + 100;
    const qreal valueWidth = AmountPanel.right() - 14 - valueLeft;
    double_balance_txt = Controls::text(
        QStringLiteral("double_balance_txt"), QRectF(valueLeft, AmountPanel.top() + 10, valueWidth, 36),
        {.size = 23, .color = QColor(Theme::Gold), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    double_total_bet_txt = Controls::text(
        QStringLiteral("double_total_bet_txt"), QRectF(valueLeft, AmountPanel.top() + 52, valueWidth, 36),
        {.size = 23, .color = QColor(Theme::Text), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    double_total_win_txt = Controls::text(
        QStringLiteral("double_total_win_txt"), QRectF(valueLeft, AmountPanel.top() + 94, valueWidth, 36),
        {.size = 23, .color = QColor(0xffffe08a), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    // An amount too long for its 128 units gets smaller type instead of running over the caption.
    for (TextItem *amount : {double_balance_txt, double_total_bet_txt, double_total_win_txt})
        amount->setShrinkToFit(true);
    wheel_number_history = new DoubleChHistoryItem(QRectF(1020, 382, 242, 216), this);

    // The tray: chips, random picks, the claim box and the board's buttons.
    const int values[] = {1, 2, 5, 10, 20, 50, 100, 500, 1000};
    const QString chipNames[] = {QStringLiteral("double_fun_coin_1"),   QStringLiteral("double_fun_coin_2"),
                                 QStringLiteral("double_fun_coin_5"),   QStringLiteral("double_fun_coin_10"),
                                 QStringLiteral("double_fun_coin_20"),  QStringLiteral("double_fun_coin_50"),
                                 QStringLiteral("double_fun_coin_100"), QStringLiteral("double_fun_coin_500"),
                                 QStringLiteral("double_fun_coin_1000")};
    for (int i = 0; i < 9; ++i) {
        auto *chip = new ChipItem(QRectF(26 + i * 64, 626, 60, 60), values[i], this);
        chip->setObjectName(chipNames[i]);
        chip->setZValue(1);
        m_chips << chip;
    }
    double_coinGlow = new ChipGlowItem(60, this);
    double_coinGlow->setObjectName(QStringLiteral("double_coinGlow"));
    double_coinGlow->setZValue(2);
    // DefaultChip is an index into the list, not a chip's value, and the chips have to exist
    // before the glow can be placed.
    double_coinGlow->placeOn(m_chips[DoubleChTable::DefaultChip]);

    const int picks[] = {5, 10, 15, 20, 25, 50, 75};
    for (int i = 0; i < 7; ++i) {
        // Four buttons stand in the upper row and three in the lower. The lower row starts 26
        // further right, half of the step of 52, so both are centred on x 716. The pick of 50, at
        // i = 5, starts at 640 + 52 = 692.
        const QRectF box = i < 4 ? QRectF(614 + i * 52, 628, 48, 32) : QRectF(640 + (i - 4) * 52, 666, 48, 32);
        // The object name carries the count, as in doublRand_25, so a button can be found by the
        // number it picks.
        m_randomPicks << makeButton(QStringLiteral("doublRand_") + QString::number(picks[i]), box,
                                    QString::number(picks[i]), this, 15);
    }

    double_claimTextBg = new LayerItem(QStringLiteral("double_claimTextBg"), this);
    // The entry field belongs to the claim layer, while the claim button beside it is a child of
    // the screen.
    double_claim_txt = new TextEntryItem(QRectF(838, 614, 172, 40), QStringLiteral("Ticket ID"), double_claimTextBg);
    double_claim_txt->setObjectName(QStringLiteral("double_claim_txt"));
    double_claim_btn = makeButton(QStringLiteral("double_claim_btn"), QRectF(1016, 614, 158, 40), QStringLiteral("CLAIM"), this);
    double_clear_btn = makeButton(QStringLiteral("double_clear_btn"), QRectF(838, 662, 80, 44), QStringLiteral("CLEAR"), this, 15);
    double_double_btn = makeButton(QStringLiteral("double_double_btn"), QRectF(923, 662, 80, 44), QStringLiteral("DOUBLE"), this, 15);
    double_tripple_btn = makeButton(QStringLiteral("double_tripple_btn"), QRectF(1008, 662, 80, 44), QStringLiteral("TRIPLE"), this, 15);
    // One unit wider than its three neighbours, so that the row ends at 1174, flush with the claim
    // button above.
    double_previous_btn = makeButton(QStringLiteral("double_previous_btn"), QRectF(1093, 662, 81, 44), QStringLiteral("REBET"), this, 15);
    double_buy_btn = makeButton(QStringLiteral("double_buy_btn"), QRectF(1182, 614, 78, 92), QStringLiteral("BUY"), this, 22);
    // The colours are set for frame 2 because makeButton leaves its buttons on that frame.
    double_buy_btn->setLook(2, {QColor(0xff43e08c), QColor(0xff169a52), QColor(0xff03170b), QColor(0xff9af5c4)});

    // Overlays: the tool tip over the board, the win window, the coin shower over everything.
    double_tooltip = new DoubleChTooltipItem(this);
    double_tooltip->setZValue(50);
    // The tip is given the board's panel as its bounds, not the whole stage.
    double_tooltip->setBounds(BoardPanel);
    double_tooltip->hide();
    // The win window stays up through the next betting: it stands over the lower half of the wheels, where it
    // hides no cell of the board, and leaves the arrows' digits in view.
    doublewin_popup = new WinPopupItem(QSizeF(380, 200), this);
    doublewin_popup->setObjectName(QStringLiteral("doublewin_popup"));
    doublewin_popup->winText()->setObjectName(QStringLiteral("tovak12_youWinText"));
    doublewin_popup->setPos(WheelCentre + QPointF(0, 80));
    // The z values are spaced apart: tool tip 50, win window 60, coin shower 70, information page
    // 80. An open information page therefore covers even the falling coins.
    doublewin_popup->setZValue(60);
    coin_animation = new CoinShowerItem(QRectF(0, 0, Theme::StageWidth, Theme::StageHeight), this);
    coin_animation->setObjectName(QStringLiteral("coin_animation"));
    coin_animation->setZValue(70);

    double_info_page = new LayerItem(QStringLiteral("double_info_page"), this);
    double_info_page->setZValue(80);
    double_info_page->hide();
}

// The andar digits come first, then the bahar digits, then the numbers, so number 47 is at
// position 10 + 10 + 47 = 67. Row and column headers are left out. The list is put together anew
// on each call, so a caller that loops often should keep it.
QList<DoubleChCellItem *> DoubleChScreenItem::boardCells() const
{
    return m_andar + m_bahar + m_numbers;
}

// The angle is handed straight to the wheel item and not kept here, so there is no second copy to
// fall out of step.
void DoubleChScreenItem::setOuterRotation(qreal degrees)
{
    double_wheel->setWheelRotation(degrees);
}

void DoubleChScreenItem::setInnerRotation(qreal degrees)
{
    double_wheel->setInnerRotation(degrees);
}

QRectF DoubleChScreenItem::boundingRect() const
{
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

// Parents are drawn before their children, so everything here lies beneath the items made in the
// constructor. What is painted here does not depend on the state of the game. Text that changes
// during play belongs in a child item, which can repaint alone.
void DoubleChScreenItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintBackdrop(p);
    using namespace ScreenParts;
    p->setRenderHint(QPainter::Antialiasing);

    // Top bar: the game's mark (two rings over each other) and the draw's particulars.
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(0xff2fbf71), 5));
    p->drawEllipse(QPointF(38, 36), 16, 16);
    p->setPen(QPen(QColor(0xffe5484d), 5));
    p->drawEllipse(QPointF(60, 36), 16, 16);
    p->setPen(QColor(Theme::Gold));
    p->setFont(Theme::font(21, QFont::Black));
    p->drawText(QRectF(86, 14, 190, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DOUBLE CHANCE"));
    // These captions stand over player_txt and unique_id_txt and share their x and width, so
    // moving either text means moving its caption too.
    paintLabel(p, QRectF(288, 12, 160, 16), QStringLiteral("PLAYER"));
    paintLabel(p, QRectF(462, 12, 118, 16), QStringLiteral("DRAW NO."));
    p->setPen(QPen(QColor(Theme::Line), 1));
    // The dividers stand in the gaps between the groups of the top bar, for example 452 between
    // the player's name ending at 448 and the draw number starting at 462.
    for (qreal x : {278.0, 452.0, 584.0, 724.0, 1062.0})
        p->drawLine(QPointF(x, 16), QPointF(x, 54));

    // Behind the wheels: a soft pool of light, and the two rings' captions.
    paintPool(p, WheelCentre, WheelRadius * 1.45);
    p->setPen(Qt::NoPen);
    // The two captions mirror each other about the wheel's centre: one starts 214 to its left, the
    // other ends 118 + 96 = 214 to its right. At y 506 they sit by the lower edge of the wheels,
    // out in the corners where the circle leaves room.
    const QRectF tens(WheelCentre.x() - 214, WheelCentre.y() + WheelRadius - 8, 96, 24);
    const QRectF units(WheelCentre.x() + 118, WheelCentre.y() + WheelRadius - 8, 96, 24);
    p->setBrush(QColor(0xff1a7a4c));
    p->drawRoundedRect(tens, 12, 12);
    p->setBrush(QColor(0xff9c1c34));
    p->drawRoundedRect(units, 12, 12);
    paintLabel(p, tens, QStringLiteral("OUTER · TENS"), Qt::AlignCenter, QColor(Theme::Text));
    paintLabel(p, units, QStringLiteral("INNER · UNITS"), Qt::AlignCenter, QColor(Theme::Text));

    // The board's felt.
    paintFelt(p, BoardPanel);
    // The corner: tens down, units across.
    const QRectF corner(HeaderLeft, ColumnHeaderTop, HeaderWidth, ColumnHeaderHeight);
    // The corner is the free rectangle where the row and column headers meet. A diagonal splits
    // it, with T in the lower left for the rows and U in the upper right for the columns.
    p->setPen(QPen(QColor(242, 179, 61, 160), 1));
    p->drawLine(corner.topLeft() + QPointF(4, 4), corner.bottomRight() - QPointF(4, 4));
    p->setFont(Theme::font(10, QFont::Black));
    p->setPen(QColor(0xffcfe0ff));
    p->drawText(corner.adjusted(4, 0, 0, -3), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("T"));
    p->setPen(QColor(0xffffd0d6));
    p->drawText(corner.adjusted(0, 3, -4, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("U"));
    // The digit lines' titles.
    const QRectF baharTitle(BaharLeft - 4, ColumnHeaderTop, BaharWidth + 8, ColumnHeaderHeight);
    // The separate pen is switched off, or the title's capsule would be outlined in the colour
    // last used for the letter.
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xff2553a8));
    p->drawRoundedRect(baharTitle.adjusted(2, 4, -2, -4), 10, 10);
    paintLabel(p, baharTitle, QStringLiteral("BAHAR"), Qt::AlignCenter, QColor(Theme::Text));
    // The title stands in the column of the row headers, level with the andar cells and 6 units
    // shorter at top and bottom.
    const QRectF andarTitle(HeaderLeft, AndarTop + 6, HeaderWidth, AndarHeight - 12);
    p->setBrush(QColor(0xffb3263a));
    p->drawRoundedRect(andarTitle, 10, 10);
    p->setPen(QColor(Theme::Text));
    p->setFont(Theme::font(9, QFont::Black));
    p->drawText(andarTitle, Qt::AlignCenter, QStringLiteral("ANDAR"));
    // The line of odds lies between the andar cells, which end at 572, and the lower edge of the
    // panel at 598.
    paintLabel(p, QRectF(BoardPanel.left(), AndarTop + AndarHeight + 2, BoardPanel.width(), 20),
               QStringLiteral("ANDAR PAYS 9× ON THE UNITS  ·  BAHAR 9× ON THE TENS  ·  A NUMBER PAYS 90×"),
               Qt::AlignCenter, QColor(242, 179, 61, 200));

    // Right column.
    paintPanel(p, AmountPanel);
    // The 42 is the same step the three amount texts use, at 10, 52 and 94 from the panel's top.
    paintAmountRows(p, AmountPanel, 40, 42);

    // The tray.
    paintTray(p, Tray);
    paintLabel(p, QRectF(614, 609, 204, 16), QStringLiteral("RANDOM PICK"), Qt::AlignCenter);
    p->setPen(QPen(QColor(Theme::Line), 1));
    // The dividers separate chips, random picks and the claim and board buttons, in the gaps 598
    // to 614 and 818 to 838.
    p->drawLine(QPointF(604, 614), QPointF(604, 704));
    p->drawLine(QPointF(828, 614), QPointF(828, 704));
}
