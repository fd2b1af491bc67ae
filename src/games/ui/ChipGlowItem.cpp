/*
 * Paints a looping halo with circling sparks and moves it to the selected chip. The item's box is
 * centred on its own origin, so setting its position to a chip's centre is enough to line the two
 * up.
 */
#include "games/ui/ChipGlowItem.h"

#include "games/ui/ChipItem.h"

#include <QPainter>

namespace {
constexpr int GlowFrames = 36;
constexpr int GlowFps = 24;

void paintGlow(QPainter *p, const QRectF &box, int frame)
{
    // Raised by 4 to match the lift ChipItem gives a selected chip.
    const QPointF c = box.center() - QPointF(0, 4);
    const qreal r = box.width() / 2;
    QRadialGradient halo(c, r);
    // Clear up to 0.62 of the radius, so the chip's face stays uncovered. For a diameter of 100
    // the radius is 70 and the light peaks at 54.6, just outside the chip.
    halo.setColorAt(0.62, QColor(255, 210, 90, 0));
    halo.setColorAt(0.78, QColor(255, 214, 100, 150));
    halo.setColorAt(1.0, QColor(255, 200, 60, 0));
    p->setPen(Qt::NoPen);
    p->setBrush(halo);
    p->drawEllipse(c, r, r);
    // Three sparks run round the ring.
    for (int i = 0; i < 3; ++i) {
        p->save();
        p->translate(c);
        // Each frame turns the sparks by 10 degrees, so frame 36 completes the circle and frame 1
        // follows without a jump.
        p->rotate(frame * (360.0 / GlowFrames) + i * 120);
        QRadialGradient spark(QPointF(0, -r * 0.8), r * 0.18);
        spark.setColorAt(0, QColor(255, 255, 230, 240));
        spark.setColorAt(1, QColor(255, 220, 120, 0));
        p->setBrush(spark);
        p->drawEllipse(QPointF(0, -r * 0.8), r * 0.18, r * 0.18);
        p->restore();
    }
}
} // namespace

ChipGlowItem::ChipGlowItem(qreal chipDiameter, QGraphicsItem *parent)
    : ClipItem(QRectF(-chipDiameter * 0.7, -chipDiameter * 0.7, chipDiameter * 1.4, chipDiameter * 1.4), GlowFrames,
               paintGlow, parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // It loops on the selected chip for as long as the board is open; its frames depend on the frame alone.
    setFramesCached(true);
}

void ChipGlowItem::placeOn(const ChipItem *chip)
{
    if (!chip)
        return;
    setPos(chip->centerInParent());
    show();
    // A running loop is left alone, so choosing another chip does not restart the turn.
    if (!isPlaying())
        play(GlowFps, true);
}

void ChipGlowItem::showSelection(const QList<ChipItem *> &chips, int selected)
{
    for (int i = 0; i < chips.size(); ++i)
        chips[i]->setSelectedLook(i == selected);
    if (selected >= 0 && selected < chips.size())
        placeOn(chips[selected]);
}
