/*
 * Connects the game's board and its laid-out items to the shared game screen, and runs the digit
 * wheel, the result display and the ticket printing. Input goes from an item's signal through a
 * slot to the board; the board's state comes back through the show routines, which read it afresh.
 * A draw result sets up a spin, the ticker turns the wheel frame by frame, and the spin's end
 * hands control back through spinFinished(). The result then fills the centre, starts the history
 * strip's slide and is cleared by emptyBoard(). The view must be built before it is wired, and a
 * spin lives in m_spin until stopAnimations() drops it.
 */
#include "games/singleCh/screen/SingleChScreen.h"

#include "games/info/InfoPage.h"
#include "games/play/Cues.h"
#include "games/singleCh/SingleChDescription.h"
#include "games/singleCh/SingleChInfoPreset.h"
#include "games/singleCh/SingleChTable.h"
#include "games/singleCh/SingleChTickets.h"
#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChChipStackItem.h"
#include "games/singleCh/ui/SingleChHistoryItem.h"
#include "games/singleCh/ui/SingleChInsufficientItem.h"
#include "games/singleCh/ui/SingleChTimerBarItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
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
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/PlayBetReply.h"
#include "terminal/server/StartGameReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

namespace {

// The wheel cue plays five times over while the wheel turns.
constexpr int WheelCueLoops = 5;
// The rate of the hub's animation during a spin. The wheel does not use it: it moves one step for
// each frame of the ticker.
constexpr int ClipFramesPerSecond = 24;

} // namespace

// The base owns the board through the unique_ptr, and board() in the header casts it back with a
// static_cast, so the object made here must stay a SingleChBoard. The ticker is a child of the
// screen and is deleted with it.
SingleChScreen::SingleChScreen(const GameHost &host, QObject *parent)
    : GameScreen(host, SingleChDescription::make(), std::make_unique<SingleChBoard>(), parent), m_ticker(new FrameTicker(this))
{
    // Connected once for the screen's whole life; the slot runs while the ticker is started, which
    // spin2win_wheelRotatefN does for each spin.
    connect(m_ticker, &FrameTicker::frame, this, &SingleChScreen::singleCh_rotate_wheel_fn);
    connect(&board(), &SingleChBoard::sound, this, [this](SingleChBoard::Sound sound) {
        switch (sound) {
        case SingleChBoard::Sound::BetSelect:
            playCue(Cue::BetSelect);
            break;
        case SingleChBoard::Sound::CoinSelect:
            playCue(Cue::CoinSelect);
            break;
        case SingleChBoard::Sound::Clear:
            playCue(Cue::Clear);
            break;
        }
    });
    connect(&board(), &SingleChBoard::topUpNeeded, this, &SingleChScreen::singleCh_showTopUp);
}

SingleChScreen::~SingleChScreen() = default;

// m_view is a QPointer: it turns null by itself when the item is destroyed, and that is what the
// null checks in the other methods test.
ScreenItem *SingleChScreen::buildView()
{
    m_view = new SingleChScreenItem;
    return m_view;
}

QGraphicsItem *SingleChScreen::infoPageLayer() const
{
    return m_view->s2w_info_page;
}

