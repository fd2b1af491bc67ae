#include "games/card12/screen/Card12Screen.h"

#include "games/card12/Card12InfoPreset.h"
#include "games/card12/Card12Table.h"
#include "games/card12/Card12Wheel.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/core/WheelSpin.h"
#include "games/info/InfoPage.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/FrameTicker.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "terminal/SoundCues.h"
#include "terminal/TerminalApp.h"
#include "terminal/server/AdvanceDrawReply.h"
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

QString claimAccepted(const ClaimBetReply &reply)
{
    return reply.totalWon.toText() + QStringLiteral(" points Added Successfully");
}

QString claimRefused(const ClaimBetReply &reply)
{
    if (!reply.alreadyClaimed())
        return reply.msg;
    if (reply.drawStatus == QLatin1String("Active"))
        return reply.totalWon.toText() + QStringLiteral(" points are already claimed");
    if (reply.drawStatus == QLatin1String("Cancel"))
        return QStringLiteral("claim not possible with cancelled ticket");
    return QString();
}

} // namespace

GameDescription Card12Screen::description()
{
    GameDescription d;
    d.screen = Screen::CARD12_SCREEN;
    d.game = GameId::CARD12;
    d.schedule = [](TimePeriod) { return DrawSchedule::card12(); };
    d.infoPage = Card12InfoPreset::config();
    d.hidesExitBoxOnEntry = true;
    d.boardOnClose = BoardOnClose::EmptyWithoutRefund;
    d.storesSound = true;
    d.placeChipsText = QStringLiteral("Place Your Chips");
    d.noMoreBetsText = QStringLiteral("No More Bets.");
    d.purchase.acceptedText = QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :");
    d.purchase.minimumTotal = 1;
    d.purchase.refusals = PurchaseRules::Refusals::AllButWinExistsKeep;
    d.tickets.claimAccepted = claimAccepted;
    d.tickets.claimRefused = claimRefused;
    return d;
}

Card12Screen::Card12Screen(TerminalApp &app, QObject *parent)
    : GameScreen(app, description(), std::make_unique<Card12Board>(), parent), m_ticker(new FrameTicker(this))
{
    // Advance mode: a clear with refund (Clear, a random pick) ends it; its count and refusals show on the page.
    connect(&board(), &BetBoard::clearedWithRefund, this, [this] {
        resetAdvanceMode();
        if (m_view)
            m_view->card12AdvanceDrawPage->hide();
    });
    connect(&m_advance, &Card12AdvanceDraws::chosenChanged, this, &Card12Screen::card12_drawTimeSelectionfN);
    connect(&m_advance, &Card12AdvanceDraws::message, this, &Card12Screen::showInfo);
    connect(m_ticker, &FrameTicker::frame, this, &Card12Screen::card12_freeSpin);
}

Card12Screen::~Card12Screen() = default;

ScreenItem *Card12Screen::buildView()
{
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
    connect(v->vessaClaim_btn, &ButtonItem::pressed, this, &Card12Screen::main_card12_winclaim_fn);
    connect(v->vessaInfoBtn, &ButtonItem::pressed, this, &Card12Screen::vessaInfoBtn_fn);
    connect(infoPage(), &InfoPage::claimPressed, this, &Card12Screen::card12_history_grid_claim_fn);
    connect(infoPage(), &InfoPage::cancelPressed, this, &Card12Screen::card12_history_grid_cancel_fn);
    connect(infoPage(), &InfoPage::claimAllPressed, this, &Card12Screen::card12_claimAll_fn);
    connect(v->vessaClaim_txt, &TextEntryItem::returnPressed, this, &Card12Screen::main_card12_winclaim_fn);
    connect(v->vessaAutoClaim_toggleBtn, &ButtonItem::pressed, this, &Card12Screen::vessaAutoClaim_toggle);
    connect(v->vessaMusicBtn, &ButtonItem::clicked, this, &Card12Screen::vessaMusic_toggle);
    connect(v->vessaCloseBtn, &ButtonItem::pressed, this, &Card12Screen::vessaCard_show_exit);
    connect(v->vessaMinimizeBtn, &ButtonItem::clicked, &app(), &TerminalApp::minimize_game);
    wireAdvancePages();
}

