#pragma once

#include <QGraphicsObject>

class DateRangePicker;
class TextItem;

// A labelled date text of the page with its picker beside it. The picker shows no date of its own: every APPLY
// and DATE_RANGE_CHANGE of it writes its date into this box's text as DD/MM/YYYY. The picker is made in the
// box's parent, so its pop-up opens over the whole panel rather than inside the box.
class DateBox : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal LabelWidth = 64;
    static constexpr qreal FieldWidth = 150;
    static constexpr qreal Height = 44;

    // `textName` and `pickerName` are the objectNames of the text and the picker.
    DateBox(const QString &label, const QString &textName, const QString &pickerName, QGraphicsItem *parent);

    void setPosition(const QPointF &pos);
    // The picker's set-up: D/M/Y, DOWN, the given day, and its text written once.
    void setUp(const QDate &today);
    QString text() const;
    void setText(const QString &text);
    void showDate(); // writes the picker's date into the text
    DateRangePicker *picker() const { return m_picker; }
    TextItem *textItem() const { return m_text; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QString m_label;
    TextItem *m_text;
    DateRangePicker *m_picker;
};
