#pragma once

#include "games/core/DrawSchedule.h"

// The single chance game's draw cycle in numbers.
namespace SingleChSchedule {
DrawSchedule schedule();
}
