/*
 * Lists a player's tickets page by page, with date, ALL and paging controls, and opens the stakes
 * of the selected one. Each reload goes through requestPage, which empties the list and switches
 * paging off until takeSummary fills both from the reply. Details run through requestDetails and
 * takeDetails in the same way. Each of the two request kinds has a serial number, and a reply
 * whose serial is no longer the latest is dropped. setUp resets the panel without loading; openTab
 * chooses the tab and loads its first page. Claims and cancels are only signalled to the owner.
 */
#include "games/info/HistoryPanel.h"

#include "games/info/BetDetailsWindow.h"
#include "games/info/DateBox.h"
#include "games/info/HistoryRow.h"
#include "games/info/InfoPageConfig.h"
#include "games/info/InfoPageContext.h"
#include "games/info/InfoTexts.h"
#include "terminal/server/ServerClient.h"
#include "ui/controls/DateRangePicker.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
constexpr qreal HeaderTop = 58;
constexpr qreal ListTop = 96;
constexpr qreal ListHeight = 380;
constexpr qreal BarTop = 522;
// The list's well; while the list is empty it says so.
QRectF wellBox()
{
    // Two units taller than the scroll pane at top and bottom, and equally wide. The same
    // rectangle is used to paint the well and to repaint it, so both stay in step.
    return QRectF(0, ListTop - 2, HistoryRow::width() + 16, ListHeight + 4);
}