// Uses m_view without a check, so it has to run after buildView(). Double, clear and the OK of the
// balance notice act on the press, the other betting buttons on the completed click.
void SingleChScreen::wireView()
{
    wireBoard();
    SingleChScreenItem *v = m_view;
    connect(v->s2w_double_btn, &ButtonItem::pressed, this, &SingleChScreen::singleCh_double_fn);
    connect(v->s2w_clear_btn, &ButtonItem::pressed, this, &SingleChScreen::singleCh_clearAll_mouseEvent_fn);
    connect(v->s2w_previous_btn, &ButtonItem::clicked, this, &SingleChScreen::singleCh_prevBet_mouseEvent_fn);
    connect(v->s2w_odd_btn, &ButtonItem::clicked, this, &SingleChScreen::singleCh_odd_bet_fn);
    connect(v->s2w_even_btn, &ButtonItem::clicked, this, &SingleChScreen::singleCh_even_bet_fn);
    connect(v->s2w_bet_btn, &ButtonItem::clicked, this, &SingleChScreen::singleCh_buyTicket_fn);
    connect(v->insufficient_balance->ok_btn(), &ButtonItem::pressed, this,
            &SingleChScreen::insufficient_balance_hide_fn);
    connect(v->s2w_hist_pannel, &SingleChHistoryItem::panFinished, this, &SingleChScreen::singleCh_pan_his_completed);
    // These controls are handed to the base, which works them; no connection is made for them
    // here.
    GameControls c;
    c.claimBox = v->s2w_claim_txt;
    c.claimButton = v->s2w_claim_btn;
    c.infoButton = v->s2w_info_btn;
    c.closeButtons = {v->s2w_close_btn, v->s2w_close_btn_small};
    c.minimizeButton = v->Btn_Minimize;
    c.soundToggle = v->s2w_music_btn;
    c.autoClaimToggle = v->s2w_autoclaim_enable_btn;
    c.printToggle = v->s2w_print_enable_btn;
    c.winPopup = v->s2w_win_popup;
    setControls(std::move(c));
}

void SingleChScreen::wireBoard()
{
    SingleChScreenItem *v = m_view;
    const QList<BetCellItem *> cells = v->positions();
    // The position in the list is the digit, so the view must return its cells in the order 0, 1,
    // 2 and so on. Each lambda copies its digit, as the loop variable is gone when the press
    // comes.
    for (int digit = 0; digit < cells.size(); ++digit) {
        connect(cells[digit], &ButtonItem::pressed, this, [this, digit] { singleCh_addBetMouseEvent_fn(digit); });
        connect(cells[digit], &ButtonItem::rightPressed, this, [this, digit] { singleCh_rightClick_remBet_fn(digit); });
    }
    const QList<ChipItem *> chips = v->chips();
    for (int i = 0; i < chips.size(); ++i)
        connect(chips[i], &ButtonItem::clicked, this, [this, i] { singleCh_coin_select_fn(i); });
    const QList<ButtonItem *> picks = v->randomPicks();
    const QList<int> &counts = board().layout().randomPicks;
    // Button i picks counts[i] digits. The loop ends at the shorter list, so a button without a
    // count stays unconnected rather than reading past the end.
    for (int i = 0; i < picks.size() && i < counts.size(); ++i) {
        const int count = counts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { singleCh_RandPick_function(count); });
    }
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool SingleChScreen::storeGameEntry(const StartGameReply &reply)
{
    // Only stored here: singleCh_initialLoading_fn later turns the wheel to this result and fills
    // the strip from the history.
    s2w_win_position = reply.lastResult;
    s2w_history = reply.history;
    return true;
}

// Puts the fields back to the values they are declared with, a bonus of 1 included. A running spin
// is not touched: stopAnimations() ends that.
void SingleChScreen::resetState()
{
    GameScreen::resetState();
    s2w_win_position.reset();
    s2w_winNo = 0;
    s2w_bonus = 1;
    s2w_win_amount = Money();
    s2w_history = DrawHistory();
}

