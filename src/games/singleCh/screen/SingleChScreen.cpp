#include "games/singleCh/screen/SingleChScreen.h"

#include "games/singleCh/SingleChDescription.h"
#include "games/info/InfoPage.h"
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
#include "print/TicketPrinter.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalApp.h"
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
constexpr int ClipFramesPerSecond = 24;

QString twoDecimals(Money amount)
{
    return amount.toFixed2();
}

} // namespace

SingleChScreen::SingleChScreen(TerminalApp &app, QObject *parent)
    : GameScreen(app, SingleChDescription::make(), std::make_unique<SingleChBoard>(), parent), m_ticker(new FrameTicker(this))
{
    connect(m_ticker, &FrameTicker::frame, this, &SingleChScreen::singleCh_rotate_wheel_fn);
    connect(&board(), &SingleChBoard::sound, this, [this](SingleChBoard::Sound sound) {
        switch (sound) {
        case SingleChBoard::Sound::BetSelect:
            playCue(QStringLiteral("betSltSound"));
            break;
        case SingleChBoard::Sound::CoinSelect:
            playCue(QStringLiteral("coinSltSound"));
            break;
        case SingleChBoard::Sound::Clear:
            playCue(QStringLiteral("clear_sound"));
            break;
        }
    });
    connect(&board(), &SingleChBoard::topUpNeeded, this, &SingleChScreen::singleCh_showTopUp);
}

SingleChScreen::~SingleChScreen() = default;

ScreenItem *SingleChScreen::buildView()
{
    m_view = new SingleChScreenItem;
    return m_view;
}

QGraphicsItem *SingleChScreen::infoPageLayer() const
{
    return m_view->s2w_info_page;
}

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
    connect(v->s2w_info_btn, &ButtonItem::pressed, this, &SingleChScreen::singleCh_info_btn_fn);
    connect(v->s2w_claim_btn, &ButtonItem::pressed, this, &SingleChScreen::main_singleCh_winclaim_fn);
    connect(v->s2w_claim_txt, &TextEntryItem::returnPressed, this, &SingleChScreen::main_singleCh_winclaim_fn);
    connect(v->s2w_autoclaim_enable_btn, &ButtonItem::pressed, this, &SingleChScreen::singleCh_claim_enable_fn);
    connect(v->s2w_print_enable_btn, &ButtonItem::pressed, this, &SingleChScreen::singleCh_print_enable_fn);
    connect(v->s2w_music_btn, &ButtonItem::clicked, this, &SingleChScreen::singleCh_Toggle_Sound);
    // Both close controls leave at once, in every phase; Escape still asks first.
    connect(v->s2w_close_btn, &ButtonItem::pressed, this, &SingleChScreen::singleCh_close_fn);
    connect(v->s2w_close_btn_small, &ButtonItem::pressed, this, &SingleChScreen::singleCh_close_fn);
    connect(v->Btn_Minimize, &ButtonItem::clicked, &app(), &TerminalApp::minimize_game);
    connect(v->s2w_hist_pannel, &SingleChHistoryItem::panFinished, this, &SingleChScreen::singleCh_pan_his_completed);
}

void SingleChScreen::wireInfoPage(InfoPage &page)
{
    connect(&page, &InfoPage::claimPressed, this, &SingleChScreen::singleCh_history_grid_claim_fn);
    connect(&page, &InfoPage::cancelPressed, this, &SingleChScreen::singleCh_history_grid_cancel_fn);
    connect(&page, &InfoPage::claimAllPressed, this, &SingleChScreen::singleCh_claimAll_fn);
}

