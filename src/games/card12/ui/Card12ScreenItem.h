#pragma once

#include "ui/kit/ScreenItem.h"

#include <QList>

class BetCellItem;
class BonusBadgeItem;
class ButtonItem;
class ChipGlowItem;
class ChipItem;
class ClipItem;
class CoinShowerItem;
class CountdownItem;
class HistoryStripItem;
class LayerItem;
class MessageStripItem;
class ResultHighlightItem;
class TextEntryItem;
class TextItem;
class WheelItem;
class WinGlowItem;
class WinPopupItem;

// The twelve-card screen's controls, laid out on the design stage: the wheel on the left, the board of cards,
// suits and ranks in the middle, countdown, amounts and the latest results on the right, chips and buttons
// along the bottom. Every control is a member named as the screen names it, and that name is its objectName.
// It holds no game state: the screen sets its looks and listens to its signals.
class Card12ScreenItem : public ScreenItem
{
    Q_OBJECT
public:
    explicit Card12ScreenItem(QGraphicsItem *parent = nullptr);

    // Card cells, in wire order (index = card index: JS JH JC JD QS QH QC QD KS KH KC KD).
    BetCellItem *spade_11, *heart_11, *club_11, *diamond_11;
    BetCellItem *spade_12, *heart_12, *club_12, *diamond_12;
    BetCellItem *spade_13, *heart_13, *club_13, *diamond_13;
    // Suit and rank cells.
    BetCellItem *suite_heart, *suite_spade, *suite_diamond, *suite_club;
    BetCellItem *street_11, *street_12, *street_13;

    // Chips 1, 2, 5, 10, 50, 100, 500 and the glow on the selected one.
    ChipItem *vessaChip_0, *vessaChip_1, *vessaChip_2, *vessaChip_3, *vessaChip_4, *vessaChip_5, *vessaChip_6;
    ChipGlowItem *vessaCoinGlow;
    // Random picks of 2, 4, 8 and 10 cards.
    ButtonItem *vessaRand_2, *vessaRand_4, *vessaRand_8, *vessaRand_10;

    // Texts.
    TextItem *vessaPlayer_txt;
    TextItem *vessaGameID_txt;
    TextItem *card12_DrawTime;
    CountdownItem *vessaTimer_txt;
    TextItem *vessaBalanceAmt_txt;
    TextItem *vessaBetAmt_txt;
    TextItem *vessaWinAmt_txt;
    TextItem *vessaInfo_txt;
    MessageStripItem *card12_MsgBox;

    // Buttons: frame 1 grey, frame 2 active.
    ButtonItem *vessaDouble_btn;
    ButtonItem *vessaClear_btn;
    ButtonItem *vessaRepeat_btn;
    ButtonItem *vessaBet_btn;
    ButtonItem *vessaAdvanceBtn;
    ButtonItem *vessaInfoBtn;
    ButtonItem *vessasettingsBtn;
    TextEntryItem *vessaClaim_txt;
    ButtonItem *vessaClaim_btn;
    // Toggles: auto claim frame 1 off, 2 on; music frame 1 sound on, 2 muted.
    ButtonItem *vessaAutoClaim_toggleBtn;
    ButtonItem *vessaMusicBtn;
    ButtonItem *vessaCloseBtn;
    ButtonItem *vessaMinimizeBtn;

    // The wheel and the result displays.
    WheelItem *vessaOuterWheel;
    TextItem *vessaWinText;
    ResultHighlightItem *highlight_mc;
    WinGlowItem *glow_rotation_mc;
    ClipItem *Bonus_Anim;
    BonusBadgeItem *bonus_window;
    LayerItem *winTweens;
    ClipItem *mc_tween;                  // child of winTweens: frame = card index + 1
    LayerItem *card12_bonusAnim;
    BonusBadgeItem *bonusAnimWindow;     // child "bonus_window" of card12_bonusAnim: frame = multiplier
    WinPopupItem *vessaWin_popUp;
    CoinShowerItem *coin_animation;
    HistoryStripItem *card12_historyStrip;

    // Pages filled in by their own parts of the screen; hidden until opened.
    LayerItem *vessaInfoPage;
    LayerItem *card12AdvanceDrawPage;
    LayerItem *card12_SettingsPage;

    QList<BetCellItem *> cardCells() const;
    QList<BetCellItem *> suitCells() const;      // heart, spade, diamond, club
    QList<BetCellItem *> streetCells() const;    // 11, 12, 13
    QList<ChipItem *> chips() const;
    QList<ButtonItem *> randomPicks() const;

    // Looks the screen sets; the items hold no game state.
    // The board's controls respond or not: chips, picks, claim box, toggles, the buttons (grey while closed).
    void setBettingControls(bool open);
    void showButtonLooks(bool doubleActive, bool clearActive, bool repeatActive, bool betActive);
    // One card's own stake (0: empty).
    void showCardStake(int card, qint64 value);
    void showSelectedChip(int chip);
    // The result displays hidden and their animations stopped (the scene reset, a new spin).
    void hideResults();
    // The wheel turns: the bonus animation runs, the result texts go.
    void showSpinning();
    // The wheel has stopped on `card`: its name, or the bonus window with the multiplier, and the highlight.
    void showResultOf(int card, int bonus, const QString &cardName);
    // The win glow, and the coin shower with a bonus.
    void showWinGlow(bool bonus);
    // The end of the result display: pop-up, highlight and glow gone.
    void endResultDisplay();
    void stopAnimations();

    // The wheel segment that carries a card; the artwork puts the cards where the spin's angle tables expect them.
    static int wheelSegment(int cardIndex);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};
