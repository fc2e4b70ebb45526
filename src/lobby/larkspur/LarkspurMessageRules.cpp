#include "lobby/larkspur/LarkspurMessages.h"

#include "chatui/NameKey.h"
#include "lobby/larkspur/LarkspurOptions.h"
#include "lobby/larkspur/LarkspurTokens.h"

namespace tavlo {
namespace {

// A name ends its field at a colon and the value at a quote; a line break would end the line
// and a NUL the text.
constexpr std::string_view kNotInNames{"':\r\n\0", 5};

bool isNameWithin(std::string_view name, std::size_t maxLength)
{
    return !name.empty() && name.size() <= maxLength && name.find_first_of(kNotInNames) == std::string_view::npos;
}
// A user, or a player that may be a user.
bool isUserName(std::string_view name) { return isNameWithin(name, kMaxNickLength); }

bool isValidSite(const PlayerList& list)
{
    const auto& players = list.players;
    if (!isUserName(list.user) || players.empty() || players.size() > kMaxSitePlayers ||
        !sameName(players.front().name, list.user))
        return false;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!isTokenOrNone(players[i].token))
            return false;
        if (i == 0)
            continue;
        // A further player named like its user could never be told apart from the user.
        const std::string& name = players[i].name;
        if (!isNameWithin(name, kMaxPlayerNameLength) || sameName(name, list.user))
            return false;
        for (std::size_t j = 1; j < i; ++j)
            if (equalsIgnoringCase(players[j].name, name))
                return false;
    }
    return true;
}

struct Rules {
    bool operator()(const JoinRequest& m) const { return isUserName(m.name); }
    bool operator()(const HostReply& m) const { return isUserName(m.host); }
    bool operator()(const PlayerList& m) const { return isValidSite(m); }
    bool operator()(const OptionMask&) const { return true; }
    bool operator()(const OptionRowChange& m) const { return isLarkspurRow(m.row); }
    bool operator()(const TurnTimeout& m) const { return isLarkspurTimeout(m.seconds); }
    bool operator()(const HostIdentity& m) const { return isUserName(m.host); }
    bool operator()(const TokenRequest& m) const
    {
        return isUserName(m.user) && isUserName(m.player) && isToken(m.token);
    }
    bool operator()(const TokenSet& m) const { return isUserName(m.user) && isUserName(m.player) && isToken(m.token); }
    bool operator()(const TokenRefusal& m) const { return isUserName(m.player) && isToken(m.token); }
};

}  // namespace

bool isValidMessage(const LarkspurMessage& message) { return std::visit(Rules{}, message); }

}  // namespace tavlo
