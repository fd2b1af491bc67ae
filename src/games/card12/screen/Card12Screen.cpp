/*
 * Connects the twelve-card items, wheel and result display to the draw cycle, which GameScreen
 * drives through the overrides. storeGameEntry() keeps the entry data that card12_Inital_Scene()
 * later draws before starting the draw. For a result, card12_StartSpin() creates m_spin,
 * card12_freeSpin() moves it on with the ticker's frames, and spinFinished() hands control back to
 * the base class; card12_show_Result() then stores the outcome in the public fields and displays
 * it. Card12Pages works on the same board, and its advance choice is reset here when a scene, a
 * random pick, a refund or the end of a result display calls for it.
 */
#include "games/card12/screen/Card12Screen.h"

#include "games/card12/Card12Description.h"
#include "games/card12/Card12InfoPreset.h"
#include "games/card12/Card12Table.h"
#include "games/card12/Card12Wheel.h"
#include "games/card12/screen/Card12Pages.h"
#include "games/core/WheelSpin.h"
#include "games/info/InfoPage.h"
#include "games/play/Cues.h"
#include "games/play/HistoryDisplay.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/FrameTicker.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinPopupItem.h"
#include "terminal/SoundCues.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/PlayBetReply.h"
#include "terminal/server/StartGameReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <cmath>

namespace {

const QColor WinYellow(0xFF, 0xFF, 0x00);
const QColor WinPlain(0xee, 0xf2, 0xfa);

} // namespace

// The base class creates the board before m_pages is built, and Card12Pages needs that order
// because its constructor asks for the board.
Card12Screen::Card12Screen(const GameHost &host, QObject *parent)
    : GameScreen(host, Card12Description::make(), std::make_unique<Card12Board>(), parent)
    , m_ticker(new FrameTicker(this))
    , m_pages(std::make_unique<Card12Pages>(*this))
{
    // Advance mode: a clear with refund (Clear, a random pick) ends it.
    connect(&board(), &BetBoard::clearedWithRefund, this, [this] {
        m_pages->resetAdvanceMode();
        m_pages->hideAdvancePage();
    });
    // Connected once for the screen's lifetime; frames arrive only between the ticker's start()
    // and stop().
    connect(m_ticker, &FrameTicker::frame, this, &Card12Screen::card12_freeSpin);
}

// Defined here and not in the header, which only forward-declares WheelSpin: destroying the
// unique_ptr needs the complete type.
Card12Screen::~Card12Screen() = default;

ScreenItem *Card12Screen::buildView()
{
    // m_view is a QPointer and turns null when the item is destroyed, which is why many methods
    // here test it.
    m_view = new Card12ScreenItem;
    return m_view;
}

QGraphicsItem *Card12Screen::infoPageLayer() const
{
    return m_view->vessaInfoPage;
}

void Card12Screen::wireView()
{
    wireBoard();
    Card12ScreenItem *v = m_view;
    connect(v->vessaDouble_btn, &ButtonItem::pressed, this, &Card12Screen::card12_double_bet_clicked);
    connect(v->vessaClear_btn, &ButtonItem::pressed, this, &Card12Screen::card12_clear_all_bet_clicked);
    connect(v->vessaRepeat_btn, &ButtonItem::pressed, this, &Card12Screen::card12_repeat_bet_clicked);
    connect(v->vessaBet_btn, &ButtonItem::pressed, this, &Card12Screen::card12_buyTicket_fn);
    GameControls c;
    c.claimBox = v->vessaClaim_txt;
    c.claimButton = v->vessaClaim_btn;
    c.infoButton = v->vessaInfoBtn;
    c.closeButtons = {v->vessaCloseBtn};
    c.minimizeButton = v->vessaMinimizeBtn;
    c.soundToggle = v->vessaMusicBtn;
    c.autoClaimToggle = v->vessaAutoClaim_toggleBtn;
    c.winPopup = v->vessaWin_popUp;
    setControls(std::move(c));
    // Comes after buildView() has set m_view, because the pages take their layers and buttons from
    // it.
    m_pages->wire();
}

