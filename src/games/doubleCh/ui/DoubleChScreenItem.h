#pragma once

#include "ui/kit/ScreenItem.h"

#include <QList>

class ButtonItem;
class ChipGlowItem;
class ChipItem;
class ClipItem;
class CoinShowerItem;
class DoubleChCellItem;
class DoubleChCenterItem;
class DoubleChHistoryItem;
class DoubleChStatusBarItem;
class DoubleChTimerBarItem;
class DoubleChTooltipItem;
class LayerItem;
class TextEntryItem;
class TextItem;
class WheelItem;
class WinGlowItem;
class WinPopupItem;

// The double chance screen's controls, laid out on the design stage: the two wheels on the left, the board of a
// hundred numbers with its row and column headers in the middle, the andar digits under the columns (units) and
// the bahar digits beside the rows (tens), countdown, amounts and the last ten results on the right, chips and
// buttons along the bottom. Every control is a member named as the screen names it, and that name is its
// objectName. It holds no game state: the screen sets its looks and listens to its signals.
class DoubleChScreenItem : public ScreenItem
{
    Q_OBJECT
public:
    explicit DoubleChScreenItem(QGraphicsItem *parent = nullptr);

    // Cells, by digit or number: Asingle_0..9 (units), Bsingle_0..9 (tens), point_0..99 inside double_window.
    QList<DoubleChCellItem *> andarCells() const { return m_andar; }
    QList<DoubleChCellItem *> baharCells() const { return m_bahar; }
    QList<DoubleChCellItem *> doubleCells() const { return m_numbers; }
    // All 120 in the order of the purchase lists: andar 0-9, bahar 0-9, numbers 00-99.
    QList<DoubleChCellItem *> boardCells() const;
    QList<DoubleChCellItem *> rowHeaders() const { return m_rows; }       // double_row_0..9
    QList<DoubleChCellItem *> columnHeaders() const { return m_columns; } // double_column_0..9
    LayerItem *double_window;

    // Chips 1, 2, 5, 10, 20, 50, 100, 500, 1000 and the glow on the selected one.
    QList<ChipItem *> chips() const { return m_chips; }
    ChipGlowItem *double_coinGlow;
    // Random picks of 5, 10, 15, 20, 25, 50 and 75 numbers.
    QList<ButtonItem *> randomPicks() const { return m_randomPicks; }

    // Texts.
    TextItem *player_txt;
    TextItem *unique_id_txt;
    TextItem *double_drawText;
    TextItem *double_drawTime;
    TextItem *double_info_txt;
    DoubleChStatusBarItem *status_bar_mc;
    DoubleChTimerBarItem *timer_slide;
    TextItem *double_total_bet_txt;
    TextItem *double_total_win_txt;
    TextItem *double_balance_txt;

    // Buttons and toggles: the toggles' frame 2 is on (sound: muted).
    ButtonItem *double_clear_btn;
    ButtonItem *double_double_btn;
    ButtonItem *double_tripple_btn;
    ButtonItem *double_previous_btn;
    ButtonItem *double_buy_btn;
    LayerItem *double_claimTextBg;
    TextEntryItem *double_claim_txt;
    ButtonItem *double_claim_btn;
    ButtonItem *doubleZel_music_btn;
    ButtonItem *double_print_enable_btn;
    TextItem *double_print_enable_txt;
    ButtonItem *double_autoclaim_enable_btn;
    TextItem *double_autoclaim_enable_txt;
    ButtonItem *double_info_btn;
    ButtonItem *double_closeGame;
    ButtonItem *double_closeGame_small;
    ButtonItem *Btn_Minimize;

    // The wheels and the result displays.
    WheelItem *double_wheel; // the outer ring is double_wheel1 (tens), the inner double_wheel2 (units)
    ClipItem *outerArrow;
    TextItem *wheel_1_txt;
    ClipItem *innerArrow;
    TextItem *wheel_2_txt;
    DoubleChCenterItem *doubleCenter;
    ClipItem *Bonus_Anim;
    WinGlowItem *win_glow_rotation_mc;
    WinPopupItem *doublewin_popup;
    CoinShowerItem *coin_animation;
    DoubleChHistoryItem *wheel_number_history;
    DoubleChTooltipItem *double_tooltip;

    // The information page, filled in by its own part of the screen; hidden until opened.
    LayerItem *double_info_page;

    // The wheels' rotations in degrees, as the spin's angle tables give them.
    void setOuterRotation(qreal degrees);
    void setInnerRotation(qreal degrees);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QList<DoubleChCellItem *> m_andar;
    QList<DoubleChCellItem *> m_bahar;
    QList<DoubleChCellItem *> m_numbers;
    QList<DoubleChCellItem *> m_rows;
    QList<DoubleChCellItem *> m_columns;
    QList<ChipItem *> m_chips;
    QList<ButtonItem *> m_randomPicks;
};