void SingleChScreen::setUpScreen()
{
    SingleChScreenItem *v = m_view;
    v->player_txt->setText(session().user_name());
    v->unique_id_txt->setText(QString::number(session().game_count()));
    // A slide cut short by stopAnimations() may have left the strip away from its resting place.
    v->s2w_hist_pannel->setX(v->s2w_hist_pannel->initx);
    s2w_win_amount = Money();
    showTotalWin(Money());
    v->s2w_total_bet_txt->setText(Money().toFixed2());
    v->insufficient_balance->hideNow();
    hideWinPopup();
    v->hideResultDisplays();
    v->s2w_center_result_txt->setText(QString());
    v->s2w_you_win_coin_anim->gotoFrame(1);
    v->coin_animation->gotoFrame(1);
    v->s2w_his_high->hide();
    // Hidden whatever the board holds; showLooks() brings back the ones that apply once betting is
    // open.
    for (ButtonItem *b :
         {v->s2w_odd_btn, v->s2w_even_btn, v->s2w_double_btn, v->s2w_previous_btn, v->s2w_clear_btn, v->s2w_bet_btn})
        b->hide();

    // Auto bet buys at the closing, claims on its own and prints nothing: its controls are not shown.
    showAutoBetLayout({v->bet_disableBtn, v->s2w_print_enable_btn, v->s2w_autoclaim_enable_btn, v->s2wClaim_textBg,
                       v->s2w_claim_txt, v->s2w_claim_btn});
    showToggles();
    // Draws every digit again from the board, so chips left on the view from an earlier round do
    // not stay.
    singleCh_reset_values_fn(false);
    showAmounts();
}

void SingleChScreen::singleCh_initialLoading_fn()
{
    SingleChScreenItem *v = m_view;
    if (!v)
        return;
    singleCh_displayhistory_fn();
    if (s2w_win_position) {
        // An empty last result, or a number that is no digit, leaves the wheel as it stands. For 7
        // the angle is 144 − 252 = −108; for 9 it is 144 − 324 = −180, which the range turns into
        // 180.
        if (const std::optional<int> angle = SingleChWheel::angle(*s2w_win_position))
            v->s2w_wheel->setWheelRotation(*angle);
    }
    v->nextDraw_time->setText(session().nextDrawTime());
    // The bar below is placed from the cycle's seconds, so it is left alone when the draw does not
    // start.
    if (!startDraw())
        return;
    // The bar stands where the entry leaves it until the first tick moves it; the clock is first written by that
    // tick, as in the other games.
    v->s2w_timer_masktop->setX(SingleChDisplay::timerBarPosition(cycle().secondsLeft()));
}

void SingleChScreen::screenReady()
{
    // The page's own set-up (the layer's) has hidden the ticket controls under auto bet; its layer shows.
    m_view->s2w_info_page->show();
}

// --- Betting ---------------------------------------------------------------------------------------------------

void SingleChScreen::bettingChanged(bool open)
{
    if (open)
        singleCh_enableBetting_fn();
    else
        singleCh_disableBetting_fn();
}

// Changes whether the controls respond, not whether they are seen; showLooks() decides that. The
// close and minimize buttons are not in the list, so the player can leave while betting is closed.
void SingleChScreen::setBettingControls(bool open)
{
    SingleChScreenItem *v = m_view;
    QList<ButtonItem *> controls = v->randomPicks();
    for (BetCellItem *cell : v->positions())
        controls << cell;
    for (ChipItem *chip : v->chips())
        controls << chip;
    controls << QList<ButtonItem *>{v->s2w_double_btn,      v->s2w_clear_btn,           v->s2w_previous_btn,
                                    v->s2w_odd_btn,         v->s2w_even_btn,            v->s2w_bet_btn,
                                    v->s2w_info_btn,        v->s2w_claim_btn,           v->s2w_autoclaim_enable_btn,
                                    v->s2w_print_enable_btn, v->s2w_music_btn};
    for (ButtonItem *b : controls)
        b->setEnabled(open);
}

void SingleChScreen::singleCh_enableBetting_fn()
{
    // The board opens first: showLooks() returns at once while the board is closed, and the
    // buttons would stay hidden. The board is told even when there is no view.
    board().setBettingOpen(true);
    if (!m_view)
        return;
    setBettingControls(true);
    showLooks();
}

