#pragma once

#include <QGraphicsObject>
#include <QList>

class ButtonItem;
class DetailsRow;
class ScrollPaneItem;

// The DETAILS window of one ticket, over the history list: the staked positions with their stakes and wins. It
// swallows every press on it, so the list beneath does not react through it.
class BetDetailsWindow : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal Width = 520;
    static constexpr qreal Height = 470;

    explicit BetDetailsWindow(QGraphicsItem *parent);

    void setTicket(const QString &ticketId);
    void clearRows();
    void addRow(const QString &betPosition, const QString &play, const QString &won, qreal spacing);
    QList<DetailsRow *> rows() const { return m_rows; }
    ScrollPaneItem *pane() const { return m_pane; }
    ButtonItem *closeButton() const { return m_close; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    ScrollPaneItem *m_pane;
    ButtonItem *m_close;
    QList<DetailsRow *> m_rows;
    QString m_ticket;
    qreal m_spacing = 50;
};
