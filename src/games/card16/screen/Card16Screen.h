#pragma once

#include "games/card16/Card16Board.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/core/DrawHistory.h"
#include "games/play/Cues.h"
#include "games/play/GameScreen.h"

#include <QPointer>

#include <optional>

class Card16RingsSpinner;

// The sixteen-card wheel game on the shared game screen: its description (schedule, texts, rules), its laid-out
// items, its two-ring wheel and result display, and its printed claim and cancel tickets. The board rules, the
// draw cycle, the requests, the purchase and the ticket desk are the layer's.
//
// Its public slots are the game's named routines; most are a line that forwards to the layer.
class Card16Screen : public GameScreen
{
    Q_OBJECT
public:
    explicit Card16Screen(const GameHost &host, QObject *parent = nullptr);
    ~Card16Screen() override;

    bool storeGameEntry(const StartGameReply &reply) override;
    void resetState() override;

    Card16Board &board() { return static_cast<Card16Board &>(GameScreen::board()); }
    Card16ScreenItem *view() const { return m_view; }
    const Card16RingsSpinner &rings() const { return *m_rings; }

    // The last result and the recent results, as the entry and the draw results leave them.
    std::optional<int> card16_winNo;
    int card16_bonus = 1;
    Money card16_winAmount;
    DrawHistory card16_history;
    QString card16_winCard; // the drawn card's cell name, "" on entry

public Q_SLOTS:
    // Screen set-up and the board.
    void card16Screen_init() { setUp(); }
    void card16_Inital_Scene();
    void card16_reset_game_scene();
    void card16_enableBetting_fn();
    void card16_disableBetting_fn();
    void card16_Show_BetPos_Value(int cell);
    void card16_blackAndWhite_buttons();
    void card16_Play_Sound(const QString &cue) { playCue(cue); }

    // Board controls.
    void card16_bettingStarts(int card) { placeChip(card); }
    void card16_remove_lastBet(int card) { takeBack(card); }
    void card16_row_column_fn(int cell) { placeOnGroup(cell); }
    void card16_row_column_betremoving_fn(int cell) { takeBack(cell); }
    void card16_coin_select_fn(int chip);
    void card16_double_bet_clicked() { board().doubleBet(); }
    void card16_clear_all_bet_clicked() { board().clearAll(); }
    void card16_repeat_bet_clicked();
    // Clear with refund, as the closing second does in manual mode (the layer, by the game's schedule): only the
    // stakes not yet sent come back, and an empty board is redrawn too, which takes the last winner's mark away.
    void card16_clear_all_bet() { board().refundAll(); }
    void card16_clear_all_bet_position() { board().clearAllWithoutRefund(); }

    // Leaving.
    void card16_show_exit() { showExitBox(); }
    void close_card16_game_fn() { closeGame(); }

    // Draw cycle.
    void card16_timeFix_fn() { sendTimeFix(); }
    void check_whether_vessaGameBlocked() { sendBlockedCheck(); }
    void card16_accessWinValue_fn() { askForResult(); }

    // The wheel and the result.
    void card16_wheel_init();
    void card16_lastWheel_Pos();
    void card16_lasthistory();
    void card16_Hide_History_Items();
    void card16_StartSpin(const DrawResult &result);
    void card16_rotation_OnComplete(int card);
    void card16_Show_Final_Bonus();
    void card16_show_Result(const DrawResult &result);
    void card16_fnOnSetWheelWin(const DrawResult &result);
    void card16_WinAnimations(bool on);
    void card16_winpop_timercomplete_fn();

    // Tickets.
    void card16_buyTicket_fn();
    void card16_PurchaseTicket_fn() { buyBoard(); }
    void card16_rebet_setting_fn() { board().rememberAsPrevious(); }
    void main_card16_winclaim_fn() { claimFromBox(); }
    void card16_history_grid_claim_fn() { tickets().claimSelected(); }
    void card16_history_grid_cancel_fn() { tickets().cancelSelected(); }
    void card16_claim_fn(const QString &ticketId) { tickets().claim(ticketId); }
    void card16_claimAll_fn() { tickets().claimAll(); }
    void card16_cancel_ticket_fn(const QString &ticketId) { tickets().cancel(ticketId); }
    void display_unclaimed_card16_fn() { openInfoPage(); }

    // Printed tickets, after an accepted claim and an accepted cancel; the job's start asks for the time fix.
    void print_card16_claim_ticket_fn(const QString &ticketId, Money win, const QString &drawTime,
                                      const QString &ticketTime);
    void print_card16_cancel_ticket_fn(const QString &ticketId, const QString &drawTime, const QString &cancelTime,
                                       const QString &ticketTime, Money total);

    // Toggles.
    void card16_claim_enable_fn() { toggleAutoClaim(); }
    void card16_Toggle_Sound() { toggleSound(); }

protected:
    // GameScreen
    ScreenItem *buildView() override;
    QGraphicsItem *infoPageLayer() const override;
    void wireView() override;
    void setUpScreen() override;
    void initialScene() override { card16_Inital_Scene(); }
    void screenReady() override;
    void showCell(int cell) override { card16_Show_BetPos_Value(cell); }
    void showAmounts() override;
    void showInfo(const QString &text) override;
    void bettingChanged(bool open) override;
    void showCountdown(int secondsLeft) override;
    void secondPassed(int secondsLeft) override;
    void showLooks() override { card16_blackAndWhite_buttons(); }
    // Placed or refused, a chip on a card redraws the win.
    void chipTried(int, bool) override { showWin(); }
    void lastChance() override { card16_Play_Sound(Cue::LastChance); }
    void noMoreBets() override;
    void startSpin(const DrawResult &result) override { card16_StartSpin(result); }
    void showResult(const DrawResult &result) override { card16_show_Result(result); }
    QString winPopupText(const DrawResult &result) const override;
    void emptyBoard() override { card16_winpop_timercomplete_fn(); }
    void resetScene() override { card16_reset_game_scene(); }
    void ticketClaimed(const ClaimBetReply &reply) override;
    void ticketCancelled(const DeleteBetReply &reply) override;
    void stopAnimations() override;

private:
    void wireBoard();
    // The win of the last draw; 0 once its display has ended.
    void showWin();

    Card16RingsSpinner *m_rings;
    QPointer<Card16ScreenItem> m_view;
    std::optional<DrawResult> m_spun; // the result the rings turn to, from the spin's start to its display
};