void paintAllBox(QPainter *p, const QRectF &box, int frame, bool hovered, bool)
{
    const QRectF tick(box.left() + 8, box.center().y() - 13, 26, 26);
    p->setPen(QPen(QColor(hovered ? Theme::Gold : 0xff6d7ea6), 1.6));
    p->setBrush(QColor(frame == 2 ? Theme::Gold : 0xff0f1830));
    p->drawRoundedRect(tick, 6, 6);
    // Frame 2 is the ticked state: the box is filled gold and the dark check mark is drawn over
    // it.
    if (frame == 2) {
        QPen pen(QColor(0xff1b1304), 3.2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p->setPen(pen);
        const QPointF a(tick.left() + 6, tick.center().y() + 1), b(tick.left() + 11, tick.bottom() - 7),
            c(tick.right() - 5, tick.top() + 7);
        p->drawPolyline(QList<QPointF>{a, b, c});
    }
    p->setPen(QColor(Theme::Text));
    p->setFont(Theme::font(17, QFont::Bold));
    p->drawText(QRectF(tick.right() + 10, box.top(), box.width() - 46, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("ALL"));
}
} // namespace

HistoryPanel::HistoryPanel(const InfoPageConfig &config, ServerClient &client, const InfoPageContext &context,
                           QGraphicsItem *parent)
    : QGraphicsObject(parent), m_config(config), m_client(client), m_context(context),
      m_from(new DateBox(QStringLiteral("FROM"), QStringLiteral("fromDate"), QStringLiteral("rprtFrmCalendar"), this)),
      m_to(new DateBox(QStringLiteral("TO"), QStringLiteral("toDate"), QStringLiteral("rprtToCalendar"), this)),
      btn_view(addButton(QStringLiteral("btn_view"), QRectF(536, 0, 186, 44), config.historyViewLabel)),
      btn_refresh(addButton(QStringLiteral("btn_refresh"), QRectF(732, 0, 130, 44), QStringLiteral("REFRESH"))),
      history_all_enable_btn(addButton(QStringLiteral("history_all_enable_btn"), QRectF(878, 0, 100, 44), QString())),
      m_pane(new ScrollPaneItem(QRectF(0, ListTop, HistoryRow::width() + 16, ListHeight), this)),
      btn_details(addButton(QStringLiteral("btn_details"), QRectF(0, BarTop, 150, 48), QStringLiteral("DETAILS"))),
      btn_claim(addButton(QStringLiteral("btn_claim"), QRectF(164, BarTop, 150, 48), QStringLiteral("CLAIM"))),
      btn_allClaim(
          addButton(QStringLiteral("btn_allClaim"), QRectF(328, BarTop, 170, 48), QStringLiteral("ALL CLAIM"))),
      btn_cancel(addButton(QStringLiteral("btn_cancel"), QRectF(512, BarTop, 150, 48), QStringLiteral("CANCEL"))),
      btn_prev(addButton(QStringLiteral("btn_prev"), QRectF(880, BarTop, 100, 48), QStringLiteral("PREV"))),
      btn_next(addButton(QStringLiteral("btn_next"), QRectF(1080, BarTop, 100, 48), QStringLiteral("NEXT"))),
      page_num(new TextItem(QRectF(984, BarTop + 18, 92, 30), this)),
      info_txt(new TextItem(QRectF(0, ListTop + ListHeight + 6, Width, 36), this)),
      m_details(new BetDetailsWindow(this))
{
    setObjectName(QStringLiteral("info_gamehistory"));
    // Not cached: what the panel draws itself (the column header, the well) is a few fills and texts, while a
    // panel-sized pixmap would share Qt's pixmap cache with the page's and the screen's under it and push them
    // out of it. A list change repaints the well only.
    m_from->setPosition(QPointF(0, 0));
    m_to->setPosition(QPointF(262, 0));
    history_all_enable_btn->setPainter(&paintAllBox);
    m_pane->setObjectName(QStringLiteral("scrlpane"));
    m_pane->content()->setObjectName(QStringLiteral("Item_List"));
    // These looks belong to frame 2, the frame openTab puts the buttons on.
    btn_claim->setLook(2, ButtonItem::selectedLook());
    btn_allClaim->setLook(2, ButtonItem::selectedLook());
    btn_cancel->setLook(2, ButtonItem::dangerLook());
    page_num->setObjectName(QStringLiteral("page_num"));
    page_num->setAlignment(Qt::AlignCenter);
    page_num->setFont(Theme::font(20, QFont::Bold));
    info_txt->setObjectName(QStringLiteral("info_txt"));
    info_txt->setAlignment(Qt::AlignCenter);
    info_txt->setColor(QColor(Theme::Gold));
    info_txt->setFont(Theme::font(18, QFont::DemiBold));
    m_details->setPos((Width - BetDetailsWindow::Width) / 2, 60);
    // Keeps the window above the list and the buttons, which are its siblings.
    m_details->setZValue(10);
    m_details->hide();

    // Presses for the buttons, clicks for the ALL box, the rows and the paging buttons.
    connect(btn_view, &ButtonItem::pressed, this, &HistoryPanel::viewPressed);
    connect(btn_refresh, &ButtonItem::pressed, this, &HistoryPanel::refreshPressed);
    connect(history_all_enable_btn, &ButtonItem::clicked, this, &HistoryPanel::allBoxClicked);
    connect(btn_prev, &ButtonItem::clicked, this, &HistoryPanel::previousPage);
    connect(btn_next, &ButtonItem::clicked, this, &HistoryPanel::nextPage);
    connect(btn_details, &ButtonItem::pressed, this, &HistoryPanel::detailsPressed);
    connect(m_details->closeButton(), &ButtonItem::pressed, this, &HistoryPanel::closeDetails);
    // The betting check comes at the press, so a press while betting is closed does nothing and
    // leaves the message standing.
    connect(btn_claim, &ButtonItem::pressed, this, [this] {
        if (!bettingOpen())
            return;
        setMessage(QString());
        Q_EMIT claimPressed();
    });
    connect(btn_cancel, &ButtonItem::pressed, this, [this] {
        if (!bettingOpen())
            return;
        setMessage(QString());
        Q_EMIT cancelPressed();
    });
    connect(btn_allClaim, &ButtonItem::pressed, this, [this] {
        if (bettingOpen())
            Q_EMIT claimAllPressed();
    });
}

ButtonItem *HistoryPanel::addButton(const QString &name, const QRectF &box, const QString &label)
{
    // Called from the constructor's initialiser list, when members may not be set yet. It may
    // therefore use only its arguments and the item itself as parent.
    auto *button = new ButtonItem(box, label, this);
    button->setObjectName(name);
    button->setLabelFont(Theme::font(17, QFont::Bold));
    return button;
}

bool HistoryPanel::bettingOpen() const
{
    // A context without this callback counts as open.
    return !m_context.bettingOpen || m_context.bettingOpen();
}

void HistoryPanel::setUp()
{
    btn_view->setLabel(m_config.historyViewLabel);
    btn_refresh->setLabel(QStringLiteral("REFRESH"));
    btn_allClaim->setLabel(QStringLiteral("ALL CLAIM"));
    btn_details->setLabel(QStringLiteral("DETAILS"));
    btn_claim->setLabel(QStringLiteral("CLAIM"));
    btn_cancel->setLabel(QStringLiteral("CANCEL"));
    m_from->setUp(m_context.today);
    m_to->setUp(m_context.today);
    m_details->hide();
    history_all_enable_btn->setFrame(1);
    // Fresh paging is page 1 of 1, so the applyPagingRule call below switches both paging buttons
    // off.
    m_paging = HistoryPaging{};
    page_num->setText(QStringLiteral("1"));
    setMessage(QString());
    clearLists();
    setClaimButtonsResponding(true);
    applyPagingRule();
    // A request still out from the last visit must not fill this one's list.
    ++m_summarySerial;
    ++m_detailsSerial;
}

void HistoryPanel::openTab(bool unclaimed)
{
    m_unclaimed = unclaimed;
    // Page 1 of 1 again; total_summary_act keeps its old value, which does no harm because 1 < 1
    // already rules out a next page.
    m_paging.reset();
    // Only the texts return to today, not the pickers' own dates. The request reads the texts, so
    // they must be written before requestPage.
    m_from->setText(InfoTexts::dayText(m_context.today));
    m_to->setText(InfoTexts::dayText(m_context.today));
    m_details->hide();
    setClaimButtonsResponding(true);
    for (ButtonItem *b : {btn_view, btn_refresh, btn_allClaim, btn_details, btn_claim, btn_cancel})
        b->setFrame(2);
    setMessage(QString());
    closePickers();
    requestPage();
}

void HistoryPanel::requestPage()
{
    // Set before clearRows asks for a repaint, so that the empty well does not claim there are no
    // tickets while the answer is still out.
    m_waiting = true;
    Q_EMIT loadingStarted();
    pagingOff();
    clearRows();

    GameSummaryRequest request;
    request.page = m_paging.cur_page_num;
    request.game = m_config.game;
    // The dates come from the displayed texts, not from the pickers.
    request.fromDate = m_from->text();
    request.toDate = m_to->text();
    request.period = m_context.period ? m_context.period() : TimePeriod::Short;
    request.allBox = allBoxState();
    request.unclaimedTab = m_unclaimed;
    // The callback carries its own copy of the number. If VIEW is pressed twice, the first request
    // holds, say, 5 and the second 6; the reply to 5 then finds 6 and is ignored, so it cannot mix
    // its rows into the newer list.
    const quint64 serial = ++m_summarySerial;
    m_client.gameSummary(request, m_config.gate, this, [this, serial](const ServerResult<GameSummaryReply> &result) {
        // A dropped reply emits nothing, so several loadingStarted signals can be followed by a
        // single loadingFinished; the two do not come in pairs.
        if (serial != m_summarySerial)
            return;
        m_waiting = false;
        update(wellBox());
        Q_EMIT loadingFinished();
        if (!result.isReply())
            return; // unreadable, network or security failure: the list stays empty, paging off
        takeSummary(*result.reply);
    });
}

void HistoryPanel::takeSummary(const GameSummaryReply &reply)
{
    // A refused summary leaves the list empty and paging off, as requestPage set them. The message
    // line changes only if the configuration supplies a text.
    if (reply.status != ReplyStatus::True) {
        if (!m_config.falseSummaryMessage.isEmpty())
            setMessage(m_config.falseSummaryMessage);
        return;
    }
    for (const GameSummaryReply::Row &row : reply.rows) {
        // The list size before appending is the row's index, counted from 0. The rows are
        // appended, so this relies on requestPage having cleared the list.
        auto *item = new HistoryRow(row, m_config, int(m_rows.size()), m_pane, m_pane->content());
        connect(item, &HistoryRow::clicked, this, [this, item] { selectRow(item); });
        m_rows.append(item);
    }
    m_pane->setContentHeight(HistoryRow::Spacing * qreal(m_rows.size()));
    m_pane->scrollTo(0);
    // The server's page number replaces the one asked for, so the next PREV or NEXT counts from
    // the page it reported.
    m_paging.cur_page_num = reply.currentPage;
    m_paging.total_page_num = reply.totalPages;
    m_paging.total_summary_act = reply.totalSummaryAct;
    applyPagingRule();
    update(wellBox());
}

void HistoryPanel::pagingOff()
{
    // Both buttons stay off while a request is out, so the page cannot be stepped again before its
    // totals are known.
    page_num->setText(QString::number(m_paging.cur_page_num));
    for (ButtonItem *b : {btn_prev, btn_next}) {
        b->setFrame(1);
        b->setEnabled(false);
    }
}

void HistoryPanel::applyPagingRule()
{
    // page_num keeps the number asked for, even when the reply's current_page differs.
    for (ButtonItem *b : {btn_prev, btn_next}) {
        b->setFrame(1);
        b->setEnabled(false);
    }
    // Page 1 of 3 with a count of 50 offers NEXT; with a count of 49 it does not, as the page is
    // not full.
    if (m_paging.nextOffered()) {
        btn_next->setFrame(2);
        btn_next->setEnabled(true);
    }
    if (m_paging.previousOffered()) {
        btn_prev->setFrame(2);
        btn_prev->setEnabled(true);
    }
}

void HistoryPanel::viewPressed()
{
    m_paging.reset();
    setMessage(QString());
    closePickers();
    requestPage();
}

void HistoryPanel::refreshPressed()
{
    viewPressed();
    // Goes out after the reload has been started and does not wait for its reply.
    Q_EMIT refreshed();
}

void HistoryPanel::allBoxClicked()
{
    history_all_enable_btn->setActive(!history_all_enable_btn->isActive());
    // In the other click modes the box only switches, and the new state goes out with the next
    // request.
    if (m_config.allBoxClick != InfoPageConfig::AllBoxClick::SwitchAndReload)
        return;
    m_paging.reset();
    setMessage(QString());
    closePickers();
    requestPage();
}

int HistoryPanel::allBoxState() const
{
    // The number sent as allBox in the request: 2 for switched on, 1 for off.
    return history_all_enable_btn->isActive() ? 2 : 1;
}

void HistoryPanel::previousPage()
{
    // Stepping stops at page 1, and in nextPage at the last page; at either end the current page
    // is simply loaded again.
    if (m_paging.cur_page_num > 1)
        --m_paging.cur_page_num;
    page_num->setText(QString::number(m_paging.cur_page_num));
    setMessage(QString());
    requestPage();
}

void HistoryPanel::nextPage()
{
    if (m_paging.cur_page_num < m_paging.total_page_num)
        ++m_paging.cur_page_num;
    page_num->setText(QString::number(m_paging.cur_page_num));
    setMessage(QString());
    requestPage();
}

void HistoryPanel::selectRow(HistoryRow *row)
{
    // All rows drop to frame 1 before one is raised to 2, so no more than one shows as selected.
    for (HistoryRow *r : std::as_const(m_rows))
        r->setBaseFrame(1);
    if (!row || !m_rows.contains(row))
        return;
    row->setBaseFrame(2);
    m_selected = row;
}

std::optional<QString> HistoryPanel::selectedTicket() const
{
    // Without a selection there is no ticket, and detailsPressed then does nothing.
    if (!m_selected)
        return std::nullopt;
    return m_selected->Id();
}

void HistoryPanel::detailsPressed()
{
    if (const auto ticket = selectedTicket())
        requestDetails(*ticket);
}

void HistoryPanel::requestDetails(const QString &ticketId)
{
    // The window is hidden and emptied before asking, because takeDetails only appends. After a
    // failed or refused reply it stays hidden rather than showing the previous ticket.
    m_details->hide();
    m_details->clearRows();
    const quint64 serial = ++m_detailsSerial;
    m_client.printBet(m_context.uid, m_config.game, ticketId, m_config.gate, this,
                      [this, serial, ticketId](const ServerResult<PrintBetReply> &result) {
                          if (serial != m_detailsSerial || !result.isReply())
                              return;
                          takeDetails(ticketId, *result.reply);
                      });
}

void HistoryPanel::takeDetails(const QString &ticketId, const PrintBetReply &reply)
{
    if (reply.status != ReplyStatus::True)
        return;
    const qreal spacing = m_config.detailsRowSpacing;
    // Decides which stakes get a line: either those above zero, or all that are not zero, which
    // lets negative amounts through.
    const auto listed = [this](Money stake) {
        return m_config.detailsOnlyPositiveStakes ? stake > Money() : stake != Money();
    };
    // The win text is empty unless this position won and the amount is above zero; DetailsRow then
    // leaves its last column blank.
    const auto wonText = [](bool wins, Money won) { return wins && won > Money() ? won.toText() : QString(); };
    m_details->setTicket(ticketId);
    switch (m_config.detailsLayout) {
    case InfoPageConfig::DetailsLayout::Positions:
    case InfoPageConfig::DetailsLayout::Singles:
        for (int i = 0; i < reply.stakes.size(); ++i) {
            const Money stake = reply.stakes.at(i);
            if (!listed(stake))
                continue;
            const QString name = m_config.detailsLayout == InfoPageConfig::DetailsLayout::Singles
                                     ? QStringLiteral("Singles : ") + QString::number(i)
                                     : InfoTexts::positionName(m_config, i);
            // winPosition is optional: without a drawn position the comparison is false for each
            // i, so no line shows a win.
            m_details->addRow(name, stake.toText(), wonText(reply.winPosition == i, reply.winAmount), spacing);
        }
        break;
    case InfoPageConfig::DetailsLayout::DigitsAndNumbers: {
        // The drawn number's tens digit is the bahar digit and its units digit the andar digit.
        const std::optional<int> w = reply.winPosition;
        for (int d = 0; d < reply.andarStakes.size(); ++d) {
            if (listed(reply.andarStakes.at(d)))
                m_details->addRow(QStringLiteral("Andar : ") + QString::number(d), reply.andarStakes.at(d).toText(),
                                  wonText(w && *w % 10 == d, reply.andarWon), spacing);
        }
        for (int d = 0; d < reply.baharStakes.size(); ++d) {
            if (listed(reply.baharStakes.at(d)))
                m_details->addRow(QStringLiteral("Bahar : ") + QString::number(d), reply.baharStakes.at(d).toText(),
                                  wonText(w && *w / 10 == d, reply.baharWon), spacing);
        }
        for (int n = 0; n < reply.doubleStakes.size(); ++n) {
            if (listed(reply.doubleStakes.at(n)))
                m_details->addRow(QStringLiteral("Doubles : %1").arg(n, 2, 10, QLatin1Char('0')),
                                  reply.doubleStakes.at(n).toText(), wonText(w == n, reply.doubleWon), spacing);
        }
        break;
    }
    }
    m_details->pane()->scrollTo(0);
    m_details->show();
}

void HistoryPanel::closeDetails()
{
    m_details->hide();
}

void HistoryPanel::setMessage(const QString &text)
{
    info_txt->setText(text);
}

QString HistoryPanel::message() const
{
    return info_txt->text();
}

void HistoryPanel::clearRows()
{
    // Dropped before the rows are deleted, since it points at one of them and selectedTicket would
    // otherwise read a dead row. The deletion is immediate, so this must not run from a row's own
    // clicked signal.
    m_selected = nullptr;
    qDeleteAll(m_rows);
    m_rows.clear();
    m_pane->setContentHeight(0);
    m_pane->scrollTo(0);
    update(wellBox());
}

void HistoryPanel::clearLists()
{
    // Cleared first, so that the repaint shows the empty-list text instead of a blank well.
    m_waiting = false;
    clearRows();
    m_details->clearRows();
}

void HistoryPanel::closePickers()
{
    m_from->picker()->RemoveCalendar();
    m_to->picker()->RemoveCalendar();
}

void HistoryPanel::setClaimButtonsResponding(bool responding)
{
    for (ButtonItem *b : {btn_claim, btn_allClaim}) {
        b->setEnabled(responding);
        b->setOpacity(responding ? 1.0 : 0.5);
    }
}

bool HistoryPanel::claimButtonsResponding() const
{
    // One button answers for both, as setClaimButtonsResponding switches them together.
    return btn_claim->isEnabled();
}

void HistoryPanel::setAutoBetControlsShown(bool shown)
{
    for (ButtonItem *b : {btn_cancel, btn_claim, btn_allClaim, btn_refresh})
        b->setVisible(shown);
    // The ALL box moves up into REFRESH's place rather than stand apart.
    history_all_enable_btn->setPos(shown ? 0 : btn_refresh->box().left() - history_all_enable_btn->box().left(), 0);
}

void HistoryPanel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The column header over the list.
    const QRectF header(0, HeaderTop, HistoryRow::width(), 34);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xff22325a));
    painter->drawRoundedRect(header, 7, 7);
    painter->setFont(Theme::font(12, QFont::Bold));
    painter->setPen(QColor(Theme::Gold));
    // Stops at the shorter of the two: missing titles leave their columns blank and surplus ones
    // are not drawn.
    for (int c = 0; c < HistoryRow::ColumnCount && c < m_config.historyColumns.size(); ++c) {
        const QRectF cell(HistoryRow::columnLeft(c) + 7, header.top(), HistoryRow::ColumnWidths[size_t(c)] - 8,
                          header.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_config.historyColumns.at(c));
    }
    // The list's well, and what it says while empty.
    const QRectF well = wellBox();
    painter->setPen(QPen(QColor(Theme::Line), 1));
    painter->setBrush(QColor::fromRgba(0x500a1122));
    painter->drawRoundedRect(well, 8, 8);
    if (m_rows.isEmpty() && !m_waiting) {
        painter->setPen(QColor(Theme::TextMuted));
        painter->setFont(Theme::font(17));
        painter->drawText(well, Qt::AlignCenter, QStringLiteral("No tickets to show"));
    }
    painter->setFont(Theme::font(12, QFont::Bold));
    painter->setPen(QColor(Theme::TextMuted));
    // Sits directly above page_num, sharing its left edge and width.
    painter->drawText(QRectF(984, BarTop - 2, 92, 20), Qt::AlignCenter, QStringLiteral("PAGE"));
}
