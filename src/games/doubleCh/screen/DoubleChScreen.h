#pragma once

#include "games/core/DrawHistory.h"
#include "games/doubleCh/DoubleChBoard.h"
#include "games/doubleCh/DoubleChSpin.h"
#include "games/doubleCh/screen/DoubleChBoardControls.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/play/Cues.h"
#include "games/play/GameScreen.h"

#include <QPointer>

#include <optional>

class DoubleChCellItem;
class FrameTicker;

// The double chance game on the shared game screen: its description (the short or long period, texts, the
// purchase's rules), its laid-out items, the two wheels and the result display, and what is its alone: rows and
// columns, hold-to-repeat, Triple, the random pick of numbers, the tool tip and the status bar. The board rules,
// the draw cycle, the requests, the purchase and the ticket desk are the layer's.
//
// Its public slots are the game's named routines; most are a line that forwards to the layer.
class DoubleChScreen : public GameScreen
{
    Q_OBJECT
public:
    explicit DoubleChScreen(const GameHost &host, QObject *parent = nullptr);
    ~DoubleChScreen() override;

    bool storeGameEntry(const StartGameReply &reply) override;
    void resetState() override;

    DoubleChBoard &board() { return static_cast<DoubleChBoard &>(GameScreen::board()); }
    DoubleChScreenItem *view() const { return m_view; }
    bool isSpinning() const { return m_spin.has_value(); }

    // The last result (tens on the outer wheel, units on the inner) and the recent results.
    int doubleCh_pos_1 = -1;
    int doubleCh_pos_2 = -1;
    int doubleCh_bonus = 1;
    Money double_totalwin;
    DrawHistory doubleCh_history;
    // `game_play` of every purchase: the draw number of the last accepted claim since start-up, 0 before.
    qint64 doubleCh_gamePlay = 0;

public Q_SLOTS:
    // Screen set-up and betting.
    void doubleChScreen_init() { setUp(); }
    void doubleCh_loadingInitialfN();
    void addBetting_doubleCh_fn() { bettingChanged(true); }
    void removeBetting_doubleCh_fn() { bettingChanged(false); }
    void doubleCh_historyfN();

    // Board: cells, headers, chips and buttons.
    void addDoubleCh_coin_fn(int cell) { m_boardControls->pressCell(cell); }
    void double_single_timer_fn(int cell) { m_boardControls->repeatCell(cell); }
    void stopDouble_single_timer_betting() { m_boardControls->releaseCell(); }
    void doublCh_removingBetsfN(int cell) { m_boardControls->takeBackCell(cell); }
    void doubleCh_mouseOverfNn1(int cell) { m_boardControls->enterCell(cell); }
    void doubleCh_hideMouseOver1(int cell) { m_boardControls->leaveCell(cell); }
    void doubleCh_row_bets_fn(int row) { m_boardControls->pressLine(true, row); }
    void doubleCh_rowTimer_fn(int row) { m_boardControls->repeatLine(true, row); }
    void stopDoubleCh_row_bettingfN() { m_boardControls->releaseLine(true); }
    void doubleCh_RowbetRemovingfN(int row) { m_boardControls->takeBackLine(true, row); }
    void doubleCh_rowMouseOver_fN(int row) { m_boardControls->enterLine(true, row); }
    void doubleCh_hideRow_mouseOver1(int row) { m_boardControls->leaveLine(true, row); }
    void doubleCh_columnBet_fn(int column) { m_boardControls->pressLine(false, column); }
    void doubleCh_columnTimer_fn(int column) { m_boardControls->repeatLine(false, column); }
    void stop_doubleCh_columnBetting() { m_boardControls->releaseLine(false); }
    void doubleCh_ColumnbetRemovingfN(int column) { m_boardControls->takeBackLine(false, column); }
    void doubleCh_column_mouseOverfN(int column) { m_boardControls->enterLine(false, column); }
    void doubleCh_hideColumn_mouseOver1(int column) { m_boardControls->leaveLine(false, column); }
    void double_fun_coin_select_fn(int chip) { selectChip(chip); }
    void doubleCh_clear_all_fn();
    void doubleCh_double_bet_fN();
    void doubleCh_triple_bet_fn();
    void doubleCh_previousBet_fn();
    void doublChRandPick_function(int count);
    void doubleCh_clearAllBets_fN();

