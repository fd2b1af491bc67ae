/*
 * Fetches and shows the user's account totals for a span of days. openTab and the view button both
 * end in requestReport, which empties the block, takes a new serial and asks the server; the
 * answer reaches takeReport only if its serial is still the latest. ReportBlock paints the labels
 * while the values are separate text items laid over it, so the two depend on the same line
 * constants and the same order. The config and context are held by reference and must outlive the
 * panel.
 */
#include "games/info/ReportPanel.h"

#include "games/info/DateBox.h"
#include "games/info/InfoPageConfig.h"
#include "games/info/InfoPageContext.h"
#include "games/info/InfoTexts.h"
#include "terminal/server/DateText.h"
#include "terminal/server/ServerClient.h"
#include "ui/controls/DateRangePicker.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {

constexpr qreal BlockWidth = 640;
constexpr qreal BlockHeight = 420;
// (1180 - 640) / 2 = 270 centres the block in the panel; the date boxes and the button are placed
// relative to it.
constexpr qreal BlockLeft = (ReportPanel::Width - BlockWidth) / 2;
constexpr qreal BlockTop = 108;
// Shared by the painted labels and the value items: line i starts at 76 + 46 * i, so the seventh
// runs from 352 to 392, inside the block's 420.
constexpr qreal LineTop = 76;
constexpr qreal LineHeight = 46;

// The result block: a card of label and value lines under a title.
class ReportBlock : public QGraphicsObject
{
public:
    explicit ReportBlock(QGraphicsItem *parent) : QGraphicsObject(parent) { setCacheMode(DeviceCoordinateCache); }
    // Larger than the card because the shadow lies outside it: its widest layer reaches 10 to each
    // side, 6 above and 16 below. The item is cached as a pixmap of this rectangle, so a wider
    // shadow would be cut off unless this grows too.
    QRectF boundingRect() const override { return QRectF(-14, -10, BlockWidth + 28, BlockHeight + 28); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        static const QStringList labels = {QStringLiteral("From"),        QStringLiteral("To"),
                                           QStringLiteral("Play points"), QStringLiteral("Win points"),
                                           QStringLiteral("Commission"),  QStringLiteral("NTP points"),
                                           QStringLiteral("Agent points")};
        const QRectF box(0, 0, BlockWidth, BlockHeight);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        // Five translucent layers, drawn from the largest to the smallest, overlap towards the
        // card, so the shadow is darkest at its edge and fades outwards.
        for (int i = 5; i >= 1; --i) {
            p->setBrush(QColor(0, 0, 0, 16));
            const qreal d = i * 2.0;
            p->drawRoundedRect(box.adjusted(-d, -d + 4, d, d + 6), 14 + d, 14 + d);
        }
        p->setPen(QPen(QColor(Theme::Line), 1.2));
        p->setBrush(Theme::verticalGradient(box, QColor(0xff1f2d50), QColor(Theme::Panel)));
        p->drawRoundedRect(box, 14, 14);
        p->setPen(QColor(Theme::Text));
        p->setFont(Theme::font(22, QFont::Bold));
        p->drawText(QRectF(0, 10, BlockWidth, 44), Qt::AlignCenter, QStringLiteral("ACCOUNT REPORT"));
        p->setPen(QPen(QColor(Theme::Gold), 2));
        p->drawLine(QPointF(30, 60), QPointF(BlockWidth - 30, 60));
        for (int i = 0; i < labels.size(); ++i) {
            const QRectF line(30, LineTop + i * LineHeight, BlockWidth - 60, LineHeight - 6);
            // Draws the rule that parts the two date lines from the point totals.
            if (i == 2) {
                p->setPen(QPen(QColor(Theme::Line), 1));
                p->drawLine(QPointF(line.left(), line.top() - 3), QPointF(line.right(), line.top() - 3));
            }
            p->setPen(QColor(Theme::TextMuted));
            p->setFont(Theme::font(17, QFont::DemiBold));
            p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, labels.at(i));
        }
    }
};

} // namespace

