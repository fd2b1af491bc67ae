#pragma once

#include <QColor>

class QPainter;
class QPointF;

// The single chance colours: every digit has its colour on the wheel, the board and the result strip, odd
// digits red, even digits blue and 0 green, so the wheel alternates round its rim.
namespace SingleChLook {
QColor digitColour(int digit);
// A glossy ball in the digit's colour, with its shadow (the digit is drawn over it by the caller).
void paintBall(QPainter *p, const QPointF &centre, qreal radius, int digit);
} // namespace SingleChLook
