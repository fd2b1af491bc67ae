#pragma once

#include "games/info/InfoPageConfig.h"

// The double chance game's information page: its tabs, labels, result and details texts and rules.
namespace DoubleChInfoPreset {
InfoPageConfig config();
}
