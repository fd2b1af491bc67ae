#pragma once

#include "games/play/GameDescription.h"

// The single chance game as the play layer runs it: its id and screen, schedule, information page, texts and the
// purchase and ticket rules in which it differs from the other games.
namespace SingleChDescription {
GameDescription make();
}
