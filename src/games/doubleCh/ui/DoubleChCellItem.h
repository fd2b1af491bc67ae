#pragma once

#include "ui/kit/ButtonItem.h"

#include <optional>

class TextItem;

// One cell of the double chance board: a digit (andar, bahar), a two-digit number, or a row or column header.
// Frame 1 shows the number alone, frame 2 the number with the amount on a chip badge below it (headers: the
// highlight), frame 3 the winning cell of the last draw. The number lies in the child text `no_txt`, the amount
// in `value_txt`; neither takes the mouse, so every press reaches the cell (pressed, rightPressed, released, and
// hoverChanged for the tool tip and the header highlight).
class DoubleChCellItem : public ButtonItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 160 };
    enum class Kind
    {
        Andar,
        Bahar,
        Number,
        Header,
    };

    DoubleChCellItem(const QRectF &box, Kind kind, const QString &number, QGraphicsItem *parent = nullptr);

    Kind kind() const { return m_kind; }
    TextItem *numberText() const { return m_number; }
    TextItem *valueText() const { return m_value; }
    QString value() const;

    // Frame 2 with the amount as given (the caller formats it), frame 1 with none, frame 3 the winner.
    void showBet(const QString &amount);
    void showEmpty();
    void showWinner();
    // A header's highlight: frame 2, or back to frame 1.
    void setHighlighted(bool on);

    // Where the pointer was last seen on the cell, in scene coordinates; none before its first visit.
    std::optional<QPointF> pointer() const { return m_pointer; }

    int type() const override { return Type; }

Q_SIGNALS:
    // The pointer moved on the cell (hovering, or dragging a press of it).
    void pointerMoved();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void layOut();
    void paintCell(QPainter *p, const QRectF &box, int frame, bool hovered, bool down) const;

    // What the texts' places and the cell's picture were laid out for.
    struct Layout
    {
        int frame = 0;
        bool withAmount = false;
        QRectF box;
        bool operator==(const Layout &) const = default;
    };

    Kind m_kind;
    TextItem *m_number;
    TextItem *m_value;
    std::optional<Layout> m_layout;
    std::optional<QPointF> m_pointer;
};
