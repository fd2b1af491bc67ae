/*
 * Lists the draws of one day. The tab and the VIEW button both lead to requestResults, which marks
 * the panel as waiting, clears the list and asks the server under a new serial; the latest answer
 * ends the waiting, and takeResults builds one ResultRow per draw. The config and context are
 * references that must outlive the panel, and the period is asked of the context at each request.
 */
#include "games/info/ResultPanel.h"

#include "games/info/DateBox.h"
#include "games/info/InfoPageConfig.h"
#include "games/info/InfoPageContext.h"
#include "games/info/InfoTexts.h"
#include "games/info/ResultRow.h"
#include "terminal/server/ServerClient.h"
#include "ui/controls/DateRangePicker.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ScrollPaneItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
// (1180 - 700) / 2 = 240, so the rows stand centred in the panel.
constexpr qreal ListLeft = (ResultPanel::Width - ResultRow::Width) / 2;
constexpr qreal HeaderTop = 62;
constexpr qreal ListTop = 102;
constexpr qreal ListHeight = 466;
} // namespace

ResultPanel::ResultPanel(const InfoPageConfig &config, ServerClient &client, const InfoPageContext &context,
                         QGraphicsItem *parent)
    : QGraphicsObject(parent), m_config(config), m_client(client), m_context(context),
      m_day(new DateBox(QStringLiteral("DAY"), QStringLiteral("select_date"), QStringLiteral("rsltCalendar"), this)),
      btn_view(new ButtonItem(QRectF(ListLeft + 286, 0, 150, 44), QStringLiteral("VIEW"), this)),
      m_pane(new ScrollPaneItem(QRectF(ListLeft, ListTop, ResultRow::Width + 16, ListHeight), this))
{
    setObjectName(QStringLiteral("info_result"));
    setCacheMode(DeviceCoordinateCache);
    m_day->setPosition(QPointF(ListLeft, 0));
    btn_view->setObjectName(QStringLiteral("btn_view"));
    btn_view->setLabelFont(Theme::font(17, QFont::Bold));
    m_pane->setObjectName(QStringLiteral("scrlpane"));
    m_pane->content()->setObjectName(QStringLiteral("Item_List"));
    connect(btn_view, &ButtonItem::pressed, this, [this] { requestResults(selectedDay()); });
}

void ResultPanel::setUp()
{
    btn_view->setLabel(QStringLiteral("VIEW"));
    m_day->setUp(m_context.today);
    clearRows();
    // The new serial shuts out replies to earlier requests. Such a reply can then no longer end
    // the waiting, which is why m_waiting is reset by hand here.
    ++m_serial;
    m_waiting = false;
}

void ResultPanel::openTab()
{
    btn_view->setFrame(2);
    clearRows();
    closePickers();
    requestResults(selectedDay());
}

QString ResultPanel::selectedDay() const
{
    return m_day->text();
}

void ResultPanel::requestResults(const QString &day)
{
    m_waiting = true;
    Q_EMIT loadingStarted();
    clearRows();
    closePickers();
    // Calling an empty std::function would throw, so a context without a period function falls
    // back to Short.
    const TimePeriod period = m_context.period ? m_context.period() : TimePeriod::Short;
    const quint64 serial = ++m_serial;
    m_client.gameDraws(m_config.game, day, period, m_config.gate, this,
                       [this, serial](const ServerResult<GameDrawsReply> &result) {
                           // An overtaken answer must not end the wait for a newer one: with one
                           // day asked as serial 1 and another as serial 2, the first reply stops
                           // here and the loading goes on until the second.
                           if (serial != m_serial)
                               return;
                           m_waiting = false;
                           update();
                           // Sent before the result is looked at, so a failed request ends the
                           // loading too.
                           Q_EMIT loadingFinished();
                           if (result.isReply())
                               takeResults(*result.reply);
                       });
}

void ResultPanel::takeResults(const GameDrawsReply &reply)
{
    if (reply.status != ReplyStatus::True)
        return;
    // Relies on requestResults having emptied the list. Each row takes the list's size before it
    // is appended as its index, so the first gets 0.
    for (const GameDrawsReply::Draw &draw : reply.draws) {
        m_rows.append(new ResultRow(draw.drawTime, InfoTexts::resultRowText(m_config, draw.result, draw.bonus),
                                    int(m_rows.size()), m_pane, m_pane->content()));
    }
    // Ten rows make 530, more than the pane's 466, while eight make 424 and fit.
    m_pane->setContentHeight(ResultRow::Spacing * qreal(m_rows.size()));
    m_pane->scrollTo(0);
    update();
}

void ResultPanel::clearRows()
{
    // Deleting a row also takes it out of its parent item; the list is cleared next so that no
    // dangling pointers stay in it.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_pane->setContentHeight(0);
    m_pane->scrollTo(0);
    update();
}

void ResultPanel::closePickers()
{
    m_day->picker()->RemoveCalendar();
}

void ResultPanel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF header(ListLeft, HeaderTop, ResultRow::Width, 34);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xff22325a));
    painter->drawRoundedRect(header, 7, 7);
    painter->setFont(Theme::font(13, QFont::Bold));
    painter->setPen(QColor(Theme::Gold));
    painter->drawText(header.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DRAW TIME"));
    // The same 0.62 places the badge in ResultRow::paint; change both to keep the heading above
    // the results.
    painter->drawText(header.adjusted(ResultRow::Width * 0.62, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("RESULT"));
    const QRectF well(ListLeft, ListTop - 2, ResultRow::Width + 16, ListHeight + 4);
    painter->setPen(QPen(QColor(Theme::Line), 1));
    painter->setBrush(QColor::fromRgba(0x500a1122));
    painter->drawRoundedRect(well, 8, 8);
    if (m_rows.isEmpty() && !m_waiting) {
        painter->setPen(QColor(Theme::TextMuted));
        painter->setFont(Theme::font(17));
        painter->drawText(well, Qt::AlignCenter, QStringLiteral("No draws to show"));
    }
}
