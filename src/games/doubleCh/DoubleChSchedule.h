#pragma once

#include "games/core/DrawSchedule.h"

// The double chance game's draw cycle in numbers, in the short period (120 s) or the long one (240 s): the same seconds in
// both, the long countdown ending only with the server's even-numbered draws.
namespace DoubleChSchedule {
DrawSchedule schedule(bool longPeriod);
}
