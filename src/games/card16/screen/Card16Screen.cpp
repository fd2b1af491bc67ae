/*
 * Fills in the shared game screen's hooks for one wheel game and turns their data into what the
 * view's items show. A draw enters through card16_StartSpin(), which keeps the result in m_spun
 * and sets the rings turning. When they stop, card16_rotation_OnComplete() shows a bonus and calls
 * spinFinished(); card16_show_Result() stores the result in the members first and draws it second.
 * Stakes, totals and the open or closed state live in the board, and the cells, buttons and
 * amounts are redrawn from there. m_view is a QPointer, so many routines return early when there
 * is no view.
 */
#include "games/card16/screen/Card16Screen.h"

#include "games/card16/Card16Description.h"
#include "games/card16/Card16InfoPreset.h"
#include "games/card16/Card16ResultDisplay.h"
#include "games/card16/Card16Table.h"
#include "games/card16/Card16Tickets.h"
#include "games/card16/Card16Wheel.h"
#include "games/card16/ui/Card16RingsSpinner.h"
#include "games/card16/ui/ChipStackItem.h"
#include "games/info/InfoPage.h"
#include "games/play/Cues.h"
#include "games/play/HistoryDisplay.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "terminal/SoundCues.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/server/ClaimBetReply.h"
#include "terminal/server/DeleteBetReply.h"
#include "terminal/server/StartGameReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

namespace {
// The wheel sound runs five times over while the rings turn.
constexpr int WheelSoundLoops = 5;
} // namespace

// The spinner starts without a wheel, and its spinTo() refuses until buildView() has given it one.
// As a child of this object it is deleted with the screen.
Card16Screen::Card16Screen(const GameHost &host, QObject *parent)
    : GameScreen(host, Card16Description::make(), std::make_unique<Card16Board>(), parent),
      m_rings(new Card16RingsSpinner(nullptr, this))
{
    // Arrives only when the rings come to rest by themselves: the spinner's stop() emits nothing,
    // so a spin cut short does not end a draw this way.
    connect(m_rings, &Card16RingsSpinner::stopped, this, &Card16Screen::card16_rotation_OnComplete);
}

Card16Screen::~Card16Screen() = default;

ScreenItem *Card16Screen::buildView()
{
    m_view = new Card16ScreenItem;
    // setWheel() stops any spin under way before it changes wheels, so a spin begun on one wheel
    // does not go on turning another.
    m_rings->setWheel(m_view->card16_wheel);
    return m_view;
}

// Call this only once buildView() has made the view.
QGraphicsItem *Card16Screen::infoPageLayer() const
{
    return m_view->card16_info_page;
}

void Card16Screen::wireView()
{
    wireBoard();
    Card16ScreenItem *v = m_view;
    connect(v->card16_double_btn, &ButtonItem::pressed, this, &Card16Screen::card16_double_bet_clicked);
    connect(v->card16_clear_btn, &ButtonItem::pressed, this, &Card16Screen::card16_clear_all_bet_clicked);
    connect(v->card16_previous_btn, &ButtonItem::clicked, this, &Card16Screen::card16_repeat_bet_clicked);
    connect(v->card16_bet_btn, &ButtonItem::clicked, this, &Card16Screen::card16_buyTicket_fn);
    GameControls c;
    c.claimBox = v->card16_claim_txt;
    c.claimButton = v->card16_claim_btn;
    c.infoButton = v->card16_info_btn;
    c.closeButtons = {v->card16_btn_Close, v->card16_btn_Close_small};
    c.minimizeButton = v->card16_MinimizeBtn;
    c.soundToggle = v->card16_music_btn;
    c.autoClaimToggle = v->card16_autoclaim_enable_btn;
    for (ChipItem *chip : v->chips())
        c.chips << chip;
    c.winPopup = v->card16_win_popup;
    setControls(std::move(c));
}

