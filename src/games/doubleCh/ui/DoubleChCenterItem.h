#pragma once

#include <QGraphicsObject>

class BonusBadgeItem;
class TextItem;

// The centre of the two wheels, `doubleCenter`: frame 1 neutral (the game's mark), frame 2 the drawn number in
// its result text, frame 3 the number with the bonus sign `bonus_window` at the frame of the multiplier. Centred
// on its origin.
class DoubleChCenterItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(int frame READ frame WRITE gotoFrame)
public:
    enum { Type = UserType + 162 };

    explicit DoubleChCenterItem(qreal radius, QGraphicsItem *parent = nullptr);

    int frame() const { return m_frame; }
    void gotoFrame(int frame);
    // Frame 2 with the number; frame 3 with the number and the bonus when the multiplier is above 1.
    void showResult(const QString &number, int bonus);
    TextItem *resultText() const { return m_result; }
    BonusBadgeItem *bonusWindow() const { return m_bonus; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    qreal m_radius;
    int m_frame = 0; // none yet: the constructor shows the first
    TextItem *m_result;
    BonusBadgeItem *m_bonus;
};
