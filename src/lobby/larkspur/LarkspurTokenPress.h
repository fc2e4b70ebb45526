#pragma once

#include "lobby/larkspur/LarkspurHost.h"
#include "lobby/larkspur/LarkspurSites.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

// The player a token button is pressed for: the one selected row of the user list, which must
// be a player of the local site. Anything else is explained in an error box and gives nothing.
std::optional<std::string> selectedOwnPlayer(LarkspurHost& host, const LarkspurSites& sites, std::string_view ownName);

}  // namespace tavlo
