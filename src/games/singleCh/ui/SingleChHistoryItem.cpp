/*
 * Builds the ten result boxes and the ring round the latest, and moves the strip with one shared
 * timer. panTo and growLatestFromHalf each set the tween kind, zero the elapsed time and start the
 * timer; step then advances whichever tween is current, so only one runs at a time. A completed
 * pan emits panFinished, while a completed grow ends silently. The boxes' contents are set from
 * outside through box().
 */
#include "games/singleCh/ui/SingleChHistoryItem.h"

#include "games/singleCh/ui/SingleChLook.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/FrameTicker.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/Controls.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "utils/time/TimeSource.h"

#include <QPainter>

#include <cmath>

namespace {

// The ball leaves the lower part of the box to the draw's time, which a server sends as a date and a clock: two
// lines of a narrow face.
constexpr qreal BallSize = 27;

QRectF boxRect(int index)
{
    // Box 0 spans x -47.2 to -2.2 and box 9 starts at -490, just inside the strip's left end at
    // -492.
    return QRectF(-(index + 1) * SingleChHistoryItem::Pitch + 2, 0, SingleChHistoryItem::BoxWidth,
                  SingleChHistoryItem::BoxHeight);
}

// Frame d + 1: a ball in the digit's wheel colour (the digit itself is one of the box's texts).
void paintBox(QPainter *p, const QRectF &r, int frame)
{
    p->setPen(QPen(QColor(0xff33456e), 1));
    p->setBrush(Theme::verticalGradient(r, QColor(0xff1b2745), QColor(0xff111a30)));
    p->drawRoundedRect(r, 8, 8);
    SingleChLook::paintBall(p, QPointF(r.center().x(), r.top() + 3 + BallSize / 2), BallSize / 2, frame - 1);
}

qreal easeOut(qreal t)
{
    // A cubic that starts fast and settles slowly: at t = 0.5 it has already covered 0.875 of the
    // way.
    return 1 - std::pow(1 - t, 3);
}

} // namespace

SingleChHistoryItem::SingleChHistoryItem(QGraphicsItem *parent) : QGraphicsObject(parent), m_timer(new Timer(this))
{
    setObjectName(QStringLiteral("s2w_hist_pannel"));
    setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < BoxCount; ++i) {
        const QRectF r = boxRect(i);
        Box b;
        b.box = new ClipItem(r, 10, paintBox, this);
        b.box->setObjectName(QStringLiteral("history_box_") + QString::number(i));
        // The grow tween scales the box, which must swell about its own middle and not about the
        // strip's origin.
        b.box->setTransformOriginPoint(r.center());
        b.box->setFramesCached(true);
        const QRectF ball(r.left(), r.top() + 3, r.width(), BallSize);
        const auto makeText = [&](const QString &name, const QRectF &box, qreal size, QColor colour) {
            return Controls::text(
                name, box, {.size = size, .color = colour, .align = Qt::AlignCenter, .weight = QFont::Black}, b.box);
        };
        b.number_txt = makeText(QStringLiteral("number_txt"), ball, 16, QColor(0xffffffff));
        b.bonusnumber_txt = makeText(QStringLiteral("bonusnumber_txt"), ball, 16, QColor(0xffffe27a));
        // The ball ends at y 30, so the time gets the band from 30.5 to 51.5.
        const qreal timeTop = ball.bottom() + 0.5;
        b.time_txt =
            makeText(QStringLiteral("time_txt"), QRectF(r.left(), timeTop, r.width(), r.bottom() - 0.5 - timeTop), 10,
                     QColor(Theme::TextMuted));
        QFont narrow = Theme::font(10, QFont::Bold);
        narrow.setFamily(QStringLiteral("Liberation Sans Narrow"));
        b.time_txt->setFont(narrow);
        b.time_txt->setShrinkToFit(true);
        b.bns = new BonusBadgeItem(QRectF(r.right() - 19, r.top() - 1, 21, 21), b.box);
        b.bns->setObjectName(QStringLiteral("bns"));
        m_boxes.append(b);
    }
    m_highlight = new ClipItem(
        boxRect(0).adjusted(-3, -3, 3, 3), 20,
        [](QPainter *p, const QRectF &r, int frame) {
            // Frame 1 gives 0.5, frame 6 the peak of 1 and frame 16 the low of 0. A frame 21 would
            // equal frame 1, so the loop has no jump.
            const qreal pulse = 0.5 + 0.5 * std::sin(2 * M_PI * (frame - 1) / 20.0);
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(QColor(242, 179, 61, int(110 + 120 * pulse)), 2.5 + pulse));
            p->drawRoundedRect(r, 10, 10);
        },
        this);
    m_highlight->setObjectName(QStringLiteral("s2w_his_high"));
    // It pulses on the latest result for as long as the screen stands: its frames are drawn once and copied.
    m_highlight->setFramesCached(true);
    m_highlight->setZValue(5);
    m_highlight->hide();

    m_timer->setInterval(FrameTicker::FrameMs);
    connect(m_timer, &Timer::timeout, this, &SingleChHistoryItem::step);
}

const SingleChHistoryItem::Box &SingleChHistoryItem::box(int index) const
{
    // An index out of range yields a box whose pointers are all null, so a caller that is not sure
    // of its index must test them.
    static const Box none;
    return index >= 0 && index < m_boxes.size() ? m_boxes[index] : none;
}

QRectF SingleChHistoryItem::boundingRect() const
{
    return QRectF(-BoxCount * Pitch, 0, BoxCount * Pitch, BoxHeight);
}

void SingleChHistoryItem::panTo(qreal target)
{
    m_tween = Tween::Pan;
    m_elapsed = 0;
    // The slide starts from wherever the strip stands now, so it can take over from a pan cut
    // short.
    m_from = x();
    m_to = target;
    m_timer->start();
}

void SingleChHistoryItem::growLatestFromHalf()
{
    m_tween = Tween::Grow;
    m_elapsed = 0;
    m_boxes[0].box->setScale(0.5);
    m_timer->start();
}

void SingleChHistoryItem::stopTweens()
{
    // Stopping emits no panFinished and leaves x where the tween had brought it; only the scale of
    // box 0 is restored.
    m_timer->stop();
    m_tween = Tween::None;
    m_boxes[0].box->setScale(1);
}

bool SingleChHistoryItem::isPanning() const
{
    return m_tween == Tween::Pan && m_timer->isActive();
}

void SingleChHistoryItem::step()
{
    // Time is counted in ticks of fixed length, not measured, so late ticks stretch the tween
    // instead of making it skip.
    m_elapsed += FrameTicker::FrameMs;
    switch (m_tween) {
    case Tween::None:
        m_timer->stop();
        return;
    case Tween::Pan: {
        const qreal t = qMin<qreal>(1, qreal(m_elapsed) / PanMs);
        setX(m_from + (m_to - m_from) * easeOut(t));
        if (t >= 1) {
            // The tween is closed before the signal goes out, so a slot may start the next one,
            // such as the grow, without step wiping it out afterwards.
            m_timer->stop();
            m_tween = Tween::None;
            Q_EMIT panFinished();
        }
        return;
    }
    case Tween::Grow: {
        const qreal t = qMin<qreal>(1, qreal(m_elapsed) / GrowMs);
        m_boxes[0].box->setScale(0.5 + 0.5 * easeOut(t));
        if (t >= 1) {
            m_timer->stop();
            m_tween = Tween::None;
        }
        return;
    }
    }
}
