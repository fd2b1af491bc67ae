/*
 * Shows a countdown as digits above a horizontal bar that shrinks with the frame number. Three
 * fills in different colours lie on the same track and move together, and one of them is visible
 * at a time. The frame and the colour are set by separate calls, so neither changes the other. The
 * panel and the empty track are painted by the item itself, beneath its children.
 */
#include "games/doubleCh/ui/DoubleChTimerBarItem.h"

#include "games/doubleCh/DoubleChCountdownBar.h"
#include "games/ui/LayerItem.h"
#include "games/ui/ScreenParts.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace {
ClipItem *makeFill(const QString &name, const QRectF &track, QColor light, QColor deep, QGraphicsItem *parent)
{
    // The painter runs long after this function has returned, so it captures the two colours by
    // value; references to the parameters would dangle.
    auto *fill = new ClipItem(track, DoubleChCountdownBar::FrameCount,
                              [light, deep](QPainter *p, const QRectF &r, int frame) {
                                  const qreal share = DoubleChCountdownBar::remaining(frame);
                                  if (share <= 0)
                                      return;
                                  // The width never drops below the height, which keeps the
                                  // rounded ends whole: on a track 300 wide and 18 high, a share
                                  // of 0.03 gives 9, drawn as 18. A share of zero has already
                                  // returned, so an empty bar shows nothing.
                                  const QRectF lit(r.left(), r.top(), qMax(r.height(), r.width() * share), r.height());
                                  QLinearGradient g(lit.topLeft(), lit.bottomLeft());
                                  g.setColorAt(0, light);
                                  g.setColorAt(1, deep);
                                  p->setPen(Qt::NoPen);
                                  p->setBrush(g);
                                  p->drawRoundedRect(lit, r.height() / 2, r.height() / 2);
                                  // A highlight along the top, so the bar reads as glass.
                                  p->setBrush(QColor(255, 255, 255, 60));
                                  p->drawRoundedRect(lit.adjusted(4, 2, -4, -r.height() * 0.55), 3, 3);
                              },
                              parent);
    fill->setObjectName(name);
    fill->setAcceptedMouseButtons(Qt::NoButton);
    return fill;
}
} // namespace

// The fills are built from m_track and m_container, and m_container from m_timerBar, so the class
// must declare them in that order. In a box 120 high the digits end 40 above the bottom and the
// track starts 34 above it.
DoubleChTimerBarItem::DoubleChTimerBarItem(const QRectF &box, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_box(box)
    , m_track(box.left() + 14, box.bottom() - 34, box.width() - 28, 18)
    , m_seconds(new TextItem(QRectF(box.left(), box.top() + 24, box.width(), box.height() - 64), this))
    , m_timerBar(new LayerItem(QStringLiteral("timerBarMc"), this))
    , m_container(new LayerItem(QStringLiteral("barContainerMc"), m_timerBar))
    , m_green(makeFill(QStringLiteral("greenMc"), m_track, QColor(0xff5ee08f), QColor(0xff18934c), m_container))
    , m_yellow(makeFill(QStringLiteral("yellowMc"), m_track, QColor(0xffffe16b), QColor(0xffd39a0c), m_container))
    , m_red(makeFill(QStringLiteral("redMc"), m_track, QColor(0xffff7a6e), QColor(0xffc21d1d), m_container))
{
    setObjectName(QStringLiteral("timer_slide"));
    m_seconds->setObjectName(QStringLiteral("min_txt"));
    m_seconds->setAlignment(Qt::AlignCenter);
    m_seconds->setFont(Theme::font(50, QFont::Black));
    m_seconds->setColor(QColor(Theme::Text));
    gotoFrame(DoubleChCountdownBar::FrameCount);
    showLayer(Layer::Red);
}

void DoubleChTimerBarItem::gotoFrame(int frame)
{
    m_frame = qBound(1, frame, DoubleChCountdownBar::FrameCount);
    // Hidden fills are moved too, so showLayer() can switch colour at any moment without setting
    // the frame again.
    for (ClipItem *fill : {m_green, m_yellow, m_red})
        fill->gotoFrame(m_frame);
}

ClipItem *DoubleChTimerBarItem::layer(Layer which) const
{
    switch (which) {
    case Layer::Green:
        return m_green;
    case Layer::Yellow:
        return m_yellow;
    case Layer::Red:
        return m_red;
    }
    return m_red;
}

void DoubleChTimerBarItem::showLayer(Layer which)
{
    for (Layer each : {Layer::Green, Layer::Yellow, Layer::Red})
        layer(each)->setVisible(each == which);
    // The digits take the colour of the bar.
    static const QRgb Ink[] = {0xffdff8e9, 0xffffeeb0, 0xffff8a80};
    // The enum value is the index into Ink, so Green, Yellow and Red must stay 0, 1 and 2.
    m_seconds->setColor(QColor(Ink[int(which)]));
}

bool DoubleChTimerBarItem::isLayerVisible(Layer which) const
{
    // Qt also reports an item as not visible while one of its parents is hidden, so this can be
    // false for the layer last chosen.
    return layer(which)->isVisible();
}

void DoubleChTimerBarItem::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setRenderHint(QPainter::Antialiasing);
    ScreenParts::paintPanel(p, m_box, QStringLiteral("NEXT DRAW IN"));
    // The empty track under the fill.
    p->setPen(QPen(QColor(0xff2a3656), 1));
    p->setBrush(QColor(0xff070c18));
    // The track is 2 units larger on each side and its radius grows by the same 2, leaving an even
    // rim around a full fill.
    p->drawRoundedRect(m_track.adjusted(-2, -2, 2, 2), m_track.height() / 2 + 2, m_track.height() / 2 + 2);
}