void Card12Screen::wireBoard()
{
    Card12ScreenItem *v = m_view;
    const QList<BetCellItem *> cards = v->cardCells();
    for (int i = 0; i < cards.size(); ++i) {
        connect(cards[i], &ButtonItem::clicked, this, [this, i] { card12_bettingStarts(i); });
        connect(cards[i], &ButtonItem::rightPressed, this, [this, i] { card12_remove_lastBet(i); });
    }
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
    for (int i = 0; i < picks.size() && i < counts.size(); ++i) {
        const int count = counts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { vessaRandNumClickedfN(count); });
    }
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool Card12Screen::storeEntry(const StartGameReply &reply)
{
    card12_winNo = reply.lastResult;
    card12_history = reply.history;
    app().gameMessage = reply.gameMessage;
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
    v->vessaPlayer_txt->setText(app().user_name);
    v->vessaGameID_txt->setText(QString::number(app().game_count));
    card12_winAmount = Money();
    v->vessaWin_popUp->hide();
    v->coin_animation->gotoFrame(1);
    v->card12_MsgBox->setText(app().gameMessage);
    v->card12_MsgBox->start();
}

void Card12Screen::card12_Inital_Scene()
{
    Card12ScreenItem *v = m_view;
    if (!v)
        return;
    showInfo(QString());
    card12_bonus = 1;
    for (ButtonItem *b : {v->vessaInfoBtn, v->vessaDouble_btn, v->vessaClear_btn, v->vessaRepeat_btn, v->vessaBet_btn})
        b->setFrame(1);
    v->vessaWinText->setText(QString());
    card12_reset_game_scene();
    for (int i = 0; i < v->card12_historyStrip->slotCount(); ++i)
        v->card12_historyStrip->clearSlot(i);
    for (int cell = 0; cell < board().cellCount(); ++cell)
        card12_Show_BetPos_Value(cell);
    if (card12_winNo) {
        if (const auto rest = Card12Wheel::restAngle(*card12_winNo))
            v->vessaOuterWheel->setWheelRotation(*rest);
    }
    v->highlight_mc->gotoFrame(1);
    v->highlight_mc->show();
    card12_lasthistory();
    v->card12_DrawTime->setText(app().nextDrawTime);
    showAmounts();

    if (!startDraw())
        return;
    if (cycle().phase() == DrawPhase::BETTING_OPEN) {
        showInfo(QStringLiteral("Place Your Chips"));
        card12_Play_Sound(QStringLiteral("placeBets"));
    } else {
        showInfo(QStringLiteral("No More Bets"));
        card12_Play_Sound(QStringLiteral("noBets"));
    }
}

void Card12Screen::screenReady()
{
    Card12ScreenItem *v = m_view;
    v->vessaInfoPage->show();
    v->vessaAutoClaim_toggleBtn->setFrame(app().autoClaim_enabled ? 2 : 1);
    if (app().autoClaim_enabled)
        showInfo(QStringLiteral("AUTO CLAIM ENABLED"));
    v->vessaMusicBtn->setFrame(app().muteSound ? 2 : 1);
    v->vessaBet_btn->setVisible(!app().autoBet_enabled);
    setUpAdvancePages();
}

void Card12Screen::card12_reset_game_scene()
{
    if (!m_view)
        return;
    Card12ScreenItem *v = m_view;
    resetAdvanceMode();
    showAmounts();
    showWin(card12_winAmount.toText(), false);
    v->vessaWin_popUp->dismiss();
    v->vessaWin_popUp->hide();
    v->Bonus_Anim->stop();
    v->Bonus_Anim->hide();
    v->bonus_window->hide();
    v->winTweens->hide();
    v->card12_bonusAnim->hide();
    v->glow_rotation_mc->stop();
    v->glow_rotation_mc->hide();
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
    if (secondsLeft >= 0 && secondsLeft <= 9)
        card12_Play_Sound(QStringLiteral("timerSnd"));
}

void Card12Screen::showCountdown(int secondsLeft)
{
    m_view->vessaTimer_txt->setSeconds(secondsLeft);
}

void Card12Screen::noMoreBets()
{
    if (m_view) {
        m_view->highlight_mc->gotoFrame(1);
        m_view->highlight_mc->stop();
        m_view->highlight_mc->hide();
    }
    showInfo(QStringLiteral("No More Bets."));
    card12_Play_Sound(QStringLiteral("noBets"));
}

