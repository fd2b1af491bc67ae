#pragma once

#include "games/info/ListRowItem.h"
#include "terminal/server/GameSummaryReply.h"

#include <QColor>
#include <QStringList>

#include <array>

struct InfoPageConfig;

// One ticket of the history list: thirteen texts from one position of the history reply's parallel arrays, the
// ticket id it stands for, and a base look that is plain (frame 1) or selected (frame 2). Unlike the other rows it
// keeps no pixmap: a page holds fifty of them, and fifty row-sized pixmaps (or the ten seen at once) would push
// the page's and the screen's own caches out of Qt's pixmap cache, so that a frame of the list drew those again.
// What a cell shows (its font, colour and text cut to the cell) is worked out once, when the row is made.
class HistoryRow : public ListRowItem
{
    Q_OBJECT
public:
    enum
    {
        Type = UserType + 42
    };
    static constexpr qreal Spacing = 50;
    static constexpr int ColumnCount = 13;
    static constexpr std::array<qreal, ColumnCount> ColumnWidths = {122, 74,  86, 68,  68, 68, 86,
                                                                    104, 100, 94, 100, 94, 100};
    static qreal width();
    static qreal columnLeft(int column);
    // The texts' names, in column order.
    static const QStringList &textNames();
    // The colour of a ticket status, or none for a status that keeps the text's own colour.
    static std::optional<QColor> statusColour(GameSummaryReply::TicketStatus status);

    HistoryRow(const GameSummaryReply::Row &row, const InfoPageConfig &config, int index, ScrollPaneItem *pane,
               QGraphicsItem *parent);

    QString Id() const { return m_id; }
    // A text by its name ("txt_ticket_id" ... "txt_ticket_time"); "" for an unknown name.
    QString text(const QString &name) const;
    QColor statusTextColour() const { return m_statusColour; }
    int baseFrame() const { return m_baseFrame; }
    void setBaseFrame(int frame);

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF cellBox(int column) const;

    QString m_id;
    std::array<QString, ColumnCount> m_texts;
    std::array<QString, ColumnCount> m_shown; // m_texts cut to their cells
    QColor m_statusColour;
    int m_index;
    int m_baseFrame = 1;
};
