/*
 * Shows the double chance game: it builds and wires the view, draws the board's stakes and
 * amounts, and plays each draw from countdown to result. For a draw, rotate_doubleCh_wheel_fn()
 * sets up m_spin and starts the ticker, whose frames step the spin in doubleCh_rotateWheel_fn()
 * until the inner wheel stops and spinFinished() is called. showResult() then stores and draws the
 * outcome, and doubleCh_winPopTimercomplete_fn() later clears it away. The view has to be built
 * before it is wired or set up; many of the drawing routines do nothing without one.
 */
#include "games/doubleCh/screen/DoubleChScreen.h"

#include "games/doubleCh/DoubleChCountdownBar.h"
#include "games/doubleCh/DoubleChDescription.h"
#include "games/doubleCh/DoubleChHistory.h"
#include "games/doubleCh/DoubleChInfoPreset.h"
#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/DoubleChWheel.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChCenterItem.h"
#include "games/doubleCh/ui/DoubleChHistoryItem.h"
#include "games/doubleCh/ui/DoubleChStatusBarItem.h"
#include "games/doubleCh/ui/DoubleChTimerBarItem.h"
#include "games/info/InfoPage.h"
#include "games/play/Cues.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/FrameTicker.h"
#include "games/ui/LayerItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "terminal/SoundCues.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/PlayBetRequest.h"
#include "terminal/server/StartGameReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

namespace {

const QString SpinText = QStringLiteral("For Amusement Only No Cash Value");

// One Money for each stake, in the list's own order; an empty list gives an empty result.
QList<Money> moneyOf(const BetList &list)
{
    QList<Money> out;
    for (qint64 amount : list.amounts())
        out << Money::fromPoints(amount);
    return out;
}

DoubleChTimerBarItem::Layer barLayer(int secondsLeft)
{
    switch (DoubleChCountdownBar::layer(secondsLeft)) {
    case DoubleChCountdownBar::Layer::Green:
        return DoubleChTimerBarItem::Layer::Green;
    case DoubleChCountdownBar::Layer::Yellow:
        return DoubleChTimerBarItem::Layer::Yellow;
    // Red leaves the switch for the return at the end, so the function has a value on every path
    // and falls back to red.
    case DoubleChCountdownBar::Layer::Red:
        break;
    }
    return DoubleChTimerBarItem::Layer::Red;
}

} // namespace

// The board is handed over to GameScreen, which owns it from then on. The board controls receive a
// screen that is still being constructed; their constructor only keeps the reference and makes
// connections, and must not touch the view, which does not exist yet.
DoubleChScreen::DoubleChScreen(const GameHost &host, QObject *parent)
    : GameScreen(host, DoubleChDescription::make(), std::make_unique<DoubleChBoard>(), parent)
    , m_ticker(new FrameTicker(this))
    , m_boardControls(new DoubleChBoardControls(*this))
{
    // The ticker only beats during a spin: it is started in rotate_doubleCh_wheel_fn() and stopped
    // when the inner wheel stands still or in stopAnimations().
    connect(m_ticker, &FrameTicker::frame, this, &DoubleChScreen::doubleCh_rotateWheel_fn);
}

DoubleChScreen::~DoubleChScreen() = default;

ScreenItem *DoubleChScreen::buildView()
{
    // wireView(), setUpScreen() and the draw's routines use this pointer, so the view must be
    // built before they run.
    m_view = new DoubleChScreenItem;
    return m_view;
}

QGraphicsItem *DoubleChScreen::infoPageLayer() const
{
    return m_view->double_info_page;
}

