#pragma once

#include "lobby/PlayerRules.h"

namespace tavlo {

// Duskfall's sides are its countries, each marking an entry with its side's icon and the
// country's tag; its colours are 8 to 15.
extern const PlayerRules kDuskfallPlayerRules;

}  // namespace tavlo
