#pragma once

#include <QGraphicsObject>
#include <QPointer>

class AnimationClock;
class TextItem;

// A rolling message strip: the text runs from the right edge to the left, over and over, stepping on the
// screen's animation beat. The text lies in a child
// `msgBox` as `admin_msg_txt`, as the screens name it.
class MessageStripItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 4 };

    MessageStripItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void start();
    void stop();
    bool isRolling() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void step();
    void relayout();

    QRectF m_box;
    QGraphicsObject *m_msgBox;
    TextItem *m_text;
    QPointer<AnimationClock> m_clock; // while it rolls
    qreal m_offset = 0;
    qreal m_textWidth = 0;
};
