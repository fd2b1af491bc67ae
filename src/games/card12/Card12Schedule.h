#pragma once

#include "games/core/DrawSchedule.h"

// The twelve-card game's draw cycle in numbers.
namespace Card12Schedule {
DrawSchedule schedule();
}
