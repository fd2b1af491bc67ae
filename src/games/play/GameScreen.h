#pragma once

#include "games/core/BetBoard.h"
#include "games/core/DrawCycle.h"
#include "games/info/InfoPage.h"
#include "games/play/GameControls.h"
#include "games/play/GameDescription.h"
#include "games/play/GameRequests.h"
#include "games/play/PurchaseDesk.h"
#include "games/play/TicketDesk.h"
#include "terminal/GameHost.h"
#include "terminal/GameModule.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class PrintedPage;
class QGraphicsItem;
struct PlayBetReply;
template <class R> struct ServerResult;

// The game screen every game stands on: it is the game's GameModule, owns its board rules (BetBoard), its draw
// cycle (DrawCycle), its requests bound to the game (GameRequests), its information page and its ticket desk, and
// runs what the four games share: entry and close, the time fix, the blocked check and the draw result, the
// purchase (PurchaseDesk) and its reply, and the controls every game has (GameControls: claim box, info, close,
// minimise, toggles, chips, win pop-up). A game derives from it, hands in one GameDescription, its board and its
// controls, and fills a few hooks that draw.
//
// How a game is put together:
//
//   class Card16Screen : public GameScreen
//   {
//   public:
//       explicit Card16Screen(const GameHost &host)
//           : GameScreen(host, Card16Description::make(), std::make_unique<Card16Board>()) {}
//   protected:
//       bool storeGameEntry(const StartGameReply &) override; // its own fields of the entry reply
//       ScreenItem *buildView() override;        // the laid-out items, built fresh for every entry
//       QGraphicsItem *infoPageLayer() const override;
//       void wireView() override;                // its own clicks, and setControls() with the common ones
//       void setUpScreen() override;             // texts and looks before the countdown starts
//       void initialScene() override;            // calls startDraw(), then says what the phase is
//       void showCell(int cell) override;        // one cell's stake
//       void showAmounts() override;             // balance (unless balanceHeld()), total bet
//       void showInfo(const QString &) override; // the info line
//       void bettingChanged(bool open) override; // controls on or off
//       void startSpin(const DrawResult &) override; // ...and spinFinished() when the wheel stops
//       void showResult(const DrawResult &) override;
//       void emptyBoard() override;              // the end of the result display (the board is empty already)
//       void resetScene() override;              // the scene reset step and leaving
//   };
//
// and registers itself in src/app/TerminalGames. Every other hook has a default that does what most games do.
// The game's named routines (card16_claim_fn, close_card16_game_fn, ...) stay in the game as short forwarders to
// the public calls below, so grepping for a prefix finds its game.
class GameScreen : public QObject, public GameModule
{
    Q_OBJECT
public:
    GameScreen(const GameHost &host, GameDescription description, std::unique_ptr<BetBoard> board,
               QObject *parent = nullptr);
    ~GameScreen() override;

    const GameDescription &description() const { return m_description; }
    // The terminal as a game sees it.
    const GameHost &host() const { return m_host; }
    Session &session() const { return m_host.session; }
    Settings &settings() const { return m_host.settings; }
    SoundCues &sounds() const { return m_host.sounds; }
    GameShell &shell() const { return m_host.shell; }
    BetBoard &board() { return *m_board; }
    const BetBoard &board() const { return *m_board; }
    DrawCycle &cycle() { return m_cycle; }
    const DrawCycle &cycle() const { return m_cycle; }
    GameRequests &requests() { return m_requests; }
    TicketDesk &tickets() { return m_tickets; }
    // The information page if this visit has built it, or null: what only reloads, hides or empties a page
    // there is asks here, and builds nothing.
    InfoPage *infoPage() const { return m_infoPage; }
    // The information page, built on its first need in a visit (most visits never open it) and wired by the
    // game's wireInfoPage(); null while the game's screen is not current and set up.
    InfoPage *ensureInfoPage();
    // The info button: the page opens on the game's first tab while betting is open (and is built for it);
    // returns whether it opened.
    bool openInfoPage();
    // The game's screen is the current one and its items are built.
    bool isCurrent() const;

