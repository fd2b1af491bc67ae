#include "games/play/GameScreen.h"

#include "games/info/InfoPage.h"
#include "games/info/InfoPageContext.h"
#include "games/play/Cues.h"
#include "games/ui/ChipItem.h"
#include "games/ui/WinPopupItem.h"
#include "print/TicketPrinter.h"
#include "terminal/GameShell.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/SoundCues.h"
#include "terminal/server/StartGameReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextEntryItem.h"

namespace {

QString cueName(BoardCue cue)
{
    return cue == BoardCue::Click ? Cue::Click : Cue::Clear;
}

DrawResult drawResultOf(const DrawBetReply &reply)
{
    DrawResult result;
    result.winNumber = reply.winNumber;
    result.bonus = qMax(1, DrawHistory::multiplierOf(reply.bonus));
    result.winAmount = reply.winAmount;
    result.credit = reply.userCredit;
    result.drawNumber = reply.drawNumber;
    result.nextDrawTime = reply.nextDrawTime;
    result.message = reply.gameMessage;
    result.history = reply.history;
    return result;
}

} // namespace

GameScreen::GameScreen(const GameHost &host, GameDescription description, std::unique_ptr<BetBoard> board,
                       QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_description(std::move(description))
    , m_board(std::move(board))
    , m_cycle(m_description.schedule(TimePeriod::Short))
    , m_requests(host.server, host.session, m_description.screen, m_description.game,
                 [this] { return m_description.sendsPeriod ? m_host.settings.period() : TimePeriod::Short; })
    , m_tickets(*this)
    , m_purchases(*this)
{
    // The page is the game's: its requests and its replies' gate are the game's own, whatever the preset says.
    m_description.infoPage.game = m_description.game;
    m_description.infoPage.gate = int(m_description.screen);
    wireRules();
}

GameScreen::~GameScreen() = default;

bool GameScreen::isCurrent() const
{
    return m_host.shell.currentScreen() == m_description.screen && m_host.shell.currentScreenItem();
}

DrawSchedule GameScreen::scheduleNow() const
{
    return m_description.schedule(m_host.settings.period());
}

void GameScreen::wireRules()
{
    // The rules are wired once; the screen's items are wired each time they are built.
    BetBoard *board = m_board.get();
    connect(board, &BetBoard::cellChanged, this, &GameScreen::showCell);
    connect(board, &BetBoard::balanceChanged, this, [this](Money balance) {
        m_host.session.setBalancePoints(balance);
        showAmounts();
    });
    connect(board, &BetBoard::totalBetChanged, this, &GameScreen::showAmounts);
    connect(board, &BetBoard::looksChanged, this, [this] {
        if (m_board->isBettingOpen())
            showLooks();
    });
    connect(board, &BetBoard::message, this, &GameScreen::showInfo);
    connect(board, &BetBoard::cue, this, [this](BoardCue cue) { boardCue(cue); });
    connect(board, &BetBoard::placementTried, this, &GameScreen::chipTried);
    connect(board, &BetBoard::chipSelected, this, &GameScreen::showChip);

    connect(&m_cycle, &DrawCycle::phaseChanged, this, &GameScreen::onPhaseChanged);
    connect(&m_cycle, &DrawCycle::secondPassed, this, &GameScreen::onSecondPassed);
    connect(&m_cycle, &DrawCycle::countdownShown, this, [this](int secondsLeft) {
        if (isCurrent())
            showCountdown(secondsLeft);
    });
    connect(&m_cycle, &DrawCycle::blockedCheckDue, this, &GameScreen::sendBlockedCheck);
    connect(&m_cycle, &DrawCycle::timeFixDue, this, &GameScreen::sendTimeFix);
    connect(&m_cycle, &DrawCycle::lastChance, this, [this] {
        if (isCurrent())
            lastChance();
    });
    connect(&m_cycle, &DrawCycle::autoBuyDue, this, [this] { autoBuy(); });
    connect(&m_cycle, &DrawCycle::noMoreBets, this, [this] {
        if (m_infoPage)
            m_infoPage->hidePage();
        noMoreBets();
        // What auto bet has not bought is given back here, in the game that says so; the visit's auto bet is the
        // cycle's, the one it bought by.
        if (m_cycle.schedule().refundsUnboughtAtClosing && !m_cycle.autoBet())
            m_board->refundAll();
    });
    connect(&m_cycle, &DrawCycle::sceneResetDue, this, [this] { resetScene(); });
    connect(&m_cycle, &DrawCycle::resultRequestDue, this, &GameScreen::askForResult);
    connect(&m_cycle, &DrawCycle::spinStarted, this, &GameScreen::onSpinStarted);
    connect(&m_cycle, &DrawCycle::resultShown, this, &GameScreen::onResultShown);
    connect(&m_cycle, &DrawCycle::winPopupDue, this, [this](const DrawResult &result) {
        if (isCurrent())
            showWinPopup(result);
    });
    connect(&m_cycle, &DrawCycle::boardToEmpty, this, &GameScreen::onBoardToEmpty);
    connect(&m_cycle, &DrawCycle::closeRequired, this, &GameScreen::closeGame);
}

// --- Entry -------------------------------------------------------------------------------------------------------

ScreenItem *GameScreen::createScreen()
{
    // The page of the last visit goes with that visit's items; this visit builds its own when it needs one.
    m_infoPage = nullptr;
    ScreenItem *view = buildView();
    wireView();
    return view;
}

InfoPage *GameScreen::ensureInfoPage()
{
    if (m_infoPage)
        return m_infoPage;
    if (!m_pageContext || !isCurrent())
        return nullptr;
    // Laid into the screen's layer, the page is deleted with the screen's items at the visit's end.
    m_infoPage = new InfoPage(m_description.infoPage, m_host.server, infoPageLayer());
    m_infoPage->setUp(*m_pageContext);
    if (m_tickets.isClaimOut())
        m_infoPage->setClaimButtonsResponding(false);
    wireInfoPage(*m_infoPage);
    return m_infoPage;
}

bool GameScreen::openInfoPage()
{
    if (!m_board->isBettingOpen())
        return false;
    InfoPage *page = ensureInfoPage();
    return page && page->open();
}

int GameScreen::entryRunLength(const StartGameReply &reply) const
{
    return scheduleNow().entrySecondsLeft(reply.gameTime, reply.drawNumber);
}

void GameScreen::startCountdown(int runLength)
{
    // The countdown is the draw cycle's; it starts with the screen's initial scene, right after this entry.
    m_cycle.stop();
    m_cycle.setSchedule(scheduleNow());
    m_entryRun = runLength;
}

void GameScreen::clearVisitState()
{
    m_requests.beginVisit();
    m_tickets.reset();
    m_pageContext.reset();
    m_balanceHeld = false;
    m_announceReopen = false;
}

void GameScreen::setUp()
{
    clearVisitState();
    if (m_description.hidesExitBoxOnEntry)
        m_host.shell.Remove_Exit_Box();
    // The seconds the board last saw belong to the visit that ended: until the first tick the looks follow the
    // seconds this entry starts with.
    m_board->setSecondsLeft(m_entryRun);
    m_board->reset(m_host.session.balancePoints());
    m_cycle.setAutoBet(m_host.settings.autoBet_enabled());
    if (!isCurrent())
        return;
    setUpScreen();
    initialScene();
    if (!m_cycle.isRunning())
        return; // the initial scene's result request may already have closed the game
    // What the page is set up with when it is built, on its first need in this visit.
    InfoPageContext context;
    context.uid = m_host.session.uid();
    context.today = m_host.session.today();
    context.autoBet = m_host.settings.autoBet_enabled();
    context.period = [this] { return m_description.sendsPeriod ? m_host.settings.period() : TimePeriod::Short; };
    context.bettingOpen = [this] { return m_board->isBettingOpen(); };
    m_pageContext = std::move(context);
    if (m_infoPage)
        m_infoPage->setUp(*m_pageContext);
    screenReady();
}

bool GameScreen::storeEntry(const StartGameReply &reply)
{
    if (!storeGameEntry(reply))
        return false;
    storeDrawNumber(reply.drawNumber, false);
    return true;
}

void GameScreen::storeDrawNumber(qint64 serverDrawNumber, bool afterResult)
{
    // The one writer of the draw number. In the long period the countdown runs on to the draw after the server's
    // once that one's result is in, and that is the draw the screen shows.
    const bool nextOne = afterResult && m_cycle.schedule().longPeriod;
    m_host.session.setGame_count(nextOne ? serverDrawNumber + 1 : serverDrawNumber);
}

bool GameScreen::startDraw()
{
    m_cycle.start(m_entryRun);
    if (!m_cycle.isRunning())
        return false;
    if (m_cycle.phase() == DrawPhase::BETTING_OPEN)
        enteredBettingOpen();
    else
        enteredBettingClosed();
    return true;
}

// --- Close -------------------------------------------------------------------------------------------------------

void GameScreen::closeGame()
{
    clearVisitState();
    if (m_infoPage)
        m_infoPage->closeDatePickers();
    // Leaving gives back exactly the stakes not yet sent; what was sent, or settled by a credit, is the server's.
    m_board->clearAllWithoutRefund();
    m_host.session.setBalancePoints(m_board->balance());
    if (isCurrent())
        resetScene();
    if (m_infoPage)
        m_infoPage->clearLists();
    m_board->setBettingOpen(false);
    if (isCurrent())
        bettingChanged(false);
    stopAnimations();
    m_cycle.stop();
    m_host.sounds.stopAll();
    if (m_host.shell.currentScreen() == m_description.screen)
        m_host.shell.showScreen(Screen::LOBBY_SCREEN);
}

void GameScreen::resetState()
{
    m_cycle.stop();
    stopAnimations();
    clearVisitState();
}

void GameScreen::minimize_game()
{
    m_host.shell.minimize_game();
}

void GameScreen::showExitBox()
{
    m_host.shell.Show_exit_box(m_description.exitHeader, m_description.exitMessage);
}

// --- Board and phases --------------------------------------------------------------------------------------------

void GameScreen::placeChip(int card)
{
    if (m_board->isBettingOpen())
        m_board->placeChip(card);
}

void GameScreen::takeBack(int cell)
{
    if (m_board->isBettingOpen())
        m_board->takeBack(cell);
}

void GameScreen::placeOnGroup(int cell)
{
    if (m_board->isBettingOpen())
        m_board->placeOnGroup(cell);
}

void GameScreen::selectChip(int chip)
{
    if (m_board->isBettingOpen() && m_board->selectChip(chip))
        playCue(m_description.chipSelectCue);
}

void GameScreen::onPhaseChanged(DrawPhase phase)
{
    const bool open = phase == DrawPhase::BETTING_OPEN;
    m_board->setBettingOpen(open);
    if (isCurrent())
        bettingChanged(open);
    if (open && m_announceReopen) {
        m_announceReopen = false;
        if (isCurrent())
            bettingReopened();
    }
}

void GameScreen::bettingReopened()
{
    showInfo(m_description.placeChipsText);
    playCue(Cue::PlaceBets);
}

void GameScreen::noMoreBets()
{
    showInfo(m_description.noMoreBetsText);
    playCue(Cue::NoBets);
}

void GameScreen::onSecondPassed(int secondsLeft)
{
    if (!isCurrent())
        return;
    m_board->setSecondsLeft(secondsLeft);
    secondPassed(secondsLeft);
}

void GameScreen::playCue(const QString &cue, int loops)
{
    m_host.sounds.play(cue, loops);
}

void GameScreen::boardCue(BoardCue cue)
{
    playCue(cueName(cue));
}

// --- The draw's requests -----------------------------------------------------------------------------------------

void GameScreen::sendTimeFix()
{
    // The fix speaks of the run it was sent in. Its reply can come after that run has ended (the transfer time-out
    // is longer than the time between two fixes): it would restart the next draw's countdown out of step.
    const quint64 run = m_cycle.run();
    m_requests.updateTime([this, run](const ServerResult<UpdateTimeReply> &result) {
        if (m_cycle.run() != run)
            return;
        if (result.outcome == ReplyOutcome::Unreadable) {
            m_cycle.timeFixUnreadable();
        } else if (result.isReply()) {
            const UpdateTimeReply &reply = *result.reply;
            // The long period cannot tell its draws apart without the server's draw number.
            if (m_cycle.schedule().longPeriod && !reply.drawNumber) {
                m_cycle.timeFixUnreadable();
                return;
            }
            // In the long period the countdown spans two server draws: the server's draw number says which.
            if (m_cycle.schedule().longPeriod && reply.drawNumber)
                storeDrawNumber(*reply.drawNumber, false);
            m_cycle.timeFixArrived(reply.seconds, m_cycle.schedule().longPeriod ? reply.drawNumber : std::nullopt);
        }
        // Network failures of the time fix are ignored: the next one comes soon enough.
    });
}

void GameScreen::sendBlockedCheck()
{
    m_requests.bannedUser([this](const ServerResult<BannedUserReply> &result) {
        if (result.outcome == ReplyOutcome::Unreadable)
            m_cycle.blockedCheckUnreadable();
        else if (result.isReply())
            m_cycle.blockedCheckArrived(!result.reply->blocked());
    });
}

void GameScreen::askForResult()
{
    m_requests.drawBet([this](const ServerResult<DrawBetReply> &result) { resultReplied(result); });
}

void GameScreen::resultReplied(const ServerResult<DrawBetReply> &result)
{
    if (result.isFailure()) {
        m_cycle.resultNetworkFailed();
        return;
    }
    if (!result.isReply()) {
        m_cycle.resultUnreadable();
        return;
    }
    const DrawBetReply &reply = *result.reply;
    switch (reply.status) {
    case ReplyStatus::Wait:
        m_cycle.resultWait();
        return;
    case ReplyStatus::True:
        // A late second answer, once the wheel already turns to this draw's result, is not the next draw's.
        if (!m_cycle.isExpectingResult())
            return;
        // The credit is the server's from now on; its text waits for the wheel.
        m_balanceHeld = true;
        m_board->setCredit(reply.userCredit);
        m_cycle.resultArrived(drawResultOf(reply));
        return;
    default:
        m_cycle.resultRefused(reply.msg);
        return;
    }
}

void GameScreen::onSpinStarted(const DrawResult &result)
{
    if (!isCurrent()) {
        m_cycle.spinFinished();
        return;
    }
    startSpin(result);
}

void GameScreen::onResultShown(const DrawResult &result)
{
    if (!m_description.balanceShownWhenBoardEmptied)
        m_balanceHeld = false;
    if (!isCurrent())
        return;
    storeDrawNumber(result.drawNumber, true);
    m_host.session.setNextDrawTime(result.nextDrawTime);
    showResult(result);
}

void GameScreen::onBoardToEmpty()
{
    m_balanceHeld = false;
    if (!isCurrent())
        return;
    m_board->clearAllWithoutRefund();
    emptyBoard();
    // The cycle reopens betting right after this, when enough of the draw is left.
    m_announceReopen = true;
}

// --- Purchase ----------------------------------------------------------------------------------------------------

void GameScreen::autoBuy()
{
    if (m_board->totalBet() >= m_description.purchase.minimumTotal)
        buyBoard(true);
}

bool GameScreen::buyBoard(bool automatic)
{
    return m_purchases.buyBoard(automatic);
}

bool GameScreen::sendPurchase(PlayBetRequest request, bool automatic, PurchaseHandlers handlers)
{
    return m_purchases.send(std::move(request), automatic, std::move(handlers));
}

// --- Toggles -----------------------------------------------------------------------------------------------------

void GameScreen::setMuted(bool muted, bool stopPlaying)
{
    m_host.settings.setMuteSound(muted);
    if (muted && stopPlaying)
        m_host.sounds.stopAll();
    if (m_description.storesSound)
        m_host.settings.writeSetting(QStringLiteral("soundEnabled"), muted);
}

void GameScreen::setAutoClaim(bool on)
{
    m_host.settings.setAutoClaim_enabled(on);
    m_host.settings.writeSetting(QStringLiteral("autoClaimEnabled"), on);
}

void GameScreen::setAutoBet(bool on)
{
    m_host.settings.setAutoBet_enabled(on);
    m_cycle.setAutoBet(on);
    m_host.settings.writeSetting(QStringLiteral("autoBetEnabled"), on);
}

void GameScreen::setPrinting(bool on)
{
    m_host.settings.setPrint_enabled(on);
    m_host.settings.writeSetting(QStringLiteral("printEnabled"), on);
}

// --- The controls every game has ---------------------------------------------------------------------------------

void GameScreen::setControls(GameControls controls)
{
    m_controls = std::move(controls);
    const GameControls &c = m_controls;
    if (c.claimButton)
        connect(c.claimButton, &ButtonItem::pressed, this, [this] { claimFromBox(); });
    if (c.claimBox)
        connect(c.claimBox, &TextEntryItem::returnPressed, this, [this] { claimFromBox(); });
    if (c.infoButton)
        connect(c.infoButton, &ButtonItem::pressed, this, &GameScreen::openInfoPage);
    for (ButtonItem *close : c.closeButtons) {
        if (close)
            connect(close, &ButtonItem::pressed, this, [this] { closePressed(); });
    }
    if (c.minimizeButton)
        connect(c.minimizeButton, &ButtonItem::clicked, this, &GameScreen::minimize_game);
    if (c.soundToggle)
        connect(c.soundToggle, c.soundTogglesOnPress ? &ButtonItem::pressed : &ButtonItem::clicked, this,
                &GameScreen::toggleSound);
    if (c.autoClaimToggle)
        connect(c.autoClaimToggle, &ButtonItem::pressed, this, &GameScreen::toggleAutoClaim);
    if (c.printToggle)
        connect(c.printToggle, &ButtonItem::pressed, this, &GameScreen::togglePrinting);
}

void GameScreen::wireInfoPage(InfoPage &page)
{
    connect(&page, &InfoPage::claimPressed, this, [this] { m_tickets.claimSelected(); });
    connect(&page, &InfoPage::cancelPressed, this, [this] { m_tickets.cancelSelected(); });
    connect(&page, &InfoPage::claimAllPressed, this, [this] { m_tickets.claimAll(); });
}

void GameScreen::claimFromBox()
{
    if (m_controls.claimBox)
        m_tickets.claimFromBox(m_controls.claimBox);
}

void GameScreen::toggleSound()
{
    ButtonItem *toggle = m_controls.soundToggle;
    if (!toggle || !m_board->isBettingOpen())
        return;
    setMuted(!toggle->isActive(), m_description.muteStopsSounds);
    toggle->setActive(m_host.settings.muteSound());
    soundToggled();
}

void GameScreen::toggleAutoClaim()
{
    ButtonItem *toggle = m_controls.autoClaimToggle;
    if (!toggle || !m_board->isBettingOpen())
        return;
    setAutoClaim(!toggle->isActive());
    toggle->setActive(m_host.settings.autoClaim_enabled());
    autoClaimToggled();
}

void GameScreen::togglePrinting()
{
    ButtonItem *toggle = m_controls.printToggle;
    if (!toggle || !m_board->isBettingOpen())
        return;
    setPrinting(!toggle->isActive());
    toggle->setActive(m_host.settings.print_enabled());
}

void GameScreen::showToggles()
{
    if (m_controls.soundToggle)
        m_controls.soundToggle->setActive(m_host.settings.muteSound());
    if (m_controls.autoClaimToggle)
        m_controls.autoClaimToggle->setActive(m_host.settings.autoClaim_enabled());
    if (m_controls.printToggle)
        m_controls.printToggle->setActive(m_host.settings.print_enabled());
}

void GameScreen::showAutoBetLayout(std::initializer_list<QGraphicsItem *> manualOnly)
{
    const bool autoBet = m_host.settings.autoBet_enabled();
    for (QGraphicsItem *item : manualOnly)
        item->setVisible(!autoBet);
    if (!autoBet)
        return;
    if (m_controls.printToggle)
        setPrinting(false);
    if (!m_host.settings.autoClaim_enabled())
        setAutoClaim(true);
}

void GameScreen::showChip(int chip)
{
    for (int i = 0; i < m_controls.chips.size(); ++i) {
        if (ChipItem *item = m_controls.chips[i])
            item->setSelectedLook(i == chip);
    }
}

QString GameScreen::winPopupText(const DrawResult &result) const
{
    return result.winAmount.toText();
}

void GameScreen::showWinPopup(const DrawResult &result)
{
    WinPopupItem *popup = m_controls.winPopup;
    if (!popup)
        return;
    popup->setWin(winPopupText(result));
    popup->setBonus(result.bonus);
    popup->show();
    popup->popUp();
}

void GameScreen::hideWinPopup()
{
    if (!m_controls.winPopup)
        return;
    m_controls.winPopup->dismiss();
    m_controls.winPopup->hide();
}

void GameScreen::printTicket(const PrintedPage &page)
{
    TicketPrinter::current().print(page, [this] { sendTimeFix(); });
}
