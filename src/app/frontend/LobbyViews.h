#pragma once

namespace tavlo {

// What a front end draws of the game lobby: it is told when a lobby panel opens or closes, and
// then asks the main context's game feature which panel is open.
class LobbyViews {
public:
    virtual ~LobbyViews() = default;
    virtual void lobbyChanged() = 0;
};

}  // namespace tavlo