// The board is closed before the buttons are hidden, so a later showLooks() cannot bring them back
// until betting opens again. An open balance notice and the last total win go as well.
void SingleChScreen::singleCh_disableBetting_fn()
{
    board().setBettingOpen(false);
    if (!m_view)
        return;
    SingleChScreenItem *v = m_view;
    setBettingControls(false);
    for (ButtonItem *b :
         {v->s2w_odd_btn, v->s2w_even_btn, v->s2w_double_btn, v->s2w_previous_btn, v->s2w_clear_btn, v->s2w_bet_btn})
        b->hide();
    m_view->hideResultDisplays();
    v->insufficient_balance->hideNow();
    s2w_win_amount = Money();
    showTotalWin(Money());
}

void SingleChScreen::showLooks()
{
    if (!m_view || !board().isBettingOpen())
        return;
    // The board decides from its bets which buttons make sense, and is told of auto bet because
    // that changes the answer.
    const SingleChBoard::Controls c = board().controls(settings().autoBet_enabled());
    SingleChScreenItem *v = m_view;
    v->s2w_odd_btn->setVisible(c.odd);
    v->s2w_even_btn->setVisible(c.even);
    v->s2w_double_btn->setVisible(c.doubleBtn);
    v->s2w_clear_btn->setVisible(c.clear);
    v->s2w_previous_btn->setVisible(c.previous);
    v->s2w_bet_btn->setVisible(c.buy);
}

void SingleChScreen::showChip(int chip)
{
    if (m_view)
        m_view->s2w_coin_glow->showSelection(m_view->chips(), chip);
}

// Redraws one digit from the board's value, so it can be called at any time and any number of
// times. A number the board does not know is ignored before it is used as an index.
void SingleChScreen::singleCh_displayCoin_fn(int digit)
{
    if (!m_view || !board().isCard(digit))
        return;
    const qint64 value = board().value(digit);
    BetCellItem *cell = m_view->positions().value(digit);
    // The cell is given no text of its own: the amount goes to the chip stack below, which gets it
    // for a value of 0 too, so that a cleared digit is updated.
    if (value > 0)
        cell->showBet(QString());
    else
        cell->showEmpty();
    m_view->stack(digit)->setStack(SingleChTable::chipStack(value), value);
}

void SingleChScreen::singleCh_prevBet_mouseEvent_fn()
{
    // The total win is cleared only when a bet was really restored; a refusal leaves it in view,
    // as chipTried() does for a refused chip.
    if (board().restorePrevious())
        showTotalWin(Money());
}

void SingleChScreen::singleCh_showTopUp()
{
    if (!m_view)
        return;
    m_view->insufficient_balance->popUp();
    singleCh_showBanner(SingleChDisplay::Banner::top_up);
}

// The OK button lets the notice play its way out. Closing the bets, setting up the screen and
// stopping the animations use hideNow() instead.
void SingleChScreen::insufficient_balance_hide_fn()
{
    if (m_view)
        m_view->insufficient_balance->playOut();
}

// Returns the wheel's decorations, the digits and the amounts to their state between draws. With
// keepTotalWin the total win text stays although s2w_win_amount is zeroed: the end of a win's
// display uses this so the player can still read the amount.
void SingleChScreen::singleCh_reset_values_fn(bool keepTotalWin)
{
    if (!m_view)
        return;
    SingleChScreenItem *v = m_view;
    v->s2w_wheel_glow->rewindAndHide();
    v->s2w_center_bonus_anim->rewindAndHide();
    for (ClipItem *high : v->highlights()) {
        // Stopped before the jump, so that the highlight rests on the frame it is sent to.
        high->stop();
        high->gotoFrame(11);
    }
    for (int digit = 0; digit < SingleChTable::DigitCount; ++digit)
        singleCh_displayCoin_fn(digit);
    s2w_win_amount = Money();
    showAmounts();
    if (!keepTotalWin)
        showTotalWin(Money());
}

void SingleChScreen::showAmounts()
{
    if (!m_view)
        return;
    // While the base holds the balance back, both balance texts keep their old amount. The total
    // bet is written in either case, converted from the board's points.
    if (!balanceHeld()) {
        const QString balance = board().balance().toFixed2();
        m_view->s2w_balance_txt->setText(balance);
        m_view->s2wBalance_txt->setText(balance);
    }
    m_view->s2w_total_bet_txt->setText(Money::fromPoints(board().totalBet()).toFixed2());
}

