#pragma once

#include "games/info/InfoPageConfig.h"

// The twelve-card game's information page: its tabs, labels, result and details texts and rules.
namespace Card12InfoPreset {
InfoPageConfig config();
}
