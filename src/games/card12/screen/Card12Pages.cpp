/*
 * Runs the advance-draw and settings pages on top of the game screen. Opening the advance page
 * empties its rows and asks the server for the draws; the reply goes into m_advance, and the rows
 * are built and marked from there. Buying is a chain: startChain() gives the first purchase, and
 * an accepted reply asks ticketBought() for the next, until none is left and the board is cleared.
 * The settings handlers write through the screen, then set the buttons from the stored value.
 * wire() needs a built view and has to come before setUp(), which does nothing without the page
 * items.
 */
#include "games/card12/screen/Card12Pages.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12AdvancePageItem.h"
#include "games/card12/ui/Card12DrawRowItem.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "games/card12/ui/Card12SettingsPageItem.h"
#include "games/ui/LayerItem.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/server/AdvanceDrawReply.h"
#include "terminal/server/PlayBetReply.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"
#include "games/play/Cues.h"

// The screen's board has to exist by now, since m_advance is built on it. The board belongs to the
// GameScreen base, which is constructed before the screen's own members.
Card12Pages::Card12Pages(Card12Screen &screen) : m_screen(screen), m_advance(screen.board())
{
    // The number of chosen draws on the page follows this signal, so the handlers below that
    // change the choice don't write it themselves.
    connect(&m_advance, &Card12AdvanceDraws::chosenChanged, this, &Card12Pages::card12_drawTimeSelectionfN);
    connect(&m_advance, &Card12AdvanceDraws::message, this, [this](const QString &text) { m_screen.showInfo(text); });
}

Card12ScreenItem *Card12Pages::view() const
{
    return m_screen.view();
}

void Card12Pages::hideAdvancePage()
{
    if (view())
        view()->card12AdvanceDrawPage->hide();
}

// Reads the view without a null check, so it may be called only once the screen has built its
// items. Both page items are made anew here.
void Card12Pages::wire()
{
    Card12ScreenItem *v = view();
    m_advancePage = new Card12AdvancePageItem(v->card12AdvanceDrawPage);
    m_settingsPage = new Card12SettingsPageItem(v->card12_SettingsPage);

    // The pages keep their own controls while betting is closed: none of these handlers asks for it.
    Card12AdvancePageItem *page = m_advancePage;
    const QList<ButtonItem *> picks = page->pickButtons();
    for (int i = 0; i < picks.size(); ++i) {
        // Copied for each button, so the lambda doesn't depend on the loop variable. PickCounts
        // and pickButtons() have to keep the same order, as setUp() labels the buttons by the same
        // index.
        const int count = Card12AdvancePageItem::PickCounts[i];
        QObject::connect(picks[i], &ButtonItem::clicked, this, [this, count] { card12_randomAdvanceClickfN(count); });
    }
    QObject::connect(page->advanceBtn, &ButtonItem::clicked, this, &Card12Pages::card12_advanceBtnClickfN);
    QObject::connect(page->currentBtn, &ButtonItem::clicked, this, &Card12Pages::card12_currentBtnClickfN);
    QObject::connect(v->vessaAdvanceBtn, &ButtonItem::clicked, this, &Card12Pages::card12AdvanceDrawfN);

    Card12SettingsPageItem *settings = m_settingsPage;
    QObject::connect(settings->close, &ButtonItem::pressed, this, &Card12Pages::closeCard12_settingsPage);
    QObject::connect(settings->pelmarSoundBtn, &ButtonItem::clicked, this, &Card12Pages::card12_sound_enable_fn);
    QObject::connect(settings->pelmarAutoClaimBtn, &ButtonItem::clicked, this, &Card12Pages::card12_printAllclaim_enable_fn);
    QObject::connect(settings->pelmarAutoBetBtn, &ButtonItem::clicked, this, &Card12Pages::card12_Autobet_enable_fn);
    QObject::connect(v->vessasettingsBtn, &ButtonItem::pressed, this, &Card12Pages::card12_settingsBtn_clickFn);
}

