/*
 * Builds the whole game screen as a tree of items and offers calls that switch its looks; it
 * decides no bets or results itself. Cards are known by an index from 0 to 11, which fixes a
 * card's suit, rank, board cell and place on the wheel, so the index order must agree in all the
 * tables here. A round's display runs through showSpinning, showResultOf, showWinGlow for a win
 * and endResultDisplay, with hideResults to clear what is left. Panels, felt and captions are
 * painted by the screen itself, beneath its child items.
 */
#include "games/card12/ui/Card12ScreenItem.h"

#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/CardFace.h"
#include "games/ui/ChipGlowItem.h"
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
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Card index = (rank - 11) * 4 + suit position, suits in wire order.
constexpr std::array<CardSuit, 4> WireSuits = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond};
// Card 6 gives 6 % 4 = 2, a club, and rank 11 + 6 / 4 = 12. The index is not checked here, so
// callers must keep it within 0 to 11; a negative one would read outside WireSuits.
CardSuit suitOf(int card) { return WireSuits[card % 4]; }
int rankOf(int card) { return 11 + card / 4; }

// The cards round the wheel, clockwise from the pointer at rotation 0. This order is what makes the spin's
// angle tables land: card c rests under the pointer at rotation -30 × (its place here), within the tables'
// one or two degrees.
constexpr std::array<int, 12> WheelCards = {3, 5, 4, 11, 2, 9, 0, 7, 6, 1, 8, 10};

// Items made as children of the wheel take this point as their origin, which is why their
// rectangles are built around 0, 0.
constexpr QPointF WheelCentre(248, 330);
constexpr qreal WheelRadius = 190;

// Board geometry.
constexpr qreal BoardLeft = 498;
constexpr qreal StreetWidth = 84;
constexpr qreal CardWidth = 94;
constexpr qreal CardHeight = 122;
constexpr qreal Gap = 8;
constexpr qreal HeaderTop = 118;
constexpr qreal HeaderHeight = 60;
// The three rows start at 188, 318 and 448 and the last ends at 570, leaving 12 to the bottom of
// BoardPanel, the same as above the headers. Changed card sizes or gaps need a matching change to
// the panel, whose numbers are written out separately.
constexpr qreal RowsTop = HeaderTop + HeaderHeight + 10;

constexpr QRectF BoardPanel(484, 106, 520, 476);
constexpr QRectF DrawPanel(1020, 106, 242, 166);
constexpr QRectF AmountPanel(1020, 280, 242, 152);
constexpr QRectF HistoryPanel(1020, 440, 242, 160);
constexpr QRectF Tray(12, 602, 1256, 112);

// The street cells take up the left edge, so card columns begin one street width and a gap further
// in: column 0 at 590 and column 3 at 896, ending at 990.
qreal columnX(int column) { return BoardLeft + StreetWidth + Gap + column * (CardWidth + Gap); }
qreal rowY(int row) { return RowsTop + row * (CardHeight + Gap); }

void paintSpinAnim(QPainter *p, const QRectF &r, int frame)
{
    // A ring of lights chasing round the hub while the wheel turns.
    const QPointF c = r.center();
    // Dots of radius 3.5 set 6 inside the edge stay 2.5 clear of it.
    const qreal rad = r.width() / 2 - 6;
    const int dots = 16;
    for (int i = 0; i < dots; ++i) {
        const qreal a = 2 * M_PI * i / dots;
        // Adding four full turns keeps the left side of the modulo from going negative for frames
        // up to 64; the clip that uses this painter has 16.
        const int lag = (i - frame + 4 * dots) % dots;
        // The dot whose number equals the frame, modulo 16, gets 255 and each next one clockwise
        // 40 less: 215, 175, 135, 95, 55. From the sixth on the floor of 30 holds, so the whole
        // ring stays faintly visible.
        const int alpha = qMax(30, 255 - lag * 40);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(255, 220, 110, alpha));
        // Sine for x and negative cosine for y put dot 0 at the top and count clockwise, since y
        // grows downwards on the stage.
        p->drawEllipse(c + QPointF(std::sin(a) * rad, -std::cos(a) * rad), 3.5, 3.5);
    }
    p->setPen(QColor(0xffffe08a));
    p->setFont(Theme::font(r.height() * 0.2, QFont::Black));
    p->drawText(r, Qt::AlignCenter, QStringLiteral("GOOD\nLUCK"));
}

} // namespace

