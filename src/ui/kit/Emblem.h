#pragma once

#include <QPointF>

class QPainter;

// The brand's emblem: a fan of three cards over a wheel rim. The sign-in screen shows it, and the desktop icon of
// the installed terminal is drawn from it, so both stay one picture.
namespace Emblem {

// The emblem's outer radius in the painter's units; the cards lie within it.
inline constexpr qreal Radius = 172;

void paint(QPainter *painter, const QPointF &centre);

} // namespace Emblem
