#pragma once

#include "games/info/InfoPageConfig.h"

// The single chance game's information page: its tabs, labels, result and details texts and rules.
namespace SingleChInfoPreset {
InfoPageConfig config();
}