// Makes every control once and sets all the item pointers that the other methods use without a
// null check. Parents own their children, so nothing is deleted by hand. Items without a z value
// paint in the order they are made, which matters wherever they overlap.
Card12ScreenItem::Card12ScreenItem(QGraphicsItem *parent)
    : ScreenItem(parent)
{
    using namespace ScreenParts;
    setObjectName(QStringLiteral("CARD12_SCREEN"));

    // Top bar.
    vessaPlayer_txt = Controls::text(QStringLiteral("vessaPlayer_txt"), QRectF(288, 30, 170, 26),
                                     {.size = 18, .color = QColor(Theme::Text)}, this);
    vessaGameID_txt = Controls::text(QStringLiteral("vessaGameID_txt"), QRectF(472, 30, 130, 26),
                                     {.size = 18, .color = QColor(Theme::Text)}, this);
    card12_DrawTime = Controls::text(QStringLiteral("card12_DrawTime"), QRectF(616, 30, 150, 26),
                                     {.size = 18, .color = QColor(Theme::Text)}, this);
    vessaInfoBtn = iconButton(QStringLiteral("vessaInfoBtn"), QRectF(1024, 12, 44, 44), Glyph::Info, this);
    vessasettingsBtn = iconButton(QStringLiteral("vessasettingsBtn"), QRectF(1074, 12, 44, 44), Glyph::Settings, this);
    vessaMusicBtn = iconButton(QStringLiteral("vessaMusicBtn"), QRectF(1124, 12, 44, 44), Glyph::Music, this);
    vessaMinimizeBtn = WindowButtons::makeMinimize(QStringLiteral("vessaMinimizeBtn"), QPointF(1178, 14), this);
    vessaCloseBtn = WindowButtons::makeClose(QStringLiteral("vessaCloseBtn"), QPointF(1224, 14), this);
    card12_MsgBox = new MessageStripItem(QRectF(20, 66, 1240, 30), this);
    card12_MsgBox->setObjectName(QStringLiteral("card12_MsgBox"));

    // The wheel, its glow behind and its result displays over it.
    WheelItem::Options wheel;
    wheel.radius = WheelRadius;
    wheel.outerBand = 0.7;
    wheel.hubRadius = 0.31;
    for (int i = 0; i < 12; ++i) {
        // Faces are added in wheel order, not card order, so that a face's place agrees with what
        // wheelSegment returns. The two backgrounds alternate by place and not by suit, and with
        // twelve faces the alternation also holds where the last meets the first.
        const int card = WheelCards[i];
        wheel.outerFaces << WheelFace::card(rankOf(card), suitOf(card), QColor(i % 2 ? 0xff15161c : 0xff9c1420));
    }
    vessaOuterWheel = new WheelItem(wheel, this);
    vessaOuterWheel->setObjectName(QStringLiteral("vessaOuterWheel"));
    vessaOuterWheel->setPos(WheelCentre);

    glow_rotation_mc = new WinGlowItem(WheelRadius * 1.45, vessaOuterWheel);
    glow_rotation_mc->setObjectName(QStringLiteral("glow_rotation_mc"));
    // A child normally paints over its parent; this flag puts the glow behind the wheel so that it
    // shows around the rim.
    glow_rotation_mc->setFlag(ItemStacksBehindParent);
    glow_rotation_mc->hide();

    highlight_mc = new ResultHighlightItem(WheelRadius, WheelRadius * 0.34, 30, vessaOuterWheel);
    highlight_mc->setObjectName(QStringLiteral("highlight_mc"));
    highlight_mc->setZValue(5);
    highlight_mc->hide();

    // The hub displays below are sized from the radius the wheel reports, so they follow a change
    // of the wheel's options.
    const qreal hub = vessaOuterWheel->hubRadius();
    Bonus_Anim = new ClipItem(QRectF(-hub, -hub, 2 * hub, 2 * hub), 16, paintSpinAnim, vessaOuterWheel);
    Bonus_Anim->setObjectName(QStringLiteral("Bonus_Anim"));
    Bonus_Anim->setZValue(WheelItem::OverlayZ + 1);
    // It chases round the hub on every frame of the spin: each of its frames is drawn once and then copied.
    Bonus_Anim->setFramesCached(true);
    Bonus_Anim->hide();

    vessaWinText = Controls::text(
        QStringLiteral("vessaWinText"), QRectF(-hub, -hub * 0.5, 2 * hub, hub),
        {.size = hub * 0.62, .color = QColor(Theme::Gold), .align = Qt::AlignCenter, .weight = QFont::Black},
        vessaOuterWheel);
    // Shares its depth with Bonus_Anim, which covers the same hub, so the text is emptied when the
    // spin display starts.
    vessaWinText->setZValue(WheelItem::OverlayZ + 1);

    winTweens = new LayerItem(QStringLiteral("winTweens"), vessaOuterWheel);
    winTweens->setZValue(WheelItem::OverlayZ + 2);
    mc_tween = new ClipItem(QRectF(-hub * 0.66, -hub * 0.92, hub * 1.32, hub * 1.84), 12,
                            [](QPainter *p, const QRectF &r, int frame) {
                                // Frames count from 1 and cards from 0, so frame 7 paints card 6,
                                // the club of rank 12. The bound turns frame 0 into card 0 and
                                // keeps anything past 12 on the last card.
                                const int card = qBound(1, frame, 12) - 1;
                                CardFace::paintCard(p, r, rankOf(card), suitOf(card));
                            },
                            winTweens);
    mc_tween->setObjectName(QStringLiteral("mc_tween"));
    winTweens->hide();

    bonus_window = new BonusBadgeItem(QRectF(WheelRadius * 0.62, WheelRadius * 0.62, 76, 76), vessaOuterWheel);
    bonus_window->setObjectName(QStringLiteral("bonus_window"));
    bonus_window->setZValue(WheelItem::OverlayZ + 3);
    bonus_window->hide();

    card12_bonusAnim = new LayerItem(QStringLiteral("card12_bonusAnim"), vessaOuterWheel);
    card12_bonusAnim->setZValue(WheelItem::OverlayZ + 3);
    bonusAnimWindow = new BonusBadgeItem(QRectF(hub * 0.3, -hub * 1.3, hub * 1.1, hub * 1.1), card12_bonusAnim);
    // Carries the same object name as the plain badge above, so a search by name alone does not
    // tell the two apart; the members do.
    bonusAnimWindow->setObjectName(QStringLiteral("bonus_window"));
    card12_bonusAnim->hide();

    vessaInfo_txt = Controls::text(
        QStringLiteral("vessaInfo_txt"), QRectF(28, 552, 440, 34),
        {.size = 22, .color = QColor(Theme::Gold), .align = Qt::AlignCenter, .weight = QFont::Black}, this);
    vessaInfo_txt->setShrinkToFit(true);

    // The board: suits across the top, ranks down the side, the twelve cards between.
    const QList<BetCellItem **> cards = {&spade_11, &heart_11, &club_11, &diamond_11, &spade_12, &heart_12,
                                         &club_12,  &diamond_12, &spade_13, &heart_13, &club_13, &diamond_13};
    // The list holds the addresses of the members in card index order, so each new cell is stored
    // straight into its own member. The same order is written out again in cardCells and the two
    // must match.
    for (int card = 0; card < 12; ++card) {
        const int column = card % 4;
        const int row = card / 4;
        auto *cell = new BetCellItem(QRectF(columnX(column), rowY(row), CardWidth, CardHeight),
                                     BetCellItem::Face::card(rankOf(card), suitOf(card)), this);
        cell->setObjectName(CardFace::suitLabel(suitOf(card)) + QLatin1Char('_') + QString::number(rankOf(card)));
        *cards[card] = cell;
    }
    const auto makeSuit = [this](CardSuit suit) {
        // The column is looked up in WireSuits, so a suit header stands over its own cards
        // whatever order the headers are made in. Heart is found at position 1 and goes to x 692.
        const int column = int(std::find(WireSuits.begin(), WireSuits.end(), suit) - WireSuits.begin());
        auto *cell = new BetCellItem(QRectF(columnX(column), HeaderTop, CardWidth, HeaderHeight),
                                     BetCellItem::Face::suitOf(suit), this);
        cell->setObjectName(QStringLiteral("suite_") + CardFace::suitLabel(suit));
        return cell;
    };
    suite_heart = makeSuit(CardSuit::Heart);
    suite_spade = makeSuit(CardSuit::Spade);
    suite_diamond = makeSuit(CardSuit::Diamond);
    suite_club = makeSuit(CardSuit::Club);
    // Rank 12 gives row 1, so its cell lies at y 318 beside the four cards of that rank.
    const auto makeStreet = [this](int rank) {
        auto *cell = new BetCellItem(QRectF(BoardLeft, rowY(rank - 11), StreetWidth, CardHeight),
                                     BetCellItem::Face::rankOf(rank), this);
        cell->setObjectName(QStringLiteral("street_") + QString::number(rank));
        return cell;
    };
    street_11 = makeStreet(11);
    street_12 = makeStreet(12);
    street_13 = makeStreet(13);

    // The right column: countdown, amounts, latest results.
    vessaTimer_txt = new CountdownItem(QRectF(DrawPanel.center().x() - 66, DrawPanel.top() + 28, 132, 132), this);
    vessaTimer_txt->setObjectName(QStringLiteral("vessaTimer_txt"));
    vessaTimer_txt->setCaption(QStringLiteral("SECONDS"));
    const qreal valueLeft = AmountPanel.left() + 100;
    // Values run from 1120 to 1248 and are right-aligned, so their last digits line up 14 short of
    // the panel's edge.
    const qreal valueWidth = AmountPanel.right() - 14 - valueLeft;
    vessaBalanceAmt_txt = Controls::text(
        QStringLiteral("vessaBalanceAmt_txt"), QRectF(valueLeft, AmountPanel.top() + 12, valueWidth, 36),
        {.size = 24, .color = QColor(Theme::Gold), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    vessaBetAmt_txt = Controls::text(
        QStringLiteral("vessaBetAmt_txt"), QRectF(valueLeft, AmountPanel.top() + 58, valueWidth, 36),
        {.size = 24, .color = QColor(Theme::Text), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);
    vessaWinAmt_txt = Controls::text(
        QStringLiteral("vessaWinAmt_txt"), QRectF(valueLeft, AmountPanel.top() + 104, valueWidth, 36),
        {.size = 24, .color = QColor(Theme::Text), .align = Qt::AlignRight | Qt::AlignVCenter, .weight = QFont::Black},
        this);

    HistoryStripItem::Options history;
    history.count = 6;
    history.columns = 2;
    // Two slots of 113 and a gap of 5 take 231 of the panel's 242. Three rows of 38 take 124 with
    // their gaps, which fits under the panel's title.
    history.slotSize = QSizeF(113, 38);
    history.spacing = 5;
    card12_historyStrip = new HistoryStripItem(history, this);
    card12_historyStrip->setObjectName(QStringLiteral("card12_historyStrip"));
    card12_historyStrip->setPos(HistoryPanel.left() + 5, HistoryPanel.top() + 28);
    // Puts each slot into its cleared look before any result has come in.
    for (int i = 0; i < history.count; ++i)
        card12_historyStrip->clearSlot(i);

    // The bottom tray: chips, random picks and advance, claim box, the action buttons.
    const int values[] = {1, 2, 5, 10, 50, 100, 500};
    QList<ChipItem *> chips;
    for (int i = 0; i < 7; ++i) {
        // Chips of 72 at steps of 78 end at 572, left of the divider that paint draws at 588. The
        // member numbers are positions and not values: vessaChip_3 is the chip of 10.
        auto *chip = new ChipItem(QRectF(32 + i * 78, 620, 72, 72), values[i], this);
        chip->setObjectName(QStringLiteral("vessaChip_") + QString::number(i));
        chip->setZValue(1);
        chips << chip;
    }
    vessaChip_0 = chips[0];
    vessaChip_1 = chips[1];
    vessaChip_2 = chips[2];
    vessaChip_3 = chips[3];
    vessaChip_4 = chips[4];
    vessaChip_5 = chips[5];
    vessaChip_6 = chips[6];
    vessaCoinGlow = new ChipGlowItem(72, this);
    vessaCoinGlow->setObjectName(QStringLiteral("vessaCoinGlow"));
    vessaCoinGlow->setZValue(2);
    // The glow starts on the second chip, worth 2, until showSelectedChip is called. Its depth of
    // 2 puts it above the chips at 1.
    vessaCoinGlow->setPos(vessaChip_1->centerInParent());

    const int picks[] = {2, 4, 8, 10};
    QList<ButtonItem *> randoms;
    for (int i = 0; i < 4; ++i) {
        // Four buttons at steps of 51 end at 799, level with the right edge of the advance button
        // below them.
        randoms << Controls::button(QStringLiteral("vessaRand_") + QString::number(picks[i]),
                                    QRectF(600 + i * 51, 626, 46, 34), QString::number(picks[i]), this);
    }
    vessaRand_2 = randoms[0];
    vessaRand_4 = randoms[1];
    vessaRand_8 = randoms[2];
    vessaRand_10 = randoms[3];
    vessaAdvanceBtn = Controls::button(QStringLiteral("vessaAdvanceBtn"), QRectF(600, 668, 199, 38),
                                       QStringLiteral("ADVANCE DRAWS"), this);
    vessaAdvanceBtn->setLabelFont(Theme::font(14, QFont::Black));

    vessaClaim_txt = new TextEntryItem(QRectF(818, 614, 188, 42), QStringLiteral("Ticket ID"), this);
    vessaClaim_txt->setObjectName(QStringLiteral("vessaClaim_txt"));
    vessaClaim_btn =
        Controls::button(QStringLiteral("vessaClaim_btn"), QRectF(1012, 614, 96, 42), QStringLiteral("CLAIM"), this);
    // Put on frame 2 at once; setBettingControls later changes whether it is enabled but leaves
    // this frame alone.
    vessaClaim_btn->setFrame(2);
    vessaAutoClaim_toggleBtn = toggle(QStringLiteral("vessaAutoClaim_toggleBtn"), QRectF(1116, 614, 146, 42),
                                      QStringLiteral("AUTO CLAIM"), this);

    vessaDouble_btn =
        Controls::button(QStringLiteral("vessaDouble_btn"), QRectF(818, 664, 100, 44), QStringLiteral("DOUBLE"), this);
    vessaClear_btn =
        Controls::button(QStringLiteral("vessaClear_btn"), QRectF(924, 664, 100, 44), QStringLiteral("CLEAR"), this);
    vessaRepeat_btn =
        Controls::button(QStringLiteral("vessaRepeat_btn"), QRectF(1030, 664, 100, 44), QStringLiteral("REPEAT"), this);
    vessaBet_btn =
        Controls::button(QStringLiteral("vessaBet_btn"), QRectF(1136, 664, 126, 44), QStringLiteral("BET"), this);
    vessaBet_btn->setLabelFont(Theme::font(22, QFont::Black));
    vessaBet_btn->setLook(2, {QColor(0xff43e08c), QColor(0xff169a52), QColor(0xff03170b), QColor(0xff9af5c4)});

    // Overlays: the win window over the board, the coin shower over everything.
    vessaWin_popUp = new WinPopupItem(QSizeF(420, 230), this);
    vessaWin_popUp->setObjectName(QStringLiteral("vessaWin_popUp"));
    // Centred on the board panel, so the wheel at the left stays in view while the window is up.
    vessaWin_popUp->setPos(BoardPanel.center());
    vessaWin_popUp->setZValue(60);
    coin_animation = new CoinShowerItem(QRectF(0, 0, Theme::StageWidth, Theme::StageHeight), this);
    coin_animation->setObjectName(QStringLiteral("coin_animation"));
    coin_animation->setZValue(70);

    vessaInfoPage = new LayerItem(QStringLiteral("vessaInfoPage"), this);
    card12AdvanceDrawPage = new LayerItem(QStringLiteral("card12AdvanceDrawPage"), this);
    card12_SettingsPage = new LayerItem(QStringLiteral("card12_SettingsPage"), this);
    // At depth 80 the pages lie above the win window at 60 and the coins at 70. They start hidden
    // and get no content here.
    for (LayerItem *page : {vessaInfoPage, card12AdvanceDrawPage, card12_SettingsPage}) {
        page->setZValue(80);
        page->hide();
    }
}

// Position in the list is the card index, which showCardStake relies on: entry 6 is club_12, as
// suitOf and rankOf give for 6.
QList<BetCellItem *> Card12ScreenItem::cardCells() const
{
    return {spade_11, heart_11, club_11, diamond_11, spade_12, heart_12,
            club_12,  diamond_12, spade_13, heart_13, club_13, diamond_13};
}

// This order differs from the board's columns: entry 0 is the heart, while card % 4 == 0 means a
// spade. Do not index it with a suit position taken from a card.
QList<BetCellItem *> Card12ScreenItem::suitCells() const
{
    return {suite_heart, suite_spade, suite_diamond, suite_club};
}

// Entry i stands for rank 11 + i, the same as the board's row i.
QList<BetCellItem *> Card12ScreenItem::streetCells() const
{
    return {street_11, street_12, street_13};
}

// Entry i is vessaChip_i; showSelectedChip passes this list along with the chosen position.
QList<ChipItem *> Card12ScreenItem::chips() const
{
    return {vessaChip_0, vessaChip_1, vessaChip_2, vessaChip_3, vessaChip_4, vessaChip_5, vessaChip_6};
}

QList<ButtonItem *> Card12ScreenItem::randomPicks() const
{
    return {vessaRand_2, vessaRand_4, vessaRand_8, vessaRand_10};
}

// Enables or disables the controls used for betting. Opening does not light the double, clear,
// repeat and bet buttons; that is left to showButtonLooks. The minimize and close buttons, the
// board cells and the ticket entry are not touched, so they keep working as before in either
// state.
void Card12ScreenItem::setBettingControls(bool open)
{
    for (ChipItem *chip : chips())
        chip->setEnabled(open);
    for (ButtonItem *pick : randomPicks())
        pick->setEnabled(open);
    for (ButtonItem *b : {vessaDouble_btn, vessaClear_btn, vessaRepeat_btn, vessaBet_btn, vessaClaim_btn,
                          vessaAutoClaim_toggleBtn, vessaMusicBtn})
        b->setEnabled(open);
    // These three have no separate rule for their looks, so the active look simply follows the
    // open state.
    for (ButtonItem *b : {vessaAdvanceBtn, vessaInfoBtn, vessasettingsBtn}) {
        b->setEnabled(open);
        b->setActive(open);
    }
    // Closing sets the four bet buttons back to frame 1, so none stays lit while disabled. Claim,
    // auto claim and music keep their frames.
    if (!open) {
        for (ButtonItem *b : {vessaDouble_btn, vessaClear_btn, vessaRepeat_btn, vessaBet_btn})
            b->setFrame(1);
    }
}

// Changes looks alone and does not check whether the buttons are enabled, so a call made after
// closing the controls could light disabled ones.
void Card12ScreenItem::showButtonLooks(bool doubleActive, bool clearActive, bool repeatActive, bool betActive)
{
    vessaDouble_btn->setActive(doubleActive);
    vessaClear_btn->setActive(clearActive);
    vessaRepeat_btn->setActive(repeatActive);
    vessaBet_btn->setActive(betActive);
}

void Card12ScreenItem::showCardStake(int card, qint64 value)
{
    // value() returns a null pointer for an index outside the list, so an unknown card is ignored
    // instead of reading past the end.
    BetCellItem *item = cardCells().value(card);
    if (!item)
        return;
    // A stake of zero or less clears the cell, so taking a bet back needs no separate call.
    if (value > 0)
        item->showBet(QString::number(value));
    else
        item->showEmpty();
}

void Card12ScreenItem::showSelectedChip(int chip)
{
    vessaCoinGlow->showSelection(chips(), chip);
}

// Clears the win window, the spin display, both kinds of result badge and the glow. The segment
// highlight, the hub text and the coin shower are left as they are; showSpinning empties the text.
void Card12ScreenItem::hideResults()
{
    vessaWin_popUp->dismiss();
    vessaWin_popUp->hide();
    Bonus_Anim->stop();
    Bonus_Anim->hide();
    bonus_window->hide();
    winTweens->hide();
    card12_bonusAnim->hide();
    glow_rotation_mc->stop();
    glow_rotation_mc->hide();
}

// Prepares the hub for a spin by removing the last result in both its plain and its bonus form,
// then starts the ring of lights. showResultOf relies on this clearing.
void Card12ScreenItem::showSpinning()
{
    bonus_window->hide();
    vessaWinText->setText(QString());
    Bonus_Anim->show();
    Bonus_Anim->play(24, true);
    winTweens->hide();
    card12_bonusAnim->hide();
}

// Swaps the spin display for the result. With card 6 and bonus 3 the hub shows frame 7 of mc_tween
// and the badge goes to frame 3, while cardName is not used. A bonus of 1 or less shows the plain
// badge and the name instead. Neither branch hides what the other shows, so showSpinning or
// hideResults has to run between two results.
void Card12ScreenItem::showResultOf(int card, int bonus, const QString &cardName)
{
    Bonus_Anim->stop();
    Bonus_Anim->hide();
    // Rewound while hidden, so the clip does not rest on the frame where the spin ended.
    Bonus_Anim->gotoFrame(1);
    if (bonus > 1) {
        mc_tween->gotoFrame(card + 1);
        winTweens->show();
        bonusAnimWindow->gotoFrame(bonus);
        card12_bonusAnim->show();
    } else {
        bonus_window->gotoFrame(1);
        bonus_window->show();
        vessaWinText->setText(cardName);
    }
    highlight_mc->show();
    highlight_mc->playPulse();
}

// The glow runs on each call, the coins just for a bonus win; showResultOf does not start either.
void Card12ScreenItem::showWinGlow(bool bonus)
{
    glow_rotation_mc->show();
    glow_rotation_mc->playGlow();
    if (bonus)
        coin_animation->playShower();
}

// Ends the celebration but leaves the result readable: the highlight is stopped on frame 1 and
// stays visible, and the hub's card or name and its badge stay up until the next spin or
// hideResults.
void Card12ScreenItem::endResultDisplay()
{
    vessaWin_popUp->dismiss();
    vessaWin_popUp->hide();
    highlight_mc->gotoFrame(1);
    highlight_mc->stop();
    glow_rotation_mc->stop();
    glow_rotation_mc->hide();
}

// Halts whatever may be running, including the message strip, without hiding anything. Nothing
// here starts them again, so the matching show calls must be made anew.
void Card12ScreenItem::stopAnimations()
{
    Bonus_Anim->stop();
    highlight_mc->stop();
    glow_rotation_mc->stop();
    coin_animation->stop();
    card12_MsgBox->stop();
}

// Turns a card index into its place clockwise from the pointer. Card 4 is at place 2, so it rests
// under the pointer at -60 degrees. An index that is not on the wheel gives -1, which callers must
// check before working out an angle.
int Card12ScreenItem::wheelSegment(int cardIndex)
{
    const auto it = std::find(WheelCards.begin(), WheelCards.end(), cardIndex);
    return it == WheelCards.end() ? -1 : int(it - WheelCards.begin());
}

QRectF Card12ScreenItem::boundingRect() const
{
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

// Paints what lies beneath the child items, from back to front, so the backdrop has to come first
// and the panels before their captions. Positions come from the same constants as the
// constructor's, apart from the top bar and the tray, where the numbers must be kept in step by
// hand.
void Card12ScreenItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintBackdrop(p);
    using namespace ScreenParts;
    p->setRenderHint(QPainter::Antialiasing);

    // Top bar: the game's mark and the draw's particulars.
    for (int i = 0; i < 3; ++i) {
        // Saved and restored for each card, or the shifts and turns would add up and carry over
        // into all that is painted later. The three cards fan out at -14, 0 and 14 degrees with
        // ranks 11, 12 and 13.
        p->save();
        p->translate(44 + i * 14, 36);
        p->rotate(-14 + i * 14);
        const CardSuit suits[] = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club};
        CardFace::paintMiniCard(p, QRectF(-13, -19, 26, 38), 11 + i, suits[i]);
        p->restore();
    }
    p->setPen(QColor(Theme::Gold));
    p->setFont(Theme::font(21, QFont::Black));
    p->drawText(QRectF(90, 14, 184, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TWELVE CARDS"));
    paintDrawCaptions(p);

    // Behind the wheel a soft pool of light; the board's felt.
    paintPool(p, WheelCentre, WheelRadius * 1.45);
    paintFelt(p, BoardPanel);
    // The board's top left corner, beside the suit headers and above the streets, holds no cell,
    // so the prompt painted here is not covered by one.
    const QRectF corner(BoardLeft, HeaderTop, StreetWidth, HeaderHeight);
    p->setPen(QColor(242, 179, 61, 200));
    p->setFont(Theme::font(12, QFont::Black));
    p->drawText(corner, Qt::AlignCenter, QStringLiteral("PLACE\nYOUR BETS"));

    // Right column.
    paintPanel(p, DrawPanel, QStringLiteral("NEXT DRAW IN"));
    paintPanel(p, AmountPanel);
    paintPanel(p, HistoryPanel, QStringLiteral("LAST RESULTS"));
    paintAmountRows(p, AmountPanel);

    // The tray.
    paintTray(p, Tray);
    paintLabel(p, QRectF(600, 606, 200, 16), QStringLiteral("RANDOM PICK"), Qt::AlignCenter);
    p->setPen(QPen(QColor(Theme::Line), 1));
    // The dividers fall in the gaps between the groups: chips end at 572, the random picks run
    // from 600 to 799 and the claim box starts at 818.
    p->drawLine(QPointF(588, 612), QPointF(588, 704));
    p->drawLine(QPointF(808, 612), QPointF(808, 704));
}
