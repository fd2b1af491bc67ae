#include "games/card12/screen/Card12Screen.h"

#include "games/card12/Card12Table.h"
#include "games/card12/Card12Wheel.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/card12/ui/Card12SettingsPageItem.h"
#include "games/core/WheelSpin.h"
#include "games/info/InfoPage.h"
#include "games/info/InfoPageConfig.h"
#include "games/info/InfoPageContext.h"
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
#include "terminal/server/ServerClient.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <cmath>

namespace {

constexpr int Gate = int(Screen::CARD12_SCREEN);
const QColor WinYellow(0xFF, 0xFF, 0x00);
const QColor WinPlain(0xee, 0xf2, 0xfa);

QString cueName(BoardCue cue)
{
    return cue == BoardCue::Click ? QStringLiteral("click_sound") : QStringLiteral("clear_sound");
}

} // namespace

Card12Screen::Card12Screen(TerminalApp &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_cycle(DrawSchedule::card12())
    , m_ticker(new FrameTicker(this))
{
    // The rules are wired once; the screen's items are wired each time they are built.
    connect(&m_board, &BetBoard::cellChanged, this, &Card12Screen::card12_Show_BetPos_Value);
    connect(&m_board, &BetBoard::balanceChanged, this, [this](Money balance) {
        m_app.balancePoints = balance;
        showAmounts();
    });
    connect(&m_board, &BetBoard::totalBetChanged, this, &Card12Screen::showAmounts);
    connect(&m_board, &BetBoard::looksChanged, this, &Card12Screen::card12_blackAndWhite_buttons);
    connect(&m_board, &BetBoard::message, this, &Card12Screen::setInfo);
    connect(&m_board, &BetBoard::cue, this, [this](BoardCue cue) { card12_Play_Sound(cueName(cue)); });
    connect(&m_board, &BetBoard::placementTried, this, [this] { showWin(QString(), false); });
    connect(&m_board, &BetBoard::chipSelected, this, [this](int chip) {
        if (!m_view)
            return;
        const QList<ChipItem *> chips = m_view->chips();
        for (int i = 0; i < chips.size(); ++i)
            chips[i]->setSelectedLook(i == chip);
        if (chip >= 0 && chip < chips.size())
            m_view->vessaCoinGlow->placeOn(chips[chip]);
    });

    // Advance mode: a clear with refund (Clear, a random pick) ends it; its count and refusals show on the page.
    connect(&m_board, &BetBoard::clearedWithRefund, this, [this] {
        resetAdvanceMode();
        if (m_view)
            m_view->card12AdvanceDrawPage->hide();
    });
    connect(&m_advance, &Card12AdvanceDraws::chosenChanged, this, &Card12Screen::card12_drawTimeSelectionfN);
    connect(&m_advance, &Card12AdvanceDraws::message, this, &Card12Screen::setInfo);

    connect(&m_cycle, &DrawCycle::phaseChanged, this, &Card12Screen::onPhaseChanged);
    connect(&m_cycle, &DrawCycle::secondPassed, this, &Card12Screen::onSecondPassed);
    connect(&m_cycle, &DrawCycle::countdownShown, this, [this](int secondsLeft) {
        if (m_view)
            m_view->vessaTimer_txt->setSeconds(secondsLeft);
    });
    connect(&m_cycle, &DrawCycle::blockedCheckDue, this, &Card12Screen::check_whether_gameBlocked);
    connect(&m_cycle, &DrawCycle::timeFixDue, this, &Card12Screen::card12_timeFix_fn);
    connect(&m_cycle, &DrawCycle::lastChance, this, [this] { setInfo(QStringLiteral("LAST CHANCE")); });
    connect(&m_cycle, &DrawCycle::autoBuyDue, this, [this] {
        if (m_app.autoBet_enabled && m_board.totalBet() >= 1)
            vessaCard_purchaseTicketfN();
    });
    connect(&m_cycle, &DrawCycle::noMoreBets, this, [this] {
        if (m_infoPage)
            m_infoPage->hidePage();
        if (m_view) {
            m_view->highlight_mc->gotoFrame(1);
            m_view->highlight_mc->stop();
            m_view->highlight_mc->hide();
        }
        setInfo(QStringLiteral("No More Bets."));
        card12_Play_Sound(QStringLiteral("noBets"));
    });
    connect(&m_cycle, &DrawCycle::sceneResetDue, this, &Card12Screen::card12_reset_game_scene);
    connect(&m_cycle, &DrawCycle::resultRequestDue, this, &Card12Screen::card12_accessWinValue_fn);
    connect(&m_cycle, &DrawCycle::spinStarted, this, &Card12Screen::card12_StartSpin);
    connect(&m_cycle, &DrawCycle::resultShown, this, &Card12Screen::card12_show_Result);
    connect(&m_cycle, &DrawCycle::winPopupDue, this, &Card12Screen::card12_show_winPopUP);
    connect(&m_cycle, &DrawCycle::boardToEmpty, this, &Card12Screen::card12_winpop_timercomplete_fn);
    connect(&m_cycle, &DrawCycle::closeRequired, this, &Card12Screen::vessaCard_closeGamefN);
    connect(m_ticker, &FrameTicker::frame, this, &Card12Screen::card12_freeSpin);
}

Card12Screen::~Card12Screen() = default;

bool Card12Screen::isCurrent() const
{
    return m_app.currentScreen() == Screen::CARD12_SCREEN && m_view;
}

ScreenItem *Card12Screen::createScreen()
{
    m_view = new Card12ScreenItem;
    m_infoPage = new InfoPage(InfoPageConfig::card12(), m_app.server(), m_view->vessaInfoPage);
    wireView();
    wireAdvancePages();
    return m_view;
}

void Card12Screen::wireView()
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
    const int counts[] = {2, 4, 8, 10};
    for (int i = 0; i < picks.size() && i < 4; ++i) {
        const int count = counts[i];
        connect(picks[i], &ButtonItem::clicked, this, [this, count] { vessaRandNumClickedfN(count); });
    }
    connect(v->vessaDouble_btn, &ButtonItem::pressed, this, &Card12Screen::card12_double_bet_clicked);
    connect(v->vessaClear_btn, &ButtonItem::pressed, this, &Card12Screen::card12_clear_all_bet_clicked);
    connect(v->vessaRepeat_btn, &ButtonItem::pressed, this, &Card12Screen::card12_repeat_bet_clicked);
    connect(v->vessaBet_btn, &ButtonItem::pressed, this, &Card12Screen::card12_buyTicket_fn);
    connect(v->vessaClaim_btn, &ButtonItem::pressed, this, &Card12Screen::main_card12_winclaim_fn);
    connect(v->vessaInfoBtn, &ButtonItem::pressed, this, &Card12Screen::vessaInfoBtn_fn);
    connect(m_infoPage, &InfoPage::claimPressed, this, &Card12Screen::card12_history_grid_claim_fn);
    connect(m_infoPage, &InfoPage::cancelPressed, this, &Card12Screen::card12_history_grid_cancel_fn);
    connect(m_infoPage, &InfoPage::claimAllPressed, this, &Card12Screen::card12_claimAll_fn);
    connect(v->vessaClaim_txt, &TextEntryItem::returnPressed, this, &Card12Screen::main_card12_winclaim_fn);
    connect(v->vessaAutoClaim_toggleBtn, &ButtonItem::pressed, this, &Card12Screen::vessaAutoClaim_toggle);
    connect(v->vessaMusicBtn, &ButtonItem::clicked, this, &Card12Screen::vessaMusic_toggle);
    connect(v->vessaCloseBtn, &ButtonItem::pressed, this, &Card12Screen::vessaCard_show_exit);
    connect(v->vessaMinimizeBtn, &ButtonItem::clicked, &m_app, &TerminalApp::minimize_game);
}

