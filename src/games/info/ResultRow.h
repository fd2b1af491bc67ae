#pragma once

#include "games/info/ListRowItem.h"

// One draw of the results of a day: its time as the server sends it and its result text.
class ResultRow : public ListRowItem
{
    Q_OBJECT
public:
    enum
    {
        Type = UserType + 41
    };
    static constexpr qreal Spacing = 53;
    static constexpr qreal Width = 700;

    ResultRow(const QString &drawTime, const QString &drawResult, int index, ScrollPaneItem *pane,
              QGraphicsItem *parent);

    QString drawTime() const { return m_drawTime; }
    QString drawResult() const { return m_drawResult; }

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_drawTime;
    QString m_drawResult;
    int m_index;
};