void Card12Screen::card12_enableBetting_fn()
{
    board().setBettingOpen(true);
    if (!m_view)
        return;
    Card12ScreenItem *v = m_view;
    for (ChipItem *chip : v->chips())
        chip->setEnabled(true);
    for (ButtonItem *pick : v->randomPicks())
        pick->setEnabled(true);
    for (ButtonItem *b : {v->vessaDouble_btn, v->vessaClear_btn, v->vessaRepeat_btn, v->vessaBet_btn, v->vessaClaim_btn,
                          v->vessaAutoClaim_toggleBtn, v->vessaMusicBtn})
        b->setEnabled(true);
    for (ButtonItem *b : {v->vessaAdvanceBtn, v->vessaInfoBtn, v->vessasettingsBtn}) {
        b->setEnabled(true);
        b->setFrame(2);
    }
    card12_blackAndWhite_buttons();
}

void Card12Screen::vessaCard_disableBettingfN()
{
    board().setBettingOpen(false);
    if (!m_view)
        return;
    Card12ScreenItem *v = m_view;
    for (ChipItem *chip : v->chips())
        chip->setEnabled(false);
    for (ButtonItem *pick : v->randomPicks())
        pick->setEnabled(false);
    for (ButtonItem *b : {v->vessaClaim_btn, v->vessaAutoClaim_toggleBtn, v->vessaMusicBtn})
        b->setEnabled(false);
    for (ButtonItem *b : {v->vessaAdvanceBtn, v->vessaDouble_btn, v->vessaClear_btn, v->vessaRepeat_btn, v->vessaBet_btn,
                          v->vessaInfoBtn, v->vessasettingsBtn}) {
        b->setEnabled(false);
        b->setFrame(1);
    }
}

void Card12Screen::card12_Show_BetPos_Value(int cell)
{
    if (!m_view || !board().isCard(cell))
        return;
    // Every card shows its own stake: a suit or street amount is never written onto its cards.
    BetCellItem *item = m_view->cardCells().value(cell);
    if (!item)
        return;
    const qint64 value = board().value(cell);
    if (value > 0)
        item->showBet(QString::number(value));
    else
        item->showEmpty();
}

void Card12Screen::card12_blackAndWhite_buttons()
{
    if (!m_view || !board().isBettingOpen())
        return;
    const BetBoard::Looks looks = board().looks();
    m_view->vessaDouble_btn->setFrame(looks.doubleActive ? 2 : 1);
    m_view->vessaClear_btn->setFrame(looks.clearActive ? 2 : 1);
    m_view->vessaRepeat_btn->setFrame(looks.repeatActive ? 2 : 1);
    m_view->vessaBet_btn->setFrame(looks.betActive ? 2 : 1);
}

void Card12Screen::showChip(int chip)
{
    if (m_view)
        m_view->vessaCoinGlow->showSelection(m_view->chips(), chip);
}

void Card12Screen::card12_lasthistory()
{
    if (!m_view)
        return;
    const QList<HistoryStrip::Slot> strip_slots = Card12Table::historyStrip().fill(
        card12_history.resultTexts(), card12_history.times, card12_history.bonusMultipliers());
    HistoryStripItem *strip = m_view->card12_historyStrip;
    for (int i = 0; i < strip->slotCount(); ++i) {
        const HistoryStrip::Slot slot = strip_slots.value(i);
        if (!slot.visible) {
            strip->clearSlot(i);
            continue;
        }
        strip->setSlot(i, slot.face.name, slot.face.red ? QColor(0xFF0000) : QColor(Qt::black), slot.time,
                       slot.face.suitLabel, slot.bonusFrame);
        strip->setSlotVisible(i, true);
    }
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
    resetAdvanceMode();
    board().randomPick(count);
}

void Card12Screen::card12_clear_all_bet_clicked()
{
    if (m_view)
        m_view->card12AdvanceDrawPage->hide();
    board().clearAll();
}

void Card12Screen::stopAnimations()
{
    m_ticker->stop();
    m_spin.reset();
    if (!m_view)
        return;
    m_view->Bonus_Anim->stop();
    m_view->highlight_mc->stop();
    m_view->glow_rotation_mc->stop();
    m_view->coin_animation->stop();
    m_view->card12_MsgBox->stop();
}

// --- The wheel and the result ----------------------------------------------------------------------------------