void SingleChScreen::wireBoard()
{
    SingleChScreenItem *v = m_view;
    const QList<BetCellItem *> cells = v->positions();
    for (int digit = 0; digit < cells.size(); ++digit) {
        connect(cells[digit], &ButtonItem::pressed, this, [this, digit] { singleCh_addBetMouseEvent_fn(digit); });
        connect(cells[digit], &ButtonItem::rightPressed, this, [this, digit] { singleCh_rightClick_remBet_fn(digit); });
    }
    const QList<ChipItem *> chips = v->chips();
    for (int i = 0; i < chips.size(); ++i)
        connect(chips[i], &ButtonItem::clicked, this, [this, i] { singleCh_coin_select_fn(i); });
    const QList<ButtonItem *> picks = v->randomPicks();
    const QList<int> &counts = board().layout().randomPicks;
    for (int i = 0; i < picks.size() && i < counts.size(); ++i) {
        const int count = counts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { singleCh_RandPick_function(count); });
    }
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool SingleChScreen::storeEntry(const StartGameReply &reply)
{
    s2w_win_position = reply.lastResult;
    s2w_history = reply.history;
    return true;
}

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
    v->player_txt->setText(app().user_name);
    v->unique_id_txt->setText(QString::number(app().game_count));
    v->s2w_hist_pannel->setX(v->s2w_hist_pannel->initx);
    s2w_win_amount = Money();
    showTotalWin(Money());
    v->s2w_total_bet_txt->setText(twoDecimals(Money()));
    v->insufficient_balance->hideNow();
    v->s2w_win_popup->dismiss();
    v->s2w_win_popup->hide();
    hideResultDisplays();
    v->s2w_center_result_txt->setText(QString());
    v->s2w_you_win_coin_anim->gotoFrame(1);
    v->coin_animation->gotoFrame(1);
    v->s2w_his_high->hide();
    for (ButtonItem *b :
         {v->s2w_odd_btn, v->s2w_even_btn, v->s2w_double_btn, v->s2w_previous_btn, v->s2w_clear_btn, v->s2w_bet_btn})
        b->hide();

    // Auto bet buys at the closing, claims on its own and prints nothing: its controls are not shown.
    const bool autoBet = app().autoBet_enabled;
    if (autoBet) {
        setPrinting(false);
        setAutoClaim(true);
    }
    for (QGraphicsItem *item :
         std::initializer_list<QGraphicsItem *>{v->bet_disableBtn, v->s2w_print_enable_btn, v->s2w_autoclaim_enable_btn,
                                                v->s2wClaim_textBg, v->s2w_claim_txt, v->s2w_claim_btn})
        item->setVisible(!autoBet);
    v->s2w_print_enable_btn->setFrame(app().print_enabled ? 2 : 1);
    v->s2w_autoclaim_enable_btn->setFrame(app().autoClaim_enabled ? 2 : 1);
    v->s2w_music_btn->setFrame(app().muteSound ? 2 : 1);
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
        if (const std::optional<int> angle = SingleChWheel::angle(*s2w_win_position))
            v->s2w_wheel->setWheelRotation(*angle);
    }
    v->nextDraw_time->setText(app().nextDrawTime);
    if (!startDraw())
        return;
    // The bar stands where the entry leaves it until the first tick moves it; the clock is first written by that
    // tick, as in the other games.
    v->s2w_timer_masktop->setX(SingleChDisplay::timerBarPosition(cycle().secondsLeft()));
    if (cycle().phase() == DrawPhase::BETTING_OPEN) {
        singleCh_showBanner(SingleChDisplay::Banner::place_chip);
        playCue(QStringLiteral("placeBets"));
    }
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

void SingleChScreen::singleCh_enableBetting_fn()
{
    board().setBettingOpen(true);
    if (!m_view)
        return;
    SingleChScreenItem *v = m_view;
    for (BetCellItem *cell : v->positions())
        cell->setEnabled(true);
    for (ChipItem *chip : v->chips())
        chip->setEnabled(true);
    for (ButtonItem *pick : v->randomPicks())
        pick->setEnabled(true);
    for (ButtonItem *b :
         {v->s2w_double_btn, v->s2w_clear_btn, v->s2w_previous_btn, v->s2w_odd_btn, v->s2w_even_btn, v->s2w_bet_btn,
          v->s2w_info_btn, v->s2w_claim_btn, v->s2w_autoclaim_enable_btn, v->s2w_print_enable_btn, v->s2w_music_btn})
        b->setEnabled(true);
    showLooks();
}

void SingleChScreen::singleCh_disableBetting_fn()
{
    board().setBettingOpen(false);
    if (!m_view)
        return;
    SingleChScreenItem *v = m_view;
    for (BetCellItem *cell : v->positions())
        cell->setEnabled(false);
    for (ChipItem *chip : v->chips())
        chip->setEnabled(false);
    for (ButtonItem *pick : v->randomPicks())
        pick->setEnabled(false);
    for (ButtonItem *b :
         {v->s2w_double_btn, v->s2w_clear_btn, v->s2w_previous_btn, v->s2w_odd_btn, v->s2w_even_btn, v->s2w_bet_btn,
          v->s2w_info_btn, v->s2w_claim_btn, v->s2w_autoclaim_enable_btn, v->s2w_print_enable_btn, v->s2w_music_btn}) {
        b->setEnabled(false);
    }
    for (ButtonItem *b :
         {v->s2w_odd_btn, v->s2w_even_btn, v->s2w_double_btn, v->s2w_previous_btn, v->s2w_clear_btn, v->s2w_bet_btn})
        b->hide();
    hideResultDisplays();
    v->insufficient_balance->hideNow();
    s2w_win_amount = Money();
    showTotalWin(Money());
}

