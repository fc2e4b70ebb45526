#pragma once

#include <array>
#include <optional>

namespace tavlo {

// What the enabled state of the main window's commands depends on.
struct MenuState {
    bool connected = false;
    bool connecting = false;
    bool playing = false;          // game mode: a game runs and chat is disconnected
    bool inChannel = false;
    bool joining = false;          // a join, create or leave is under way
    bool rejoining = false;        // the rejoin after a game runs
    bool listOutstanding = false;  // a channel listing was asked for and has not ended
    bool namesOutstanding = false;
    bool channelOperator = false;
    bool logging = false;
    bool soundsOn = true;
    bool sixteenBitSounds = true;
    // Hosting a game channel also needs these.
    bool inGameChannel = false;
    bool clientConfirmed = false;  // the client's own version check passed
    bool anyGameInstalled = false;
    bool linkRegistered = false;   // the game link's service was registered at start-up
};

struct MenuCommandState {
    bool enabled = false;
    bool checked = false;
    // The command's text as string ids joined by a space; 0 ends the list. Both 0: the text is
    // fixed in the menu.
    std::array<int, 2> textIds{};
};

// The state of command `commandId`; empty for commands whose state is not decided here.
std::optional<MenuCommandState> menuCommandState(int commandId, const MenuState& state);

}  // namespace tavlo
