#pragma once

#include "games/core/DrawHistory.h"
#include "games/doubleCh/DoubleChBoard.h"
#include "games/doubleCh/DoubleChHold.h"
#include "games/doubleCh/DoubleChSpin.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/play/GameScreen.h"

#include <QPointer>

#include <optional>

class DoubleChCellItem;
class FrameTicker;
class TerminalApp;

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
    explicit DoubleChScreen(TerminalApp &app, QObject *parent = nullptr);
    ~DoubleChScreen() override;


    bool storeEntry(const StartGameReply &reply) override;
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
    void addDoubleCh_coin_fn(int cell);
    void double_single_timer_fn(int cell) { doubleCh_doSingleBetfN(cell); }
    void stopDouble_single_timer_betting();
    void doublCh_removingBetsfN(int cell);
    void doubleCh_mouseOverfNn1(int cell);
    void doubleCh_hideMouseOver1(int cell);
    void doubleCh_row_bets_fn(int row);
    void doubleCh_rowTimer_fn(int row) { doDoubleCh_row_betfN(row); }
    void stopDoubleCh_row_bettingfN() { m_rowHold.stop(); }
    void doubleCh_RowbetRemovingfN(int row);
    void doubleCh_rowMouseOver_fN(int row) { highlightLine(true, row, true); }
    void doubleCh_hideRow_mouseOver1(int row) { leaveLine(true, row); }
    void doubleCh_columnBet_fn(int column);
    void doubleCh_columnTimer_fn(int column) { doDoubleCh_column_betfN(column); }
    void stop_doubleCh_columnBetting() { m_columnHold.stop(); }
    void doubleCh_ColumnbetRemovingfN(int column);
    void doubleCh_column_mouseOverfN(int column) { highlightLine(false, column, true); }
    void doubleCh_hideColumn_mouseOver1(int column) { leaveLine(false, column); }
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
    void main_doubleCh_winclaim_fn();
    void history_grid_doubleCh_claim_fn() { tickets().claimSelected(); }
    void doubleCh_historyGrid_cancel_fn() { tickets().cancelSelected(); }
    void doubleCh_claim_fn(const QString &ticketId) { tickets().claim(ticketId); }
    void doubleCh_claimAll_fn() { tickets().claimAll(); }
    void doubleCh_cancel_ticket_fn(const QString &ticketId) { tickets().cancel(ticketId); }
    void display_info_doubleCh_gamehistory_fn();

    // Toggles and leaving.
    void dblCh_Toggle_Sound();
    void doubleCh_print_enable_fn();
    void doubleCh_claim_enable_fn();
    void double_show_exit() { showExitBox(); }
    void close_doubleChGamefN() { closeGame(); }

protected:
    // GameScreen
    ScreenItem *buildView() override;
    QGraphicsItem *infoPageLayer() const override;
    void wireView() override;
    void wireInfoPage(InfoPage &page) override;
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
    void lastChance() override { playCue(QStringLiteral("lastCh_Sound")); }
    void noMoreBets() override;
    void autoBuy() override;
    void startSpin(const DrawResult &result) override { rotate_doubleCh_wheel_fn(result); }
    void showResult(const DrawResult &result) override;
    void showWinPopup(const DrawResult &result) override;
    void emptyBoard() override { doubleCh_winPopTimercomplete_fn(); }
    void resetScene() override;
    void fillPurchase(PlayBetRequest &request) override;
    void ticketClaimed(const ClaimBetReply &reply) override;
    void stopAnimations() override;

private:
    void wireBoard();
    void doubleCh_doSingleBetfN(int cell);
    void doDoubleCh_row_betfN(int row);
    void doDoubleCh_column_betfN(int column);
    void highlightLine(bool row, int line, bool on);
    void leaveLine(bool row, int line);
    void showToolTip(int cell);
    void hideToolTip();
    void hideWinPopup();
    void showStatus(const QString &text);
    void showWinText(const QString &text);
    void stopHolds();
    void restWheels();
    DoubleChCellItem *cellItem(int cell) const;

    FrameTicker *m_ticker;
    std::optional<DoubleChSpin> m_spin;
    DoubleChHold m_cellHold;
    DoubleChHold m_rowHold;
    DoubleChHold m_columnHold;
    int m_currentCell = -1; // the cell last pressed or taken back
    int m_hoveredCell = -1;
    bool m_bettingShownOpen = false; // what the board last showed: betting open or closed
    QPointer<DoubleChScreenItem> m_view;
};
