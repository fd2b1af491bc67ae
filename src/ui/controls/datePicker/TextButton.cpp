/*
 * Measures the label whenever its text or minimum height changes and draws it centred in the
 * resulting box, which is also the click area PointerItem tests.
 */
#include "ui/controls/datePicker/TextButton.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace datePicker {

namespace {
// The label keeps a small margin round its text, as a text field sized to its text does.
constexpr qreal Gutter = 2;
} // namespace

TextButton::TextButton(const QString &text, QGraphicsItem *parent) : PointerItem(parent)
{
    setCursor(Qt::PointingHandCursor);
    setText(text);
}

void TextButton::setText(const QString &text)
{
    // Has to precede the change of m_size, as the scene still indexes the item by its old bounds.
    prepareGeometryChange();
    m_text = text;
    const QFontMetricsF metrics(style::font(11, true));
    // Text 50 wide and 14 high gives 54 by 18, or 54 by 24 with a minimum height of 24.
    m_size = QSizeF(metrics.horizontalAdvance(text) + 2 * Gutter,
                    std::max(metrics.height() + 2 * Gutter, m_minimumHeight));
    update();
}

void TextButton::setMinimumHeight(qreal height)
{
    m_minimumHeight = height;
    // Runs the measuring again with the same text, since m_size is computed only there.
    setText(m_text);
}

void TextButton::setColors(const QColor &normal, const QColor &hover)
{
    m_normal = normal;
    m_hover = hover;
    update();
}

QRectF TextButton::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void TextButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(isHovered() ? m_hover : m_normal);
    painter->setFont(style::font(11, true));
    painter->drawText(boundingRect(), Qt::AlignCenter, m_text);
}

} // namespace datePicker
