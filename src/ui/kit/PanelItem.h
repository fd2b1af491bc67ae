#pragma once

#include <QColor>
#include <QGraphicsObject>

// A panel's backdrop: a rounded, raised card with an optional title bar. A modal panel swallows every press on
// it, so nothing beneath reacts through it.
class PanelItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 7 };

    PanelItem(const QRectF &box, const QString &title = QString(), QGraphicsItem *parent = nullptr);

    void setTitle(const QString &title);
    void setFill(QColor top, QColor bottom);
    void setRadius(qreal radius);
    void setShadow(bool on);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void pressed();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF m_box;
    QString m_title;
    QColor m_top;
    QColor m_bottom;
    qreal m_radius = 16;
    bool m_shadow = true;
};
