#pragma once

#include "lobby/ColourButtons.h"
#include "lobby/LobbyHost.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavlo {

// What tells one game's side and colour choice from another's.
struct PlayerRules {
    // The codes the name, the side and the colour travel under.
    std::string_view nameCode;
    std::string_view sideCode;
    std::string_view colourCode;
    ColourValues colours;
    // The side that a pressed or saved value stands for; nothing when it names none.
    std::optional<int> (*side)(std::int32_t value);
    // What a side puts on a user-list entry.
    void (*markSide)(LobbyHost& host, std::string_view nickname, std::int32_t side);
};

}  // namespace tavlo
