#pragma once

#include "games/core/DrawHistory.h"
#include "games/play/GameScreen.h"
#include "games/singleCh/SingleChBoard.h"
#include "games/singleCh/SingleChDisplay.h"
#include "games/singleCh/SingleChWheel.h"
#include "games/singleCh/ui/SingleChScreenItem.h"

#include <QPointer>

#include <optional>

class FrameTicker;

// The single chance game on the shared game screen: its description (schedule, texts, rules), its laid-out
// items, the digit wheel, the result display with its strip and banner, and its printed tickets. The board rules
// it adds (odd, even, their sounds and the quiet refusals) are SingleChBoard's; the draw cycle, the requests,
// the purchase and the ticket desk are the layer's.
//
// Its public slots are the game's named routines; most are a line that forwards to the layer.
class SingleChScreen : public GameScreen
{
    Q_OBJECT
public:
    explicit SingleChScreen(const GameHost &host, QObject *parent = nullptr);
    ~SingleChScreen() override;

    bool storeGameEntry(const StartGameReply &reply) override;
    void resetState() override;

    SingleChBoard &board() { return static_cast<SingleChBoard &>(GameScreen::board()); }
    SingleChScreenItem *view() const { return m_view; }
    // The wheel's turn in progress (none between spins).
    const std::optional<SingleChWheel> &spin() const { return m_spin; }

    // The game's state: the last result at entry, the result being shown, the latest results.
    std::optional<int> s2w_win_position;
    int s2w_winNo = 0;
    int s2w_bonus = 1;
    Money s2w_win_amount;
    DrawHistory s2w_history;

public Q_SLOTS:
    // Set-up, betting and leaving.
    void singleChScreen_init() { setUp(); }
    void singleCh_initialLoading_fn();
    void singleCh_enableBetting_fn();
    void singleCh_disableBetting_fn();
    void singleCh_close_fn() { closePressed(); }
    void close_singleCh_game_fn() { closeGame(); }

    // Draw cycle.
    void singleCh_accessWinValue_fn() { askForResult(); }
    void singleCh_timeFix_fn() { sendTimeFix(); }
    void check_whether_snglGameBlocked() { sendBlockedCheck(); }

    // Board.
    void singleCh_coin_select_fn(int chip) { board().chooseChip(chip); }
    void singleCh_addBetMouseEvent_fn(int digit) { board().placeOnDigit(digit); }
    void singleCh_rightClick_remBet_fn(int digit) { board().takeBackFromDigit(digit); }
    void singleCh_odd_bet_fn() { board().placeOdd(); }
    void singleCh_even_bet_fn() { board().placeEven(); }
    void singleCh_double_fn() { board().doubleDigits(); }
    void singleCh_clearAll_mouseEvent_fn() { board().clearDigits(); }
    void singleCh_prevBet_mouseEvent_fn();
    void singleCh_RandPick_function(int count) { board().pickRandom(count); }
    void singleCh_displayCoin_fn(int digit);
    void singleCh_reset_values_fn(bool keepTotalWin);
    void singleCh_rebet_setting_fn() { board().rememberAsPrevious(); }
    void insufficient_balance_hide_fn();
    void singleCh_showTopUp();

    // Purchase.
    void singleCh_buyTicket_fn() { singleCh_PurchaseTicket_fn(); }
    void singleCh_PurchaseTicket_fn() { buyBoard(); }

    // The wheel and the result.
    void spin2win_wheelRotatefN(const DrawResult &result);
    void singleCh_rotate_wheel_fn();
    void singleCh_showResult_fn(const DrawResult &result);
    void singleCh_delayFunction(const DrawResult &result);
    void singleCh_winpop_timercomplete_fn();
    void singleCh_pan_history();
    void singleCh_pan_his_completed();
    void singleCh_displayhistory_fn();
    void singleCh_showBanner(SingleChDisplay::Banner banner);

    // Tickets.
    void main_singleCh_winclaim_fn() { claimFromBox(); }
    void singleCh_history_grid_claim_fn() { tickets().claimSelected(); }
    void singleCh_history_grid_cancel_fn() { tickets().cancelSelected(); }
    void singleCh_claim_fn(const QString &ticketId) { tickets().claim(ticketId); }
    void singleCh_claimAll_fn() { tickets().claimAll(); }
    void singleCh_cancel_ticket_fn(const QString &ticketId) { tickets().cancel(ticketId); }
    void singleCh_info_btn_fn() { openInfoPage(); }
    void print_singleCh_purchased_ticket_fn(const PlayBetReply &reply);
    void print_singleCh_claim_ticket_fn(const ClaimBetReply &reply);
    void print_singleCh_cancel_ticket_fn(const DeleteBetReply &reply);

    // Toggles.
    void singleCh_print_enable_fn() { togglePrinting(); }
    void singleCh_claim_enable_fn() { toggleAutoClaim(); }
    void singleCh_Toggle_Sound() { toggleSound(); }

    // Both close controls leave at once, in every phase; Escape still asks first.
    void closePressed() override { close_singleCh_game_fn(); }

protected:
    // GameScreen
    ScreenItem *buildView() override;
    QGraphicsItem *infoPageLayer() const override;
    void wireView() override;
    void setUpScreen() override;
    void initialScene() override { singleCh_initialLoading_fn(); }
    void screenReady() override;
    void showCell(int cell) override { singleCh_displayCoin_fn(cell); }
    void showAmounts() override;
    void showInfo(const QString &text) override;
    void bettingChanged(bool open) override;
    void showCountdown(int secondsLeft) override;
    void secondPassed(int secondsLeft) override;
    void showLooks() override;
    void showChip(int chip) override;
    // The total win stays in view until a chip is placed: a refused one leaves it.
    void chipTried(int, bool placed) override
    {
        if (placed)
            showTotalWin(Money());
    }
    // The board names this game's own sounds (SingleChBoard::sound).
    void boardCue(BoardCue) override {}
    void lastChance() override;
    void autoClaimToggled() override;
    void noMoreBets() override;
    void bettingReopened() override;
    void startSpin(const DrawResult &result) override { spin2win_wheelRotatefN(result); }
    void showResult(const DrawResult &result) override { singleCh_showResult_fn(result); }
    void showWinPopup(const DrawResult &result) override { singleCh_delayFunction(result); }
    void emptyBoard() override;
    void resetScene() override;
    void purchaseAccepted(const PlayBetReply &reply) override;
    void ticketClaimed(const ClaimBetReply &reply) override;
    void ticketCancelled(const DeleteBetReply &reply) override;
    void stopAnimations() override;

private:
    void wireBoard();
    // The board, the chips and the buttons respond while betting is open.
    void setBettingControls(bool open);
    void showTotalWin(Money win);

    FrameTicker *m_ticker;
    std::optional<SingleChWheel> m_spin;
    QPointer<SingleChScreenItem> m_view;
    bool m_winShown = false; // the result on show carries a win: the WinPopup ends its display
};
