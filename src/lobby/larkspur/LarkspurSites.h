#pragma once

#include "chatui/UserList.h"
#include "lobby/larkspur/LarkspurMessages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The players of every site and their tokens, as the channel's user list holds them: a user's
// further players are its sub-entries, a player's token its entry's icon.
//
// A player is named within a user's site: the user itself, or a further player whose whole name
// matches (the list compares only the first kMaxPlayerNameLength bytes of a further player's
// name, so a longer name would otherwise find another player).
class LarkspurSites {
public:
    explicit LarkspurSites(UserList& list) : list_(list) {}

    bool isListed(std::string_view user) const { return list_.find(user) != nullptr; }
    bool isAtSite(std::string_view user, std::string_view player) const;
    // The player's token (kNoToken without one); nothing for a player not at the user's site.
    std::optional<int> tokenOf(std::string_view user, std::string_view player) const;
    // Shows the token on the player's entry; false for a player not at the user's site.
    bool showToken(std::string_view user, std::string_view player, int token);
    bool isHeld(int token) const;
    int heldCount() const;
    // Users and further players.
    int entryCount() const;
    std::vector<std::string> users() const { return list_.topLevelNames(); }
    std::vector<std::string> furtherPlayers(std::string_view user) const { return list_.subEntriesOf(user); }
    // Adds the further players a listed user does not have yet, as long as the site has room;
    // an unlisted user gets none.
    void addFurtherPlayers(std::string_view user, const std::vector<std::string>& names);
    // The user's site as mPLN carries it, with the tokens held now.
    PlayerList playerList(std::string_view user) const;
    // The channel's operator who hosts the game; "" when there is none.
    std::string hostName() const { return list_.firstOperator(); }

private:
    bool isUser(std::string_view user, std::string_view player) const;

    UserList& list_;
};

}  // namespace tavlo
