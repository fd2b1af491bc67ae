#pragma once

#include "games/core/DrawSchedule.h"

// The sixteen-card game's draw cycle in numbers.
namespace Card16Schedule {
DrawSchedule schedule();
}
