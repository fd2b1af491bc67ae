#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>

// A text field of a screen. It always shows plain text: a server text such as "<b>x</b>" is drawn literally,
// never interpreted as markup.
class TextItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 2 };

    TextItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }
    void setColor(QColor color);
    void setFont(const QFont &font);
    QFont font() const { return m_font; }
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    // A one-line text wider than its box is drawn in a smaller font rather than cut off (a server text or a
    // ticket id can be longer than the layout expects). Below the smallest readable size a text with a blank goes
    // on two lines, if the box is high enough; what still does not fit ends in an ellipsis, never cut mid-glyph
    // at the box's edge.
    void setShrinkToFit(bool shrink);
    void setBox(const QRectF &box);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF m_box;
    QString m_text;
    QColor m_color;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    bool m_shrinkToFit = false;
};
