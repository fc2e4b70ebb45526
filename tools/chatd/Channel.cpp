/*
 * Keeps members in join order in a vector searched linearly by user id, and bans as case-folded
 * nicknames capped at kMaxBans. Duplicates are ignored on both lists.
 */
#include "Channel.h"

#include "TextUtil.h"

#include <algorithm>

namespace chatd {
namespace {

constexpr std::size_t kMaxBans = 100;

}  // namespace

Channel::Member* Channel::member(std::uint64_t userId)
{
    auto found = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.userId == userId; });
    return found == members_.end() ? nullptr : &*found;
}

void Channel::add(std::uint64_t userId, bool op, int players)
{
    // A repeated add keeps the member's existing op flag and player count.
    if (!has(userId))
        members_.push_back({userId, op, players});
}

void Channel::remove(std::uint64_t userId)
{
    std::erase_if(members_, [&](const Member& m) { return m.userId == userId; });
}

int Channel::players() const
{
    int total = 0;
    // Sums declared players per computer; a chat member counts as 1.
    for (const Member& m : members_)
        total += m.players;
    return total;
}

void Channel::ban(const std::string& nick)
{
    // A ban past the cap is dropped without any signal to the caller.
    if (!banned(nick) && bans_.size() < kMaxBans)
        bans_.push_back(foldCase(nick));
}

void Channel::unban(const std::string& nick)
{
    std::erase(bans_, foldCase(nick));
}

bool Channel::banned(const std::string& nick) const
{
    return std::find(bans_.begin(), bans_.end(), foldCase(nick)) != bans_.end();
}

}  // namespace chatd