ReportPanel::ReportPanel(const InfoPageConfig &config, ServerClient &client, const InfoPageContext &context,
                         QGraphicsItem *parent)
    : QGraphicsObject(parent), m_config(config), m_client(client), m_context(context),
      m_from(new DateBox(QStringLiteral("FROM"), QStringLiteral("fromDate"), QStringLiteral("rprtFrmCalendar"), this)),
      m_to(new DateBox(QStringLiteral("TO"), QStringLiteral("toDate"), QStringLiteral("rprtToCalendar"), this)),
      btn_view(new ButtonItem(QRectF(BlockLeft + 536, 0, 170, 44), config.reportViewLabel, this)),
      m_message(new TextItem(QRectF(0, 56, Width, 36), this)), datas(new ReportBlock(this))
{
    setObjectName(QStringLiteral("info_report"));
    setCacheMode(DeviceCoordinateCache);
    m_from->setPosition(QPointF(BlockLeft - 40, 0));
    m_to->setPosition(QPointF(BlockLeft + 222, 0));
    btn_view->setObjectName(QStringLiteral("btn_view"));
    btn_view->setLabelFont(Theme::font(17, QFont::Bold));
    m_message->setObjectName(QStringLiteral("report_txt"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setColor(QColor(Theme::Gold));
    m_message->setFont(Theme::font(17, QFont::DemiBold));
    datas->setObjectName(QStringLiteral("datas"));
    datas->setPos(BlockLeft, BlockTop);
    // Same order as the labels in ReportBlock::paint and the shown list in takeReport; adding or
    // moving a line means changing all three.
    const QStringList names = {QStringLiteral("txt_frmDate"), QStringLiteral("txt_toDate"), QStringLiteral("txt_play"),
                               QStringLiteral("txt_win"),     QStringLiteral("txt_comm"),   QStringLiteral("txt_ntp"),
                               QStringLiteral("txt_opt")};
    for (int i = 0; i < names.size(); ++i) {
        // The right edge, 230 + 380 = 610, is where the label lines end too. As children of datas,
        // the values appear and disappear with the block.
        auto *value = new TextItem(QRectF(230, LineTop + i * LineHeight, BlockWidth - 260, LineHeight - 6), datas);
        value->setObjectName(names.at(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFont(Theme::font(19, i >= 2 ? QFont::Bold : QFont::Normal));
        value->setColor(QColor(i >= 2 ? Theme::Gold : Theme::Text));
        m_values.append(value);
    }
    datas->hide();
    connect(btn_view, &ButtonItem::pressed, this, &ReportPanel::viewPressed);
}

void ReportPanel::setUp()
{
    btn_view->setLabel(m_config.reportViewLabel);
    m_from->setUp(m_context.today);
    m_to->setUp(m_context.today);
    m_totals = {};
    m_message->setText(QString());
    emptyBlock();
    // A reply still on its way from an earlier request now carries an old serial and is ignored,
    // so it cannot fill the block just emptied.
    ++m_serial;
}

void ReportPanel::openTab()
{
    closePickers();
    btn_view->setFrame(2);
    // Replaces whatever days were picked before, so each opening of the tab starts with a report
    // on today alone.
    m_from->setText(InfoTexts::dayText(m_context.today));
    m_to->setText(InfoTexts::dayText(m_context.today));
    requestReport(m_from->text(), m_to->text());
}

void ReportPanel::viewPressed()
{
    closePickers();
    // From is checked first, so with both dates empty only its message appears. Either early
    // return sends nothing and leaves a report already on show in place.
    if (m_from->text().isEmpty()) {
        m_message->setText(QStringLiteral("Select From date to find report"));
        return;
    }
    if (m_to->text().isEmpty()) {
        m_message->setText(QStringLiteral("Select To date to find report"));
        return;
    }
    requestReport(m_from->text(), m_to->text());
}

void ReportPanel::requestReport(const QString &fromDay, const QString &toDay)
{
    m_message->setText(QString());
    // Emptied before the request goes out, so a failed or refused one leaves the hint standing and
    // not the figures of another span. m_totals is not reset here.
    emptyBlock();
    Q_EMIT requestSent();
    const quint64 serial = ++m_serial;
    // Gate 0: the report is taken whatever screen is current.
    m_client.account(m_config.game, fromDay, toDay, 0, this, [this, serial](const ServerResult<AccountReply> &result) {
        // With two requests in a row, the first reply carries serial 1 while m_serial is 2 and is
        // dropped, even if it arrives last.
        if (serial == m_serial && result.isReply())
            takeReport(*result.reply);
    });
}

void ReportPanel::takeReport(const AccountReply &reply)
{
    // A refused report changes nothing: the block stays hidden and m_totals keeps what it held.
    if (reply.status != ReplyStatus::True)
        return;
    m_totals.report_fromDate = DateText::reportDate(reply.fromDate);
    m_totals.report_toDate = DateText::reportDate(reply.toDate);
    m_totals.report_salePoint = reply.playPoint;
    m_totals.report_winPoint = reply.winPoint;
    m_totals.report_comnPoint = reply.commissionPoint;
    m_totals.report_ntpPoint = reply.ntpPoint;
    m_totals.report_optPoint = reply.agentPoint;
    // The block shows the dates as the reply has them, while m_totals gets them through DateText.
    // The list needs an entry for each value item, because the loop below indexes it by position
    // in m_values.
    const QStringList shown = {reply.fromDate,
                               reply.toDate,
                               reply.playPoint.toFixed2(),
                               reply.winPoint.toFixed2(),
                               reply.commissionPoint.toFixed2(),
                               reply.ntpPoint.toFixed2(),
                               reply.agentPoint.toFixed2()};
    for (int i = 0; i < m_values.size(); ++i)
        m_values.at(i)->setText(shown.at(i));
    datas->show();
    update();
}

void ReportPanel::emptyBlock()
{
    for (TextItem *value : std::as_const(m_values))
        value->setText(QString());
    datas->hide();
    // The panel's own paint draws a hint when the block is hidden, and the panel is cached, so a
    // change of the block's visibility has to be followed by update() on the panel.
    update();
}

void ReportPanel::closePickers()
{
    m_from->picker()->RemoveCalendar();
    m_to->picker()->RemoveCalendar();
}

QString ReportPanel::message() const
{
    return m_message->text();
}

void ReportPanel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (datas->isVisible())
        return;
    painter->setPen(QColor(Theme::TextMuted));
    painter->setFont(Theme::font(17));
    painter->drawText(QRectF(BlockLeft, BlockTop, BlockWidth, BlockHeight), Qt::AlignCenter,
                      QStringLiteral("Choose two days and press %1").arg(m_config.reportViewLabel));
}
