#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/PlayerChoice.h"

#include <cstdint>
#include <string_view>

namespace tavlo {

// A joiner's colour, never the host's: a joiner may not take the host's colour, and a host
// taking the joiner's moves the joiner on to the next one. Any member may send COLR, and every
// one counts as the host's colour.
class JoinerColour {
public:
    JoinerColour(LobbyHost& host, PlayerChoice& player) : host_(host), player_(player) {}

    // The last COLR received, stored as it came; -1 before any.
    std::int32_t hostColour() const { return hostColour_; }
    // The path shared by the buttons, a saved string and a clash with the host: false, after a
    // box, for the host's colour.
    bool select(int colour);
    // A received COLR; the sender's entry shows it.
    void received(std::string_view sender, std::int32_t colour);

private:
    LobbyHost& host_;
    PlayerChoice& player_;
    std::int32_t hostColour_ = -1;
};

}  // namespace tavlo
