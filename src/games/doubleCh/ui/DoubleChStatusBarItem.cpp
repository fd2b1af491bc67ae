/*
 * Paints a pill-shaped bar as a clip whose frame number alone decides how much light lies on it,
 * with the text as a child on top. A new message sets the text and runs the frames. Emptying stops
 * them and returns to the unlit frame.
 */
#include "games/doubleCh/ui/DoubleChStatusBarItem.h"

#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
void paintBar(QPainter *p, const QRectF &r, int frame)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff121b30), QColor(0xff0a1222)));
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    if (frame < 2)
        return;
    // A band of warm light runs across the bar once, then leaves a soft gold edge.
    const qreal t = qreal(frame - 2) / (DoubleChStatusBarItem::FrameCount - 2);
    // With 18 frames, t is 0 at frame 2, 0.5 at frame 10 and 1 at frame 18. Both ends of the
    // gradient are transparent, so only a 160-unit band around x is tinted, brightest at x + 8.
    const qreal x = r.left() + t * r.width();
    QLinearGradient sweep(x - 120, 0, x + 40, 0);
    sweep.setColorAt(0, QColor(242, 179, 61, 0));
    sweep.setColorAt(0.8, QColor(242, 179, 61, 90));
    sweep.setColorAt(1, QColor(242, 179, 61, 0));
    p->setPen(Qt::NoPen);
    p->setBrush(sweep);
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(242, 179, 61, int(80 + 120 * t)), 1.4));
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
}
} // namespace

DoubleChStatusBarItem::DoubleChStatusBarItem(const QRectF &box, QGraphicsItem *parent)
    : ClipItem(box, FrameCount, paintBar, parent), m_text(new TextItem(box.adjusted(18, 0, -18, 0), this))
{
    setObjectName(QStringLiteral("status_bar_mc"));
    setAcceptedMouseButtons(Qt::NoButton);
    m_text->setObjectName(QStringLiteral("txt"));
    m_text->setFont(Theme::font(box.height() * 0.55, QFont::Black));
    m_text->setColor(QColor(0xffffe08a));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setShrinkToFit(true);
}

void DoubleChStatusBarItem::showMessage(const QString &message)
{
    m_text->setText(message);
    gotoFrame(2);
    play(30, false);
}

void DoubleChStatusBarItem::empty()
{
    // Stopped before the text and frame are reset, so a sweep still running does not carry the bar
    // on from frame 1.
    stop();
    m_text->setText(QString());
    gotoFrame(1);
}
