/*
 * Maps the board-game sites onto the channel's user list. A user's top-level entry and its
 * sub-entries are its players, and tokenOfIcon and iconOfToken translate between tokens and entry
 * icons. A player named like a listed user is that user's own entry; any other name is looked up
 * as a sub-entry. playerList builds the mPLN message from the same lookups.
 */
#include "lobby/larkspur/LarkspurSites.h"

#include "chatui/NameKey.h"
#include "lobby/larkspur/LarkspurTokens.h"

namespace tavlo {

bool LarkspurSites::isUser(std::string_view user, std::string_view player) const
{
    // A player stands for the user itself only when the names match and the user is listed.
    return sameName(user, player) && isListed(user);
}

bool LarkspurSites::isAtSite(std::string_view user, std::string_view player) const
{
    return tokenOf(user, player).has_value();
}

std::optional<int> LarkspurSites::tokenOf(std::string_view user, std::string_view player) const
{
    if (isUser(user, player))
        return tokenOfIcon(list_.bitmapOf(user));
    // A name of up to kMaxPlayerNameLength bytes is compared whole by the list.
    if (player.size() > kMaxPlayerNameLength)
        return std::nullopt;
    const int icon = list_.bitmapOf(user, player);
    // A negative icon means the site has no such player.
    return icon < 0 ? std::nullopt : std::optional<int>(tokenOfIcon(icon));
}

bool LarkspurSites::showToken(std::string_view user, std::string_view player, int token)
{
    if (isUser(user, player))
        return list_.setBitmap(user, iconOfToken(token));
    return player.size() <= kMaxPlayerNameLength && list_.setBitmap(user, player, iconOfToken(token));
}

// The isToken check keeps iconOfToken to real tokens.
bool LarkspurSites::isHeld(int token) const { return isToken(token) && list_.hasBitmap(iconOfToken(token)); }

int LarkspurSites::heldCount() const
{
    int held = 0;
    for (int token = 0; token < kTokenCount; ++token)
        held += isHeld(token) ? 1 : 0;
    return held;
}

int LarkspurSites::entryCount() const
{
    int count = 0;
    // Each user counts once plus its further players, so users with 2 and 0 further players give
    // 4.
    for (const std::string& user : users())
        count += 1 + static_cast<int>(furtherPlayers(user).size());
    return count;
}

void LarkspurSites::addFurtherPlayers(std::string_view user, const std::vector<std::string>& names)
{
    if (!isListed(user))
        return;
    // A user may send its list more than once; the site still never outgrows a computer's seats.
    for (const std::string& name : names) {
        // Checked before each name, so the loop stops once the user plus its further players reach
        // kMaxSitePlayers, however many lists arrive.
        if (furtherPlayers(user).size() + 1 >= kMaxSitePlayers)
            return;
        list_.addSubEntries(user, {name});
    }
}

PlayerList LarkspurSites::playerList(std::string_view user) const
{
    // The user is always first, with kNoToken when its entry has no token.
    PlayerList list{std::string(user), {{std::string(user), tokenOf(user, user).value_or(kNoToken)}}};
    // furtherPlayers returns a vector by value, so moving names out of it leaves the list
    // untouched.
    for (std::string& name : furtherPlayers(user)) {
        const int token = tokenOf(user, name).value_or(kNoToken);
        list.players.push_back({std::move(name), token});
    }
    return list;
}

}  // namespace tavlo
