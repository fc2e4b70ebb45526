#pragma once

#include "lobby/larkspur/LarkspurSites.h"
#include "lobby/larkspur/LarkspurTokens.h"

#include <array>
#include <string_view>

namespace tavlo {

// The ten token buttons of a panel and the one way a token changes hands. A button is disabled
// when its token is given to a player and enabled again when that player gives it up or, at a
// refresh, when nobody holds it any more (its holder left the channel).
class LarkspurTokenButtons {
public:
    explicit LarkspurTokenButtons(LarkspurSites& sites) : sites_(sites) { enabled_.fill(true); }

    bool enabled(int token) const { return isToken(token) && enabled_[static_cast<std::size_t>(token)]; }
    // The bitmap the button is drawn with.
    int bitmap(int token) const { return enabled(token) ? kFirstTokenButtonBitmap + token : kDisabledTokenButtonBitmap; }

    // Gives `token` (or kNoToken) to a player of the user's site: the button of the player's
    // old token is enabled, the new token's disabled, and the player's entry shows it. False,
    // and nothing changes, for a player not at that site.
    bool giveToken(std::string_view user, std::string_view player, int token);
    void enableFreeTokens();

private:
    void setEnabled(int token, bool enabled);

    LarkspurSites& sites_;
    std::array<bool, kTokenCount> enabled_;
};

}  // namespace tavlo
