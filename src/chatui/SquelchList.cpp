/*
 * Keeps the squelched names in a set that hashes and compares ignoring case. Its transparent
 * functors let string_view lookups run without building a std::string, and every lookup or
 * insertion goes through nickKey first.
 */
#include "chatui/SquelchList.h"

#include "chatui/NameKey.h"

namespace tavlo {

std::size_t SquelchList::Hash::operator()(std::string_view name) const
{
    return hashIgnoringCase(name);
}

bool SquelchList::Equal::operator()(std::string_view a, std::string_view b) const
{
    return equalsIgnoringCase(a, b);
}

bool SquelchList::contains(std::string_view name) const
{
    return names_.find(nickKey(name)) != names_.end();
}

bool SquelchList::toggle(std::string_view name)
{
    const std::string_view bare = nickKey(name);
    // An empty key is never stored and is reported as not squelched.
    if (bare.empty())
        return false;
    if (auto found = names_.find(bare); found != names_.end()) {
        names_.erase(found);
        return false;
    }
    names_.emplace(bare);
    return true;
}

}  // namespace tavlo
