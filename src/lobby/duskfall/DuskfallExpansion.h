#pragma once

#include "lobby/LobbyHost.h"

namespace tavlo {

// The installation type a Duskfall panel sends as TYPE: 1 when the game's registry key says
// its expansion is installed, else 0. A product record or key that cannot be found is reported
// in a box, and the panel goes on with type 0.
int detectDuskfallType(LobbyHost& host);

}  // namespace tavlo