void Card12Screen::card12_StartSpin(const DrawResult &result)
{
    Card12ScreenItem *v = m_view;
    v->bonus_window->hide();
    v->vessaWinText->setText(QString());
    v->Bonus_Anim->show();
    v->Bonus_Anim->play(24, true);
    v->winTweens->hide();
    v->card12_bonusAnim->hide();
    card12_Play_Sound(QStringLiteral("Snd_Tovak_Wheel"));
    std::optional<WheelSpin> spin = Card12Wheel::spin(result.winNumber);
    if (!spin) {
        spinFinished();
        return;
    }
    m_spin = std::make_unique<WheelSpin>(*spin);
    v->vessaOuterWheel->setWheelRotation(m_spin->angle());
    m_ticker->start();
}

void Card12Screen::card12_freeSpin()
{
    if (!m_spin || !m_view) {
        m_ticker->stop();
        return;
    }
    const double angle = m_spin->step();
    m_view->vessaOuterWheel->setWheelRotation(angle);
    if (!m_spin->isFinished())
        return;
    m_ticker->stop();
    m_spin.reset();
    app().sounds().stopAll();
    spinFinished();
}

void Card12Screen::card12_show_Result(const DrawResult &result)
{
    Card12ScreenItem *v = m_view;
    card12_winNo = result.winNumber;
    card12_bonus = result.bonus;
    card12_winAmount = result.winAmount;
    card12_history = result.history;
    app().gameMessage = result.message;

    v->Bonus_Anim->stop();
    v->Bonus_Anim->hide();
    v->Bonus_Anim->gotoFrame(1);
    card12_Play_Sound(QStringLiteral("tingSnd"));
    if (result.hasBonus()) {
        v->mc_tween->gotoFrame(result.winNumber + 1);
        v->winTweens->show();
        v->bonusAnimWindow->gotoFrame(result.bonus);
        v->card12_bonusAnim->show();
    } else {
        v->bonus_window->gotoFrame(1);
        v->bonus_window->show();
        v->vessaWinText->setText(Card12Table::cardName(result.winNumber));
    }
    v->highlight_mc->show();
    v->highlight_mc->playPulse();
    v->card12_DrawTime->setText(app().nextDrawTime);
    v->vessaGameID_txt->setText(QString::number(app().game_count));
    showAmounts();
    card12_lasthistory();
    v->card12_MsgBox->setText(app().gameMessage);
    v->card12_MsgBox->start();

    if (result.hasWin()) {
        showWin(result.winAmount.toText(), true);
        card12_Play_Sound(QStringLiteral("vessa_youwin"));
        showInfo(QStringLiteral("YOU WON! ") + result.winAmount.toText());
        v->glow_rotation_mc->show();
        v->glow_rotation_mc->playGlow();
        if (result.hasBonus())
            v->coin_animation->playShower();
    } else {
        showWin(result.winAmount.toText(), false);
        showInfo(QStringLiteral("BETTER LUCK NEXT TIME"));
    }
}

void Card12Screen::card12_show_winPopUP(const DrawResult &result)
{
    m_view->vessaWin_popUp->setWin(result.winAmount.toText());
    m_view->vessaWin_popUp->setBonus(result.bonus);
    m_view->vessaWin_popUp->show();
    m_view->vessaWin_popUp->popUp();
}

void Card12Screen::card12_winpop_timercomplete_fn()
{
    Card12ScreenItem *v = m_view;
    v->vessaWin_popUp->dismiss();
    v->vessaWin_popUp->hide();
    card12_winAmount = Money();
    v->highlight_mc->gotoFrame(1);
    v->highlight_mc->stop();
    v->glow_rotation_mc->stop();
    v->glow_rotation_mc->hide();
    card12_Play_Sound(QStringLiteral("clear_sound"));
    resetAdvanceMode();
    v->card12AdvanceDrawPage->hide();
}

// --- Tickets ---------------------------------------------------------------------------------------------------

void Card12Screen::card12_buyTicket_fn()
{
    if (m_advance.isAdvanceMode() && m_advance.chosenCount() > 0) {
        card12_advanceDrawfN();
        return;
    }
    if (board().totalBet() > 0)
        vessaCard_purchaseTicketfN();
}

