#pragma once

#include <QGraphicsObject>

class ScrollPaneItem;
struct InfoPageConfig;

// RULES: the game's rules, laid out as headed sections in a scroll pane.
class RulesPanel : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal Width = 1180;
    static constexpr qreal Height = 576;

    RulesPanel(const InfoPageConfig &config, QGraphicsItem *parent);

    // Points the pane at the rules again, from the top.
    void openTab();
    ScrollPaneItem *pane() const { return m_pane; }
    QGraphicsObject *rules() const { return m_rules; }

    QRectF boundingRect() const override { return QRectF(0, 0, Width, Height); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    ScrollPaneItem *m_pane;
    QGraphicsObject *m_rules;
};