    // GameModule
    Screen screen() const final { return m_description.screen; }
    GameId gameId() const final { return m_description.game; }
    ScreenItem *createScreen() final;
    void setUp() final;
    int entryRunLength(const StartGameReply &reply) const final;
    void startCountdown(int runLength) final;
    void close() final { closeGame(); }
    bool storeEntry(const StartGameReply &reply) final;
    void resetState() override;

    // The close routine: everything of the game stops, and the lobby shows while the game is current.
    void closeGame();
    // The exit box with the game's texts; its Yes closes the game.
    void showExitBox();

    // Board controls, refused while betting is closed.
    void placeChip(int card);
    void takeBack(int cell);
    void placeOnGroup(int cell);
    void selectChip(int chip);

    // Buys the board for the current draw: nothing below the game's minimum, nothing while a purchase is out.
    // `automatic` is the auto-buy step's purchase. Returns whether the ticket went out.
    bool buyBoard(bool automatic = false);
    // Sends a prepared purchase (the twelve-card advance draws) with handlers of its own. The purchase itself is the
    // PurchaseDesk's.
    using PurchaseHandlers = PurchaseDesk::Handlers;
    bool sendPurchase(PlayBetRequest request, bool automatic, PurchaseHandlers handlers = {});

    // The draw's requests, which the cycle asks for at its seconds (the game may send them too, e.g. a time fix
    // when a print job starts).
    void sendTimeFix();
    void sendBlockedCheck();
    void askForResult();
    // The window's minimise control of every game screen.
    void minimize_game();
    // The game's wheel animation has ended.
    void spinFinished() { m_cycle.spinFinished(); }

    // The controls every game has, as its view built them (called from wireView): wired here to the calls below.
    void setControls(GameControls controls);
    const GameControls &controls() const { return m_controls; }

    // The claim box's ticket id is claimed (its button or Return).
    virtual void claimFromBox();
    // A close button: by default the exit box asks first.
    virtual void closePressed() { showExitBox(); }
    // The toggles, answered while betting is open: each flips the setting its button shows, and the button
    // follows the setting.
    void toggleSound();
    void toggleAutoClaim();
    void togglePrinting();
    // Each toggle shows its setting.
    void showToggles();
    // Auto bet buys by itself and claims every win: `manualOnly` (the Buy, the claim box, the toggles it decides)
    // shows only without it, and with it auto claim is switched on and, in a game that prints, printing off (both
    // stored with the other settings).
    void showAutoBetLayout(std::initializer_list<QGraphicsItem *> manualOnly);

    // Prints a ticket; the job's start sends a time fix (printing holds the terminal a moment). A printer that fails
    // or is missing changes nothing: the ticket stands as the server said.
    void printTicket(const PrintedPage &page);

    // The toggles' settings; the game draws the toggles. Muting can stop what plays (the game says).
    void setMuted(bool muted, bool stopPlaying);
    void setAutoClaim(bool on);
    void setAutoBet(bool on);
    void setPrinting(bool on);

    // The cue, unless muted; loops > 1 plays it that many times over.
    void playCue(const QString &cue, int loops = 1);
    // The balance text keeps the amount the user had from the result's arrival until the wheel has turned (or,
    // in the game that says so, until the board is emptied after the result): the new credit would give the win
    // away.
    bool balanceHeld() const { return m_balanceHeld; }

protected:
    // --- Hooks every game fills ---------------------------------------------------------------------------------
    // The game's own fields of the entry reply; false when the reply lacks what the game needs (it is unreadable).
    virtual bool storeGameEntry(const StartGameReply &reply) = 0;
    virtual ScreenItem *buildView() = 0;
    // The item the information page is laid into.
    virtual QGraphicsItem *infoPageLayer() const = 0;
    // Wires the items just built.
    virtual void wireView() = 0;
    virtual void showCell(int cell) = 0;
    virtual void showAmounts() = 0;
    virtual void showInfo(const QString &text) = 0;
    virtual void bettingChanged(bool open) = 0;
    virtual void startSpin(const DrawResult &result) = 0;
    virtual void showResult(const DrawResult &result) = 0;
    virtual void resetScene() = 0;

