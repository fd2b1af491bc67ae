#pragma once

#include "games/info/InfoPageConfig.h"
#include "games/info/InfoPageContext.h"
#include "games/info/InfoTab.h"
#include "games/info/ReportTotals.h"

#include <QGraphicsObject>

#include <optional>

class ButtonItem;
class ClipItem;
class HistoryPanel;
class ReportPanel;
class ResultPanel;
class RulesPanel;
class ServerClient;

// A game's information page, laid over its screen on the 1280 x 720 stage: the tabs RESULT, GAME HISTORY,
// UNCLAIMED TICKETS, REPORT and RULES, exactly one panel visible, and the loading sign while a result or history
// request is out. The page asks the server itself, through the game's gate, so its replies are dropped once the
// game's screen is no longer current (the account report's are not). It never closes the game and never retries:
// a failed or refused request leaves its list empty.
//
// CLAIM, ALL CLAIM and CANCEL belong to the game's ticket handlers: the page only reports the presses (while
// betting is open) and the game calls back with selectedTicket(), setMessage(), setClaimButtonsResponding() and
// reloadCurrentPage().
class InfoPage : public QGraphicsObject
{
    Q_OBJECT
public:
    enum
    {
        Type = UserType + 40
    };

    InfoPage(const InfoPageConfig &config, ServerClient &client, QGraphicsItem *parent = nullptr);

    const InfoPageConfig &config() const { return m_config; }

    // The page's share of the screen set-up, on every entry to the game's screen: hidden, pickers on today, the
    // ALL box on 1, paging, selection and report totals reset, and the auto-bet controls shown or hidden.
    void setUp(const InfoPageContext &context);
    // The info button: opens the page on the game's first tab, page 1, both history dates on today. Does nothing
    // (and returns false) while betting is closed.
    bool open();
    // A tab button.
    void showTab(InfoTab tab);
    InfoTab currentTab() const { return m_tab; }
    // Betting closed: hidden, and nothing else changes (tab, lists, dates, open calendars stay).
    void hidePage();
    // The page's own close: the pickers closed, the lists emptied, hidden.
    void closePage();

    // The selected history row's ticket id, or none.
    std::optional<QString> selectedTicket() const;
    // The history's message text (info_txt).
    void setMessage(const QString &text);
    QString message() const;
    // The history request again for the same page (after a claim, claim all or cancel went through).
    void reloadCurrentPage();
    // The game's close: the result, history and details lists emptied and the selection dropped.
    void clearLists();
    void closeDatePickers();
    // While a claim or claim-all request is out, CLAIM and ALL CLAIM do not respond.
    void setClaimButtonsResponding(bool responding);
    // CLAIM and ALL CLAIM answer the mouse (no claim is out, or a history tab was opened since).
    bool claimButtonsResponding() const;
    // The UNCLAIMED TICKETS tab, CANCEL, CLAIM, ALL CLAIM and REFRESH, shown or hidden together.
    void setAutoBetControlsShown(bool shown);

    const ReportTotals &reportTotals() const;
    bool isLoading() const;

    ResultPanel *resultPanel() const { return m_result; }
    HistoryPanel *historyPanel() const { return m_history; }
    ReportPanel *reportPanel() const { return m_report; }
    RulesPanel *rulesPanel() const { return m_rules; }
    ButtonItem *tabButton(InfoTab tab) const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void claimPressed();
    void claimAllPressed();
    void cancelPressed();
    void refreshPressed();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void selectTab(InfoTab tab);
    void openHistory(bool unclaimed);
    void setLoading(bool loading);
    ButtonItem *makeTab(const QString &name, const QString &label, int index);

    InfoPageConfig m_config;
    InfoPageContext m_context;
    ServerClient &m_client;

    ButtonItem *result_btn;
    ButtonItem *history_btn;
    ButtonItem *unclaimed_btn;
    ButtonItem *report_btn;
    ButtonItem *rules_btn;
    ButtonItem *close_btn;
    ClipItem *loader_mc;
    ResultPanel *m_result;
    HistoryPanel *m_history;
    ReportPanel *m_report;
    RulesPanel *m_rules;
    InfoTab m_tab = InfoTab::GameHistory;
};