void SingleChScreen::showLooks()
{
    if (!m_view || !board().isBettingOpen())
        return;
    const SingleChBoard::Controls c = board().controls(app().autoBet_enabled);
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

void SingleChScreen::singleCh_displayCoin_fn(int digit)
{
    if (!m_view || !board().isCard(digit))
        return;
    const qint64 value = board().value(digit);
    BetCellItem *cell = m_view->positions().value(digit);
    if (value > 0)
        cell->showBet(QString());
    else
        cell->showEmpty();
    m_view->stack(digit)->setStack(SingleChTable::chipStack(value), value);
}

void SingleChScreen::singleCh_prevBet_mouseEvent_fn()
{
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

void SingleChScreen::insufficient_balance_hide_fn()
{
    if (m_view)
        m_view->insufficient_balance->playOut();
}

void SingleChScreen::singleCh_reset_values_fn(bool keepTotalWin)
{
    if (!m_view)
        return;
    SingleChScreenItem *v = m_view;
    v->s2w_wheel_glow->stop();
    v->s2w_wheel_glow->gotoFrame(1);
    v->s2w_wheel_glow->hide();
    v->s2w_center_bonus_anim->stop();
    v->s2w_center_bonus_anim->gotoFrame(1);
    v->s2w_center_bonus_anim->hide();
    for (ClipItem *high : v->highlights()) {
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
    if (!balanceHeld()) {
        const QString balance = twoDecimals(board().balance());
        m_view->s2w_balance_txt->setText(balance);
        m_view->s2wBalance_txt->setText(balance);
    }
    m_view->s2w_total_bet_txt->setText(twoDecimals(Money::fromPoints(board().totalBet())));
}

void SingleChScreen::showTotalWin(Money win)
{
    if (m_view)
        m_view->s2w_totalwin_txt->setText(twoDecimals(win));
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
    m_view->s2w_msg->showMessage(SingleChDisplay::bannerLabel(banner));
    m_view->s2w_msg->playFromStart();
}

// --- The countdown ---------------------------------------------------------------------------------------------

void SingleChScreen::showCountdown(int secondsLeft)
{
    if (!m_view)
        return;
    m_view->s2w_time_txt->setText(SingleChDisplay::clockText(secondsLeft));
    m_view->s2w_time_txt->setColor(QColor::fromRgba(
        SingleChDisplay::clockIsRed(secondsLeft) ? SingleChDisplay::ClockRed : SingleChDisplay::ClockBlack));
}

void SingleChScreen::secondPassed(int secondsLeft)
{
    if (!m_view)
        return;
    if (secondsLeft >= 0 && secondsLeft < 10) {
        playCue(QStringLiteral("timerSnd"));
        showInfo(QStringLiteral("No More Bets."));
    }
    // The bar runs on while the clock waits for a late result.
    m_view->s2w_timer_masktop->setX(SingleChDisplay::timerBarPosition(secondsLeft));
}

void SingleChScreen::lastChance()
{
    singleCh_showBanner(SingleChDisplay::Banner::last_chance);
    playCue(QStringLiteral("lastCh_Sound"));
}

void SingleChScreen::noMoreBets()
{
    showInfo(QStringLiteral("No More Bets."));
    singleCh_showBanner(SingleChDisplay::Banner::no_more);
    playCue(QStringLiteral("noBets"));
    // The wheel turns within seconds: the hub's animation is drawn now, not on the spin's first frames.
    if (m_view)
        m_view->s2w_center_bonus_anim->prepareFrames();
}

void SingleChScreen::bettingReopened()
{
    singleCh_showBanner(SingleChDisplay::Banner::place_chip);
    playCue(QStringLiteral("placeBets"));
}

// --- The wheel and the result ----------------------------------------------------------------------------------

void SingleChScreen::spin2win_wheelRotatefN(const DrawResult &result)
{
    s2w_winNo = result.winNumber;
    s2w_bonus = result.bonus;
    s2w_win_amount = result.winAmount;
    m_winShown = false;
    m_spin = SingleChWheel::spin(result.winNumber);
    if (!m_spin || !m_view) {
        // Not a digit: there is nothing to turn to, and the draw goes on to its result.
        spinFinished();
        return;
    }
    m_view->s2w_wheel->setWheelRotation(m_spin->rotation());
    app().sounds().stopAll();
    playCue(QStringLiteral("Snd_Tovak_Wheel"), WheelCueLoops);
    m_view->s2w_center_result->hide();
    m_view->s2w_center_bonus_anim->show();
    m_view->s2w_center_bonus_anim->play(ClipFramesPerSecond, true);
    m_ticker->start();
}

void SingleChScreen::singleCh_rotate_wheel_fn()
{
    if (!m_spin || !m_view) {
        m_ticker->stop();
        return;
    }
    const bool stopped = m_spin->step();
    m_view->s2w_wheel->setWheelRotation(m_spin->rotation());
    if (!stopped)
        return;
    m_ticker->stop();
    spinFinished();
}

void SingleChScreen::singleCh_showResult_fn(const DrawResult &result)
{
    SingleChScreenItem *v = m_view;
    if (!v)
        return;
    s2w_history = result.history;
    m_winShown = result.hasWin();
    v->s2w_wheel_glow->show();
    v->s2w_wheel_glow->playGlow();
    showTotalWin(result.winAmount);
    v->nextDraw_time->setText(app().nextDrawTime);
    v->unique_id_txt->setText(QString::number(app().game_count));
    v->s2w_center_bonus_anim->stop();
    v->s2w_center_bonus_anim->gotoFrame(1);
    v->s2w_center_bonus_anim->hide();
    v->s2w_center_result_txt->setText(QString::number(result.winNumber));
    v->s2w_center_result->gotoFrame(1);
    v->s2w_center_result->show();
    v->s2w_center_result->play(ClipFramesPerSecond, false);
    v->s2w_center_bonus->gotoFrame(result.bonus);
    v->s2w_center_bonus_final->gotoFrame(1);
    v->s2w_center_bonus_final->show();
    v->s2w_center_bonus_final->play(ClipFramesPerSecond, false);
    if (ClipItem *high = v->highlights().value(result.winNumber)) {
        high->gotoFrame(1);
        high->play(ClipFramesPerSecond, false);
    }
    app().sounds().stopAll();
    playCue(QStringLiteral("win_Sound"));
    showAmounts();
    singleCh_pan_history();
}

void SingleChScreen::singleCh_delayFunction(const DrawResult &result)
{
    SingleChScreenItem *v = m_view;
    if (!v || !result.hasWin())
        return;
    v->s2w_win_popup->setWin(result.winAmount.toText());
    v->s2w_win_popup->setBonus(result.bonus);
    v->s2w_win_popup->show();
    v->s2w_win_popup->popUp();
    singleCh_showBanner(SingleChDisplay::Banner::you_win);
    v->s2w_you_win_coin_anim->playShower();
    if (result.hasBonus())
        v->coin_animation->playShower();
}

void SingleChScreen::emptyBoard()
{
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
    v->s2w_win_popup->dismiss();
    v->s2w_win_popup->hide();
    v->s2w_wheel_glow->stop();
    v->s2w_wheel_glow->gotoFrame(1);
    v->s2w_wheel_glow->hide();
    singleCh_reset_values_fn(true);
}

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
    if (!m_view || !isCurrent())
        return;
    SingleChHistoryItem *strip = m_view->s2w_hist_pannel;
    strip->setX(strip->initx);
    singleCh_displayhistory_fn();
    strip->growLatestFromHalf();
}

void SingleChScreen::singleCh_displayhistory_fn()
{
    if (!m_view)
        return;
    const QList<SingleChDisplay::HistoryBox> boxes =
        SingleChDisplay::historyBoxes(s2w_history.resultTexts(), s2w_history.times, s2w_history.bonusMultipliers());
    SingleChHistoryItem *strip = m_view->s2w_hist_pannel;
    for (int i = 0; i < boxes.size(); ++i) {
        const SingleChHistoryItem::Box &box = strip->box(i);
        const SingleChDisplay::HistoryBox &shown = boxes[i];
        box.box->setVisible(shown.filled);
        box.box->gotoFrame(shown.frame);
        box.time_txt->setText(shown.time);
        box.number_txt->setText(shown.number);
        box.bonusnumber_txt->setText(shown.bonusNumber);
        box.bns->gotoFrame(shown.bonusFrame);
    }
    // The highlight rings the latest result; with none there is nothing to ring.
    const bool latest = !boxes.isEmpty() && boxes.first().filled;
    m_view->s2w_his_high->setVisible(latest);
    if (latest)
        m_view->s2w_his_high->play(ClipFramesPerSecond, true);
}

void SingleChScreen::hideResultDisplays()
{
    SingleChScreenItem *v = m_view;
    v->s2w_wheel_glow->stop();
    v->s2w_wheel_glow->gotoFrame(1);
    v->s2w_wheel_glow->hide();
    v->s2w_center_bonus_final->stop();
    v->s2w_center_bonus_final->hide();
    v->s2w_center_result->stop();
    v->s2w_center_result->hide();
}

void SingleChScreen::resetScene()
{
    if (!m_view)
        return;
    m_view->s2w_center_bonus_anim->stop();
    m_view->s2w_center_bonus_anim->gotoFrame(1);
    m_view->s2w_center_bonus_anim->hide();
    m_view->s2w_win_popup->dismiss();
    m_view->s2w_win_popup->hide();
    hideResultDisplays();
}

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
    if (!m_view)
        return;
    showTotalWin(Money());
    m_view->s2w_msg->txt_id()->setText(QStringLiteral("WITH ID: ") + reply.uniqueId);
    singleCh_showBanner(SingleChDisplay::Banner::bet_accepted);
    // The print toggle's look decides, as the user sees it.
    if (m_view->s2w_print_enable_btn->frame() == 2 && reply.printable)
        print_singleCh_purchased_ticket_fn(reply);
}

void SingleChScreen::ticketClaimed(const ClaimBetReply &reply)
{
    if (m_view)
        m_view->s2w_msg->txt_msg()->setText(QStringLiteral("Win Added Successfully"));
    singleCh_showBanner(SingleChDisplay::Banner::dynamic);
    // Every accepted claim prints, whatever the print toggle shows (a reply whose ticket fields are unreadable
    // prints nothing).
    if (reply.printable)
        print_singleCh_claim_ticket_fn(reply);
}

void SingleChScreen::ticketCancelled(const DeleteBetReply &reply)
{
    if (reply.printable)
        print_singleCh_cancel_ticket_fn(reply);
}

void SingleChScreen::print_singleCh_purchased_ticket_fn(const PlayBetReply &reply)
{
    TicketPrinter::current().print(
        SingleChTickets::purchased({reply.uniqueId, reply.playDetails, reply.drawTime, reply.betTime, reply.totalBet,
                                    app().gameUser, app().game_count}),
        [this] { singleCh_timeFix_fn(); });
}

void SingleChScreen::print_singleCh_claim_ticket_fn(const ClaimBetReply &reply)
{
    TicketPrinter::current().print(
        SingleChTickets::claim({reply.uniqueId, reply.totalWon, reply.drawTime, reply.betTime, app().gameUser}),
        [this] { singleCh_timeFix_fn(); });
}

void SingleChScreen::print_singleCh_cancel_ticket_fn(const DeleteBetReply &reply)
{
    TicketPrinter::current().print(SingleChTickets::cancel({reply.uniqueId, reply.drawTime, reply.cancelTime,
                                                            reply.ticketTime, reply.totalBet, app().gameUser}),
                                   [this] { singleCh_timeFix_fn(); });
}

void SingleChScreen::main_singleCh_winclaim_fn()
{
    if (m_view)
        tickets().claimFromBox(m_view->s2w_claim_txt);
}

void SingleChScreen::singleCh_info_btn_fn()
{
    openInfoPage();
}

// --- Toggles ---------------------------------------------------------------------------------------------------

void SingleChScreen::singleCh_print_enable_fn()
{
    if (!m_view || !board().isBettingOpen())
        return;
    setPrinting(m_view->s2w_print_enable_btn->frame() == 1);
    m_view->s2w_print_enable_btn->setFrame(app().print_enabled ? 2 : 1);
}

void SingleChScreen::singleCh_claim_enable_fn()
{
    if (!m_view || !board().isBettingOpen())
        return;
    setAutoClaim(m_view->s2w_autoclaim_enable_btn->frame() == 1);
    m_view->s2w_autoclaim_enable_btn->setFrame(app().autoClaim_enabled ? 2 : 1);
    singleCh_showBanner(app().autoClaim_enabled ? SingleChDisplay::Banner::autoclaim_on
                                                : SingleChDisplay::Banner::autoclaim_off);
}

void SingleChScreen::singleCh_Toggle_Sound()
{
    if (!m_view || !board().isBettingOpen())
        return;
    setMuted(m_view->s2w_music_btn->frame() == 1, false);
    m_view->s2w_music_btn->setFrame(app().muteSound ? 2 : 1);
}