void Card12Screen::fillPurchase(PlayBetRequest &request)
{
    request.advanceDraw = app().nextDrawTime;
    // The automatic purchase in advance mode still buys the current draw, marked as made in advance mode.
    request.advanceMode = m_advance.isAdvanceMode();
}

void Card12Screen::purchaseRefused(const PlayBetReply &reply)
{
    // A refused ticket shows the credit in whole points; the next redraw shows it as it is.
    if (reply.credit && m_view)
        m_view->vessaBalanceAmt_txt->setText(QString::number(std::llround(double(reply.credit->hundredths()) / 100.0)));
}

void Card12Screen::main_card12_winclaim_fn()
{
    if (m_view)
        tickets().claimFromBox(m_view->vessaClaim_txt);
}

void Card12Screen::vessaInfoBtn_fn()
{
    if (infoPage() && board().isBettingOpen())
        infoPage()->open();
}

// --- Advance draws -----------------------------------------------------------------------------------------------

void Card12Screen::wireAdvancePages()
{
    Card12ScreenItem *v = m_view;
    m_advancePage = new Card12AdvancePageItem(v->card12AdvanceDrawPage);
    m_settingsPage = new Card12SettingsPageItem(v->card12_SettingsPage);

    // The pages keep their own controls while betting is closed: none of these handlers asks for it.
    Card12AdvancePageItem *page = m_advancePage;
    const QList<ButtonItem *> picks = page->pickButtons();
    for (int i = 0; i < picks.size(); ++i) {
        const int count = Card12AdvancePageItem::PickCounts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { card12_randomAdvanceClickfN(count); });
    }
    connect(page->advanceBtn, &ButtonItem::clicked, this, &Card12Screen::card12_advanceBtnClickfN);
    connect(page->currentBtn, &ButtonItem::clicked, this, &Card12Screen::card12_currentBtnClickfN);
    connect(v->vessaAdvanceBtn, &ButtonItem::clicked, this, &Card12Screen::card12AdvanceDrawfN);

    Card12SettingsPageItem *settings = m_settingsPage;
    connect(settings->close, &ButtonItem::pressed, this, &Card12Screen::closeCard12_settingsPage);
    connect(settings->pelmarSoundBtn, &ButtonItem::clicked, this, &Card12Screen::card12_sound_enable_fn);
    connect(settings->pelmarAutoClaimBtn, &ButtonItem::clicked, this, &Card12Screen::card12_printAllclaim_enable_fn);
    connect(settings->pelmarAutoBetBtn, &ButtonItem::clicked, this, &Card12Screen::card12_Autobet_enable_fn);
    connect(v->vessasettingsBtn, &ButtonItem::pressed, this, &Card12Screen::card12_settingsBtn_clickFn);
}

void Card12Screen::setUpAdvancePages()
{
    if (!m_view || !m_advancePage || !m_settingsPage)
        return;
    m_view->card12AdvanceDrawPage->hide();
    m_view->card12_SettingsPage->hide();
    const QList<ButtonItem *> picks = m_advancePage->pickButtons();
    for (int i = 0; i < picks.size(); ++i)
        picks[i]->setLabel(QString::number(Card12AdvancePageItem::PickCounts[i]));
    m_advancePage->clearRows();
    m_advance.reset();
    card12_drawTimeSelectionfN(0);
    m_settingsPage->pelmarSoundBtn->setFrame(app().muteSound ? 1 : 2);
    m_settingsPage->pelmarAutoClaimBtn->setFrame(app().autoClaim_enabled ? 2 : 1);
    m_settingsPage->pelmarAutoBetBtn->setFrame(app().autoBet_enabled ? 2 : 1);
}

void Card12Screen::resetAdvanceMode()
{
    m_advance.reset();
    showChosenRows();
}

void Card12Screen::showChosenRows()
{
    if (!m_advancePage)
        return;
    for (Card12DrawRowItem *row : m_advancePage->rows())
        row->setChosen(m_advance.isChosen(row->drawId()));
}

void Card12Screen::card12AdvanceDrawfN()
{
    if (!m_view || !m_advancePage || !board().isBettingOpen())
        return;
    card12_Play_Sound(QStringLiteral("betSltSound"));
    if (m_view->card12AdvanceDrawPage->isVisible()) {
        m_view->card12AdvanceDrawPage->hide();
        return;
    }
    m_advance.pageOpening();
    card12_getDrawDetails_from_backend();
}

