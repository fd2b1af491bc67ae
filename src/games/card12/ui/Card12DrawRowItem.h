#pragma once

#include <QGraphicsObject>
#include <QString>

class ButtonItem;
class TextItem;

// One coming draw in the advance-draw list: its time, a check box (frame 1 clear, 2 ticked) and the row's own
// look (frame 1 plain, 2 chosen). `Id` is the draw's full date-time text as the server gave it.
class Card12DrawRowItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QString Id READ drawId)
public:
    enum
    {
        Type = UserType + 130
    };
    static constexpr qreal RowHeight = 40;

    Card12DrawRowItem(const QString &drawId, const QString &text, qreal width, QGraphicsItem *parent = nullptr);

    QString drawId() const { return m_id; }
    int frame() const { return m_frame; }
    // Row and check box together.
    void setChosen(bool chosen);
    bool isChosen() const { return m_frame == 2; }

    TextItem *timeText;
    ButtonItem *chkBox;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_id;
    qreal m_width;
    int m_frame = 1;
};