void Card12Screen::wireBoard()
{
    Card12ScreenItem *v = m_view;
    const QList<BetCellItem *> cards = v->cardCells();
    // The position in cardCells() serves as the card's cell number, so that list has to stay in
    // card index order.
    for (int i = 0; i < cards.size(); ++i) {
        connect(cards[i], &ButtonItem::clicked, this, [this, i] { card12_bettingStarts(i); });
        connect(cards[i], &ButtonItem::rightPressed, this, [this, i] { card12_remove_lastBet(i); });
    }
    // Suits have to come before streets: a group's cell number is FirstSuitCell plus its place in
    // the joined list, so the first street gets FirstSuitCell plus the number of suit cells.
    QList<BetCellItem *> groups = v->suitCells();
    groups += v->streetCells();
    for (int g = 0; g < groups.size(); ++g) {
        const int cell = Card12Table::FirstSuitCell + g;
        connect(groups[g], &ButtonItem::pressed, this, [this, cell] { card12_row_column_fn(cell); });
        connect(groups[g], &ButtonItem::rightPressed, this, [this, cell] { card12_remove_lastBet(cell); });
    }
    const QList<ChipItem *> chips = v->chips();
    for (int i = 0; i < chips.size(); ++i)
        connect(chips[i], &ButtonItem::clicked, this, [this, i] { card12_coin_select_fn(i); });
    const QList<ButtonItem *> picks = v->randomPicks();
    const QList<int> &counts = board().layout().randomPicks;
    // Stops at the shorter list, so a button without a count in the layout stays unconnected.
    for (int i = 0; i < picks.size() && i < counts.size(); ++i) {
        const int count = counts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { vessaRandNumClickedfN(count); });
    }
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool Card12Screen::storeGameEntry(const StartGameReply &reply)
{
    // Only stored here; card12_Inital_Scene() turns the wheel to this result and fills the history
    // strip, and setUpScreen() shows the message.
    card12_winNo = reply.lastResult;
    card12_history = reply.history;
    session().setGameMessage(reply.gameMessage);
    return true;
}

void Card12Screen::resetState()
{
    GameScreen::resetState();
    card12_winNo.reset();
    card12_bonus = 1;
    card12_winAmount = Money();
    card12_history = DrawHistory();
}

void Card12Screen::setUpScreen()
{
    Card12ScreenItem *v = m_view;
    v->vessaPlayer_txt->setText(session().user_name());
    v->vessaGameID_txt->setText(QString::number(session().game_count()));
    // Zeroed before the scene is drawn, because card12_reset_game_scene() writes this amount as
    // the win text.
    card12_winAmount = Money();
    v->vessaWin_popUp->hide();
    v->coin_animation->gotoFrame(1);
    v->card12_MsgBox->setText(session().gameMessage());
    v->card12_MsgBox->start();
}

void Card12Screen::card12_Inital_Scene()
{
    Card12ScreenItem *v = m_view;
    if (!v)
        return;
    showInfo(QString());
    card12_bonus = 1;
    // The buttons start unlit; showButtonLooks() sets the betting ones from the board once betting
    // opens.
    for (ButtonItem *b : {v->vessaInfoBtn, v->vessaDouble_btn, v->vessaClear_btn, v->vessaRepeat_btn, v->vessaBet_btn})
        b->setActive(false);
    v->vessaWinText->setText(QString());
    card12_reset_game_scene();
    // Slots are emptied before card12_lasthistory() fills them, so results from an earlier scene
    // don't remain when the history is shorter than the strip.
    for (int i = 0; i < v->card12_historyStrip->slotCount(); ++i)
        v->card12_historyStrip->clearSlot(i);
    // Runs over group cells too, but card12_Show_BetPos_Value() ignores those that aren't cards.
    for (int cell = 0; cell < board().cellCount(); ++cell)
        card12_Show_BetPos_Value(cell);
    // Without a last result, or with a card index outside 0 to 11, the wheel keeps its present
    // angle.
    if (card12_winNo) {
        if (const auto rest = Card12Wheel::restAngle(*card12_winNo))
            v->vessaOuterWheel->setWheelRotation(*rest);
    }
    v->highlight_mc->gotoFrame(1);
    v->highlight_mc->show();
    card12_lasthistory();
    v->card12_DrawTime->setText(session().nextDrawTime());
    showAmounts();
    // Last, so the draw starts on a scene that is fully drawn.
    startDraw();
}

void Card12Screen::enteredBettingClosed()
{
    showInfo(QStringLiteral("No More Bets"));
    card12_Play_Sound(Cue::NoBets);
}

void Card12Screen::screenReady()
{
    Card12ScreenItem *v = m_view;
    v->vessaInfoPage->show();
    v->vessaAutoClaim_toggleBtn->setActive(settings().autoClaim_enabled());
    if (settings().autoClaim_enabled())
        showInfo(QStringLiteral("AUTO CLAIM ENABLED"));
    // Lit means muted here, while the settings page's sound button is lit when sound is on.
    v->vessaMusicBtn->setActive(settings().muteSound());
    v->vessaBet_btn->setVisible(!settings().autoBet_enabled());
    // The pages read the same settings, and their advance choice starts empty.
    m_pages->setUp();
}