void Card12Screen::card12_getDrawDetails_from_backend()
{
    if (!m_view || !m_advancePage)
        return;
    m_advancePage->clearRows();
    m_view->card12AdvanceDrawPage->show();
    requests().advanceDraw(
        [this](const ServerResult<AdvanceDrawReply> &result) { completed_card12_viewDrawDetailsfN(result); });
}

void Card12Screen::completed_card12_viewDrawDetailsfN(const ServerResult<AdvanceDrawReply> &result)
{
    // Failures, unreadable replies and refusals leave the list empty; the page stays as it is.
    if (!isCurrent() || !m_advancePage || !result.isReply() || result.reply->status != ReplyStatus::True)
        return;
    m_advance.takeList(result.reply->advanceDraws, result.reply->userCredit);
    if (!m_advance.offeredDraws().isEmpty())
        card12_showDrawTimeList();
}

void Card12Screen::card12_showDrawTimeList()
{
    if (!m_view || !m_advancePage)
        return;
    // A second reply (the page opened twice quickly) replaces the rows rather than adding to them.
    m_advancePage->clearRows();
    for (const QString &draw : m_advance.offeredDraws()) {
        Card12DrawRowItem *row = m_advancePage->addRow(draw, Card12AdvanceDraws::rowText(draw));
        if (m_advance.isAdvanceMode())
            card12_displayListWithSavedDetails(row);
        connect(row->chkBox, &ButtonItem::clicked, row, [this, row] { select_card12_DrawTimefN(row); });
    }
    card12_drawTimeSelectionfN(m_advance.chosenCount());
    m_view->card12AdvanceDrawPage->show();
}

void Card12Screen::card12_displayListWithSavedDetails(Card12DrawRowItem *row)
{
    if (row)
        row->setChosen(m_advance.isChosen(row->drawId()));
}

void Card12Screen::select_card12_DrawTimefN(Card12DrawRowItem *row)
{
    if (!row)
        return;
    if (row->isChosen())
        card12_removeElement_from_arr(row->drawId());
    else
        m_advance.toggle(row->drawId());
    // Rows of the same draw (a list that names one twice) show alike.
    showChosenRows();
}

void Card12Screen::card12_drawTimeSelectionfN(int count)
{
    if (m_advancePage)
        m_advancePage->totalNo->setText(QString::number(count));
}

void Card12Screen::card12_selectAdvanceTimesfN(int count)
{
    if (!m_advancePage || m_advancePage->rows().isEmpty())
        return;
    QStringList shown;
    for (const Card12DrawRowItem *row : m_advancePage->rows())
        shown << row->drawId();
    m_advance.pickFirst(shown, count);
    showChosenRows();
}

void Card12Screen::card12_advanceBtnClickfN()
{
    if (m_view)
        m_view->card12AdvanceDrawPage->hide();
    if (m_advance.chosenCount() > 0)
        card12_placebetsAccordingTo_draw();
}

void Card12Screen::card12_placebetsAccordingTo_draw()
{
    if (m_advance.advance() != Card12AdvanceDraws::AdvanceOutcome::Entered)
        return;
    showAmounts();
    showWin(QStringLiteral("Win"), false);
}

void Card12Screen::card12_currentBtnClickfN()
{
    if (m_view)
        m_view->card12AdvanceDrawPage->hide();
    card12_setBets_to_normal();
}

void Card12Screen::card12_setBets_to_normal()
{
    const bool wasAdvance = m_advance.isAdvanceMode();
    m_advance.current();
    showChosenRows();
    if (!wasAdvance)
        return; // in current-draw mode the amounts already count the board once
    showAmounts();
    showWin(QStringLiteral("Win"), false);
}

void Card12Screen::card12_advanceDrawfN()
{
    if (const std::optional<Card12AdvanceDraws::Purchase> first = m_advance.startChain())
        card12_PurchaseAdvanceTicket_fn(first->perDrawTotal, first->balanceBefore, first->draw);
}

