#include "ui/kit/TextItem.h"

#include "ui/kit/Theme.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

TextItem::TextItem(const QRectF &box, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_color(Theme::Text)
    , m_font(Theme::font(18))
{
}

QString TextItem::cut(const QString &text, int limit)
{
    if (text.size() <= limit || limit < 1)
        return text;
    qsizetype keep = limit - 1;
    // Never half a character: a surrogate pair stays whole or goes whole.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

void TextItem::setText(const QString &text)
{
    const QString kept = cut(text, MaxCharacters);
    if (kept == m_text)
        return;
    m_text = kept;
    dropPicture();
    update();
}

void TextItem::setCachedPicture(bool cached)
{
    m_cachedPicture = cached;
    dropPicture();
    update();
}

void TextItem::dropPicture()
{
    m_picture = QPixmap();
    m_pictureScale = 0;
}

void TextItem::setColor(QColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    dropPicture();
    update();
}

void TextItem::setFont(const QFont &font)
{
    m_font = font;
    dropPicture();
    update();
}

void TextItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    dropPicture();
    update();
}

void TextItem::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    dropPicture();
    update();
}

void TextItem::setShrinkToFit(bool shrink)
{
    m_shrinkToFit = shrink;
    dropPicture();
    update();
}

void TextItem::setBox(const QRectF &box)
{
    prepareGeometryChange();
    m_box = box;
    dropPicture();
}

void TextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text.isEmpty())
        return;
    if (!m_cachedPicture) {
        drawText(painter);
        return;
    }
    const QTransform device = painter->deviceTransform();
    const qreal scale = std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    const QSize size = (m_box.size() * scale).toSize().expandedTo(QSize(1, 1));
    if (m_picture.isNull() || !qFuzzyCompare(m_pictureScale, scale)) {
        m_picture = QPixmap(size);
        m_picture.fill(Qt::transparent);
        QPainter picture(&m_picture);
        picture.setRenderHints(painter->renderHints());
        picture.scale(scale, scale);
        picture.translate(-m_box.topLeft());
        drawText(&picture);
        m_pictureScale = scale;
    }
    painter->drawPixmap(m_box, m_picture, QRectF(m_picture.rect()));
}

void TextItem::drawText(QPainter *painter) const
{
    // One line shows no more than this, even at the smallest size: laying out the rest would only cost time.
    const QString text = m_wordWrap ? m_text : cut(m_text, MaxLineCharacters);
    painter->setPen(m_color);
    // drawText with a plain QString never parses markup; Qt::TextSingleLine keeps stray newlines from a server
    // text out of one-line fields.
    const int flags = int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (!m_shrinkToFit || m_wordWrap) {
        painter->setFont(m_font);
        painter->drawText(m_box, flags, text);
        return;
    }
    constexpr int SmallestPixels = 9;
    QFont font = m_font;
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width <= m_box.width() || width <= 0) {
        painter->setFont(font);
        painter->drawText(m_box, flags, text);
        return;
    }
    const int base = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int shrunk = int(base * m_box.width() / width);
    if (shrunk >= SmallestPixels) {
        font.setPixelSize(shrunk);
        painter->setFont(font);
        painter->drawText(m_box, flags, text);
        return;
    }
    // Two lines at the size that fits the box's width and height, when a blank gives a place to break.
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank > 0) {
        const QString first = text.left(blank);
        const QString second = text.mid(blank + 1);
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
    painter->drawText(m_box, flags, QFontMetricsF(font).elidedText(text, Qt::ElideRight, m_box.width()));
}