void Card12Screen::card12_reset_game_scene()
{
    if (!m_view)
        return;
    m_pages->resetAdvanceMode();
    showAmounts();
    // Writes the stored amount, not a blank: card12_winpop_timercomplete_fn() zeroes it, so a
    // reset before that still shows the last win.
    showWin(card12_winAmount.toText(), false);
    m_view->hideResults();
}

// --- Board -----------------------------------------------------------------------------------------------------

void Card12Screen::bettingChanged(bool open)
{
    if (open)
        card12_enableBetting_fn();
    else
        vessaCard_disableBettingfN();
}

void Card12Screen::secondPassed(int secondsLeft)
{
    // Ticks from 9 down to 0, ten in all; 10 and above are silent, and so are negative values.
    if (secondsLeft >= 0 && secondsLeft <= 9)
        card12_Play_Sound(Cue::Timer);
}

void Card12Screen::showCountdown(int secondsLeft)
{
    m_view->vessaTimer_txt->setSeconds(secondsLeft);
}

void Card12Screen::noMoreBets()
{
    if (m_view) {
        m_view->highlight_mc->rewindAndHide();
        // The wheel turns within seconds: its hub's lights are drawn now, not on the spin's first frames.
        m_view->Bonus_Anim->prepareFrames();
    }
    // The base class's part has to run as well, with or without a view.
    GameScreen::noMoreBets();
}

void Card12Screen::card12_enableBetting_fn()
{
    // The board is opened first because card12_blackAndWhite_buttons() returns at once while it is
    // closed, which would leave the buttons without their looks.
    board().setBettingOpen(true);
    if (!m_view)
        return;
    m_view->setBettingControls(true);
    card12_blackAndWhite_buttons();
}

void Card12Screen::vessaCard_disableBettingfN()
{
    // Closed even when there is no view, so the board refuses to count as open whatever is on
    // screen.
    board().setBettingOpen(false);
    if (m_view)
        m_view->setBettingControls(false);
}

void Card12Screen::card12_Show_BetPos_Value(int cell)
{
    // Every card shows its own stake: a suit or street amount is never written onto its cards.
    if (m_view && board().isCard(cell))
        m_view->showCardStake(cell, board().value(cell));
}

void Card12Screen::card12_blackAndWhite_buttons()
{
    if (!m_view || !board().isBettingOpen())
        return;
    const BetBoard::Looks looks = board().looks();
    m_view->showButtonLooks(looks.doubleActive, looks.clearActive, looks.repeatActive, looks.betActive);
}

void Card12Screen::showChip(int chip)
{
    if (m_view)
        m_view->showSelectedChip(chip);
}

void Card12Screen::card12_lasthistory()
{
    if (m_view)
        HistoryDisplay::show(m_view->card12_historyStrip, Card12Table::historyStrip(), card12_history);
}

void Card12Screen::showInfo(const QString &text)
{
    if (m_view)
        m_view->vessaInfo_txt->setText(text);
}

void Card12Screen::showAmounts()
{
    if (!m_view)
        return;
    // While the balance is held, the old figure stays on screen; the bet total below is updated
    // regardless.
    if (!balanceHeld())
        m_view->vessaBalanceAmt_txt->setText(board().balance().toText());
    m_view->vessaBetAmt_txt->setText(QString::number(board().totalBet()));
}

void Card12Screen::showWin(const QString &text, bool winning)
{
    if (!m_view)
        return;
    m_view->vessaWinAmt_txt->setText(text);
    m_view->vessaWinAmt_txt->setColor(winning ? WinYellow : WinPlain);
}

void Card12Screen::vessaRandNumClickedfN(int count)
{
    if (!board().isBettingOpen())
        return;
    // A pick is for the current draw, also from an empty board in advance mode.
    m_pages->resetAdvanceMode();
    board().randomPick(count);
}

void Card12Screen::card12_clear_all_bet_clicked()
{
    // Hidden directly, so the page closes without relying on clearAll() to emit clearedWithRefund.
    m_pages->hideAdvancePage();
    board().clearAll();
}

void Card12Screen::stopAnimations()
{
    // Drops a running spin without calling spinFinished(), so no result follows from it. Should a
    // frame still arrive, card12_freeSpin() finds no spin and just stops the ticker.
    m_ticker->stop();
    m_spin.reset();
    if (m_view)
        m_view->stopAnimations();
}

// --- The wheel and the result ----------------------------------------------------------------------------------