    // --- Hooks with a default ----------------------------------------------------------------------------------
    // Entry, before the countdown starts: the screen's texts and looks.
    virtual void setUpScreen() {}
    // The initial scene; it starts the countdown with startDraw() (the default does only that).
    virtual void initialScene() { startDraw(); }
    // Entry, after the countdown started and the information page is set up (not when the entry closed the game).
    virtual void screenReady() {}
    virtual void showCountdown(int secondsLeft) { Q_UNUSED(secondsLeft); }
    // Every tick while the screen is current (the board's seconds are set already).
    virtual void secondPassed(int secondsLeft) { Q_UNUSED(secondsLeft); }
    virtual void showLooks() {}
    // The selected chip: by default the chips' selected look.
    virtual void showChip(int chip);
    // A chip was tried on a card, and placed or refused.
    virtual void chipTried(int card, bool placed)
    {
        Q_UNUSED(card);
        Q_UNUSED(placed);
    }
    // A sound the board's rules ask for; by default the shared cue of its kind. A game whose board names its
    // own sounds plays them itself and leaves this empty.
    virtual void boardCue(BoardCue cue);
    virtual void lastChance() {}
    // Betting has closed for the draw (the information page is hidden already): by default the game's text and
    // the noBets cue.
    virtual void noMoreBets();
    // The auto-buy step: by default the board is bought when it holds the game's minimum.
    virtual void autoBuy();
    // Betting reopens at the end of the result display: by default the game's text and the placeBets cue.
    virtual void bettingReopened();
    // The win pop-up, by default the view's with the result's win (winPopupText) and bonus.
    virtual void showWinPopup(const DrawResult &result);
    virtual QString winPopupText(const DrawResult &result) const;
    // The win pop-up goes, at once.
    void hideWinPopup();
    // Wires the information page just built: by default its CLAIM, CANCEL and ALL CLAIM presses to the desk.
    virtual void wireInfoPage(InfoPage &page);
    // The entry's countdown has started (startDraw) with betting open: by default as betting reopening does.
    virtual void enteredBettingOpen() { bettingReopened(); }
    virtual void enteredBettingClosed() {}
    // After a toggle flipped its setting.
    virtual void soundToggled() {}
    virtual void autoClaimToggled() {}
    // The end of the result display; the board has just been emptied without refund.
    virtual void emptyBoard() {}
    // What a purchase carries beyond the board (the twelve-card advance fields).
    virtual void fillPurchase(PlayBetRequest &request) { Q_UNUSED(request); }
    // After the standard handling of an accepted ticket (a banner, a printed ticket).
    virtual void purchaseAccepted(const PlayBetReply &reply) { Q_UNUSED(reply); }
    // After the standard handling of a refusal that keeps the game.
    virtual void purchaseRefused(const PlayBetReply &reply) { Q_UNUSED(reply); }
    // Printing after a ticket desk's success; printing itself is the printed page's.
    virtual void ticketClaimed(const ClaimBetReply &reply) { Q_UNUSED(reply); }
    virtual void ticketCancelled(const DeleteBetReply &reply) { Q_UNUSED(reply); }
    // Everything animated stops (close and sign-out).
    virtual void stopAnimations() {}

    // Starts the countdown of this entry and says the phase it entered (enteredBettingOpen/Closed); false when it
    // closed the game at once (its first result request can).
    bool startDraw();

private:
    friend class PurchaseDesk;
    friend class TicketDesk;

    void wireRules();
    void onPhaseChanged(DrawPhase phase);
    void onSecondPassed(int secondsLeft);
    void onSpinStarted(const DrawResult &result);
    void onResultShown(const DrawResult &result);
    void onBoardToEmpty();
    void resultReplied(const ServerResult<DrawBetReply> &result);
    void clearVisitState();
    void storeDrawNumber(qint64 serverDrawNumber, bool afterResult);
    DrawSchedule scheduleNow() const;

    GameHost m_host;
    GameDescription m_description;
    std::unique_ptr<BetBoard> m_board;
    DrawCycle m_cycle;
    GameRequests m_requests;
    TicketDesk m_tickets;
    PurchaseDesk m_purchases;
    GameControls m_controls;
    QPointer<InfoPage> m_infoPage;
    // What the page of this visit is set up with, from the entry's set-up on; none before it and after the close.
    std::optional<InfoPageContext> m_pageContext;
    int m_entryRun = DRAW_PERIOD;
    bool m_balanceHeld = false;
    bool m_announceReopen = false;
};
