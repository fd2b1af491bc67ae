#pragma once

#include "games/info/HistoryPaging.h"
#include "games/info/HistoryRow.h"

#include <QGraphicsObject>
#include <QList>
#include <QPointer>

#include <optional>

class BetDetailsWindow;
class ButtonItem;
class DateBox;
class ScrollPaneItem;
class ServerClient;
class TextItem;
struct InfoPageConfig;
struct InfoPageContext;
struct GameSummaryReply;
struct PrintBetReply;

// GAME HISTORY and UNCLAIMED TICKETS: the user's tickets between two days, one server page at a time, with the
// ALL box, selection, DETAILS and the CLAIM, ALL CLAIM and CANCEL buttons, whose requests the game sends.
class HistoryPanel : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal Width = 1180;
    static constexpr qreal Height = 576;

    HistoryPanel(const InfoPageConfig &config, ServerClient &client, const InfoPageContext &context,
                 QGraphicsItem *parent);

    // The screen's set-up: labels, pickers on today, ALL box on 1, paging reset, selection and lists empty.
    void setUp();
    // Opening the tab (the info button or the tab buttons): dates back to today, the buttons live again, page 1.
    void openTab(bool unclaimed);
    bool isUnclaimedTab() const { return m_unclaimed; }

    // The history request for the current page, dates, tab and ALL state.
    void requestPage();
    void viewPressed(); // VIEW HISTORY / VIEW
    void refreshPressed();
    void allBoxClicked();
    void previousPage();
    void nextPage();
    void selectRow(HistoryRow *row);
    void detailsPressed();
    void requestDetails(const QString &ticketId);
    void closeDetails();

    std::optional<QString> selectedTicket() const;
    HistoryRow *selectedRow() const { return m_selected; }
    QList<HistoryRow *> rows() const { return m_rows; }
    // A page has been asked for and not come yet: the empty list says nothing meanwhile.
    bool isWaiting() const { return m_waiting; }
    void setMessage(const QString &text);
    QString message() const;
    void clearLists();
    void closePickers();
    void setClaimButtonsResponding(bool responding);
    bool claimButtonsResponding() const;
    void setAutoBetControlsShown(bool shown);
    int allBoxState() const;
    const HistoryPaging &paging() const { return m_paging; }
    BetDetailsWindow *detailsWindow() const { return m_details; }
    ScrollPaneItem *pane() const { return m_pane; }

    QRectF boundingRect() const override { return QRectF(0, 0, Width, Height); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void loadingStarted();
    void loadingFinished();
    void claimPressed();
    void claimAllPressed();
    void cancelPressed();
    void refreshed();

private:
    void takeSummary(const GameSummaryReply &reply);
    void takeDetails(const QString &ticketId, const PrintBetReply &reply);
    void pagingOff();
    void applyPagingRule();
    void clearRows();
    bool bettingOpen() const;
    ButtonItem *addButton(const QString &name, const QRectF &box, const QString &label);

    const InfoPageConfig &m_config;
    ServerClient &m_client;
    const InfoPageContext &m_context;

    DateBox *m_from;
    DateBox *m_to;
    ButtonItem *btn_view;
    ButtonItem *btn_refresh;
    ButtonItem *history_all_enable_btn;
    ScrollPaneItem *m_pane;
    ButtonItem *btn_details;
    ButtonItem *btn_claim;
    ButtonItem *btn_allClaim;
    ButtonItem *btn_cancel;
    ButtonItem *btn_prev;
    ButtonItem *btn_next;
    TextItem *page_num;
    TextItem *info_txt;
    BetDetailsWindow *m_details;

    QList<HistoryRow *> m_rows;
    QPointer<HistoryRow> m_selected;
    HistoryPaging m_paging;
    bool m_unclaimed = false;
    bool m_waiting = false;
    // A reply answers the latest request of its kind only; an older one that arrives late is dropped, so a list
    // never mixes two requests' rows.
    quint64 m_summarySerial = 0;
    quint64 m_detailsSerial = 0;
};
