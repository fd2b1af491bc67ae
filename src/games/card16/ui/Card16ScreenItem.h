#pragma once

#include "ui/kit/ScreenItem.h"

#include <QList>

class BetCellItem;
class BonusBadgeItem;
class ButtonItem;
class ChipItem;
class ChipStackItem;
class ClipItem;
class CoinShowerItem;
class CountdownItem;
class HistoryStripItem;
class LayerItem;
class ResultHighlightItem;
class TextEntryItem;
class TextItem;
class WheelItem;
class WheelRingItem;
class WinGlowItem;
class WinPopupItem;

// The sixteen-card screen's controls, laid out on the design stage: the two-ring wheel on the left with the info
// line under it, the board in the middle (the four suit rows down its side, the four rank columns across its top,
// the sixteen cards between), countdown, amounts and the ten latest results on the right, chips, the claim box and
// the buttons along the bottom; the win window stands over the wheel's hub. Every control is a member named as the
// screen names it, and that name is its objectName. It holds no game state: the screen sets its looks and listens
// to its signals.
class Card16ScreenItem : public ScreenItem
{
    Q_OBJECT
public:
    explicit Card16ScreenItem(QGraphicsItem *parent = nullptr);

    // Card cells in wire order (JH JS JD JC QH QS QD QC KH KS KD KC AH AS AD AC). A cell's frame is its mark
    // (`chip_high`: 1 none, 2 staked, 3 winner) with its amount in `value_txt`; its chip stack is stackOf(cell).
    BetCellItem *heart_11, *spade_11, *diamond_11, *club_11;
    BetCellItem *heart_12, *spade_12, *diamond_12, *club_12;
    BetCellItem *heart_13, *spade_13, *diamond_13, *club_13;
    BetCellItem *heart_14, *spade_14, *diamond_14, *club_14;
    // Suit rows and rank columns.
    BetCellItem *suite_heart, *suite_spade, *suite_diamond, *suite_club;
    BetCellItem *street_11, *street_12, *street_13, *street_14;

    // Chips 1, 2, 5, 10, 50, 100, 500: the selected one shows frame 2.
    ChipItem *chip_0, *chip_1, *chip_2, *chip_3, *chip_4, *chip_5, *chip_6;

    // Texts.
    TextItem *player_txt;
    TextItem *unique_id_txt;
    TextItem *card16_DrawTime;
    TextItem *tovak_balance_txt;
    TextItem *totalBet_txt;
    TextItem *win_txt;
    TextItem *card16_info_txt;
    // The countdown: its digits and the 120-frame progress ring.
    CountdownItem *timer_mc_16;

    // Buttons: frame 1 grey, frame 2 active.
    ButtonItem *card16_bet_btn;
    ButtonItem *card16_double_btn;
    ButtonItem *card16_clear_btn;
    ButtonItem *card16_previous_btn;
    ButtonItem *card16_info_btn;
    ClipItem *card16_claimTextBg;
    TextEntryItem *card16_claim_txt;
    ButtonItem *card16_claim_btn;
    // Toggles: auto claim frame 1 off, 2 on; music frame 1 sound on, 2 muted.
    ButtonItem *card16_autoclaim_enable_btn;
    TextItem *tovak16_autoclaim_enable_txt;
    ButtonItem *card16_music_btn;
    ButtonItem *card16_MinimizeBtn;
    ButtonItem *card16_btn_Close;
    ButtonItem *card16_btn_Close_small;

    // The wheel: its outer ring carries the cards, its inner ring their suits.
    WheelItem *card16_wheel;
    WheelRingItem *wheelout_mc;
    WheelRingItem *wheelin_mc;
    // The result over the hub: rank (labels "J" "Q" "K" "A") and suit (labels "heart" "spade" "diamond" "club").
    ClipItem *street_win;
    ClipItem *suite_win;
    // A bonus draw: the card (frame = card index + 1) and the multiplier (frame = multiplier).
    LayerItem *winTweens;
    ClipItem *mc_tween;
    LayerItem *card16_bonusAnim;
    BonusBadgeItem *bonusAnimWindow; // the child "bonus_window" of card16_bonusAnim
    ClipItem *Bonus_Anim;            // runs while the rings turn
    ResultHighlightItem *highlight_mc;
    ClipItem *card16_wheelBlinks; // the ring lights
    WinGlowItem *glow_rotation_mc;
    CoinShowerItem *wincoin;
    WinPopupItem *card16_win_popup;
    HistoryStripItem *card16_historyStrip;

    // The information page, filled in by its own part of the screen; hidden until opened.
    LayerItem *card16_info_page;

    QList<BetCellItem *> cardCells() const;
    QList<BetCellItem *> suitRows() const;    // heart, spade, diamond, club
    QList<BetCellItem *> rankColumns() const; // 11, 12, 13, 14
    // Cards, then rows, then columns: the board's cell order.
    QList<BetCellItem *> boardCells() const { return cardCells() + suitRows() + rankColumns(); }
    QList<ChipItem *> chips() const;
    static ChipStackItem *stackOf(const BetCellItem *cell);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
