#pragma once

#include "lobby/PlayerRules.h"

namespace tavlo {

// Ironvale's two sides, any value but 0 standing for the second, and its colours 0 to 5.
extern const PlayerRules kIronvalePlayerRules;

}  // namespace tavlo