// --- Entry -----------------------------------------------------------------------------------------------------

bool Card12Screen::storeEntry(const StartGameReply &reply)
{
    card12_winNo = reply.lastResult;
    card12_history = reply.history;
    return true;
}

void Card12Screen::startCountdown(int runLength)
{
    // The countdown is the draw cycle's; it starts with the screen's initial scene, right after this entry.
    m_cycle.stop();
    m_entryRun = runLength;
}

void Card12Screen::resetState()
{
    m_cycle.stop();
    m_ticker->stop();
    m_spin.reset();
    card12_winNo.reset();
    card12_bonus = 1;
    card12_winAmount = Money();
    card12_history = DrawHistory();
    m_arrivedResult.reset();
    m_shownResult.reset();
    m_holdBalanceText = false;
    m_claimOut = false;
}

void Card12Screen::beginVisit()
{
    // Replacing the context drops every reply still on its way for the visit that ended.
    m_visit = std::make_unique<QObject>();
}

void Card12Screen::card12Screen_init()
{
    beginVisit();
    if (!m_view)
        return;
    Card12ScreenItem *v = m_view;
    v->vessaPlayer_txt->setText(m_app.user_name);
    v->vessaGameID_txt->setText(QString::number(m_app.game_count));
    m_app.report_salePoint = m_app.report_winPoint = m_app.report_comnPoint = m_app.report_ntpPoint = Money();
    card12_winAmount = Money();
    m_arrivedResult.reset();
    m_shownResult.reset();
    m_holdBalanceText = false;
    m_claimOut = false;
    m_board.reset(m_app.balancePoints);
    m_cycle.setAutoBet(m_app.autoBet_enabled);
    v->vessaWin_popUp->hide();
    v->coin_animation->gotoFrame(1);
    v->card12_MsgBox->setText(m_app.gameMessage);
    v->card12_MsgBox->start();
    card12_Inital_Scene();
    if (!m_cycle.isRunning())
        return; // the initial scene's result request may already have closed the game
    InfoPageContext context;
    context.uid = m_app.uid;
    context.today = m_app.today;
    context.autoBet = m_app.autoBet_enabled;
    context.period = [] { return TimePeriod::Short; };
    context.bettingOpen = [this] { return m_board.isBettingOpen(); };
    m_infoPage->setUp(context);
    v->vessaInfoPage->show();
    v->vessaAutoClaim_toggleBtn->setFrame(m_app.autoClaim_enabled ? 2 : 1);
    if (m_app.autoClaim_enabled)
        setInfo(QStringLiteral("AUTO CLAIM ENABLED"));
    v->vessaMusicBtn->setFrame(m_app.muteSound ? 2 : 1);
    v->card12AdvanceDrawPage->hide();
    v->card12_SettingsPage->hide();
    v->vessaBet_btn->setVisible(!m_app.autoBet_enabled);
    setUpAdvancePages();
}

