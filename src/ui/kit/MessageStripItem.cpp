#include "ui/kit/MessageStripItem.h"

#include "ui/kit/AnimationClock.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// 50 px a second, a step on every tick of the screen's beat: smooth enough to read, and cheap for a strip that
// rolls all day, as it repaints with the screen's other loops.
constexpr qreal PixelsPerSecond = 50.0;
constexpr qreal StepPx = PixelsPerSecond * AnimationClock::TickMs / 1000.0;

class Holder : public QGraphicsObject
{
public:
    using QGraphicsObject::QGraphicsObject;
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};
} // namespace

MessageStripItem::MessageStripItem(const QRectF &box, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_msgBox(new Holder(this))
    , m_text(new TextItem(QRectF(), m_msgBox))
{
    setFlag(ItemClipsChildrenToShape);
    // The strip's box never changes while its text rolls over it: it is copied from a picture on every step,
    // not filled again as a rounded path as wide as the screen.
    setCacheMode(DeviceCoordinateCache);
    m_msgBox->setObjectName(QStringLiteral("msgBox"));
    m_text->setObjectName(QStringLiteral("admin_msg_txt"));
    m_text->setFont(Theme::font(box.height() * 0.5, QFont::DemiBold));
    m_text->setColor(QColor(Theme::Gold));
    // The text only moves: it is drawn once into a picture, and each step only moves the picture.
    m_text->setCachedPicture(true);
    relayout();
}

QString MessageStripItem::text() const
{
    return m_text->text();
}

void MessageStripItem::setText(const QString &text)
{
    // The strip shows the server's text as far as one line can hold it, a few widths of the strip.
    m_text->setText(TextItem::cut(text, TextItem::MaxLineCharacters));
    relayout();
    if (text.isEmpty())
        stop();
}

void MessageStripItem::relayout()
{
    m_textWidth = QFontMetricsF(m_text->font()).horizontalAdvance(m_text->text()) + 8;
    m_text->setBox(QRectF(0, m_box.top(), m_textWidth, m_box.height()));
    m_offset = m_box.right();
    m_text->setX(m_offset);
}

void MessageStripItem::start()
{
    if (m_text->text().isEmpty())
        return;
    m_offset = m_box.right();
    m_text->setX(m_offset);
    stop();
    m_clock = AnimationClock::of(this);
    if (m_clock)
        m_clock->join(this, [this] { step(); });
}

void MessageStripItem::stop()
{
    if (m_clock)
        m_clock->leave(this);
    m_clock = nullptr;
}

bool MessageStripItem::isRolling() const
{
    return m_clock && m_clock->hasListener(this);
}

void MessageStripItem::step()
{
    m_offset -= StepPx;
    if (m_offset + m_textWidth < m_box.left())
        m_offset = m_box.right();
    m_text->setX(m_offset);
}

QPainterPath MessageStripItem::shape() const
{
    QPainterPath path;
    path.addRect(m_box);
    return path;
}

void MessageStripItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(Theme::Line), 1));
    painter->setBrush(QColor::fromRgba(0xcc0a0f1c));
    painter->drawRoundedRect(m_box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