void SingleChScreen::showTotalWin(Money win)
{
    if (m_view)
        m_view->s2w_totalwin_txt->setText(win.toFixed2());
}

void SingleChScreen::showInfo(const QString &text)
{
    if (m_view)
        m_view->s2w_info_txt->setText(text);
}

void SingleChScreen::singleCh_showBanner(SingleChDisplay::Banner banner)
{
    if (!m_view)
        return;
    // The message is chosen before the banner plays. A banner still running is restarted with the
    // new message; they do not queue. For bet_accepted and dynamic the caller writes the variable
    // text first.
    m_view->s2w_msg->showMessage(SingleChDisplay::bannerLabel(banner));
    m_view->s2w_msg->playFromStart();
}

// --- The countdown ---------------------------------------------------------------------------------------------

void SingleChScreen::showCountdown(int secondsLeft)
{
    m_view->s2w_time_txt->setText(SingleChDisplay::clockText(secondsLeft));
    m_view->s2w_time_txt->setColor(QColor::fromRgba(
        SingleChDisplay::clockIsRed(secondsLeft) ? SingleChDisplay::ClockRed : SingleChDisplay::ClockBlack));
}

void SingleChScreen::secondPassed(int secondsLeft)
{
    // Sounds on the ten ticks from 9 down to 0. Below 0, when the result is late, the cue and the
    // text stop and just the bar goes on.
    if (secondsLeft >= 0 && secondsLeft < 10) {
        playCue(Cue::Timer);
        showInfo(QStringLiteral("No More Bets."));
    }
    // The bar runs on while the clock waits for a late result.
    m_view->s2w_timer_masktop->setX(SingleChDisplay::timerBarPosition(secondsLeft));
}

void SingleChScreen::lastChance()
{
    singleCh_showBanner(SingleChDisplay::Banner::last_chance);
    playCue(Cue::LastChance);
}

void SingleChScreen::noMoreBets()
{
    GameScreen::noMoreBets();
    singleCh_showBanner(SingleChDisplay::Banner::no_more);
    // The wheel turns within seconds: the hub's animation is drawn now, not on the spin's first frames.
    if (m_view)
        m_view->s2w_center_bonus_anim->prepareFrames();
}

void SingleChScreen::bettingReopened()
{
    singleCh_showBanner(SingleChDisplay::Banner::place_chip);
    playCue(Cue::PlaceBets);
}

// --- The wheel and the result ----------------------------------------------------------------------------------

void SingleChScreen::spin2win_wheelRotatefN(const DrawResult &result)
{
    s2w_winNo = result.winNumber;
    s2w_bonus = result.bonus;
    s2w_win_amount = result.winAmount;
    // Stays false through the spin and is set when the result is shown, so a board emptied before
    // that takes the route without a win.
    m_winShown = false;
    m_spin = SingleChWheel::spin(result.winNumber);
    if (!m_spin || !m_view) {
        // Not a digit: there is nothing to turn to, and the draw goes on to its result.
        spinFinished();
        return;
    }
    // The wheel jumps to its start, 170 degrees past the digit. For 3, which stands at 36, that is
    // 206, read as −154. Turning 1991 degrees from there ends at 37, and the last step sets it to
    // 36.
    m_view->s2w_wheel->setWheelRotation(m_spin->rotation());
    // Has to come before the wheel cue, which it would otherwise cut off.
    sounds().stopAll();
    playCue(Cue::Wheel, WheelCueLoops);
    // The hub's animation takes the place of the previous result in the wheel's centre;
    // showCenterResult() fills it again after the spin.
    m_view->s2w_center_result->hide();
    m_view->s2w_center_bonus_anim->show();
    m_view->s2w_center_bonus_anim->play(ClipFramesPerSecond, true);
    m_ticker->start();
}

