#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QPixmap>
#include <QStringList>

// A text field of a screen. It always shows plain text: a server text such as "<b>x</b>" is drawn literally,
// never interpreted as markup. However long a text the server sends, the item keeps and lays out only what a field
// can show: a line of one-line text shows fewer than MaxLineCharacters even at the smallest size, and no wrapped
// box of the terminal holds MaxCharacters; a cut text ends in an ellipsis.
class TextItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 2 };
    static constexpr int MaxLineCharacters = 400;
    static constexpr int MaxCharacters = 4000;

    // `text` cut to at most `limit` characters, the last of them an ellipsis when anything was cut.
    static QString cut(const QString &text, int limit);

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
    // ticket id can be longer than the layout expects). Below the smallest readable size a text with blanks is
    // broken at them on as many lines as the box is high enough for (two lines as even as they can be); what
    // still does not fit ends in an ellipsis, never cut mid-glyph at the box's edge.
    void setShrinkToFit(bool shrink);
    // How the text is drawn: its font and its lines; `whole` is false when it ends in an ellipsis.
    struct Layout
    {
        QFont font;
        QStringList lines;
        bool whole = true;
    };
    Layout layout() const;
    void setBox(const QRectF &box);
    // Draws the text once into a picture at the device's resolution and from then on only that picture, however
    // often the item is painted: for a text that moves, such as a rolling strip.
    void setCachedPicture(bool cached);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void drawText(QPainter *painter) const;
    void dropPicture();

    QRectF m_box;
    QString m_text;
    QColor m_color;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    bool m_shrinkToFit = false;
    bool m_cachedPicture = false;
    QPixmap m_picture;
    qreal m_pictureScale = 0;
};
