#pragma once

#include "chatui/UserList.h"
#include "lobby/LobbyHost.h"

#include <string>
#include <vector>

namespace tavlo {

// What a board-game panel asks of the window beyond a strategy game's: the channel's user list
// itself, where each user's further players are sub-entries and each player's token is its
// entry's icon, and the rows the user selected in it.
class LarkspurHost : public LobbyHost {
public:
    virtual UserList& userList() = 0;
    // The texts of the selected rows, in row order: a user's with its `@` or `+` marks, a
    // further player's its name.
    virtual std::vector<std::string> selectedEntryTexts() const = 0;
};

}  // namespace tavlo