void DoubleChScreen::wireView()
{
    wireBoard();
    DoubleChScreenItem *v = m_view;
    connect(v->double_clear_btn, &ButtonItem::pressed, this, &DoubleChScreen::doubleCh_clear_all_fn);
    connect(v->double_double_btn, &ButtonItem::pressed, this, &DoubleChScreen::doubleCh_double_bet_fN);
    connect(v->double_tripple_btn, &ButtonItem::pressed, this, &DoubleChScreen::doubleCh_triple_bet_fn);
    connect(v->double_previous_btn, &ButtonItem::clicked, this, &DoubleChScreen::doubleCh_previousBet_fn);
    connect(v->double_buy_btn, &ButtonItem::pressed, this, &DoubleChScreen::doubleCh_bet_ok_fn);
    // Collects the items whose behaviour GameScreen handles itself. The struct is moved away at
    // the end, so nothing may read it after setControls().
    GameControls c;
    c.claimBox = v->double_claim_txt;
    c.claimButton = v->double_claim_btn;
    c.infoButton = v->double_info_btn;
    c.closeButtons = {v->double_closeGame, v->double_closeGame_small};
    c.minimizeButton = v->Btn_Minimize;
    c.soundToggle = v->doubleZel_music_btn;
    c.soundTogglesOnPress = true;
    c.autoClaimToggle = v->double_autoclaim_enable_btn;
    c.printToggle = v->double_print_enable_btn;
    for (ChipItem *chip : v->chips())
        c.chips << chip;
    c.winPopup = v->doublewin_popup;
    setControls(std::move(c));
}

void DoubleChScreen::wireBoard()
{
    DoubleChScreenItem *v = m_view;
    m_boardControls->wire(v);
    const QList<ChipItem *> chips = v->chips();
    for (int i = 0; i < chips.size(); ++i)
        connect(chips[i], &ButtonItem::clicked, this, [this, i] { double_fun_coin_select_fn(i); });
    const QList<ButtonItem *> picks = v->randomPicks();
    const QList<int> &counts = board().layout().randomPicks;
    // Stops at the shorter of the two lists: six buttons with five counts would leave the sixth
    // button without an action.
    for (int i = 0; i < picks.size() && i < counts.size(); ++i) {
        // Copied into the lambda, so the click does not depend on the layout's list.
        const int count = counts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { doublChRandPick_function(count); });
    }
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool DoubleChScreen::storeGameEntry(const StartGameReply &reply)
{
    // With no earlier result the digit becomes -1, which DoubleChWheel::isDigit() refuses;
    // restWheels() then falls back to angle 0.
    doubleCh_pos_1 = reply.lastTens().value_or(-1);
    doubleCh_pos_2 = reply.lastUnits().value_or(-1);
    doubleCh_history = reply.history;
    return true;
}

void DoubleChScreen::resetState()
{
    GameScreen::resetState();
    doubleCh_pos_1 = doubleCh_pos_2 = -1;
    doubleCh_bonus = 1;
    double_totalwin = Money();
    doubleCh_history = DrawHistory();
    // Stays 0 until ticketClaimed() receives a draw number; fillPurchase() sends it with each
    // purchase.
    doubleCh_gamePlay = 0;
}

void DoubleChScreen::setUpScreen()
{
    DoubleChScreenItem *v = m_view;
    v->player_txt->setText(QStringLiteral("Welcome,") + session().user_name());
    v->unique_id_txt->setText(QString::number(session().game_count()));
    v->outerArrow->hide();
    v->innerArrow->hide();
    hideWinPopup();
    // Starts as closed, so that a first bettingChanged(false) does not count as betting closing.
    m_bettingShownOpen = false;
    v->timer_slide->gotoFrame(DoubleChCountdownBar::FrameCount);
    v->timer_slide->showLayer(DoubleChTimerBarItem::Layer::Red);
    double_totalwin = Money();
    v->doubleCenter->gotoFrame(1);
    v->Bonus_Anim->gotoFrame(1);
    v->Bonus_Anim->hide();
    v->coin_animation->gotoFrame(1);
    v->win_glow_rotation_mc->gotoFrame(1);
    v->win_glow_rotation_mc->hide();
    // Drops the hovered cell and the holds of an earlier visit; otherwise a redraw could raise a
    // tip with no pointer over the cell.
    m_boardControls->reset();

    // With auto bet the screen buys by itself: no Buy, no draw time, no print or auto-claim toggle, no claim box.
    showAutoBetLayout({v->double_drawText, v->double_drawTime, v->double_buy_btn, v->double_print_enable_btn,
                       v->double_print_enable_txt, v->double_autoclaim_enable_btn, v->double_autoclaim_enable_txt,
                       v->double_claim_btn, v->double_claim_txt, v->double_claimTextBg});
    showChip(board().selectedChip());
    doubleCh_historyfN();
    showToggles();
}

