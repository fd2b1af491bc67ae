#pragma once

#include "games/info/InfoPageConfig.h"

// The sixteen-card game's information page: its tabs, labels, result and details texts and rules.
namespace Card16InfoPreset {
InfoPageConfig config();
}