void Card12Screen::card12_Inital_Scene()
{
    Card12ScreenItem *v = m_view;
    setInfo(QString());
    card12_bonus = 1;
    for (ButtonItem *b : {v->vessaInfoBtn, v->vessaDouble_btn, v->vessaClear_btn, v->vessaRepeat_btn, v->vessaBet_btn})
        b->setFrame(1);
    v->vessaWinText->setText(QString());
    card12_reset_game_scene();
    for (int i = 0; i < v->card12_historyStrip->slotCount(); ++i)
        v->card12_historyStrip->clearSlot(i);
    for (int cell = 0; cell < m_board.cellCount(); ++cell)
        card12_Show_BetPos_Value(cell);
    if (card12_winNo) {
        if (const auto rest = Card12Wheel::restAngle(*card12_winNo))
            v->vessaOuterWheel->setWheelRotation(*rest);
    }
    v->highlight_mc->gotoFrame(1);
    v->highlight_mc->show();
    card12_lasthistory();
    v->card12_DrawTime->setText(m_app.nextDrawTime);
    showAmounts();

    m_cycle.start(m_entryRun);
    if (!m_cycle.isRunning())
        return;
    if (m_cycle.phase() == DrawPhase::BETTING_OPEN) {
        setInfo(QStringLiteral("Place Your Chips"));
        card12_Play_Sound(QStringLiteral("placeBets"));
    } else {
        setInfo(QStringLiteral("No More Bets"));
        card12_Play_Sound(QStringLiteral("noBets"));
    }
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

void Card12Screen::onPhaseChanged(DrawPhase phase)
{
    if (phase == DrawPhase::BETTING_OPEN) {
        card12_enableBetting_fn();
        if (m_announceReopen) {
            m_announceReopen = false;
            setInfo(QStringLiteral("Place Your Chips"));
            card12_Play_Sound(QStringLiteral("placeBets"));
        }
    } else {
        vessaCard_disableBettingfN();
    }
}

void Card12Screen::onSecondPassed(int secondsLeft)
{
    if (!isCurrent())
        return;
    m_board.setSecondsLeft(secondsLeft);
    if (secondsLeft >= 0 && secondsLeft <= 9)
        card12_Play_Sound(QStringLiteral("timerSnd"));
}

void Card12Screen::card12_enableBetting_fn()
{
    m_board.setBettingOpen(true);
    if (!m_view)
        return;
    for (ChipItem *chip : m_view->chips())
        chip->setEnabled(true);
    for (ButtonItem *pick : m_view->randomPicks())
        pick->setEnabled(true);
    for (ButtonItem *b : {m_view->vessaDouble_btn, m_view->vessaClear_btn, m_view->vessaRepeat_btn, m_view->vessaBet_btn,
                          m_view->vessaClaim_btn, m_view->vessaAutoClaim_toggleBtn, m_view->vessaMusicBtn})
        b->setEnabled(true);
    for (ButtonItem *b : {m_view->vessaAdvanceBtn, m_view->vessaInfoBtn, m_view->vessasettingsBtn}) {
        b->setEnabled(true);
        b->setFrame(2);
    }
    card12_blackAndWhite_buttons();
}

void Card12Screen::vessaCard_disableBettingfN()
{
    m_board.setBettingOpen(false);
    if (!m_view)
        return;
    for (ChipItem *chip : m_view->chips())
        chip->setEnabled(false);
    for (ButtonItem *pick : m_view->randomPicks())
        pick->setEnabled(false);
    for (ButtonItem *b : {m_view->vessaClaim_btn, m_view->vessaAutoClaim_toggleBtn, m_view->vessaMusicBtn})
        b->setEnabled(false);
    for (ButtonItem *b : {m_view->vessaAdvanceBtn, m_view->vessaDouble_btn, m_view->vessaClear_btn,
                          m_view->vessaRepeat_btn, m_view->vessaBet_btn, m_view->vessaInfoBtn, m_view->vessasettingsBtn}) {
        b->setEnabled(false);
        b->setFrame(1);
    }
}

void Card12Screen::card12_Show_BetPos_Value(int cell)
{
    if (!m_view || !m_board.isCard(cell))
        return;
    // Every card shows its own stake: a suit or street amount is never written onto its cards.
    BetCellItem *item = m_view->cardCells().value(cell);
    if (!item)
        return;
    const qint64 value = m_board.value(cell);
    if (value > 0)
        item->showBet(QString::number(value));
    else
        item->showEmpty();
}

void Card12Screen::card12_blackAndWhite_buttons()
{
    if (!m_view || !m_board.isBettingOpen())
        return;
    const BetBoard::Looks looks = m_board.looks();
    m_view->vessaDouble_btn->setFrame(looks.doubleActive ? 2 : 1);
    m_view->vessaClear_btn->setFrame(looks.clearActive ? 2 : 1);
    m_view->vessaRepeat_btn->setFrame(looks.repeatActive ? 2 : 1);
    m_view->vessaBet_btn->setFrame(looks.betActive ? 2 : 1);
}

void Card12Screen::card12_lasthistory()
{
    if (!m_view)
        return;
    QStringList results;
    for (const std::optional<int> &r : card12_history.results)
        results << (r ? QString::number(*r) : QString());
    QList<int> bonuses;
    for (double b : card12_history.bonuses)
        bonuses << qRound(b);
    const QList<HistoryStrip::Slot> strip_slots =
        Card12Table::historyStrip().fill(results, card12_history.times, bonuses);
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

void Card12Screen::card12_Play_Sound(const QString &cue)
{
    m_app.playSound(cue);
}

void Card12Screen::setInfo(const QString &text)
{
    if (m_view)
        m_view->vessaInfo_txt->setText(text);
}

void Card12Screen::showAmounts()
{
    if (!m_view)
        return;
    if (!m_holdBalanceText)
        m_view->vessaBalanceAmt_txt->setText(m_board.balance().toText());
    m_view->vessaBetAmt_txt->setText(QString::number(m_board.totalBet()));
}

void Card12Screen::showWin(const QString &text, bool winning)
{
    if (!m_view)
        return;
    m_view->vessaWinAmt_txt->setText(text);
    m_view->vessaWinAmt_txt->setColor(winning ? WinYellow : WinPlain);
}

void Card12Screen::card12_bettingStarts(int card)
{
    if (m_board.isBettingOpen())
        m_board.placeChip(card);
}

void Card12Screen::card12_remove_lastBet(int cell)
{
    if (m_board.isBettingOpen())
        m_board.takeBack(cell);
}

void Card12Screen::card12_row_column_fn(int cell)
{
    if (m_board.isBettingOpen())
        m_board.placeOnGroup(cell);
}

void Card12Screen::card12_coin_select_fn(int chip)
{
    if (m_board.isBettingOpen() && m_board.selectChip(chip))
        card12_Play_Sound(QStringLiteral("coin_sound"));
}

void Card12Screen::vessaRandNumClickedfN(int count)
{
    if (!m_board.isBettingOpen())
        return;
    // A pick is for the current draw, also from an empty board in advance mode.
    resetAdvanceMode();
    m_board.randomPick(count);
}

void Card12Screen::card12_double_bet_clicked()
{
    m_board.doubleBet();
}

void Card12Screen::card12_clear_all_bet_clicked()
{
    if (m_view)
        m_view->card12AdvanceDrawPage->hide();
    m_board.clearAll();
}

void Card12Screen::card12_repeat_bet_clicked()
{
    m_board.repeatBet();
}

// --- Leaving ---------------------------------------------------------------------------------------------------

void Card12Screen::vessaCard_show_exit()
{
    m_app.Show_exit_box(QStringLiteral("Exit to Lobby"), QStringLiteral("Are you sure you want to leave this game?"));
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

void Card12Screen::vessaCard_closeGamefN()
{
    beginVisit();
    if (m_infoPage)
        m_infoPage->closeDatePickers();
    // The stakes not yet sent go back to the balance the lobby shows; the rest is the server's already.
    m_board.clearAllWithoutRefund();
    m_app.balancePoints = m_board.balance();
    card12_reset_game_scene();
    if (m_infoPage)
        m_infoPage->clearLists();
    vessaCard_disableBettingfN();
    stopAnimations();
    m_cycle.stop();
    m_app.sounds().stopAll();
    m_arrivedResult.reset();
    m_shownResult.reset();
    m_holdBalanceText = false;
    m_claimOut = false;
    if (m_app.currentScreen() == Screen::CARD12_SCREEN)
        m_app.showScreen(Screen::LOBBY_SCREEN);
}

// --- Draw cycle ------------------------------------------------------------------------------------------------

void Card12Screen::card12_timeFix_fn()
{
    m_app.server().updateTime(GameId::CARD12, Gate, visit(), [this](const ServerResult<UpdateTimeReply> &result) {
        if (result.outcome == ReplyOutcome::Unreadable)
            m_cycle.timeFixUnreadable();
        else if (result.isReply())
            m_cycle.timeFixArrived(result.reply->seconds);
        // Network failures of the time fix are ignored: the next one comes soon enough.
    });
}

void Card12Screen::check_whether_gameBlocked()
{
    m_app.server().bannedUser(GameId::CARD12, Gate, visit(), [this](const ServerResult<BannedUserReply> &result) {
        if (result.outcome == ReplyOutcome::Unreadable)
            m_cycle.blockedCheckUnreadable();
        else if (result.isReply())
            m_cycle.blockedCheckArrived(!result.reply->blocked());
    });
}

void Card12Screen::card12_accessWinValue_fn()
{
    m_app.server().drawBet(m_app.uid, GameId::CARD12, TimePeriod::Short, Gate, visit(),
                           [this](const ServerResult<DrawBetReply> &result) { card12_completeWinValue_fn(result); });
}

void Card12Screen::card12_completeWinValue_fn(const ServerResult<DrawBetReply> &result)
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
    case ReplyStatus::True: {
        // A late second answer, once the wheel already turns to this draw's result, is not the next draw's.
        if (!m_cycle.isExpectingResult())
            return;
        DrawResult drawResult;
        drawResult.winNumber = reply.winNumber;
        drawResult.bonus = qMax(1, qRound(reply.bonus));
        drawResult.winAmount = reply.winAmount;
        drawResult.credit = reply.userCredit;
        drawResult.drawNumber = reply.drawNumber;
        drawResult.nextDrawTime = reply.nextDrawTime;
        drawResult.message = reply.gameMessage;
        // The credit is the server's from now on; its text waits for the wheel.
        m_arrivedResult = reply;
        m_holdBalanceText = true;
        m_board.setCredit(reply.userCredit);
        m_cycle.resultArrived(drawResult);
        return;
    }
    default:
        m_cycle.resultRefused(reply.msg);
        return;
    }
}

void Card12Screen::card12_StartSpin(const DrawResult &result)
{
    m_shownResult = m_arrivedResult;
    m_arrivedResult.reset();
    if (!isCurrent()) {
        m_cycle.spinFinished();
        return;
    }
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
        m_cycle.spinFinished();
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
    m_app.sounds().stopAll();
    m_cycle.spinFinished();
}

void Card12Screen::card12_show_Result(const DrawResult &result)
{
    m_holdBalanceText = false;
    if (!isCurrent())
        return;
    Card12ScreenItem *v = m_view;
    card12_winNo = result.winNumber;
    card12_bonus = result.bonus;
    card12_winAmount = result.winAmount;
    m_app.game_count = result.drawNumber;
    m_app.nextDrawTime = result.nextDrawTime;
    if (m_shownResult) {
        card12_history = m_shownResult->history;
        m_app.gameMessage = m_shownResult->gameMessage;
    }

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
    v->card12_DrawTime->setText(m_app.nextDrawTime);
    v->vessaGameID_txt->setText(QString::number(m_app.game_count));
    showAmounts();
    card12_lasthistory();
    v->card12_MsgBox->setText(m_app.gameMessage);
    v->card12_MsgBox->start();

    if (result.hasWin()) {
        showWin(result.winAmount.toText(), true);
        card12_Play_Sound(QStringLiteral("vessa_youwin"));
        setInfo(QStringLiteral("YOU WON! ") + result.winAmount.toText());
        v->glow_rotation_mc->show();
        v->glow_rotation_mc->playGlow();
        if (result.hasBonus())
            v->coin_animation->playShower();
    } else {
        showWin(result.winAmount.toText(), false);
        setInfo(QStringLiteral("BETTER LUCK NEXT TIME"));
    }
}

void Card12Screen::card12_show_winPopUP(const DrawResult &result)
{
    if (!isCurrent())
        return;
    m_view->vessaWin_popUp->setWin(result.winAmount.toText());
    m_view->vessaWin_popUp->setBonus(result.bonus);
    m_view->vessaWin_popUp->show();
    m_view->vessaWin_popUp->popUp();
}

void Card12Screen::card12_winpop_timercomplete_fn()
{
    if (!isCurrent())
        return;
    Card12ScreenItem *v = m_view;
    v->vessaWin_popUp->dismiss();
    v->vessaWin_popUp->hide();
    card12_winAmount = Money();
    v->highlight_mc->gotoFrame(1);
    v->highlight_mc->stop();
    v->glow_rotation_mc->stop();
    v->glow_rotation_mc->hide();
    m_board.clearAllWithoutRefund();
    card12_Play_Sound(QStringLiteral("clear_sound"));
    resetAdvanceMode();
    v->card12AdvanceDrawPage->hide();
    // The cycle reopens betting right after this, when enough of the draw is left.
    m_announceReopen = true;
}

// --- Tickets ---------------------------------------------------------------------------------------------------

void Card12Screen::card12_buyTicket_fn()
{
    if (m_advance.isAdvanceMode() && m_advance.chosenCount() > 0) {
        card12_advanceDrawfN();
        return;
    }
    if (m_board.totalBet() > 0)
        vessaCard_purchaseTicketfN();
}

void Card12Screen::vessaCard_purchaseTicketfN()
{
    if (m_board.totalBet() < 1 || !m_cycle.startPurchase())
        return;
    setInfo(QString());
    const BetList list = m_board.betList();
    PlayBetRequest request;
    request.uid = m_app.uid;
    request.game = GameId::CARD12;
    request.autoClaim = m_app.autoClaim_enabled;
    for (qint64 amount : list.amounts())
        request.stakes << Money::fromPoints(amount);
    request.currentBalance = m_board.balance();
    request.totalBet = Money::fromPoints(m_board.totalBet());
    request.advanceDraw = m_app.nextDrawTime;
    // The automatic purchase in advance mode still buys the current draw, marked as made in advance mode.
    request.advanceMode = m_advance.isAdvanceMode();
    m_board.markSent();
    m_app.server().playBet(request, 0, visit(),
                           [this](const ServerResult<PlayBetReply> &result) { vessaCard_playBet_completedfN(result); });
}

void Card12Screen::vessaCard_playBet_completedfN(const ServerResult<PlayBetReply> &result)
{
    const bool current = isCurrent();
    if (result.isFailure() || result.outcome == ReplyOutcome::Unreadable) {
        if (current)
            m_cycle.purchaseFailed();
        else
            m_cycle.purchaseRefused(); // clears the pending flag only
        return;
    }
    if (!current) {
        m_cycle.purchaseRefused();
        return;
    }
    const PlayBetReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        card12_Play_Sound(QStringLiteral("got_my_ticket"));
        setInfo(QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :") + reply.uniqueId);
        m_board.ticketAccepted(m_app.autoBet_enabled);
        m_cycle.purchaseAccepted();
        return;
    }
    if (reply.status != ReplyStatus::False) {
        m_cycle.purchaseFailed();
        return;
    }
    switch (reply.refusal) {
    case PlayBetReply::Refusal::Expired:
        vessaCard_closeGamefN();
        m_app.showScreen(Screen::LOGIN_SCREEN);
        return;
    case PlayBetReply::Refusal::WinExists:
        m_cycle.purchaseFailed();
        return;
    default:
        // The server kept nothing: its credit stands, and the chips on the board are no longer taken from it.
        if (reply.credit) {
            m_board.setCredit(*reply.credit);
            // A refused ticket shows the credit in whole points; the next redraw shows it as it is.
            if (m_view)
                m_view->vessaBalanceAmt_txt->setText(QString::number(std::llround(double(reply.credit->hundredths()) / 100.0)));
        }
        m_cycle.purchaseRefused();
        return;
    }
}

void Card12Screen::card12_rebet_setting_fn()
{
    m_board.rememberAsPrevious();
}

void Card12Screen::main_card12_winclaim_fn()
{
    if (!m_view || !m_board.isBettingOpen())
        return;
    const QString ticket = m_view->vessaClaim_txt->text();
    if (ticket.isEmpty()) {
        setInfo(QStringLiteral("Specify your ticket id"));
        return;
    }
    m_view->vessaClaim_txt->setText(QString());
    card12_claim_fn(ticket);
}

void Card12Screen::card12_history_grid_claim_fn()
{
    if (!m_infoPage || !m_board.isBettingOpen())
        return;
    m_infoPage->setMessage(QString());
    if (const std::optional<QString> ticket = m_infoPage->selectedTicket())
        card12_claim_fn(*ticket);
}

void Card12Screen::card12_history_grid_cancel_fn()
{
    if (!m_infoPage || !m_board.isBettingOpen())
        return;
    m_infoPage->setMessage(QString());
    if (const std::optional<QString> ticket = m_infoPage->selectedTicket())
        card12_cancel_ticket_fn(*ticket);
}

void Card12Screen::vessaInfoBtn_fn()
{
    if (m_infoPage && m_board.isBettingOpen())
        m_infoPage->open();
}

void Card12Screen::setTicketMessage(const QString &text, bool alsoInfoLine)
{
    if (m_infoPage)
        m_infoPage->setMessage(text);
    if (alsoInfoLine)
        setInfo(text);
}

void Card12Screen::card12_claim_fn(const QString &ticketId)
{
    if (m_claimOut)
        return;
    m_claimOut = true;
    if (m_infoPage)
        m_infoPage->setClaimButtonsResponding(false);
    m_app.server().claimBet(m_app.uid, GameId::CARD12, ticketId, Gate, visit(),
                            [this](const ServerResult<ClaimBetReply> &result) { completed_card12_take_fn(result); });
}

void Card12Screen::completed_card12_take_fn(const ServerResult<ClaimBetReply> &result)
{
    m_claimOut = false;
    if (m_infoPage)
        m_infoPage->setClaimButtonsResponding(true);
    if (!result.isReply()) {
        vessaCard_closeGamefN();
        return;
    }
    const ClaimBetReply &reply = *result.reply;
    QString text;
    if (reply.status == ReplyStatus::True) {
        text = reply.totalWon.toText() + QStringLiteral(" points Added Successfully");
        m_board.setCreditLessStakes(reply.credit);
        if (m_infoPage)
            m_infoPage->reloadCurrentPage();
    } else if (reply.alreadyClaimed()) {
        if (reply.drawStatus == QLatin1String("Active"))
            text = reply.totalWon.toText() + QStringLiteral(" points are already claimed");
        else if (reply.drawStatus == QLatin1String("Cancel"))
            text = QStringLiteral("claim not possible with cancelled ticket");
    } else {
        text = reply.msg;
    }
    if (!text.isEmpty())
        setTicketMessage(text);
}

void Card12Screen::card12_claimAll_fn()
{
    if (m_claimOut || !m_board.isBettingOpen())
        return;
    m_claimOut = true;
    if (m_infoPage)
        m_infoPage->setClaimButtonsResponding(false);
    m_app.server().claimAllBet(
        m_app.uid, GameId::CARD12, TimePeriod::Short, Gate, visit(),
        [this](const ServerResult<ClaimAllBetReply> &result) { completed_card12_claimAll_fn(result); });
}

void Card12Screen::completed_card12_claimAll_fn(const ServerResult<ClaimAllBetReply> &result)
{
    m_claimOut = false;
    if (m_infoPage)
        m_infoPage->setClaimButtonsResponding(true);
    if (!result.isReply()) {
        vessaCard_closeGamefN();
        return;
    }
    const ClaimAllBetReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        setTicketMessage(QStringLiteral("Win Added Successfully"));
        m_board.setCreditLessStakes(reply.credit);
        if (m_infoPage)
            m_infoPage->reloadCurrentPage();
    } else {
        setTicketMessage(reply.msg);
    }
}

