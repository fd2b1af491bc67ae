#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>

#include <functional>

// A button of the terminal with numbered frames, 1-based as the screens name them: by convention frame 1 is the
// grey (idle) look and frame 2 the active look; a check box uses 1 unticked and 2 ticked. The look of each frame
// is drawn by code; a screen with its own artwork (cards, chips) gives the button a painter of its own.
//
// Whether the button responds is a separate matter from its look: setEnabled(false) stops every mouse event.
//
// hoverChanged tells the pointer entering and leaving the button's shape, once each: also while a press holds
// the mouse (the scene sends no hover then), and a button hidden or disabled under the pointer forgets its hover,
// since the pointer may leave it unseen.
class ButtonItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(int frame READ frame WRITE setFrame)
public:
    enum { Type = UserType + 1 };

    struct Look
    {
        QColor top;
        QColor bottom;
        QColor text;
        QColor border;
    };
    using Painter = std::function<void(QPainter *, const QRectF &, int frame, bool hovered, bool down)>;

    ButtonItem(const QRectF &box, const QString &label, QGraphicsItem *parent = nullptr);

    int frame() const { return m_frame; }
    void setFrame(int frame);
    // The active look (frame 2) against the idle one (frame 1): what a toggle or a check box shows as its state.
    bool isActive() const { return m_frame == 2; }
    void setActive(bool active) { setFrame(active ? 2 : 1); }
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    void setLabelFont(const QFont &font);
    void setLook(int frame, const Look &look);
    void setPainter(Painter painter);
    void setBox(const QRectF &box);
    QRectF box() const { return m_box; }
    bool isHovered() const { return m_hovered; }
    bool isDown() const { return m_down; }

    // The stock looks of the terminal's buttons.
    static Look greyLook();
    static Look activeLook();
    static Look selectedLook();
    static Look dangerLook();

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();
    void rightPressed();
    void hoverChanged(bool hovered);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void paintStock(QPainter *painter, const QRectF &box) const;
    void setHovered(bool hovered);

    QRectF m_box;
    QString m_label;
    QFont m_font;
    int m_frame = 1;
    QHash<int, Look> m_looks;
    Painter m_painter;
    bool m_hovered = false;
    bool m_down = false;
};