void Card12Screen::card12_PurchaseAdvanceTicket_fn(qint64 perDrawTotal, Money balanceBefore, const QString &draw)
{
    if (cycle().isPurchasePending())
        return;
    if (perDrawTotal < 1) {
        showInfo(QStringLiteral("Bet must be 2 or more !"));
        return;
    }
    PlayBetRequest request;
    request.autoClaim = m_view && m_view->vessaAutoClaim_toggleBtn->frame() == 2;
    const BetList list = board().betList();
    for (qint64 amount : list.amounts())
        request.stakes << Money::fromPoints(amount);
    request.currentBalance = balanceBefore - Money::fromPoints(perDrawTotal);
    request.totalBet = Money::fromPoints(perDrawTotal);
    request.advanceDraw = draw;
    request.advanceMode = true;
    PurchaseHandlers handlers;
    handlers.accepted = [this, draw](const PlayBetReply &reply) { vessaCard_advanceBet_completedfN(reply, draw); };
    // The chain stops at a refusal: the refused draw and those after it stay chosen, the board as it is.
    handlers.refused = [](const PlayBetReply &) {};
    sendPurchase(request, false, handlers);
}

void Card12Screen::vessaCard_advanceBet_completedfN(const PlayBetReply &reply, const QString &draw)
{
    if (reply.credit)
        board().setCredit(*reply.credit);
    if (const std::optional<Card12AdvanceDraws::Purchase> next = m_advance.ticketBought(draw)) {
        showChosenRows();
        // Settles this ticket without reopening betting (a twelve-card reply keeps it closed), so the next one can
        // go out at once.
        cycle().purchaseRefused();
        card12_PurchaseAdvanceTicket_fn(next->perDrawTotal, next->balanceBefore, next->draw);
        return;
    }
    showChosenRows();
    board().rememberAsPrevious();
    board().clearAllWithoutRefund();
    showAmounts();
    cycle().purchaseAccepted();
}

// --- Settings page and toggles -------------------------------------------------------------------------------------

void Card12Screen::card12_settingsBtn_clickFn()
{
    if (m_view && board().isBettingOpen())
        m_view->card12_SettingsPage->show();
}

void Card12Screen::closeCard12_settingsPage()
{
    if (m_view)
        m_view->card12_SettingsPage->hide();
}

void Card12Screen::card12_sound_enable_fn()
{
    if (!m_view || !m_settingsPage)
        return;
    // Sounds already playing play on to their end; only later cues are silent.
    setMuted(m_settingsPage->pelmarSoundBtn->frame() == 2, false);
    m_settingsPage->pelmarSoundBtn->setFrame(app().muteSound ? 1 : 2);
    m_view->vessaMusicBtn->setFrame(app().muteSound ? 2 : 1);
}

void Card12Screen::card12_printAllclaim_enable_fn()
{
    if (!m_view || !m_settingsPage)
        return;
    setAutoClaim(m_settingsPage->pelmarAutoClaimBtn->frame() == 1);
    m_settingsPage->pelmarAutoClaimBtn->setFrame(app().autoClaim_enabled ? 2 : 1);
    m_view->vessaAutoClaim_toggleBtn->setFrame(app().autoClaim_enabled ? 2 : 1);
}

void Card12Screen::card12_Autobet_enable_fn()
{
    if (!m_view || !m_settingsPage)
        return;
    setAutoBet(m_settingsPage->pelmarAutoBetBtn->frame() == 1);
    m_settingsPage->pelmarAutoBetBtn->setFrame(app().autoBet_enabled ? 2 : 1);
    m_view->vessaBet_btn->setVisible(!app().autoBet_enabled);
}

void Card12Screen::card12_Toggle_Sound()
{
    if (!m_view || !board().isBettingOpen())
        return;
    setMuted(m_view->vessaMusicBtn->frame() == 1, true);
    m_view->vessaMusicBtn->setFrame(app().muteSound ? 2 : 1);
    if (m_settingsPage)
        m_settingsPage->pelmarSoundBtn->setFrame(app().muteSound ? 1 : 2);
}

void Card12Screen::card12_claim_enable_fn()
{
    if (!m_view || !board().isBettingOpen())
        return;
    setAutoClaim(m_view->vessaAutoClaim_toggleBtn->frame() == 1);
    m_view->vessaAutoClaim_toggleBtn->setFrame(app().autoClaim_enabled ? 2 : 1);
    if (m_settingsPage)
        m_settingsPage->pelmarAutoClaimBtn->setFrame(app().autoClaim_enabled ? 2 : 1);
    showInfo(app().autoClaim_enabled ? QStringLiteral("AUTO CLAIM ENABLED") : QStringLiteral("AUTO CLAIM DISABLED"));
}
