/*
 * Lays out and paints one ticket row of the history list. The constructor turns a reply row into
 * thirteen texts in column order and cuts each to its cell; paint() then draws the cut texts
 * without measuring them again. The column index ties the parts together: widths, names, texts,
 * fonts and colours rely on the same order, so a column moved in one place must move in the
 * others.
 */
#include "games/info/HistoryRow.h"

#include "games/info/InfoPageConfig.h"
#include "games/info/InfoTexts.h"
#include "terminal/server/DateText.h"
#include "ui/kit/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// These positions must match textNames() and the order in which m_texts is filled, since paint()
// picks the status and result colours by them.
constexpr int StatusColumn = 7;
constexpr int ResultColumn = 8;

bool isEmphasised(int column)
{
    return column == 0 || column == StatusColumn || column == ResultColumn;
}

// Measuring and painting both take their fonts from here; if the two differed, the cut texts would
// no longer fit their cells.
QFont cellFont(int column)
{
    return isEmphasised(column) ? Theme::font(14, QFont::Bold) : Theme::font(14);
}
} // namespace

qreal HistoryRow::width()
{
    qreal sum = 0;
    for (qreal w : ColumnWidths)
        sum += w;
    return sum;
}

// Adds up the widths before the column: column 2 starts at 122 + 74 = 196. A column past the end
// gets the full width, 1164, instead of reading beyond the array.
qreal HistoryRow::columnLeft(int column)
{
    qreal x = 0;
    for (int i = 0; i < column && i < ColumnCount; ++i)
        x += ColumnWidths[size_t(i)];
    return x;
}

const QStringList &HistoryRow::textNames()
{
    static const QStringList names = {
        QStringLiteral("txt_ticket_id"),  QStringLiteral("txt_game_id"),   QStringLiteral("txt_start_point"),
        QStringLiteral("txt_played"),     QStringLiteral("txt_won"),       QStringLiteral("txt_end"),
        QStringLiteral("txt_end_point"),  QStringLiteral("txt_status"),    QStringLiteral("txt_result"),
        QStringLiteral("txt_draw_date"),  QStringLiteral("txt_draw_time"), QStringLiteral("txt_ticket_date"),
        QStringLiteral("txt_ticket_time")};
    return names;
}

std::optional<QColor> HistoryRow::statusColour(GameSummaryReply::TicketStatus status)
{
    switch (status) {
    case GameSummaryReply::TicketStatus::Pending:
        return QColor(0x0066FF);
    case GameSummaryReply::TicketStatus::NoWin:
        return QColor(0xFFCC66);
    case GameSummaryReply::TicketStatus::Done:
        return QColor(0x00CC00);
    case GameSummaryReply::TicketStatus::Cancelled:
        return QColor(0xFF0000);
    case GameSummaryReply::TicketStatus::Other:
        break;
    }
    // Other ends here, and the constructor then falls back to Theme::Text.
    return std::nullopt;
}

HistoryRow::HistoryRow(const GameSummaryReply::Row &row, const InfoPageConfig &config, int index, ScrollPaneItem *pane,
                       QGraphicsItem *parent)
    : ListRowItem(QSizeF(width(), Spacing - 4), pane, parent), m_id(row.ticketId),
      m_statusColour(statusColour(row.ticketStatus).value_or(QColor(Theme::Text))), m_index(index)
{
    setObjectName(QStringLiteral("item_infoHistory"));
    setCacheMode(NoCache);
    // Rows stand 50 apart but are 46 high, which leaves a gap of 4: row 3 starts at y 150.
    setPos(0, Spacing * index);
    setClickable(true);
    // One entry for each name in textNames(), in the same order. The draw time and the ticket time
    // each fill two columns, a date and a time.
    m_texts = {row.ticketId,
               row.drawNumber,
               row.startPoint,
               row.play,
               row.win,
               row.end,
               row.endPoint,
               row.ticketStatusText,
               InfoTexts::historyResultText(config, row.result, row.bonus, row.resultAsSent),
               DateText::historyDate(row.drawTime),
               DateText::historyTime(row.drawTime),
               DateText::historyDate(row.ticketTime),
               DateText::historyTime(row.ticketTime)};
    const QFontMetrics plain(cellFont(1));
    const QFontMetrics bold(cellFont(0));
    for (int c = 0; c < ColumnCount; ++c) {
        const QFontMetrics &metrics = isEmphasised(c) ? bold : plain;
        // Only the shown copy is cut; m_texts keeps the full text, which text() returns.
        m_shown[size_t(c)] = metrics.elidedText(m_texts[size_t(c)], Qt::ElideRight, int(cellBox(c).width()));
    }
}

QString HistoryRow::text(const QString &name) const
{
    const qsizetype at = textNames().indexOf(name);
    return at < 0 ? QString() : m_texts[size_t(at)];
}

void HistoryRow::setBaseFrame(int frame)
{
    if (frame == m_baseFrame)
        return;
    m_baseFrame = frame;
    update();
}

// The text starts 6 inside its column and stops 4 short of the next: column 1 is 74 wide and
// leaves 64 for text.
QRectF HistoryRow::cellBox(int column) const
{
    const QRectF r = boundingRect().adjusted(1, 1, -1, -1);
    return QRectF(r.left() + columnLeft(column) + 6, r.top(), ColumnWidths[size_t(column)] - 10, r.height());
}

void HistoryRow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect().adjusted(1, 1, -1, -1);
    painter->setRenderHint(QPainter::Antialiasing);
    // Selection wins over hover: a selected row keeps its gold border and fill under the mouse.
    // Other rows alternate two fills by the parity of their index.
    const bool selected = m_baseFrame == 2;
    if (selected) {
        painter->setPen(QPen(QColor(Theme::Gold), 2));
        painter->setBrush(QColor(0xff3a3013));
    } else {
        painter->setPen(QPen(QColor(isHovered() ? 0xff51648f : Theme::Line), 1));
        painter->setBrush(QColor(m_index % 2 ? 0xff17223c : 0xff1b2844));
    }
    painter->drawRoundedRect(r, 7, 7);

    const QFont plain = cellFont(1);
    const QFont bold = cellFont(0);
    for (int c = 0; c < ColumnCount; ++c) {
        const QString &shown = m_shown[size_t(c)];
        if (shown.isEmpty())
            continue;
        painter->setFont(isEmphasised(c) ? bold : plain);
        // The pen is set for each drawn cell, because the border's colour or the last cell's would
        // otherwise carry over. Columns 9 to 12, the dates and times, are muted.
        if (c == StatusColumn)
            painter->setPen(m_statusColour);
        else if (c == ResultColumn)
            painter->setPen(QColor(Theme::Gold));
        else
            painter->setPen(QColor(c >= 9 ? Theme::TextMuted : Theme::Text));
        painter->drawText(cellBox(c), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
}
