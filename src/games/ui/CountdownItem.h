#pragma once

#include "ui/kit/TextItem.h"

// The draw countdown: big digits in a round dial whose ring shows the share of the draw left. It is a TextItem,
// so a screen may write its text and colour directly; setSeconds() does the usual form: two digits, the normal
// colour from 10 up and the warning colour below 10 ("09" .. "00").
class CountdownItem : public TextItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 110 };
    static constexpr int WarningBelow = 10;

    explicit CountdownItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    void setSeconds(int secondsLeft);
    void setPeriod(int seconds);
    void setColors(QColor normal, QColor warning);
    void setCaption(const QString &caption);
    qreal progress() const { return m_progress; }

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QColor m_normal = QColor(0xff00ff00);
    QColor m_warning = QColor(0xfffa2a05);
    QString m_caption;
    int m_period = 120;
    qreal m_progress = 1.0;
};
