#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QString>

class TextItem;

// The chips drawn on one digit of the board: one image per chip of the digit's amount split into 500, 100, 50,
// 10, 5, 2 and 1, the largest at the bottom, each a little higher than the one below, and the digit's whole
// amount on the top chip (`bet_txt`). The images are child items named after their chip (`s2wzelCoin500` ...).
// It takes no mouse input: the digit's cell under it does.
class SingleChChipStackItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 403 };
    static constexpr qreal ChipWidth = 50;
    static constexpr qreal ChipFace = 22; // the chip's face seen from above, as an ellipse
    static constexpr qreal Rise = 4;      // each chip stands this much higher than the one below

    // The stack stands on its origin, centred.
    explicit SingleChChipStackItem(QGraphicsItem *parent = nullptr);

    // The images bottom first, with the amount they stand for; no images empties the stack and its text.
    void setStack(const QList<int> &images, qint64 amount);
    int imageCount() const { return int(m_images.size()); }
    QList<int> images() const;
    QString amountText() const { return m_amountText; }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QList<QGraphicsObject *> m_images;
    QString m_amountText;
};
