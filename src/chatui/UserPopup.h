#pragma once

#include <vector>

namespace tavlo {

enum class UserPopupCommand { ToggleSquelch, Kick, KickBan, MakeOperator, Separator };

struct UserPopupItem {
    UserPopupCommand command;
    int textId;  // 0 for a separator
    bool operator==(const UserPopupItem&) const = default;
};

// The popup of a user-list row: the squelch toggle for everyone, the operator's commands only
// while the user is channel operator, and no "Make chanop" in a game channel.
std::vector<UserPopupItem> userPopupItems(bool squelched, bool iAmOperator, bool inGameChannel);

}  // namespace tavlo