void Card12Screen::card12_StartSpin(const DrawResult &result)
{
    m_view->showSpinning();
    card12_Play_Sound(Cue::Wheel);
    std::optional<WheelSpin> spin = Card12Wheel::spin(result.winNumber);
    // A card number outside 0 to 11 has no start angle. The spin is skipped and reported finished
    // at once, or the cycle would wait for frames that never come.
    if (!spin) {
        spinFinished();
        return;
    }
    m_spin = std::make_unique<WheelSpin>(*spin);
    // Jumps to the card's start angle before the first frame; card 3, for example, starts at 271.
    m_view->vessaOuterWheel->setWheelRotation(m_spin->angle());
    m_ticker->start();
}

void Card12Screen::card12_freeSpin()
{
    if (!m_spin || !m_view) {
        m_ticker->stop();
        return;
    }
    const double angle = m_spin->step();
    // Drawn before the finish check, so the last step's angle reaches the screen.
    m_view->vessaOuterWheel->setWheelRotation(angle);
    if (!m_spin->isFinished())
        return;
    // The ticker and the spin are cleared before spinFinished(), so nothing it sets off meets the
    // old spin. Sounds stop before it too, or a cue played for the result would be cut off with
    // the wheel's.
    m_ticker->stop();
    m_spin.reset();
    sounds().stopAll();
    spinFinished();
}

void Card12Screen::card12_show_Result(const DrawResult &result)
{
    Card12ScreenItem *v = m_view;
    // Fields and session message are set before anything is drawn, because card12_lasthistory()
    // and the message strip below read them from there, not from the result.
    card12_winNo = result.winNumber;
    card12_bonus = result.bonus;
    card12_winAmount = result.winAmount;
    card12_history = result.history;
    session().setGameMessage(result.message);

    card12_Play_Sound(Cue::Ting);
    v->showResultOf(result.winNumber, result.bonus, Card12Table::cardName(result.winNumber));
    v->card12_DrawTime->setText(session().nextDrawTime());
    v->vessaGameID_txt->setText(QString::number(session().game_count()));
    showAmounts();
    card12_lasthistory();
    v->card12_MsgBox->setText(session().gameMessage());
    v->card12_MsgBox->start();

    showWin(result.winAmount.toText(), result.hasWin());
    if (result.hasWin()) {
        card12_Play_Sound(Cue::Card12Win);
        showInfo(QStringLiteral("YOU WON! ") + result.winAmount.toText());
        v->showWinGlow(result.hasBonus());
    } else {
        showInfo(QStringLiteral("BETTER LUCK NEXT TIME"));
    }
}

void Card12Screen::card12_winpop_timercomplete_fn()
{
    m_view->endResultDisplay();
    // From here on a scene reset shows a zero win and not the one just displayed.
    card12_winAmount = Money();
    card12_Play_Sound(Cue::Clear);
    m_pages->resetAdvanceMode();
    m_pages->hideAdvancePage();
}

// --- Tickets ---------------------------------------------------------------------------------------------------

void Card12Screen::card12_buyTicket_fn()
{
    // Both conditions count: in advance mode with no draw chosen, the ticket goes the ordinary way
    // for the current draw, and only if the board has a stake.
    if (m_pages->advance().isAdvanceMode() && m_pages->advance().chosenCount() > 0) {
        m_pages->card12_advanceDrawfN();
        return;
    }
    if (board().totalBet() > 0)
        vessaCard_purchaseTicketfN();
}

void Card12Screen::fillPurchase(PlayBetRequest &request)
{
    request.advanceDraw = session().nextDrawTime();
    // The automatic purchase in advance mode still buys the current draw, marked as made in advance mode.
    request.advanceMode = m_pages->advance().isAdvanceMode();
}

// For example, 12345 hundredths is 123.45 and shows as 123, while 12350 shows as 124, since
// llround takes halves away from zero.
void Card12Screen::purchaseRefused(const PlayBetReply &reply)
{
    // A refused ticket shows the credit in whole points; the next redraw shows it as it is.
    if (reply.credit && m_view)
        m_view->vessaBalanceAmt_txt->setText(QString::number(std::llround(double(reply.credit->hundredths()) / 100.0)));
}

// --- The screen's toggles ------------------------------------------------------------------------------------

// The settings page shows the same settings.
void Card12Screen::soundToggled()
{
    // The page pointer is null until the view has been wired, and again once the page item is
    // destroyed.
    if (settingsPage())
        settingsPage()->pelmarSoundBtn->setActive(!settings().muteSound());
}

void Card12Screen::autoClaimToggled()
{
    // Set from the stored setting, so the page's button agrees with the toggle on the game screen.
    if (settingsPage())
        settingsPage()->pelmarAutoClaimBtn->setActive(settings().autoClaim_enabled());
    showInfo(settings().autoClaim_enabled() ? QStringLiteral("AUTO CLAIM ENABLED") : QStringLiteral("AUTO CLAIM DISABLED"));
}