void DoubleChScreen::doubleCh_loadingInitialfN()
{
    DoubleChScreenItem *v = m_view;
    if (!v)
        return;
    for (int cell = 0; cell < DoubleChTable::CellCount; ++cell)
        showCell(cell);
    // Without keepHovered even the header under the pointer loses its mark here.
    m_boardControls->unmarkLines();
    showAmounts();
    showWinText(double_totalwin.toText());
    showInfo(description().placeChipsText);
    restWheels();
    v->double_drawTime->setText(session().nextDrawTime());
    // Comes last, so that the opening texts and wheel positions above cannot overwrite what the
    // draw's own phases show.
    startDraw();
}

void DoubleChScreen::screenReady()
{
    // The page hides and shows itself inside its layer.
    m_view->double_info_page->show();
}

void DoubleChScreen::restWheels()
{
    // The wheels stand on the last result; with none yet, on their first digits.
    m_view->setOuterRotation(DoubleChWheel::outerFinal(doubleCh_pos_1).value_or(0));
    // After a result of 37 the outer wheel stands at 1080 + 252 = 1332 and the inner one at 288 -
    // 1080 = -792.
    m_view->setInnerRotation(DoubleChWheel::innerFinal(doubleCh_pos_2).value_or(0));
}

void DoubleChScreen::doubleCh_historyfN()
{
    if (!m_view)
        return;
    const DrawHistory &h = doubleCh_history;
    const QList<DoubleChHistory::Slot> slotTexts = DoubleChHistory::fill(h.andar, h.bahar, h.results, h.bonuses);
    // The position in the filled list is the slot's number on the item; slots beyond the list are
    // left untouched.
    for (int i = 0; i < slotTexts.size(); ++i) {
        const DoubleChHistory::Slot &s = slotTexts[i];
        m_view->wheel_number_history->setSlot(i, s.bonus, s.andar, s.bahar, s.number);
    }
}

// --- Board -----------------------------------------------------------------------------------------------------

DoubleChCellItem *DoubleChScreen::cellItem(int cell) const
{
    // Null without a view or for a cell number outside the list, so callers test it before use.
    return m_view ? m_view->boardCells().value(cell) : nullptr;
}

void DoubleChScreen::showCell(int cell)
{
    DoubleChCellItem *item = cellItem(cell);
    if (!item)
        return;
    // The board's stake alone decides the look, so a redraw also removes a winner's light from the
    // cell.
    const qint64 value = board().value(cell);
    if (value > 0)
        item->showBet(QString::number(value));
    else
        item->showEmpty();
    // After the cell itself, so that the tip over a hovered cell takes over the new stake as well.
    m_boardControls->cellShown(cell);
}

void DoubleChScreen::showAmounts()
{
    if (!m_view)
        return;
    // While the balance is held its text keeps the earlier amount; the total bet below is still
    // brought up to date.
    if (!balanceHeld())
        m_view->double_balance_txt->setText(board().balance().toFixed2());
    m_view->double_total_bet_txt->setText(QString::number(board().totalBet()));
    // An empty board has no line marked.
    if (board().totalBet() == 0)
        m_boardControls->unmarkLines(true);
}

void DoubleChScreen::showWinText(const QString &text)
{
    if (m_view)
        m_view->double_total_win_txt->setText(text);
}

// Writes the info line and the status bar together. Code that wants only one of them sets it
// directly, as showResult() does for a draw without a win.
void DoubleChScreen::showInfo(const QString &text)
{
    if (!m_view)
        return;
    m_view->double_info_txt->setText(text);
    showStatus(text);
}

void DoubleChScreen::showStatus(const QString &text)
{
    if (text.isEmpty())
        m_view->status_bar_mc->empty();
    else
        m_view->status_bar_mc->showMessage(text);
}