void Card16Screen::wireBoard()
{
    Card16ScreenItem *v = m_view;
    const QList<BetCellItem *> cards = v->cardCells();
    // The position in cardCells() is the card index that the wheel and the draw result use, so the
    // list must keep that order: 0 is the jack of hearts, 15 the ace of clubs. The lambdas copy i,
    // since the loop variable is gone by the time a click arrives.
    for (int i = 0; i < cards.size(); ++i) {
        connect(cards[i], &ButtonItem::clicked, this, [this, i] { card16_bettingStarts(i); });
        connect(cards[i], &ButtonItem::rightPressed, this, [this, i] { card16_remove_lastBet(i); });
    }
    // Suit rows come first and rank columns follow, numbered on from FirstSuitRow: group 0 is cell
    // FirstSuitRow, group 5 is FirstSuitRow + 5. card16_Show_BetPos_Value() looks cells up in
    // boardCells() by board cell number, so these orders must agree.
    const QList<BetCellItem *> groups = v->suitRows() + v->rankColumns();
    for (int g = 0; g < groups.size(); ++g) {
        const int cell = Card16Table::FirstSuitRow + g;
        connect(groups[g], &ButtonItem::pressed, this, [this, cell] { card16_row_column_fn(cell); });
        connect(groups[g], &ButtonItem::rightPressed, this, [this, cell] { card16_row_column_betremoving_fn(cell); });
    }
    const QList<ChipItem *> chips = v->chips();
    for (int i = 0; i < chips.size(); ++i)
        connect(chips[i], &ButtonItem::clicked, this, [this, i] { card16_coin_select_fn(i); });
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool Card16Screen::storeGameEntry(const StartGameReply &reply)
{
    // Nothing is drawn yet; card16_lastWheel_Pos() and card16_lasthistory() read these two when
    // the opening scene is set.
    card16_winNo = reply.lastResult;
    card16_history = reply.history;
    return true;
}

void Card16Screen::resetState()
{
    GameScreen::resetState();
    card16_winNo.reset();
    card16_bonus = 1;
    card16_winAmount = Money();
    card16_history = DrawHistory();
    card16_winCard.clear();
    m_spun.reset();
    // Stops without a signal, so a reset in mid-spin does not run card16_rotation_OnComplete().
    m_rings->stop();
}

void Card16Screen::setUpScreen()
{
    Card16ScreenItem *v = m_view;
    v->player_txt->setText(session().user_name());
    v->unique_id_txt->setText(QString::number(session().game_count()));
    // card16_winNo and card16_history are deliberately not cleared along with these:
    // card16_Inital_Scene() still draws the last result from them.
    card16_winAmount = Money();
    card16_winCard.clear();
    m_spun.reset();
    v->card16_win_popup->hide();
    showAutoBetLayout({v->card16_bet_btn, v->card16_autoclaim_enable_btn, v->tovak16_autoclaim_enable_txt,
                       v->card16_claim_btn, v->card16_claim_txt, v->card16_claimTextBg});
    showToggles();
}

void Card16Screen::card16_Inital_Scene()
{
    Card16ScreenItem *v = m_view;
    if (!v)
        return;
    showInfo(QString());
    card16_bonus = 1;
    // Info and the four buttons below look inactive until betting opens. card16_enableBetting_fn()
    // then lights Info itself and the other four by the board's looks.
    v->card16_info_btn->setActive(false);
    for (ButtonItem *b : {v->card16_double_btn, v->card16_clear_btn, v->card16_previous_btn, v->card16_bet_btn})
        b->setActive(false);
    card16_wheel_init();
    card16_reset_game_scene();
    card16_Hide_History_Items();
    for (int cell = 0; cell < board().cellCount(); ++cell)
        card16_Show_BetPos_Value(cell);
    v->wincoin->stop();
    v->wincoin->gotoFrame(1);
    v->winTweens->hide();
    v->card16_bonusAnim->hide();
    v->card16_wheelBlinks->hide();
    v->highlight_mc->gotoFrame(1);
    v->highlight_mc->hide();
    // Has to follow the hiding above. For a known last result it can show the rank, the suit and
    // the bonus items again; called earlier, its work would be undone.
    card16_lastWheel_Pos();
    card16_lasthistory();
    v->card16_DrawTime->setText(session().nextDrawTime());
    showAmounts();
    // Entered with 11 s or less: betting stays closed, and the line stays empty until the tick at 10 s.
    startDraw();
}

void Card16Screen::screenReady()
{
    Card16ScreenItem *v = m_view;
    // The page's own item stays hidden until the info button opens it.
    v->card16_info_page->show();
    showToggles();
}

// The win shown is card16_winAmount as it stands, so a caller that wants 0 must clear it first.
// The bonus items winTweens and card16_bonusAnim are not touched here; the next card16_StartSpin()
// hides them.
void Card16Screen::card16_reset_game_scene()
{
    if (!m_view)
        return;
    Card16ScreenItem *v = m_view;
    showAmounts();
    showWin();
    hideWinPopup();
    v->glow_rotation_mc->rewindAndHide();
    v->card16_wheelBlinks->stop();
    v->card16_wheelBlinks->hide();
    for (ClipItem *clip : {v->street_win, v->suite_win, v->Bonus_Anim}) {
        clip->rewindAndHide();
    }
}

// --- Board -----------------------------------------------------------------------------------------------------

void Card16Screen::bettingChanged(bool open)
{
    if (open)
        card16_enableBetting_fn();
    else
        card16_disableBetting_fn();
}

void Card16Screen::card16_enableBetting_fn()
{
    // Set first, and even without a view: card16_blackAndWhite_buttons() at the end returns at
    // once while the board is closed, and the buttons would keep their inactive look.
    board().setBettingOpen(true);
    if (!m_view)
        return;
    Card16ScreenItem *v = m_view;
    for (BetCellItem *cell : v->boardCells())
        cell->setEnabled(true);
    for (ChipItem *chip : v->chips())
        chip->setEnabled(true);
    for (ButtonItem *b : {v->card16_double_btn, v->card16_clear_btn, v->card16_previous_btn, v->card16_bet_btn,
                          v->card16_claim_btn, v->card16_autoclaim_enable_btn, v->card16_music_btn})
        b->setEnabled(true);
    v->card16_claim_txt->setEnabled(true);
    v->card16_info_btn->setEnabled(true);
    v->card16_info_btn->setActive(true);
    card16_blackAndWhite_buttons();
}

void Card16Screen::card16_disableBetting_fn()
{
    board().setBettingOpen(false);
    if (!m_view)
        return;
    Card16ScreenItem *v = m_view;
    for (BetCellItem *cell : v->boardCells())
        cell->setEnabled(false);
    for (ChipItem *chip : v->chips())
        chip->setEnabled(false);
    for (ButtonItem *b : {v->card16_claim_btn, v->card16_autoclaim_enable_btn, v->card16_music_btn})
        b->setEnabled(false);
    v->card16_claim_txt->setEnabled(false);
    // Unlike the claim and toggle buttons above, these also lose their active look. It stays off,
    // since card16_blackAndWhite_buttons() does nothing while the board is closed.
    for (ButtonItem *b :
         {v->card16_double_btn, v->card16_clear_btn, v->card16_previous_btn, v->card16_bet_btn, v->card16_info_btn}) {
        b->setEnabled(false);
        b->setActive(false);
    }
}

void Card16Screen::card16_Show_BetPos_Value(int cell)
{
    if (!m_view)
        return;
    // value() gives null for a cell number outside the list, and the call then changes nothing.
    BetCellItem *item = m_view->boardCells().value(cell);
    if (!item)
        return;
    // For example, a stake of 50 shows "50", a marked cell with 0 shows a bet without a number,
    // and an unmarked cell with 0 shows as empty.
    const qint64 value = board().value(cell);
    // A card shows its own amount; its mark also says that its row or column holds a stake.
    if (value > 0)
        item->showBet(QString::number(value));
    else if (board().isMarked(cell))
        item->showBet(QString());
    else
        item->showEmpty();
    // An item without a chip stack gives null and is skipped. stackFrame() gets the frame now
    // showing as well as the stake.
    if (ChipStackItem *stack = Card16ScreenItem::stackOf(item))
        stack->gotoFrame(Card16Table::stackFrame(value, stack->frame()));
}

void Card16Screen::card16_blackAndWhite_buttons()
{
    if (!m_view || !board().isBettingOpen())
        return;
    const BetBoard::Looks looks = board().looks();
    m_view->card16_double_btn->setActive(looks.doubleActive);
    m_view->card16_clear_btn->setActive(looks.clearActive);
    m_view->card16_previous_btn->setActive(looks.repeatActive);
    // For this button the look has an effect too: card16_buyTicket_fn() ignores a click while it
    // is inactive.
    m_view->card16_bet_btn->setActive(looks.betActive);
}

void Card16Screen::card16_coin_select_fn(int chip)
{
    // While betting is closed, or when the board refuses the chip, neither the text nor the sound
    // follows.
    if (!board().isBettingOpen() || !board().selectChip(chip))
        return;
    showInfo(description().placeChipsText);
    card16_Play_Sound(Cue::CoinClick);
}

void Card16Screen::showInfo(const QString &text)
{
    if (m_view)
        m_view->card16_info_txt->setText(text);
}

// A chip tried on a card and a Repeat that acts redraw the win too: the first chip after a draw's display shows
// the 0 its end left.
void Card16Screen::showWin()
{
    if (m_view)
        m_view->win_txt->setText(card16_winAmount.toFixed2());
}

void Card16Screen::card16_repeat_bet_clicked()
{
    if (board().repeatBet())
        showWin();
}

void Card16Screen::showAmounts()
{
    if (!m_view)
        return;
    // While the balance is held, the figure already on screen stays; the total stake below is
    // brought up to date all the same.
    if (!balanceHeld())
        m_view->tovak_balance_txt->setText(board().balance().toFixed2());
    m_view->totalBet_txt->setText(Money::fromPoints(board().totalBet()).toFixed2());
}

// --- The countdown ---------------------------------------------------------------------------------------------

void Card16Screen::showCountdown(int secondsLeft)
{
    m_view->timer_mc_16->setSeconds(secondsLeft);
}

void Card16Screen::secondPassed(int secondsLeft)
{
    // At 11 the line is left alone. From 10 down it is set again on each call, so another text put
    // there in between lasts only until the next one.
    if (secondsLeft <= 10)
        showInfo(description().noMoreBetsText);
}

void Card16Screen::noMoreBets()
{
    // The layer gives the stakes not bought back after this (the game's schedule says so); with auto bet the bought
    // board stays in view.
    GameScreen::noMoreBets();
    if (m_view) {
        m_view->highlight_mc->rewindAndHide();
        // The rings turn within seconds: the hub's lights are drawn now, not on the spin's first frames.
        m_view->Bonus_Anim->prepareFrames();
    }
}

// --- The wheel and the result ----------------------------------------------------------------------------------

void Card16Screen::card16_wheel_init()
{
    if (!m_view)
        return;
    m_view->street_win->hide();
    m_view->suite_win->hide();
    card16_WinAnimations(false);
}

void Card16Screen::card16_lastWheel_Pos()
{
    Card16ScreenItem *v = m_view;
    if (!v)
        return;
    // -1 stands for "no last result", as no card has that index. If the look is not known, the
    // rings and the items stay as the scene has just left them.
    const Card16ResultDisplay::Look look =
        Card16ResultDisplay::onEntry(card16_winNo.value_or(-1), HistoryDisplay::resultTexts(card16_history),
                                     HistoryDisplay::bonusFrames(card16_history));
    if (!look.known)
        return;
    // One angle serves both rings, because they show the same card at the same rotation. restAt()
    // also ends a spin still under way.
    m_rings->restAt(look.angle);
    v->street_win->gotoLabel(look.rankLabel);
    v->suite_win->gotoLabel(look.suitLabel);
    v->street_win->setVisible(look.rankAndSuit);
    v->suite_win->setVisible(look.rankAndSuit);
    v->mc_tween->gotoFrame(look.tweenFrame);
    v->bonusAnimWindow->gotoFrame(look.bonusFrame);
    v->winTweens->setVisible(look.bonus);
    v->card16_bonusAnim->setVisible(look.bonus);
}

void Card16Screen::card16_Hide_History_Items()
{
    if (!m_view)
        return;
    for (int i = 0; i < m_view->card16_historyStrip->slotCount(); ++i)
        m_view->card16_historyStrip->clearSlot(i);
}

void Card16Screen::card16_lasthistory()
{
    if (m_view)
        HistoryDisplay::show(m_view->card16_historyStrip, Card16Table::historyStrip(), card16_history);
}

void Card16Screen::card16_StartSpin(const DrawResult &result)
{
    Card16ScreenItem *v = m_view;
    // Kept before the rings start, because card16_Show_Final_Bonus() takes the result from here.
    // If spinTo() refuses, that happens before this routine has even returned.
    m_spun = result;
    // The list's type is spelled out because the items are of different classes, and a bare brace
    // list in a range-for needs one common type.
    for (QGraphicsItem *item :
         std::initializer_list<QGraphicsItem *>{v->street_win, v->suite_win, v->winTweens, v->card16_bonusAnim})
        item->hide();
    v->Bonus_Anim->show();
    v->Bonus_Anim->play(24, true);
    if (!settings().muteSound())
        sounds().play(Cue::Wheel, WheelSoundLoops);
    // A result the reply's checks let through is always a card; should one not be, the display still follows.
    if (!m_rings->spinTo(result.winNumber))
        card16_rotation_OnComplete(result.winNumber);
}

void Card16Screen::card16_rotation_OnComplete(int)
{
    // Changes nothing after a normal spin, which the spinner has already ended. It matters when
    // card16_StartSpin() calls here directly, since a refused spinTo() leaves an earlier spin
    // running.
    m_rings->stop();
    // Cuts off what is left of the wheel sound's loops. It comes before spinFinished(), so that a
    // cue played from there on is not silenced.
    sounds().stopAll();
    card16_Show_Final_Bonus();
    spinFinished();
}

void Card16Screen::card16_Show_Final_Bonus()
{
    Card16ScreenItem *v = m_view;
    // resetState(), setUpScreen() and stopAnimations() empty m_spun, and there is then no result
    // to show.
    if (!v || !m_spun)
        return;
    v->Bonus_Anim->rewindAndHide();
    const Card16ResultDisplay::Look look = Card16ResultDisplay::afterDraw(m_spun->winNumber, m_spun->bonus);
    // With a bonus, the bonus items replace the rank and suit as soon as the rings stop. Without
    // one, the rank and suit wait for card16_fnOnSetWheelWin().
    if (look.bonus) {
        v->street_win->hide();
        v->suite_win->hide();
        v->mc_tween->gotoFrame(look.tweenFrame);
        v->bonusAnimWindow->gotoFrame(look.bonusFrame);
        v->winTweens->show();
        v->card16_bonusAnim->show();
    }
}

void Card16Screen::card16_show_Result(const DrawResult &result)
{
    // Stored before anything is drawn, since the drawing reads the members as well as the result:
    // card16_lasthistory() takes card16_history, and card16_WinAnimations() tests card16_winAmount
    // for the coin shower.
    card16_winNo = result.winNumber;
    card16_bonus = result.bonus;
    card16_winAmount = result.winAmount;
    card16_history = result.history;
    // Needed again at the end of the display, when card16_winpop_timercomplete_fn() finds the card
    // by this name.
    card16_winCard = Card16Table::winCardName(result.winNumber);
    card16_fnOnSetWheelWin(result);
}

void Card16Screen::card16_fnOnSetWheelWin(const DrawResult &result)
{
    Card16ScreenItem *v = m_view;
    if (!v)
        return;
    const Card16ResultDisplay::Look look = Card16ResultDisplay::afterDraw(result.winNumber, result.bonus);
    v->street_win->gotoLabel(look.rankLabel);
    v->suite_win->gotoLabel(look.suitLabel);
    v->street_win->setVisible(look.rankAndSuit);
    v->suite_win->setVisible(look.rankAndSuit);
    v->highlight_mc->show();
    v->highlight_mc->playPulse();
    v->card16_wheelBlinks->show();
    v->card16_wheelBlinks->play(4, true);
    // A number without a card cell gives null here and marks nothing.
    if (BetCellItem *winner = v->cardCells().value(result.winNumber))
        winner->setFrame(Card16Table::Winner);
    v->card16_DrawTime->setText(session().nextDrawTime());
    v->unique_id_txt->setText(QString::number(session().game_count()));
    v->win_txt->setText(result.winAmount.toFixed2());
    showAmounts();
    card16_lasthistory();
    showInfo(Card16ResultDisplay::infoText(result.winAmount));
    // A draw without a win still gets the highlight, the blinking lights and the new history; the
    // win sound, the glow and the coin shower depend on hasWin().
    if (result.hasWin()) {
        card16_Play_Sound(Cue::Card16Win);
        card16_WinAnimations(true);
    }
}

QString Card16Screen::winPopupText(const DrawResult &result) const
{
    return Card16ResultDisplay::plainWin(result.winAmount);
}

// On and off are not mirror images. Off also hides the rank and suit, which on leaves alone, and
// off does not stop the coin shower; card16_Inital_Scene() and stopAnimations() do that.
void Card16Screen::card16_WinAnimations(bool on)
{
    Card16ScreenItem *v = m_view;
    if (!v)
        return;
    if (!on) {
        v->glow_rotation_mc->stop();
        v->glow_rotation_mc->hide();
        v->street_win->hide();
        v->suite_win->hide();
        return;
    }
    v->glow_rotation_mc->show();
    v->glow_rotation_mc->playGlow();
    if (Card16ResultDisplay::showsCoinShower(card16_winAmount)) {
        // Back to the first frame, so that a later win plays the shower from its start.
        v->wincoin->gotoFrame(1);
        v->wincoin->playShower();
    }
}

void Card16Screen::card16_winpop_timercomplete_fn()
{
    Card16ScreenItem *v = m_view;
    if (!v)
        return;
    // win_txt is not redrawn here; the next showWin() prints the 0.
    card16_winAmount = Money();
    v->glow_rotation_mc->rewindAndHide();
    // The emptied board redrew its cells; the drawn card keeps its winner mark until it is next redrawn.
    if (const std::optional<int> card = Card16Table::cardOfName(card16_winCard))
        v->cardCells().value(*card)->setFrame(Card16Table::Winner);
}

void Card16Screen::stopAnimations()
{
    // Ends the spin without the stopped signal, so spinFinished() is not called for it. These two
    // steps run even when the view is gone.
    m_rings->stop();
    m_spun.reset();
    if (!m_view)
        return;
    Card16ScreenItem *v = m_view;
    // The casts give the brace list its one common type; card16_wheelBlinks needs none.
    for (ClipItem *clip :
         {static_cast<ClipItem *>(v->Bonus_Anim), static_cast<ClipItem *>(v->highlight_mc),
          static_cast<ClipItem *>(v->glow_rotation_mc), static_cast<ClipItem *>(v->wincoin), v->card16_wheelBlinks})
        clip->stop();
    v->card16_win_popup->dismiss();
}

// --- Tickets ---------------------------------------------------------------------------------------------------

void Card16Screen::card16_buyTicket_fn()
{
    // The button is enabled whenever betting opens, but looks active only when the board's looks
    // say so. A click on it in its inactive look is dropped here.
    if (m_view && m_view->card16_bet_btn->isActive())
        card16_PurchaseTicket_fn();
}

void Card16Screen::ticketClaimed(const ClaimBetReply &reply)
{
    // Both the terminal's setting and the reply must allow the print; otherwise the claim goes
    // through without paper. Cancelled tickets follow the same rule with a setting of their own.
    if (settings().print_claimed() && reply.printable)
        print_card16_claim_ticket_fn(reply.uniqueId, reply.totalWon, reply.drawTime, reply.betTime);
}

void Card16Screen::ticketCancelled(const DeleteBetReply &reply)
{
    if (settings().print_canceled() && reply.printable)
        print_card16_cancel_ticket_fn(reply.uniqueId, reply.drawTime, reply.cancelTime, reply.ticketTime,
                                      reply.totalBet);
}

void Card16Screen::print_card16_claim_ticket_fn(const QString &ticketId, Money win, const QString &drawTime,
                                                const QString &ticketTime)
{
    // The user comes from the session; the other fields are passed on from the reply.
    printTicket(Card16Tickets::claim({ticketId, win, drawTime, ticketTime, session().gameUser()}));
}

void Card16Screen::print_card16_cancel_ticket_fn(const QString &ticketId, const QString &drawTime,
                                                 const QString &cancelTime, const QString &ticketTime, Money total)
{
    printTicket(Card16Tickets::cancel({ticketId, drawTime, cancelTime, ticketTime, total, session().gameUser()}));
}