void SingleChScreen::singleCh_rotate_wheel_fn()
{
    // Without a spin or a view there is nothing to turn, so the ticker is switched off instead of
    // running on idle.
    if (!m_spin || !m_view) {
        m_ticker->stop();
        return;
    }
    const bool stopped = m_spin->step();
    // Set on the last frame too, before the return: that step moves the wheel from one degree past
    // the digit onto it, and the item must receive the corrected angle.
    m_view->s2w_wheel->setWheelRotation(m_spin->rotation());
    if (!stopped)
        return;
    // The ticker stops before the draw goes on. step() keeps returning true once the wheel is at
    // rest, so another frame would report the end of the same spin again.
    m_ticker->stop();
    spinFinished();
}

void SingleChScreen::singleCh_showResult_fn(const DrawResult &result)
{
    SingleChScreenItem *v = m_view;
    if (!v)
        return;
    // Stored now but not drawn yet: the strip shows the old boxes while it slides, and
    // singleCh_pan_his_completed draws the new ones.
    s2w_history = result.history;
    m_winShown = result.hasWin();
    v->s2w_wheel_glow->show();
    v->s2w_wheel_glow->playGlow();
    showTotalWin(result.winAmount);
    v->nextDraw_time->setText(session().nextDrawTime());
    v->unique_id_txt->setText(QString::number(session().game_count()));
    v->showCenterResult(result.winNumber, result.bonus);
    // Ends what is left of the looping wheel cue, so the result's sound is heard alone.
    sounds().stopAll();
    playCue(Cue::SingleChWin);
    showAmounts();
    singleCh_pan_history();
}

// Adds this game's banner and coin showers to the base's popup. A draw without a win shows none of
// them; a win with a bonus starts a second shower.
void SingleChScreen::singleCh_delayFunction(const DrawResult &result)
{
    SingleChScreenItem *v = m_view;
    if (!v || !result.hasWin())
        return;
    // The qualified name is needed: this class overrides showWinPopup() to call this very slot, so
    // a plain call would recurse without end.
    GameScreen::showWinPopup(result);
    singleCh_showBanner(SingleChDisplay::Banner::you_win);
    v->s2w_you_win_coin_anim->playShower();
    if (result.hasBonus())
        v->coin_animation->playShower();
}

void SingleChScreen::emptyBoard()
{
    // After a win the popup is closed and the total win stays in view; otherwise the total is
    // cleared with the rest. The flag is lowered after the choice, so a second call takes the
    // plain route.
    if (m_winShown)
        singleCh_winpop_timercomplete_fn();
    else
        singleCh_reset_values_fn(false);
    m_winShown = false;
}

void SingleChScreen::singleCh_winpop_timercomplete_fn()
{
    SingleChScreenItem *v = m_view;
    if (!v)
        return;
    hideWinPopup();
    v->s2w_wheel_glow->rewindAndHide();
    singleCh_reset_values_fn(true);
}

// The highlight is taken off before the strip moves, as it marks a place the boxes are about to
// leave. The slide's end comes back through panFinished.
void SingleChScreen::singleCh_pan_history()
{
    if (!m_view)
        return;
    m_view->s2w_his_high->stop();
    m_view->s2w_his_high->hide();
    m_view->s2w_hist_pannel->panTo(m_view->s2w_hist_pannel->panx);
}

void SingleChScreen::singleCh_pan_his_completed()
{
    // The slide ends some time after it was started, and by then the screen may no longer be the
    // current one.
    if (!m_view || !isCurrent())
        return;
    SingleChHistoryItem *strip = m_view->s2w_hist_pannel;
    // The strip returns to its start and gets its new boxes in one go, before the scene is painted
    // again, so the jump back is not seen.
    strip->setX(strip->initx);
    singleCh_displayhistory_fn();
    strip->growLatestFromHalf();
}

void SingleChScreen::singleCh_displayhistory_fn()
{
    if (!m_view)
        return;
    m_view->showHistory(
        SingleChDisplay::historyBoxes(s2w_history.resultTexts(), s2w_history.times, s2w_history.bonusMultipliers()));
}