// Can be called many times with the same value. Opening ends early, after the buttons and the chip
// are shown; everything below that return belongs to closed betting and runs again at each closed
// call.
void DoubleChScreen::bettingChanged(bool open)
{
    if (!m_view)
        return;
    DoubleChScreenItem *v = m_view;
    for (DoubleChCellItem *cell : v->boardCells() + v->rowHeaders() + v->columnHeaders()) {
        // Every phase of the draw tells betting's state again: a board that already shows it is not drawn anew.
        if (cell->isEnabled() == open)
            continue;
        cell->setEnabled(open);
        cell->update(); // its cached look dims while betting is closed
    }
    for (ChipItem *chip : v->chips())
        chip->setEnabled(open);
    // These are only enabled or disabled; unlike the board's buttons below, their active look is
    // not changed.
    for (ButtonItem *b : {v->double_info_btn, v->doubleZel_music_btn, v->double_print_enable_btn,
                          v->double_autoclaim_enable_btn})
        b->setEnabled(open);
    // The board's buttons show their grey look while they do not respond.
    for (ButtonItem *b : v->randomPicks() + QList<ButtonItem *>{v->double_clear_btn, v->double_double_btn,
                                                                v->double_tripple_btn, v->double_previous_btn,
                                                                v->double_buy_btn, v->double_claim_btn}) {
        b->setEnabled(open);
        b->setActive(open);
    }
    // Worked out before the remembered state is overwritten. Open to closed gives true; a repeated
    // closed call gives false and leaves the win window alone.
    const bool closing = m_bettingShownOpen && !open;
    m_bettingShownOpen = open;
    if (open) {
        showChip(board().selectedChip());
        return;
    }
    // The win stays in view until betting next closes: not when a late result display ends with betting kept
    // closed.
    if (closing)
        hideWinPopup();
    double_totalwin = Money();
    // The cells without chips lose the last draw's light; the ones with chips keep their look.
    for (int cell = 0; cell < DoubleChTable::CellCount; ++cell) {
        if (board().value(cell) == 0)
            showCell(cell);
    }
    // A button may still be down when betting closes; its repeats end here rather than at the next
    // one.
    m_boardControls->stopHolds();
    // Only the look goes. The board still knows its selected chip, and showChip() brings mark and
    // glow back when betting opens.
    for (ChipItem *chip : v->chips())
        chip->setSelectedLook(false);
    v->double_coinGlow->hide();
    m_boardControls->hideToolTip();
}

void DoubleChScreen::showChip(int chip)
{
    if (!m_view)
        return;
    GameScreen::showChip(chip);
    const QList<ChipItem *> chips = m_view->chips();
    // A chip number outside the row, such as -1, leaves the glow as it was.
    if (chip >= 0 && chip < chips.size()) {
        m_view->double_coinGlow->placeOn(chips[chip]);
        m_view->double_coinGlow->show();
    }
}

void DoubleChScreen::doubleCh_clear_all_fn()
{
    // Checked here as well, because the win text below would otherwise be reset while a result is
    // on show.
    if (!board().isBettingOpen())
        return;
    board().clearAll();
    showWinText(QStringLiteral("0"));
}

void DoubleChScreen::doubleCh_clearAllBets_fN()
{
    board().clearAllWithoutRefund();
    // An emptied board starts a new bet: the last draw's win is no longer shown.
    showWinText(QStringLiteral("0"));
}

void DoubleChScreen::doubleCh_double_bet_fN()
{
    board().doubleBet();
}

void DoubleChScreen::doubleCh_triple_bet_fn()
{
    board().tripleBet();
}

void DoubleChScreen::doubleCh_previousBet_fn()
{
    // The win text only goes back to 0 when the board reports that the earlier bet was laid again.
    if (board().repeatBet())
        showWinText(QStringLiteral("0"));
}

void DoubleChScreen::doublChRandPick_function(int count)
{
    if (!board().isBettingOpen())
        return;
    board().randomPickNumbers(count);
    showWinText(QStringLiteral("0"));
}

// --- The draw's seconds ----------------------------------------------------------------------------------------

void DoubleChScreen::showCountdown(int secondsLeft)
{
    DoubleChScreenItem *v = m_view;
    // Together with the text below: at 11 seconds neither happens, at 10 only the text appears,
    // and from 9 on the cue sounds too, unless the wheels are spinning.
    if (secondsLeft < 10 && !isSpinning())
        playCue(Cue::Timer);
    v->timer_slide->gotoFrame(DoubleChCountdownBar::frame(secondsLeft));
    v->timer_slide->secondsText()->setText(QString::number(secondsLeft));
    if (secondsLeft < 11)
        showInfo(description().noMoreBetsText);
}

