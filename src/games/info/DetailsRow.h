#pragma once

#include "games/info/ListRowItem.h"

// One staked position of a ticket in the details window: the position, the stake and what it won (empty when it
// won nothing).
class DetailsRow : public ListRowItem
{
    Q_OBJECT
public:
    enum
    {
        Type = UserType + 43
    };
    static constexpr qreal Width = 470;

    DetailsRow(const QString &betPosition, const QString &play, const QString &won, int index, qreal spacing,
               ScrollPaneItem *pane, QGraphicsItem *parent);

    QString betPosition() const { return m_betPosition; }
    QString play() const { return m_play; }
    QString won() const { return m_won; }

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_betPosition;
    QString m_play;
    QString m_won;
    int m_index;
};
