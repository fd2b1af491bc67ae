#pragma once

#include "games/card12/Card12AdvanceDraws.h"
#include "games/card12/Card12Board.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/card12/ui/Card12SettingsPageItem.h"
#include "games/core/DrawCycle.h"
#include "games/info/InfoPage.h"
#include "terminal/GameModule.h"
#include "terminal/server/DrawBetReply.h"
#include "terminal/server/DrawHistory.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>


class Card12DrawRowItem;
class FrameTicker;

class TerminalApp;
class WheelSpin;
struct AdvanceDrawReply;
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
    InfoPage *infoPage() const { return m_infoPage; }
    Card12AdvanceDraws &advanceDraws() { return m_advance; }
    // The advance-draw and settings pages, inside the screen's two page layers (null before the screen is built).
    Card12AdvancePageItem *advancePage() const { return m_advancePage; }
    Card12SettingsPageItem *settingsPage() const { return m_settingsPage; }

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
    void card12_history_grid_claim_fn();
    void card12_history_grid_cancel_fn();
    void vessaInfoBtn_fn();
    void card12_claim_fn(const QString &ticketId);
    void card12_claimAll_fn();
    void card12_cancel_ticket_fn(const QString &ticketId);

    // Toggles.
    void vessaAutoClaim_toggle();
    void vessaMusic_toggle();

    // Advance draws.
    void card12AdvanceDrawfN();
    void card12_getDrawDetails_from_backend();
    void card12_showDrawTimeList();
    void card12_displayListWithSavedDetails(Card12DrawRowItem *row);
    void select_card12_DrawTimefN(Card12DrawRowItem *row);
    void card12_removeElement_from_arr(const QString &draw);
    void card12_drawTimeSelectionfN(int count);
    void card12_randomAdvanceClickfN(int count);
    void card12_selectAdvanceTimesfN(int count);
    void card12_advanceBtnClickfN();
    void card12_placebetsAccordingTo_draw();
    void card12_currentBtnClickfN();
    void card12_setBets_to_normal();
    void card12_advanceDrawfN();
    void card12_PurchaseAdvanceTicket_fn(qint64 perDrawTotal, Money balanceBefore, const QString &draw);

    // Settings page and the screen's toggles.
    void card12_settingsBtn_clickFn();
    void closeCard12_settingsPage();
    void card12_sound_enable_fn();
    void card12_printAllclaim_enable_fn();
    void card12_Autobet_enable_fn();
    void card12_Toggle_Sound();
    void card12_claim_enable_fn();

private:
    void vessaCard_playBet_completedfN(const ServerResult<PlayBetReply> &result);
    void completed_card12_take_fn(const ServerResult<ClaimBetReply> &result);
    void completed_card12_claimAll_fn(const ServerResult<ClaimAllBetReply> &result);
    void completed_card12_cancelBet_fn(const ServerResult<DeleteBetReply> &result);
    void card12_completeWinValue_fn(const ServerResult<DrawBetReply> &result);

    void wireView();
    void wireAdvancePages();
    void setUpAdvancePages();
    void resetAdvanceMode();
    void showChosenRows();
    void completed_card12_viewDrawDetailsfN(const ServerResult<AdvanceDrawReply> &result);
    void vessaCard_advanceBet_completedfN(const ServerResult<PlayBetReply> &result, const QString &draw);
    void onPhaseChanged(DrawPhase phase);
    void onSecondPassed(int secondsLeft);
    void setInfo(const QString &text);
    // A claim's or cancel's text goes to the info line and the information page's message alike.
    void setTicketMessage(const QString &text, bool alsoInfoLine = true);
    void showAmounts();
    void showWin(const QString &text, bool winning);
    void stopAnimations();
    bool isCurrent() const;

    TerminalApp &m_app;
    Card12Board m_board;
    DrawCycle m_cycle;
    FrameTicker *m_ticker;
    std::unique_ptr<WheelSpin> m_spin;
    QPointer<Card12ScreenItem> m_view;
    QPointer<InfoPage> m_infoPage;
    Card12AdvanceDraws m_advance{m_board};
    QPointer<Card12AdvancePageItem> m_advancePage;
    QPointer<Card12SettingsPageItem> m_settingsPage;
    int m_entryRun = DRAW_PERIOD;
    // The reply of the result on its way to the wheel, and of the one being shown (its histories and texts).
    std::optional<DrawBetReply> m_arrivedResult;
    std::optional<DrawBetReply> m_shownResult;
    // Between the result's arrival (five seconds before the draw) and its display, the balance text keeps the
    // amount the user had: the new credit would give the win away before the wheel has turned.
    bool m_holdBalanceText = false;
    bool m_announceReopen = false;
    bool m_claimOut = false;
    // The context of every request the screen sends, one per visit: a reply that comes back after its visit ended
    // (the user left and came in again) belongs to a board and a draw that are gone, and the server client drops
    // it with its context.
    void beginVisit();
    QObject *visit() const { return m_visit.get(); }
    std::unique_ptr<QObject> m_visit = std::make_unique<QObject>();
};
