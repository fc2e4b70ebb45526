#pragma once

#include "chatui/UserActionsSender.h"
#include "chatui/UserList.h"

#include <string>
#include <vector>

namespace tavlo {

// The state of the main window the user actions read.
struct UserActionContext {
    std::string ownNickname;
    bool inChannel = false;
};

// What an action leaves the main window to do: the texts to show in "Error" boxes, in order,
// and whether the user list has become doubtful and wants a fresh names list.
struct UserActionResult {
    std::vector<int> messageIds;
    bool refreshNames = false;
};

// The user-list commands of the Chat menu (on the selection) and of the row popup (on the row
// last right-clicked).
class UserActions {
public:
    UserActions(UserList& users, UserActionsSender& sender) : users_(users), sender_(sender) {}

    UserActionResult squelchSelected(const UserActionContext& context);
    UserActionResult kickSelected(const UserActionContext& context, bool ban);

    UserActionResult squelchClicked(const UserActionContext& context);
    UserActionResult kickClicked(const UserActionContext& context, bool ban);
    UserActionResult makeOperatorClicked(const UserActionContext& context);

private:
    // Refuses the own nickname and operators, else toggles; returns the refusal's text id or 0.
    int squelchOne(const UserActionContext& context, std::string_view name);
    // Refuses the own nickname, else sends when in a channel.
    UserActionResult kickOne(const UserActionContext& context, std::string_view name, bool ban);

    UserList& users_;
    UserActionsSender& sender_;
};

}  // namespace tavlo
