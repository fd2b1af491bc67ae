#pragma once

#include "games/card12/Card12Board.h"
#include "games/card12/screen/Card12Pages.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/card12/ui/Card12SettingsPageItem.h"
#include "games/core/DrawHistory.h"
#include "games/play/GameScreen.h"

#include <QPointer>

#include <memory>
#include <optional>

class FrameTicker;
class WheelSpin;

// The twelve-card wheel game on the shared game screen: its description (schedule, texts, rules), its laid-out
// items, its wheel and result display, and what is its alone: the advance draws and the settings page. The board
// rules, the draw cycle, the requests, the purchase and the ticket desk are the layer's.
//
// Its public slots are the game's named routines; most are a line that forwards to the layer.
class Card12Screen : public GameScreen
{
    Q_OBJECT
public:
    explicit Card12Screen(const GameHost &host, QObject *parent = nullptr);
    ~Card12Screen() override;

    bool storeGameEntry(const StartGameReply &reply) override;
    void resetState() override;

    Card12Board &board() { return static_cast<Card12Board &>(GameScreen::board()); }
    Card12ScreenItem *view() const { return m_view; }
    Card12AdvanceDraws &advanceDraws() { return m_pages->advance(); }
    // The advance-draw and settings pages, inside the screen's two page layers (null before the screen is built).
    Card12Pages &pages() { return *m_pages; }
    Card12AdvancePageItem *advancePage() const { return m_pages->advancePage(); }
    Card12SettingsPageItem *settingsPage() const { return m_pages->settingsPage(); }

    // The last result and the recent results, as the entry and the draw results leave them.
    std::optional<int> card12_winNo;
    int card12_bonus = 1;
    Money card12_winAmount;
    DrawHistory card12_history;

public Q_SLOTS:
    // Screen set-up and the board.
    void card12Screen_init() { setUp(); }
    void card12_Inital_Scene();
    void card12_reset_game_scene();
    void card12_enableBetting_fn();
    void vessaCard_disableBettingfN();
    void card12_Show_BetPos_Value(int cell);
    void card12_blackAndWhite_buttons();
    void card12_lasthistory();
    void card12_Play_Sound(const QString &cue) { playCue(cue); }

    // Board controls.
    void card12_bettingStarts(int card) { placeChip(card); }
    void card12_remove_lastBet(int cell) { takeBack(cell); }
    void card12_row_column_fn(int cell) { placeOnGroup(cell); }
    void card12_coin_select_fn(int chip) { selectChip(chip); }
    void vessaRandNumClickedfN(int count);
    void card12_double_bet_clicked() { board().doubleBet(); }
    void card12_clear_all_bet_clicked();
    void card12_repeat_bet_clicked() { board().repeatBet(); }

    // Leaving.
    void vessaCard_show_exit() { showExitBox(); }
    void vessaCard_closeGamefN() { closeGame(); }

    // Draw cycle.
    void card12_timeFix_fn() { sendTimeFix(); }
    void check_whether_gameBlocked() { sendBlockedCheck(); }
    void card12_accessWinValue_fn() { askForResult(); }
    void card12_StartSpin(const DrawResult &result);
    void card12_freeSpin();
    void card12_show_Result(const DrawResult &result);
    void card12_show_winPopUP(const DrawResult &result) { showWinPopup(result); }
    void card12_winpop_timercomplete_fn();

    // Tickets.
    void card12_buyTicket_fn();
    void vessaCard_purchaseTicketfN() { buyBoard(); }
    void card12_rebet_setting_fn() { board().rememberAsPrevious(); }
    void main_card12_winclaim_fn() { claimFromBox(); }
    void card12_history_grid_claim_fn() { tickets().claimSelected(); }
    void card12_history_grid_cancel_fn() { tickets().cancelSelected(); }
    void vessaInfoBtn_fn() { openInfoPage(); }
    void card12_claim_fn(const QString &ticketId) { tickets().claim(ticketId); }
    void card12_claimAll_fn() { tickets().claimAll(); }
    void card12_cancel_ticket_fn(const QString &ticketId) { tickets().cancel(ticketId); }

    // Toggles.
    void vessaAutoClaim_toggle() { card12_claim_enable_fn(); }
    void vessaMusic_toggle() { card12_Toggle_Sound(); }

    // The screen's toggles.
    void card12_Toggle_Sound() { toggleSound(); }
    void card12_claim_enable_fn() { toggleAutoClaim(); }

protected:
    // GameScreen
    ScreenItem *buildView() override;
    QGraphicsItem *infoPageLayer() const override;
    void wireView() override;
    void setUpScreen() override;
    void initialScene() override { card12_Inital_Scene(); }
    void screenReady() override;
    void showCell(int cell) override { card12_Show_BetPos_Value(cell); }
    void showAmounts() override;
    void showInfo(const QString &text) override;
    void bettingChanged(bool open) override;
    void showCountdown(int secondsLeft) override;
    void secondPassed(int secondsLeft) override;
    void showLooks() override { card12_blackAndWhite_buttons(); }
    void showChip(int chip) override;
    // Placed or refused, a chip empties the win text.
    void chipTried(int, bool) override { showWin(QString(), false); }
    void lastChance() override { showInfo(QStringLiteral("LAST CHANCE")); }
    void noMoreBets() override;
    void startSpin(const DrawResult &result) override { card12_StartSpin(result); }
    void showResult(const DrawResult &result) override { card12_show_Result(result); }
    void enteredBettingClosed() override;
    void soundToggled() override;
    void autoClaimToggled() override;
    void emptyBoard() override { card12_winpop_timercomplete_fn(); }
    void resetScene() override { card12_reset_game_scene(); }
    void fillPurchase(PlayBetRequest &request) override;
    void purchaseRefused(const PlayBetReply &reply) override;
    void stopAnimations() override;

private:
    friend class Card12Pages;

    void wireBoard();
    void showWin(const QString &text, bool winning);

    FrameTicker *m_ticker;
    std::unique_ptr<WheelSpin> m_spin;
    QPointer<Card12ScreenItem> m_view;
    std::unique_ptr<Card12Pages> m_pages; // goes before the board it works on
};
