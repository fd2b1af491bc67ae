#pragma once

#include "games/card12/Card12AdvanceDraws.h"
#include "utils/money/Money.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Card12AdvancePageItem;
class Card12DrawRowItem;
class Card12Screen;
class Card12ScreenItem;
class Card12SettingsPageItem;
struct AdvanceDrawReply;
struct PlayBetReply;
template <class R> struct ServerResult;

// The twelve-card game's two pages of its own, inside the screen's page layers: the advance-draw page (the list
// of coming draws, the choice, advance and current mode, and the chain of one purchase per chosen draw) and the
// settings page with its three switches. Both keep their controls while betting is closed. The rules are
// Card12AdvanceDraws'; the purchases go out through the game screen.
class Card12Pages : public QObject
{
    Q_OBJECT
public:
    explicit Card12Pages(Card12Screen &screen);

    Card12AdvanceDraws &advance() { return m_advance; }
    Card12AdvancePageItem *advancePage() const { return m_advancePage; }
    Card12SettingsPageItem *settingsPage() const { return m_settingsPage; }

    // The screen's items were just built / the screen is set up.
    void wire();
    void setUp();
    // Back to the current draw, with the page's rows showing it.
    void resetAdvanceMode();
    void hideAdvancePage();

public Q_SLOTS:
    // Advance draws.
    void card12AdvanceDrawfN();
    void card12_getDrawDetails_from_backend();
    void card12_showDrawTimeList();
    void card12_displayListWithSavedDetails(Card12DrawRowItem *row);
    void select_card12_DrawTimefN(Card12DrawRowItem *row);
    void card12_removeElement_from_arr(const QString &draw) { m_advance.remove(draw); }
    void card12_drawTimeSelectionfN(int count);
    void card12_randomAdvanceClickfN(int count) { card12_selectAdvanceTimesfN(count); }
    void card12_selectAdvanceTimesfN(int count);
    void card12_advanceBtnClickfN();
    void card12_placebetsAccordingTo_draw();
    void card12_currentBtnClickfN();
    void card12_setBets_to_normal();
    void card12_advanceDrawfN();
    void card12_PurchaseAdvanceTicket_fn(qint64 perDrawTotal, Money balanceBefore, const QString &draw);

    // Settings page.
    void card12_settingsBtn_clickFn();
    void closeCard12_settingsPage();
    void card12_sound_enable_fn();
    void card12_printAllclaim_enable_fn();
    void card12_Autobet_enable_fn();

private:
    Card12ScreenItem *view() const;
    void showChosenRows();
    void completed_card12_viewDrawDetailsfN(const ServerResult<AdvanceDrawReply> &result);
    void vessaCard_advanceBet_completedfN(const PlayBetReply &reply, const QString &draw);

    Card12Screen &m_screen;
    Card12AdvanceDraws m_advance;
    QPointer<Card12AdvancePageItem> m_advancePage;
    QPointer<Card12SettingsPageItem> m_settingsPage;
};