    // Draw cycle.
    void doubleCh_timefix_fn() { sendTimeFix(); }
    void check_whether_dblGameBlocked() { sendBlockedCheck(); }
    void access_doubleCh_winValue() { askForResult(); }
    void rotate_doubleCh_wheel_fn(const DrawResult &result);
    void doubleCh_rotateWheel_fn();
    void DoubleCh_displyWin_no1(int number);
    void doubleCh_winPopTimercomplete_fn();

    // Tickets.
    void doubleCh_bet_ok_fn() { doubleCh_PurchaseTicket_fn(); }
    void doubleCh_PurchaseTicket_fn() { buyBoard(); }
    void doubleCh_set_rebet_fn() { board().rememberAsPrevious(); }
    void main_doubleCh_winclaim_fn() { claimFromBox(); }
    void history_grid_doubleCh_claim_fn() { tickets().claimSelected(); }
    void doubleCh_historyGrid_cancel_fn() { tickets().cancelSelected(); }
    void doubleCh_claim_fn(const QString &ticketId) { tickets().claim(ticketId); }
    void doubleCh_claimAll_fn() { tickets().claimAll(); }
    void doubleCh_cancel_ticket_fn(const QString &ticketId) { tickets().cancel(ticketId); }
    void display_info_doubleCh_gamehistory_fn() { openInfoPage(); }

    // Toggles and leaving.
    // Sounds already playing go on; the setting is not stored.
    void dblCh_Toggle_Sound() { toggleSound(); }
    void doubleCh_print_enable_fn() { togglePrinting(); }
    void doubleCh_claim_enable_fn() { toggleAutoClaim(); }
    // The claim box claims only while betting is open.
    void claimFromBox() override;
    void double_show_exit() { showExitBox(); }
    void close_doubleChGamefN() { closeGame(); }

protected:
    // GameScreen
    ScreenItem *buildView() override;
    QGraphicsItem *infoPageLayer() const override;
    void wireView() override;
    void setUpScreen() override;
    void initialScene() override { doubleCh_loadingInitialfN(); }
    void screenReady() override;
    void showCell(int cell) override;
    void showAmounts() override;
    void showInfo(const QString &text) override;
    void bettingChanged(bool open) override;
    void showCountdown(int secondsLeft) override;
    void secondPassed(int secondsLeft) override;
    void showChip(int chip) override;
    void lastChance() override { playCue(Cue::LastChance); }
    void noMoreBets() override;
    void autoBuy() override;
    void startSpin(const DrawResult &result) override { rotate_doubleCh_wheel_fn(result); }
    void showResult(const DrawResult &result) override;
    void enteredBettingOpen() override { playCue(Cue::PlaceBets); }
    void emptyBoard() override { doubleCh_winPopTimercomplete_fn(); }
    void resetScene() override;
    void fillPurchase(PlayBetRequest &request) override;
    void ticketClaimed(const ClaimBetReply &reply) override;
    void stopAnimations() override;

private:
    friend class DoubleChBoardControls;

    void wireBoard();
    void showStatus(const QString &text);
    void showWinText(const QString &text);
    void restWheels();
    DoubleChCellItem *cellItem(int cell) const;

    FrameTicker *m_ticker;
    std::optional<DoubleChSpin> m_spin;
    DoubleChBoardControls *m_boardControls;
    bool m_bettingShownOpen = false; // what the board last showed: betting open or closed
    QPointer<DoubleChScreenItem> m_view;
};
