#pragma once

#include "games/card12/Card12Board.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/core/DrawCycle.h"
#include "terminal/GameModule.h"
#include "terminal/server/DrawBetReply.h"
#include "terminal/server/DrawHistory.h"

#include <QObject>
#include <QPointer>

#include <optional>


class FrameTicker;
class TerminalApp;
class WheelSpin;
struct ClaimBetReply;
struct ClaimAllBetReply;
struct DeleteBetReply;
struct PlayBetReply;
template <class R> struct ServerResult;

// The twelve-card wheel game: it wires the board rules, the draw cycle and the server requests to the screen's
// laid-out items. The rules live in Card12Board and DrawCycle; this class forwards clicks, sends the requests the
// cycle asks for, hands the outcomes back and draws.
//
// Its public slots are the game's named routines; most are a few lines that forward to the board or the cycle.
class Card12Screen : public QObject, public GameModule
{
    Q_OBJECT
public:
    explicit Card12Screen(TerminalApp &app, QObject *parent = nullptr);
    ~Card12Screen() override;

    // GameModule
    Screen screen() const override { return Screen::CARD12_SCREEN; }
    ScreenItem *createScreen() override;
    void setUp() override { card12Screen_init(); }
    void startCountdown(int runLength) override;
    void close() override { vessaCard_closeGamefN(); }
    bool storeEntry(const StartGameReply &reply) override;
    void resetState() override;

    Card12Board &board() { return m_board; }
    DrawCycle &cycle() { return m_cycle; }
    Card12ScreenItem *view() const { return m_view; }

    // The last result and the recent results, as the entry and the draw results leave them.
    std::optional<int> card12_winNo;
    int card12_bonus = 1;
    Money card12_winAmount;
    DrawHistory card12_history;

public Q_SLOTS:
    // Screen set-up and the board.
    void card12Screen_init();
    void card12_Inital_Scene();
    void card12_reset_game_scene();
    void card12_enableBetting_fn();
    void vessaCard_disableBettingfN();
    void card12_Show_BetPos_Value(int cell);
    void card12_blackAndWhite_buttons();
    void card12_lasthistory();
    void card12_Play_Sound(const QString &cue);

    // Board controls.
    void card12_bettingStarts(int card);
    void card12_remove_lastBet(int cell);
    void card12_row_column_fn(int cell);
    void card12_coin_select_fn(int chip);
    void vessaRandNumClickedfN(int count);
    void card12_double_bet_clicked();
    void card12_clear_all_bet_clicked();
    void card12_repeat_bet_clicked();

    // Leaving.
    void vessaCard_show_exit();
    void vessaCard_closeGamefN();

    // Draw cycle.
    void card12_timeFix_fn();
    void check_whether_gameBlocked();
    void card12_accessWinValue_fn();
    void card12_StartSpin(const DrawResult &result);
    void card12_freeSpin();
    void card12_show_Result(const DrawResult &result);
    void card12_show_winPopUP(const DrawResult &result);
    void card12_winpop_timercomplete_fn();

    // Tickets.
    void card12_buyTicket_fn();
    void vessaCard_purchaseTicketfN();
    void card12_rebet_setting_fn();
    void main_card12_winclaim_fn();
    void card12_claim_fn(const QString &ticketId);
    void card12_claimAll_fn();
    void card12_cancel_ticket_fn(const QString &ticketId);

    // Toggles.
    void vessaAutoClaim_toggle();
    void vessaMusic_toggle();

private:
    void vessaCard_playBet_completedfN(const ServerResult<PlayBetReply> &result);
    void completed_card12_take_fn(const ServerResult<ClaimBetReply> &result);
    void completed_card12_claimAll_fn(const ServerResult<ClaimAllBetReply> &result);
    void completed_card12_cancelBet_fn(const ServerResult<DeleteBetReply> &result);
    void card12_completeWinValue_fn(const ServerResult<DrawBetReply> &result);

    void wireView();
    void onPhaseChanged(DrawPhase phase);
    void onSecondPassed(int secondsLeft);
    void setInfo(const QString &text);
    void showAmounts();
    void showWin(const QString &text, bool winning);
    void stopAnimations();
    bool isCurrent() const;
    QString historyMessageTarget() const;

    TerminalApp &m_app;
    Card12Board m_board;
    DrawCycle m_cycle;
    FrameTicker *m_ticker;
    std::unique_ptr<WheelSpin> m_spin;
    QPointer<Card12ScreenItem> m_view;
    int m_entryRun = DRAW_PERIOD;
    // The reply of the result on its way to the wheel, and of the one being shown (its histories and texts).
    std::optional<DrawBetReply> m_arrivedResult;
    std::optional<DrawBetReply> m_shownResult;
    // Between the result's arrival (five seconds before the draw) and its display, the balance text keeps the
    // amount the user had: the new credit would give the win away before the wheel has turned.
    bool m_holdBalanceText = false;
    bool m_announceReopen = false;
    bool m_claimOut = false;
    // Counts the entries into the screen: a purchase reply of an earlier visit must not act on this visit's board.
    quint64 m_visit = 0;
};
