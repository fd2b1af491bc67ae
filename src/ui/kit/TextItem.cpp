#include "ui/kit/TextItem.h"

#include "ui/kit/DevicePicture.h"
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
    // The box lies at a fraction of a pixel (a rolling strip moves it so on every step).
    const PictureSampling smooth(painter, true);
    painter->drawPixmap(m_box, m_picture, QRectF(m_picture.rect()));
}

namespace {
constexpr int SmallestPixels = 9;

// The lines of `words` broken at blanks so that each fits `width` in `metrics`, each line as full as it can be;
// empty when a single word is wider than `width`.
QStringList wrapAtBlanks(const QStringList &words, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString &word : words) {
        if (metrics.horizontalAdvance(word) > width)
            return {};
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        lines << line;
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Two lines broken at the blank that leaves the wider of them narrowest: a date and a clock time read as two
// lines of their own, not as a long line and a short one.
QStringList balancedTwoLines(const QStringList &words, const QFontMetricsF &metrics)
{
    QStringList best;
    qreal bestWidth = 0;
    for (int i = 1; i < words.size(); ++i) {
        const QString first = words.mid(0, i).join(QLatin1Char(' '));
        const QString second = words.mid(i).join(QLatin1Char(' '));
        const qreal wider = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (best.isEmpty() || wider < bestWidth) {
            best = {first, second};
            bestWidth = wider;
        }
    }
    return best;
}
} // namespace

TextItem::Layout TextItem::layout() const
{
    Layout out;
    out.font = m_font;
    const QString text = m_wordWrap ? m_text : cut(m_text, MaxLineCharacters);
    out.lines = QStringList{text};
    if (!m_shrinkToFit || m_wordWrap || text.isEmpty())
        return out;
    const qreal width = QFontMetricsF(out.font).horizontalAdvance(text);
    if (width <= m_box.width() || width <= 0)
        return out;
    const int base = m_font.pixelSize() > 0 ? m_font.pixelSize() : QFontInfo(m_font).pixelSize();
    const int shrunk = int(base * m_box.width() / width);
    if (shrunk >= SmallestPixels) {
        out.font.setPixelSize(shrunk);
        return out;
    }
    // Broken at its blanks, on as many lines as the box's height holds, at the largest size that fits.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 1) {
        for (int size = base; size >= SmallestPixels; --size) {
            QFont font = m_font;
            font.setPixelSize(size);
            const QFontMetricsF metrics(font);
            QStringList lines = wrapAtBlanks(words, metrics, m_box.width());
            if (lines.isEmpty() || lines.size() * metrics.height() > m_box.height())
                continue;
            if (lines.size() == 2)
                lines = balancedTwoLines(words, metrics);
            out.font = font;
            out.lines = lines;
            return out;
        }
    }
    out.font.setPixelSize(SmallestPixels);
    out.lines = QStringList{QFontMetricsF(out.font).elidedText(text, Qt::ElideRight, m_box.width())};
    out.whole = false;
    return out;
}

void TextItem::drawText(QPainter *painter) const
{
    painter->setPen(m_color);
    const Layout shown = layout();
    painter->setFont(shown.font);
    if (shown.lines.size() > 1) {
        const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
        painter->drawText(m_box, int(horizontal | Qt::AlignVCenter), shown.lines.join(QLatin1Char('\n')));
        return;
    }
    // drawText with a plain QString never parses markup; Qt::TextSingleLine keeps stray newlines from a server
    // text out of one-line fields.
    const int flags = int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter->drawText(m_box, flags, shown.lines.value(0));
}