void Card12Pages::setUp()
{
    if (!view() || !m_advancePage || !m_settingsPage)
        return;
    view()->card12AdvanceDrawPage->hide();
    view()->card12_SettingsPage->hide();
    const QList<ButtonItem *> picks = m_advancePage->pickButtons();
    for (int i = 0; i < picks.size(); ++i)
        picks[i]->setLabel(QString::number(Card12AdvancePageItem::PickCounts[i]));
    m_advancePage->clearRows();
    m_advance.reset();
    // Written directly, so the page shows 0 whether or not reset() reports a change.
    card12_drawTimeSelectionfN(0);
    // This button is lit when sound is on, the reverse of the stored mute flag.
    m_settingsPage->pelmarSoundBtn->setActive(!m_screen.settings().muteSound());
    m_settingsPage->pelmarAutoClaimBtn->setActive(m_screen.settings().autoClaim_enabled());
    m_settingsPage->pelmarAutoBetBtn->setActive(m_screen.settings().autoBet_enabled());
}

void Card12Pages::resetAdvanceMode()
{
    m_advance.reset();
    showChosenRows();
}

// Marks the rows from m_advance, which holds the choice; a row only displays it. Call it after a
// change to the choice, or the marks go stale.
void Card12Pages::showChosenRows()
{
    if (!m_advancePage)
        return;
    for (Card12DrawRowItem *row : m_advancePage->rows())
        row->setChosen(m_advance.isChosen(row->drawId()));
}

void Card12Pages::card12AdvanceDrawfN()
{
    // With betting closed this button neither opens nor closes the page; the page's own advance
    // and current buttons still hide it.
    if (!view() || !m_advancePage || !m_screen.board().isBettingOpen())
        return;
    m_screen.playCue(Cue::BetSelect);
    if (view()->card12AdvanceDrawPage->isVisible()) {
        view()->card12AdvanceDrawPage->hide();
        return;
    }
    m_advance.pageOpening();
    card12_getDrawDetails_from_backend();
}

void Card12Pages::card12_getDrawDetails_from_backend()
{
    if (!view() || !m_advancePage)
        return;
    // Rows go before the request is sent, so an earlier list isn't on show while the reply is
    // awaited or after it fails.
    m_advancePage->clearRows();
    view()->card12AdvanceDrawPage->show();
    m_screen.requests().advanceDraw(
        [this](const ServerResult<AdvanceDrawReply> &result) { completed_card12_viewDrawDetailsfN(result); });
}

void Card12Pages::completed_card12_viewDrawDetailsfN(const ServerResult<AdvanceDrawReply> &result)
{
    // Failures, unreadable replies and refusals leave the list empty; the page stays as it is.
    if (!m_screen.isCurrent() || !m_advancePage || !result.isReply() || result.reply->status != ReplyStatus::True)
        return;
    // An empty list ends here: the page stays open with the rows already cleared.
    m_advance.takeList(result.reply->advanceDraws, result.reply->userCredit);
    if (!m_advance.offeredDraws().isEmpty())
        card12_showDrawTimeList();
}

void Card12Pages::card12_showDrawTimeList()
{
    if (!view() || !m_advancePage)
        return;
    // A second reply (the page opened twice quickly) replaces the rows rather than adding to them.
    m_advancePage->clearRows();
    for (const QString &draw : m_advance.offeredDraws()) {
        Card12DrawRowItem *row = m_advancePage->addRow(draw, Card12AdvanceDraws::rowText(draw));
        // Outside advance mode a new row keeps the look it was built with; in advance mode draws
        // chosen earlier are marked again.
        if (m_advance.isAdvanceMode())
            card12_displayListWithSavedDetails(row);
        // With the row as context object, the connection ends when the row is destroyed, so the
        // captured pointer isn't used after that.
        QObject::connect(row->chkBox, &ButtonItem::clicked, row, [this, row] { select_card12_DrawTimefN(row); });
    }
    // Choices can outlive a reload of the list, so the number comes from m_advance and doesn't
    // restart at 0.
    card12_drawTimeSelectionfN(m_advance.chosenCount());
    view()->card12AdvanceDrawPage->show();
}

