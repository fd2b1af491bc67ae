#include "ui/kit/TextItem.h"

#include "ui/kit/Theme.h"

#include <QFontInfo>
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
    painter->setPen(m_color);
    // drawText with a plain QString never parses markup; Qt::TextSingleLine keeps stray newlines from a server
    // text out of one-line fields.
    const int flags = int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (!m_shrinkToFit || m_wordWrap) {
        painter->setFont(m_font);
        painter->drawText(m_box, flags, m_text);
        return;
    }
    constexpr int SmallestPixels = 9;
    QFont font = m_font;
    const qreal width = QFontMetricsF(font).horizontalAdvance(m_text);
    if (width <= m_box.width() || width <= 0) {
        painter->setFont(font);
        painter->drawText(m_box, flags, m_text);
        return;
    }
    const int base = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int shrunk = int(base * m_box.width() / width);
    if (shrunk >= SmallestPixels) {
        font.setPixelSize(shrunk);
        painter->setFont(font);
        painter->drawText(m_box, flags, m_text);
        return;
    }
    // Two lines at the size that fits the box's width and height, when a blank gives a place to break.
    const int blank = m_text.lastIndexOf(QLatin1Char(' '));
    if (blank > 0) {
        const QString first = m_text.left(blank);
        const QString second = m_text.mid(blank + 1);
        QFont two = m_font;
        const QFontMetricsF metrics(two);
        const qreal wider = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        const int byWidth = wider > 0 ? int(base * m_box.width() / wider) : base;
        const int byHeight = int(base * m_box.height() / (2.0 * metrics.height()));
        const int size = qMin(base, qMin(byWidth, byHeight));
        if (size >= SmallestPixels) {
            two.setPixelSize(size);
            painter->setFont(two);
            const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
            painter->drawText(m_box, int(horizontal | Qt::AlignVCenter), first + QLatin1Char('\n') + second);
            return;
        }
    }
    font.setPixelSize(SmallestPixels);
    painter->setFont(font);
    painter->drawText(m_box, flags, QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, m_box.width()));
}