void SingleChScreen::resetScene()
{
    if (!m_view)
        return;
    m_view->s2w_center_bonus_anim->rewindAndHide();
    hideWinPopup();
    m_view->hideResultDisplays();
}

// The ticker and the spin are ended even without a view, so no later frame can reach
// spinFinished() for a draw that was left.
void SingleChScreen::stopAnimations()
{
    m_ticker->stop();
    m_spin.reset();
    m_winShown = false;
    if (!m_view)
        return;
    SingleChScreenItem *v = m_view;
    v->s2w_hist_pannel->stopTweens();
    v->s2w_his_high->stop();
    // Frame 1 is the banner's resting frame: reaching it stops and hides the banner.
    v->s2w_msg->gotoFrame(1);
    v->insufficient_balance->hideNow();
    v->s2w_center_bonus_anim->stop();
    v->s2w_wheel_glow->stop();
    v->s2w_you_win_coin_anim->stop();
    v->coin_animation->stop();
    for (ClipItem *high : v->highlights())
        high->stop();
}

// --- Tickets ---------------------------------------------------------------------------------------------------

void SingleChScreen::purchaseAccepted(const PlayBetReply &reply)
{
    showTotalWin(Money());
    // Written before the banner starts, so that it appears with the right ticket id.
    m_view->s2w_msg->txt_id()->setText(QStringLiteral("WITH ID: ") + reply.uniqueId);
    singleCh_showBanner(SingleChDisplay::Banner::bet_accepted);
    // The print toggle's look decides, as the user sees it.
    if (m_view->s2w_print_enable_btn->isActive() && reply.printable)
        print_singleCh_purchased_ticket_fn(reply);
}

void SingleChScreen::ticketClaimed(const ClaimBetReply &reply)
{
    // The dynamic message has no headline of its own; this text is what its ribbon shows.
    if (m_view)
        m_view->s2w_msg->txt_msg()->setText(QStringLiteral("Win Added Successfully"));
    singleCh_showBanner(SingleChDisplay::Banner::dynamic);
    // Every accepted claim prints, whatever the print toggle shows (a reply whose ticket fields are unreadable
    // prints nothing).
    if (reply.printable)
        print_singleCh_claim_ticket_fn(reply);
}

// Like a claim, a cancellation prints without asking the print toggle, as long as the reply could
// be read for printing.
void SingleChScreen::ticketCancelled(const DeleteBetReply &reply)
{
    if (reply.printable)
        print_singleCh_cancel_ticket_fn(reply);
}

void SingleChScreen::print_singleCh_purchased_ticket_fn(const PlayBetReply &reply)
{
    // The braces fill the ticket's fields by position. Several neighbours, such as the draw time
    // and the bet time, are easily swapped without an error, so their order must follow the one
    // SingleChTickets expects.
    printTicket(SingleChTickets::purchased({reply.uniqueId, reply.playDetails, reply.drawTime, reply.betTime,
                                            reply.totalBet, session().gameUser(), session().game_count()}));
}

void SingleChScreen::print_singleCh_claim_ticket_fn(const ClaimBetReply &reply)
{
    printTicket(SingleChTickets::claim({reply.uniqueId, reply.totalWon, reply.drawTime, reply.betTime, session().gameUser()}));
}

void SingleChScreen::print_singleCh_cancel_ticket_fn(const DeleteBetReply &reply)
{
    printTicket(SingleChTickets::cancel(
        {reply.uniqueId, reply.drawTime, reply.cancelTime, reply.ticketTime, reply.totalBet, session().gameUser()}));
}

// --- Toggles ---------------------------------------------------------------------------------------------------

void SingleChScreen::autoClaimToggled()
{
    singleCh_showBanner(settings().autoClaim_enabled() ? SingleChDisplay::Banner::autoclaim_on
                                                : SingleChDisplay::Banner::autoclaim_off);
}
