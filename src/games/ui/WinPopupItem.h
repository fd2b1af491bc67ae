#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QTransform>

class BonusBadgeItem;
class TextItem;
class Timer;

// The win window after a winning draw: "YOU WIN", the amount in `win_txt` and, for a bonus draw, the multiplier
// badge. popUp() shows it with a short grow-in on the terminal's clock; dismiss() hides it and empties the amount.
// While shown it takes every click, right-button press and hover over it and does nothing with them: a game may
// keep it up over the board while betting is open, and a cell it hides must not take chips unseen.
class WinPopupItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 111 };

    // The box is centred on the item's origin, so the grow-in scales about the middle.
    explicit WinPopupItem(const QSizeF &size, QGraphicsItem *parent = nullptr);

    TextItem *winText() const { return m_winText; }
    BonusBadgeItem *bonusBadge() const { return m_bonus; }
    void setWin(const QString &amount);
    void setBonus(int multiplier);
    void setHeadline(const QString &headline);

    void popUp();
    void dismiss();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void growStep();
    void paintWindow(QPainter *p) const;

    QRectF m_box;
    QString m_headline;
    TextItem *m_winText;
    BonusBadgeItem *m_bonus = nullptr;
    Timer *m_grow;
    int m_growFrame = 0;
    QPixmap m_picture; // the window without its texts' items, on the device's pixels for m_pictureTransform
    QTransform m_pictureTransform;
};
