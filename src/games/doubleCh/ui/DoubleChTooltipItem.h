#pragma once

#include <QGraphicsObject>
#include <QString>

class TextItem;

// The tool tip `double_tooltip` over a cell that holds chips: the cell's number (`tool_no`), its amount
// (`tool_play`) and what it would win (`tool_win`). It stands at the pointer and takes no mouse input, so the
// cell under it keeps its presses.
class DoubleChTooltipItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 164 };

    explicit DoubleChTooltipItem(QGraphicsItem *parent = nullptr);

    // The pointer's point in the scene, what kind of bet the cell is ("ANDAR", "BAHAR", "NUMBER") and its texts.
    void showAt(const QPointF &scenePoint, const QString &kind, const QString &number, const QString &play,
                const QString &win);
    // The tip stands wholly inside this part of the scene (the board), never over the panels beside it.
    void setBounds(const QRectF &sceneRect) { m_bounds = sceneRect; }
    QString kind() const { return m_kind; }
    // Where the tip stands, in scene coordinates.
    QRectF sceneBox() const;
    TextItem *numberText() const { return m_number; }
    TextItem *playText() const { return m_play; }
    TextItem *winText() const { return m_win; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    TextItem *m_number;
    TextItem *m_play;
    TextItem *m_win;
    QString m_kind = QStringLiteral("NUMBER");
    QRectF m_bounds;
};