void DoubleChScreen::secondPassed(int secondsLeft)
{
    // The colour follows every second, also while the display waits for a late result.
    m_view->timer_slide->showLayer(barLayer(secondsLeft));
}

void DoubleChScreen::autoBuy()
{
    // Whatever lies on the board is bought when betting closes; a board below the minimum is refused with its
    // text and then emptied with its stakes given back (it never went out).
    if (board().totalBet() >= 1)
        buyBoard(true);
}

void DoubleChScreen::noMoreBets()
{
    // The closing second closes betting whatever the phase, and with it the last win's window.
    if (m_view)
        hideWinPopup();
    // The base closes betting while the stakes still lie on the board; they are cleared only
    // afterwards, and with auto bet they are left in place.
    GameScreen::noMoreBets();
    if (!cycle().autoBet())
        doubleCh_clearAllBets_fN();
    // The wheels turn within seconds: the hub's arc of light is drawn now, not on the spin's first frames.
    if (m_view)
        m_view->Bonus_Anim->prepareFrames();
}

// --- The wheels and the result ---------------------------------------------------------------------------------

void DoubleChScreen::rotate_doubleCh_wheel_fn(const DrawResult &result)
{
    DoubleChScreenItem *v = m_view;
    m_spin = DoubleChSpin::to(result.winTens(), result.winUnits());
    // When no spin can be made from the result, or there is no view, the animation is skipped but
    // spinFinished() is still called, so the draw does not wait for wheels that never turn.
    if (!v || !m_spin) {
        m_spin.reset();
        spinFinished();
        return;
    }
    // Puts both wheels on the spin's first angles before any frame runs. By DoubleChWheel, tens
    // digit 3 starts at 1332 - 1089 = 243 and units digit 7 at -792 + 1089 = 297.
    v->setOuterRotation(m_spin->outerAngle());
    v->setInnerRotation(m_spin->innerAngle());
    v->outerArrow->hide();
    v->innerArrow->hide();
    v->doubleCenter->gotoFrame(1);
    v->Bonus_Anim->show();
    v->Bonus_Anim->play(24, true);
    playCue(Cue::Drum);
    showInfo(SpinText);
    m_ticker->start();
}

void DoubleChScreen::doubleCh_rotateWheel_fn()
{
    // A frame can still arrive after the spin was dropped; it then only stops the ticker.
    if (!m_spin || !m_view) {
        m_ticker->stop();
        return;
    }
    DoubleChScreenItem *v = m_view;
    // One step per frame, taken before the angles are read, so the frame that reports a stop
    // already draws the wheel where it stopped.
    const DoubleChSpin::Event event = m_spin->step();
    v->setOuterRotation(m_spin->outerAngle());
    v->setInnerRotation(m_spin->innerAngle());
    if (event == DoubleChSpin::Event::OuterStopped) {
        // The drum ends with the outer wheel.
        sounds().stopAll();
        // After stopAll(), which would otherwise cut this cue off along with the drum.
        playCue(Cue::Button);
        v->wheel_1_txt->setText(QString::number(m_spin->tens()));
        v->outerArrow->show();
        v->Bonus_Anim->rewindAndHide();
    }
    // The outer wheel's stop does not end the spin: the ticker keeps running until the inner wheel
    // stops too. The units digit is written in showResult().
    if (event != DoubleChSpin::Event::InnerStopped)
        return;
    m_ticker->stop();
    // Dropped before spinFinished(), so that whatever follows finds no spin left over. The spin's
    // digits must not be read past this line.
    m_spin.reset();
    spinFinished();
}

