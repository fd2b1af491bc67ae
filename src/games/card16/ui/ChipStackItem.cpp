/*
 * Paints a pile of up to six chips, one more for each frame after the first, inside a clip item
 * that keeps its painted frames and lets the mouse through.
 */
#include "games/card16/ui/ChipStackItem.h"

#include "games/ui/ChipItem.h"

#include <QPainter>

namespace {
constexpr int StackValues[] = {2, 5, 10, 50, 100, 500};

void paintStack(QPainter *p, const QRectF &r, int frame)
{
    // Frame 4 gives three chips: 2, 5 and 10. The bound also stops frames past 7 from reading
    // beyond StackValues.
    const int chips = qBound(0, frame - 1, 6);
    if (chips == 0)
        return;
    p->setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    const qreal h = w * 0.34;
    // Chip height and spacing follow the box: one of 24 by 34.8 gets chips 8.16 high, 4.44 apart.
    const qreal step = (r.height() - h) / 6;
    // Drawn bottom up, so each chip overlaps the one beneath.
    for (int i = 0; i < chips; ++i) {
        const QRectF chip(r.left(), r.bottom() - h - i * step, w, h);
        const QColor colour = ChipItem::standardColor(StackValues[i]);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 80));
        p->drawEllipse(chip.translated(0, 1.5));
        p->setBrush(colour.darker(135));
        p->drawEllipse(chip.translated(0, step * 0.45));
        p->setBrush(colour);
        p->setPen(QPen(colour.darker(170), 0.8));
        p->drawEllipse(chip);
        // The chip's edge marks: a white dashed ring, as on the chips of the tray.
        p->setPen(QPen(QColor(255, 255, 255, 200), h * 0.14, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(chip.adjusted(w * 0.12, h * 0.14, -w * 0.12, -h * 0.14));
    }
}
} // namespace

ChipStackItem::ChipStackItem(const QRectF &box, QGraphicsItem *parent) : ClipItem(box, FrameCount, paintStack, parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFramesCached(true);
}
