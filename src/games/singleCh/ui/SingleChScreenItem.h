#pragma once

#include "games/singleCh/SingleChDisplay.h"
#include "ui/kit/ScreenItem.h"

#include <QList>

class BetCellItem;
class BonusBadgeItem;
class ButtonItem;
class ChipGlowItem;
class ChipItem;
class ClipItem;
class CoinShowerItem;
class LayerItem;
class SingleChBannerItem;
class SingleChChipStackItem;
class SingleChHistoryItem;
class SingleChInsufficientItem;
class SingleChTimerBarItem;
class TextEntryItem;
class TextItem;
class WheelItem;
class WinGlowItem;
class WinPopupItem;

// The single chance screen's controls, laid out on the design stage: the digit wheel on the left, the board of
// ten digits with odd and even in the middle, the clock, amounts and ticket options on the right, the latest
// results along the top and chips, claim box and buttons along the bottom. Every control is a member named as
// the screen names it, and that name is its objectName. It holds no game state: the screen sets its looks and
// listens to its signals.
class SingleChScreenItem : public ScreenItem
{
    Q_OBJECT
public:
    explicit SingleChScreenItem(QGraphicsItem *parent = nullptr);

    // Texts.
    TextItem *player_txt;
    TextItem *unique_id_txt;
    TextItem *nextDraw_time;
    TextItem *s2wBalance_txt;
    TextItem *s2w_balance_txt;
    TextItem *s2w_total_bet_txt;
    TextItem *s2w_totalwin_txt;
    TextItem *s2w_info_txt;
    SingleChBannerItem *s2w_msg;

    // Clock and timer bar.
    TextItem *s2w_time_txt;
    SingleChTimerBarItem *s2w_timer_mask;
    ClipItem *s2w_timer_masktop;

    // The board: the ten digits in digit order, each with its chip stack and its highlight (frame 11 at rest,
    // frame 1 starts it).
    BetCellItem *s2w_bet0, *s2w_bet1, *s2w_bet2, *s2w_bet3, *s2w_bet4;
    BetCellItem *s2w_bet5, *s2w_bet6, *s2w_bet7, *s2w_bet8, *s2w_bet9;
    ClipItem *s2w_high0, *s2w_high1, *s2w_high2, *s2w_high3, *s2w_high4;
    ClipItem *s2w_high5, *s2w_high6, *s2w_high7, *s2w_high8, *s2w_high9;
    ChipItem *s2w_coin_1, *s2w_coin_2, *s2w_coin_5, *s2w_coin_10;
    ChipItem *s2w_coin_50, *s2w_coin_100, *s2w_coin_500, *s2w_coin_1000;
    ChipGlowItem *s2w_coin_glow;
    ButtonItem *s2w_Rand_2, *s2w_Rand_4, *s2w_Rand_6, *s2w_Rand_8;
    ButtonItem *s2w_odd_btn;
    ButtonItem *s2w_even_btn;
    ButtonItem *s2w_double_btn;
    ButtonItem *s2w_clear_btn;
    ButtonItem *s2w_previous_btn;
    ButtonItem *s2w_bet_btn;
    ButtonItem *bet_disableBtn; // the Buy control's disabled image, under it
    SingleChInsufficientItem *insufficient_balance;

    // The wheel and the result displays.
    WheelItem *s2w_wheel;
    WinGlowItem *s2w_wheel_glow;
    ClipItem *s2w_center_bonus_anim;
    ClipItem *s2w_center_result; // child "result" with the text "txt"
    TextItem *s2w_center_result_txt;
    ClipItem *s2w_center_bonus_final; // child "bonus": frame = multiplier
    BonusBadgeItem *s2w_center_bonus;
    SingleChHistoryItem *s2w_hist_pannel;
    ClipItem *s2w_his_high;
    WinPopupItem *s2w_win_popup;
    CoinShowerItem *s2w_you_win_coin_anim;
    CoinShowerItem *coin_animation;

    // Claim box.
    LayerItem *s2wClaim_textBg;
    TextEntryItem *s2w_claim_txt;
    ButtonItem *s2w_claim_btn;

    // Toggles: frame 1 off, frame 2 on; the sound toggle frame 2 muted.
    ButtonItem *s2w_print_enable_btn;
    ButtonItem *s2w_autoclaim_enable_btn;
    ButtonItem *s2w_music_btn;

    // Information page (filled in by its own part of the screen) and window controls.
    ButtonItem *s2w_info_btn;
    LayerItem *s2w_info_page;
    ButtonItem *s2w_close_btn;
    ButtonItem *s2w_close_btn_small;
    ButtonItem *Btn_Minimize;

    QList<BetCellItem *> positions() const;
    QList<SingleChChipStackItem *> stacks() const { return m_stacks; }
    SingleChChipStackItem *stack(int digit) const;
    QList<ClipItem *> highlights() const;
    QList<ChipItem *> chips() const;
    QList<ButtonItem *> randomPicks() const;

    // The wheel segment that carries a digit: the digits run 4, 5 … 9, 0 … 3 clockwise from the pointer, which
    // puts digit d under it at rotation 144 − 36 d.
    static int wheelSegment(int digit);

    // The drawn digit and its bonus in the wheel's centre, and the digit's highlight, played once.
    void showCenterResult(int digit, int bonus);
    // The glow and the centre's result put away.
    void hideResultDisplays();
    // The latest results, newest first; the highlight rings the newest when there is one.
    void showHistory(const QList<SingleChDisplay::HistoryBox> &boxes);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QList<SingleChChipStackItem *> m_stacks;
};