void Card12Screen::card12_cancel_ticket_fn(const QString &ticketId)
{
    if (!m_board.isBettingOpen())
        return;
    m_app.server().deleteBet(
        m_app.uid, GameId::CARD12, ticketId, Gate, visit(),
        [this](const ServerResult<DeleteBetReply> &result) { completed_card12_cancelBet_fn(result); });
}

void Card12Screen::completed_card12_cancelBet_fn(const ServerResult<DeleteBetReply> &result)
{
    if (result.isFailure())
        return;
    if (!result.isReply()) {
        vessaCard_closeGamefN();
        return;
    }
    if (result.reply->status == ReplyStatus::True) {
        setTicketMessage(QStringLiteral("Ticket Cancelled Successfully"), false);
        m_board.setCreditLessStakes(result.reply->newCredit);
        if (m_infoPage)
            m_infoPage->reloadCurrentPage();
        return;
    }
    setTicketMessage(QStringLiteral("Ticket Cancel failed."));
}

// --- Toggles ---------------------------------------------------------------------------------------------------

void Card12Screen::vessaAutoClaim_toggle()
{
    card12_claim_enable_fn();
}

void Card12Screen::vessaMusic_toggle()
{
    card12_Toggle_Sound();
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
    m_settingsPage->pelmarSoundBtn->setFrame(m_app.muteSound ? 1 : 2);
    m_settingsPage->pelmarAutoClaimBtn->setFrame(m_app.autoClaim_enabled ? 2 : 1);
    m_settingsPage->pelmarAutoBetBtn->setFrame(m_app.autoBet_enabled ? 2 : 1);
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
    if (!m_view || !m_advancePage || !m_board.isBettingOpen())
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
    m_app.server().advanceDraw(
        m_app.uid, GameId::CARD12, Gate, visit(),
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

void Card12Screen::card12_removeElement_from_arr(const QString &draw)
{
    m_advance.remove(draw);
}

void Card12Screen::card12_drawTimeSelectionfN(int count)
{
    if (m_advancePage)
        m_advancePage->totalNo->setText(QString::number(count));
}

void Card12Screen::card12_randomAdvanceClickfN(int count)
{
    card12_selectAdvanceTimesfN(count);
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
    if (m_cycle.isPurchasePending())
        return;
    if (perDrawTotal < 1) {
        setInfo(QStringLiteral("Bet must be 2 or more !"));
        return;
    }
    if (!m_cycle.startPurchase())
        return;
    setInfo(QString());
    PlayBetRequest request;
    request.uid = m_app.uid;
    request.game = GameId::CARD12;
    request.autoClaim = m_view && m_view->vessaAutoClaim_toggleBtn->frame() == 2;
    const BetList list = m_board.betList();
    for (qint64 amount : list.amounts())
        request.stakes << Money::fromPoints(amount);
    request.currentBalance = balanceBefore - Money::fromPoints(perDrawTotal);
    request.totalBet = Money::fromPoints(perDrawTotal);
    request.advanceDraw = draw;
    request.advanceMode = true;
    m_board.markSent();
    m_app.server().playBet(request, 0, visit(), [this, draw](const ServerResult<PlayBetReply> &result) {
        vessaCard_advanceBet_completedfN(result, draw);
    });
}

void Card12Screen::vessaCard_advanceBet_completedfN(const ServerResult<PlayBetReply> &result, const QString &draw)
{
    const bool current = isCurrent();
    if (result.isFailure() || !current) {
        if (current)
            m_cycle.purchaseFailed();
        else
            m_cycle.purchaseRefused(); // clears the pending flag only
        return;
    }
    if (!result.isReply()) {
        m_cycle.purchaseFailed();
        return;
    }
    const PlayBetReply &reply = *result.reply;
    if (reply.status == ReplyStatus::True) {
        card12_Play_Sound(QStringLiteral("got_my_ticket"));
        setInfo(QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :") + reply.uniqueId);
        if (reply.credit)
            m_board.setCredit(*reply.credit);
        if (const std::optional<Card12AdvanceDraws::Purchase> next = m_advance.ticketBought(draw)) {
            showChosenRows();
            // Settles this ticket without reopening betting (a twelve-card reply keeps it closed), so the next
            // one can go out at once.
            m_cycle.purchaseRefused();
            card12_PurchaseAdvanceTicket_fn(next->perDrawTotal, next->balanceBefore, next->draw);
            return;
        }
        showChosenRows();
        m_board.rememberAsPrevious();
        m_board.clearAllWithoutRefund();
        showAmounts();
        m_cycle.purchaseAccepted();
        return;
    }
    if (reply.status != ReplyStatus::False) {
        m_cycle.purchaseFailed();
        return;
    }
    switch (reply.refusal) {
    case PlayBetReply::Refusal::Expired:
        vessaCard_closeGamefN();
        m_app.showScreen(Screen::LOGIN_SCREEN);
        return;
    case PlayBetReply::Refusal::WinExists:
        m_cycle.purchaseFailed();
        return;
    default:
        // The chain stops here: the refused draw and those after it stay chosen, the board as it is.
        if (reply.credit)
            m_board.setCredit(*reply.credit);
        m_cycle.purchaseRefused();
        return;
    }
}

// --- Settings page and toggles -------------------------------------------------------------------------------------

void Card12Screen::card12_settingsBtn_clickFn()
{
    if (m_view && m_board.isBettingOpen())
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
    m_app.muteSound = m_settingsPage->pelmarSoundBtn->frame() == 2;
    m_settingsPage->pelmarSoundBtn->setFrame(m_app.muteSound ? 1 : 2);
    m_view->vessaMusicBtn->setFrame(m_app.muteSound ? 2 : 1);
    m_app.writeSetting(QStringLiteral("soundEnabled"), m_app.muteSound);
}

void Card12Screen::card12_printAllclaim_enable_fn()
{
    if (!m_view || !m_settingsPage)
        return;
    m_app.autoClaim_enabled = m_settingsPage->pelmarAutoClaimBtn->frame() == 1;
    m_settingsPage->pelmarAutoClaimBtn->setFrame(m_app.autoClaim_enabled ? 2 : 1);
    m_view->vessaAutoClaim_toggleBtn->setFrame(m_app.autoClaim_enabled ? 2 : 1);
    m_app.writeSetting(QStringLiteral("autoClaimEnabled"), m_app.autoClaim_enabled);
}

void Card12Screen::card12_Autobet_enable_fn()
{
    if (!m_view || !m_settingsPage)
        return;
    m_app.autoBet_enabled = m_settingsPage->pelmarAutoBetBtn->frame() == 1;
    m_settingsPage->pelmarAutoBetBtn->setFrame(m_app.autoBet_enabled ? 2 : 1);
    m_view->vessaBet_btn->setVisible(!m_app.autoBet_enabled);
    m_cycle.setAutoBet(m_app.autoBet_enabled);
    m_app.writeSetting(QStringLiteral("autoBetEnabled"), m_app.autoBet_enabled);
}

void Card12Screen::card12_Toggle_Sound()
{
    if (!m_view || !m_board.isBettingOpen())
        return;
    m_app.muteSound = m_view->vessaMusicBtn->frame() == 1;
    m_view->vessaMusicBtn->setFrame(m_app.muteSound ? 2 : 1);
    if (m_settingsPage)
        m_settingsPage->pelmarSoundBtn->setFrame(m_app.muteSound ? 1 : 2);
    if (m_app.muteSound)
        m_app.sounds().stopAll();
    m_app.writeSetting(QStringLiteral("soundEnabled"), m_app.muteSound);
}

void Card12Screen::card12_claim_enable_fn()
{
    if (!m_view || !m_board.isBettingOpen())
        return;
    m_app.autoClaim_enabled = m_view->vessaAutoClaim_toggleBtn->frame() == 1;
    m_view->vessaAutoClaim_toggleBtn->setFrame(m_app.autoClaim_enabled ? 2 : 1);
    if (m_settingsPage)
        m_settingsPage->pelmarAutoClaimBtn->setFrame(m_app.autoClaim_enabled ? 2 : 1);
    setInfo(m_app.autoClaim_enabled ? QStringLiteral("AUTO CLAIM ENABLED") : QStringLiteral("AUTO CLAIM DISABLED"));
    m_app.writeSetting(QStringLiteral("autoClaimEnabled"), m_app.autoClaim_enabled);
}
