#pragma once

#include <QGraphicsObject>

class ClipItem;
class LayerItem;
class TextItem;

// The countdown bar `timer_slide`: a bar that empties over the 120 frames of a draw (frame 120 − r), the seconds
// left in `min_txt`, and three colour layers `greenMc`, `yellowMc` and `redMc` inside `barContainerMc` inside
// `timerBarMc`, of which the screen shows one. Frame numbers outside 1-120 stand on the nearest end.
class DoubleChTimerBarItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(int frame READ frame WRITE gotoFrame)
public:
    enum { Type = UserType + 161 };
    enum class Layer
    {
        Green,
        Yellow,
        Red,
    };

    explicit DoubleChTimerBarItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    int frame() const { return m_frame; }
    void gotoFrame(int frame);
    // Only this layer visible.
    void showLayer(Layer layer);
    bool isLayerVisible(Layer layer) const;
    TextItem *secondsText() const { return m_seconds; }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    ClipItem *layer(Layer layer) const;

    QRectF m_box;
    QRectF m_track;
    int m_frame = 1;
    TextItem *m_seconds;
    LayerItem *m_timerBar;
    LayerItem *m_container;
    ClipItem *m_green;
    ClipItem *m_yellow;
    ClipItem *m_red;
};