void Card12Pages::card12_displayListWithSavedDetails(Card12DrawRowItem *row)
{
    if (row)
        row->setChosen(m_advance.isChosen(row->drawId()));
}

void Card12Pages::select_card12_DrawTimefN(Card12DrawRowItem *row)
{
    if (!row)
        return;
    // What the row shows decides the direction: a marked row is removed from the choice, an
    // unmarked one is toggled. It is read before showChosenRows() redraws it.
    if (row->isChosen())
        card12_removeElement_from_arr(row->drawId());
    else
        m_advance.toggle(row->drawId());
    // Rows of the same draw (a list that names one twice) show alike.
    showChosenRows();
}

void Card12Pages::card12_drawTimeSelectionfN(int count)
{
    if (m_advancePage)
        m_advancePage->totalNo->setText(QString::number(count));
}

void Card12Pages::card12_selectAdvanceTimesfN(int count)
{
    if (!m_advancePage || m_advancePage->rows().isEmpty())
        return;
    // The ids go over in the order of the rows, so pickFirst() counts from the start of the list
    // the player sees.
    QStringList shown;
    for (const Card12DrawRowItem *row : m_advancePage->rows())
        shown << row->drawId();
    m_advance.pickFirst(shown, count);
    showChosenRows();
}

void Card12Pages::card12_advanceBtnClickfN()
{
    // The page closes even with nothing chosen; in that case the mode and the amounts stay as they
    // were.
    if (view())
        view()->card12AdvanceDrawPage->hide();
    if (m_advance.chosenCount() > 0)
        card12_placebetsAccordingTo_draw();
}

void Card12Pages::card12_placebetsAccordingTo_draw()
{
    // For other outcomes the amounts and the win text are left alone.
    if (m_advance.advance() != Card12AdvanceDraws::AdvanceOutcome::Entered)
        return;
    m_screen.showAmounts();
    m_screen.showWin(QStringLiteral("Win"), false);
}

void Card12Pages::card12_currentBtnClickfN()
{
    if (view())
        view()->card12AdvanceDrawPage->hide();
    card12_setBets_to_normal();
}

void Card12Pages::card12_setBets_to_normal()
{
    // Read before current(), since afterwards the mode could no longer tell whether the amounts
    // need redrawing.
    const bool wasAdvance = m_advance.isAdvanceMode();
    m_advance.current();
    showChosenRows();
    if (!wasAdvance)
        return; // in current-draw mode the amounts already count the board once
    m_screen.showAmounts();
    m_screen.showWin(QStringLiteral("Win"), false);
}

// Sends only the first ticket. The rest follow one at a time from
// vessaCard_advanceBet_completedfN(), as a purchase isn't sent while another is pending.
void Card12Pages::card12_advanceDrawfN()
{
    if (const std::optional<Card12AdvanceDraws::Purchase> first = m_advance.startChain())
        card12_PurchaseAdvanceTicket_fn(first->perDrawTotal, first->balanceBefore, first->draw);
}