// Draws the whole outcome from the result itself and takes nothing from the spin, so it is also
// right when the spin was skipped or cut short.
void DoubleChScreen::showResult(const DrawResult &result)
{
    DoubleChScreenItem *v = m_view;
    const int tens = result.winTens();
    const int units = result.winUnits();
    doubleCh_pos_1 = tens;
    doubleCh_pos_2 = units;
    doubleCh_bonus = result.bonus;
    double_totalwin = result.winAmount;
    // Stored before doubleCh_historyfN(), which draws from this member.
    doubleCh_history = result.history;
    v->unique_id_txt->setText(QString::number(session().game_count()));
    playCue(Cue::Button);
    // Sets the final angles outright, wherever the wheels stood; a digit outside 0 to 9 falls back
    // to angle 0.
    v->setOuterRotation(DoubleChWheel::outerFinal(tens).value_or(0));
    v->setInnerRotation(DoubleChWheel::innerFinal(units).value_or(0));
    v->wheel_1_txt->setText(QString::number(tens));
    v->outerArrow->show();
    v->wheel_2_txt->setText(QString::number(units));
    v->innerArrow->show();
    v->Bonus_Anim->rewindAndHide();
    v->doubleCenter->showResult(DoubleChTable::twoDigits(result.winNumber), result.bonus);
    doubleCh_historyfN();
    v->double_drawTime->setText(session().nextDrawTime());
    showWinText(double_totalwin.toText());
    showAmounts();
    if (result.hasWin()) {
        playCue(Cue::DoubleChWin);
        v->win_glow_rotation_mc->gotoFrame(1);
        v->win_glow_rotation_mc->show();
        v->win_glow_rotation_mc->playGlow();
        // The coins need both a win and a bonus: a bonus on a draw without a win shows no shower.
        if (result.hasBonus())
            v->coin_animation->playShower();
    } else {
        // The info line only: the status bar keeps its text.
        v->double_info_txt->setText(QStringLiteral("BETTER LUCK NEXT TIME"));
    }
    DoubleCh_displyWin_no1(result.winNumber);
}

void DoubleChScreen::DoubleCh_displyWin_no1(int number)
{
    // The light stays on until showCell() redraws the cell: when the win display ends, or for
    // cells without chips when betting closes.
    for (int cell : DoubleChTable::winningCells(number)) {
        if (DoubleChCellItem *item = cellItem(cell))
            item->showWinner();
    }
}

void DoubleChScreen::doubleCh_winPopTimercomplete_fn()
{
    if (!m_view)
        return;
    // Clears the shown win only; the stakes on the board are not changed here.
    m_view->win_glow_rotation_mc->rewindAndHide();
    double_totalwin = Money();
    showWinText(QStringLiteral("0"));
    // The board is empty now: the lit cells go back to their plain look too.
    for (int cell = 0; cell < DoubleChTable::CellCount; ++cell)
        showCell(cell);
    m_boardControls->unmarkLines();
}

void DoubleChScreen::resetScene()
{
    if (!m_view)
        return;
    // Stopped before it is set back, so that a shower still playing cannot move on from frame 1.
    m_view->coin_animation->stop();
    m_view->coin_animation->gotoFrame(1);
    m_view->Bonus_Anim->stop();
}

void DoubleChScreen::stopAnimations()
{
    // The ticker, the spin and the holds belong to the screen and end even without a view. A spin
    // dropped here does not call spinFinished(), so an abandoned draw is not reported as finished.
    m_ticker->stop();
    m_spin.reset();
    m_boardControls->stopHolds();
    if (!m_view)
        return;
    m_view->Bonus_Anim->stop();
    m_view->win_glow_rotation_mc->stop();
    m_view->coin_animation->stop();
    m_view->status_bar_mc->stop();
}

// --- Tickets ---------------------------------------------------------------------------------------------------

void DoubleChScreen::fillPurchase(PlayBetRequest &request)
{
    // This game's stakes travel in the three lists below, so the general list is sent empty.
    request.stakes.clear();
    request.andar = moneyOf(board().andarList());
    request.bahar = moneyOf(board().baharList());
    request.doubles = moneyOf(board().doubleList());
    request.gamePlay = doubleCh_gamePlay;
}

void DoubleChScreen::ticketClaimed(const ClaimBetReply &reply)
{
    // A reply without a draw number keeps the earlier one, which the next purchase then carries.
    if (reply.drawNumber)
        doubleCh_gamePlay = *reply.drawNumber;
}

void DoubleChScreen::claimFromBox()
{
    // While betting is closed the request is dropped silently, and nothing is kept for later.
    if (board().isBettingOpen())
        GameScreen::claimFromBox();
}
