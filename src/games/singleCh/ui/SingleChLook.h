#pragma once

#include <QColor>

// The single chance colours: every digit has its colour on the wheel, the board and the result strip, odd
// digits red, even digits blue and 0 green, so the wheel alternates round its rim.
namespace SingleChLook {
QColor digitColour(int digit);
} // namespace SingleChLook