void Card12Pages::card12_PurchaseAdvanceTicket_fn(qint64 perDrawTotal, Money balanceBefore, const QString &draw)
{
    if (m_screen.cycle().isPurchasePending())
        return;
    if (perDrawTotal < 1) {
        m_screen.showInfo(QStringLiteral("Bet must be 2 or more !"));
        return;
    }
    PlayBetRequest request;
    // Taken from the toggle on the game screen, not from the settings; without a view it is off.
    request.autoClaim = view() && view()->vessaAutoClaim_toggleBtn->isActive();
    const BetList list = m_screen.board().betList();
    for (qint64 amount : list.amounts())
        request.stakes << Money::fromPoints(amount);
    // The balance sent is the one left after this ticket: 500 points before and 20 per draw gives
    // 480.
    request.currentBalance = balanceBefore - Money::fromPoints(perDrawTotal);
    request.totalBet = Money::fromPoints(perDrawTotal);
    request.advanceDraw = draw;
    request.advanceMode = true;
    GameScreen::PurchaseHandlers handlers;
    // The draw is captured by value because the reply comes later, when the caller's string may be
    // gone.
    handlers.accepted = [this, draw](const PlayBetReply &reply) { vessaCard_advanceBet_completedfN(reply, draw); };
    // The chain stops at a refusal: the refused draw and those after it stay chosen, the board as it is.
    handlers.refused = [](const PlayBetReply &) {};
    m_screen.sendPurchase(request, false, handlers);
}

void Card12Pages::vessaCard_advanceBet_completedfN(const PlayBetReply &reply, const QString &draw)
{
    // Credit comes first because m_advance works on the same board: anything it reads there for
    // the next purchase already reflects this ticket.
    if (reply.credit)
        m_screen.board().setCredit(*reply.credit);
    if (const std::optional<Card12AdvanceDraws::Purchase> next = m_advance.ticketBought(draw)) {
        showChosenRows();
        // Settles this ticket without reopening betting (a twelve-card reply keeps it closed), so the next one can
        // go out at once.
        m_screen.cycle().purchaseRefused();
        card12_PurchaseAdvanceTicket_fn(next->perDrawTotal, next->balanceBefore, next->draw);
        return;
    }
    showChosenRows();
    // The chain is done. The stakes are remembered before the board is emptied, or there would be
    // nothing left to remember, and they are cleared without refund because the tickets have been
    // bought with them.
    m_screen.board().rememberAsPrevious();
    m_screen.board().clearAllWithoutRefund();
    m_screen.showAmounts();
    m_screen.cycle().purchaseAccepted();
}

// --- Settings page -------------------------------------------------------------------------------------------------

void Card12Pages::card12_settingsBtn_clickFn()
{
    // Betting must be open to open the page, but closing it has no such condition.
    if (view() && m_screen.board().isBettingOpen())
        view()->card12_SettingsPage->show();
}

void Card12Pages::closeCard12_settingsPage()
{
    if (view())
        view()->card12_SettingsPage->hide();
}

void Card12Pages::card12_sound_enable_fn()
{
    if (!view() || !m_settingsPage)
        return;
    // Sounds already playing play on to their end; only later cues are silent.
    m_screen.setMuted(m_settingsPage->pelmarSoundBtn->isActive(), false);
    // Read back from the settings after the change. The two sound buttons run opposite ways: with
    // sound muted, this one is unlit and the game screen's music button is lit.
    m_settingsPage->pelmarSoundBtn->setActive(!m_screen.settings().muteSound());
    view()->vessaMusicBtn->setActive(m_screen.settings().muteSound());
}

void Card12Pages::card12_printAllclaim_enable_fn()
{
    if (!view() || !m_settingsPage)
        return;
    // The new value is the opposite of what the button shows; both claim buttons are then set from
    // the stored setting so they agree.
    m_screen.setAutoClaim(!m_settingsPage->pelmarAutoClaimBtn->isActive());
    m_settingsPage->pelmarAutoClaimBtn->setActive(m_screen.settings().autoClaim_enabled());
    view()->vessaAutoClaim_toggleBtn->setActive(m_screen.settings().autoClaim_enabled());
}

void Card12Pages::card12_Autobet_enable_fn()
{
    if (!view() || !m_settingsPage)
        return;
    m_screen.setAutoBet(!m_settingsPage->pelmarAutoBetBtn->isActive());
    m_settingsPage->pelmarAutoBetBtn->setActive(m_screen.settings().autoBet_enabled());
    // With automatic betting on, the Bet button is hidden; switching it off brings the button
    // back.
    view()->vessaBet_btn->setVisible(!m_screen.settings().autoBet_enabled());
}
