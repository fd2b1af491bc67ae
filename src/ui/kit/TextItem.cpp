#include "ui/kit/TextItem.h"

#include "ui/kit/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

TextItem::TextItem(const QRectF &box, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_color(Theme::Text)
    , m_font(Theme::font(18))
{
}

void TextItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TextItem::setColor(QColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TextItem::setFont(const QFont &font)
{
    m_font = font;
    update();
}

void TextItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextItem::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}

void TextItem::setShrinkToFit(bool shrink)
{
    m_shrinkToFit = shrink;
    update();
}

void TextItem::setBox(const QRectF &box)
{
    prepareGeometryChange();
    m_box = box;
}

void TextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text.isEmpty())
        return;
    QFont font = m_font;
    if (m_shrinkToFit && !m_wordWrap) {
        const qreal width = QFontMetricsF(font).horizontalAdvance(m_text);
        if (width > m_box.width() && width > 0)
            font.setPixelSize(qMax(8, int(font.pixelSize() * m_box.width() / width)));
    }
    painter->setFont(font);
    painter->setPen(m_color);
    // drawText with a plain QString never parses markup; Qt::TextSingleLine keeps stray newlines from a server
    // text out of one-line fields.
    int flags = int(m_alignment);
    flags |= m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter->drawText(m_box, flags, m_text);
}
