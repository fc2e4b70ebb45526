/*
 * Runs a demo board-game host on a HostSeat that keeps its channel open and sends its gameopt
 * commands. Incoming gameopt text of the form "CODE = 'a:b:c'" from channel members is parsed and
 * dispatched to the join-request, player-list and token-request handlers. These share sites_,
 * whose first entry is always the bot's own site (token 0, plus Clover with token 5). Tokens are
 * granted only here, against every site's current tokens. tick prunes departed sites and, on a
 * timer, flips one rule bit in rules_ or picks another timeout from kTimeouts.
 */
#include "BoardHostBot.h"

#include "RandomPick.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>

namespace chatd {
namespace {

constexpr const char* kNick = "Wendle";
constexpr const char* kChannel = "#Larkspur_table";
constexpr const char* kTopic = "Two to six at the table, newcomers welcome";
constexpr const char* kInvitation =
    "join it from the game channel list, pick a token for each of your players and watch my house rules change.";
constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = 6;
constexpr int kProduct = 1001;

// Tokens 0 to 9; 10 stands for none.
constexpr int kTokens = 10;
constexpr int kNoToken = 10;
constexpr int kOwnToken = 0;
// Wendle plays with one computer player at his own site.
constexpr const char* kFurtherPlayer = "Clover";
constexpr int kFurtherPlayerToken = 5;
// The longest further player name the client's dialog accepts.
constexpr std::size_t kMaxPlayerName = 12;

// Check-list rows: house rules and card decks. He starts with free parking fines and one deck.
constexpr int kRuleRows = 26;
// Bit n of the mask is check-list row n; changeOne flips single bits, and the whole mask travels
// as a decimal number in mOPT.
constexpr std::uint32_t kStartRules = (1u << 9) | (1u << 18);
constexpr std::array<int, 6> kTimeouts = {15, 30, 45, 60, 90, 120};
// An index into kTimeouts, so the table starts at 60.
constexpr int kStartTimeout = 3;

constexpr const char* kJoinRequest = "mRTJ";
constexpr const char* kHostReply = "mHRP";
constexpr const char* kPlayerList = "mPLN";
constexpr const char* kOptionMask = "mOPT";
constexpr const char* kRowChange = "mIOP";
constexpr const char* kTimeout = "mTMO";
constexpr const char* kHostIdentity = "mHIC";
constexpr const char* kTokenRequest = "mRTK";
constexpr const char* kTokenSet = "mSTK";
constexpr const char* kTokenRefused = "mTRR";

HostProfile profile()
{
    // Gives the settings text "2 6 1001 1 2 0".
    const int sitePlayers = 2;  // Wendle and kFurtherPlayer
    return {kNick, kChannel,
            std::to_string(kMinPlayers) + " " + std::to_string(kMaxPlayers) + " " + std::to_string(kProduct) + " 1 " +
                std::to_string(sitePlayers) + " 0",
            kTopic, kInvitation};
}

// "CODE = 'VALUE'": the code is the first word, the value lies between the first two quotes.
// False for text without a code or without its closing quote.
bool readMessage(const std::string& text, std::string& code, std::vector<std::string>& fields)
{
    // Example: "mRTK = 'ann:Bob:3'" gives code "mRTK" and fields "ann", "Bob", "3"; a leading
    // space or a missing closing quote makes it false.
    const std::size_t space = text.find(' ');
    const std::size_t open = text.find('\'');
    const std::size_t close = open == std::string::npos ? open : text.find('\'', open + 1);
    if (space == 0 || space == std::string::npos || close == std::string::npos)
        return false;
    code = text.substr(0, space);
    // Fields are split at colons; an empty field stays in its place.
    fields.clear();
    for (std::size_t start = open + 1;;) {
        // Capping at the closing quote ends the last field there and ignores colons after it.
        // "'a::3'" gives "a", "", "3", and "''" gives one empty field.
        const std::size_t colon = std::min(text.find(':', start), close);
        fields.push_back(text.substr(start, colon - start));
        if (colon == close)
            return true;
        start = colon + 1;
    }
}

// Accepts kNoToken as well, so lists may say "no token"; tokenRequest refuses it separately
// through the kTokens bound.
bool readToken(const std::string& text, long long& token) { return parseNumber(text, 0, kNoToken, token); }

}  // namespace

BoardHostBot::BoardHostBot(Hub& hub, CommandDispatcher& dispatcher, std::mt19937& random, Clock::time_point now)
    : hub_(hub), seat_(hub, dispatcher, profile(), now), random_(random),
      changeInterval_(hub.config().hostOptionSeconds),
      sites_{Site{0, kOwnToken, {Player{kFurtherPlayer, kFurtherPlayerToken}}}}, rules_(kStartRules),
      timeoutIndex_(kStartTimeout), nextChange_(now + changeInterval_)
{
}

BoardHostBot::Site& BoardHostBot::siteOf(std::uint64_t userId)
{
    // Any lookup of an unknown user adds a site for it with no token, so callers may rely on a
    // site existing afterwards.
    auto found = std::find_if(sites_.begin(), sites_.end(), [userId](const Site& site) { return site.userId == userId; });
    if (found != sites_.end())
        return *found;
    return sites_.emplace_back(Site{userId, kNoToken, {}});
}

// Players who left the table free their tokens.
void BoardHostBot::forgetDeparted(Channel& channel)
{
    // Refreshed on every call because the seat's bot user can change while the table persists.
    if (User* bot = seat_.bot())
        sites_.front().userId = bot->id;
    // Starts after the first entry so the bot's own site and its tokens are never pruned.
    sites_.erase(std::remove_if(sites_.begin() + 1, sites_.end(),
                                [&channel](const Site& site) { return !channel.has(site.userId); }),
                 sites_.end());
}

bool BoardHostBot::tokenHeld(int token) const
{
    // Every site's tokens count, so 0 and 5 are always taken by the bot's site.
    for (const Site& site : sites_) {
        if (site.ownToken == token)
            return true;
        for (const Player& player : site.further)
            if (player.token == token)
                return true;
    }
    return false;
}

std::string BoardHostBot::playerList(const Site& site)
{
    User* user = hub_.user(site.userId);
    // A site whose user is gone lists an empty nick. The bot's site yields
    // "Wendle:Wendle:0:Clover:5".
    const std::string nick = user ? user->nick : std::string();
    std::string value = nick + ":" + nick + ":" + std::to_string(site.ownToken);
    for (const Player& player : site.further)
        value += ":" + player.name + ":" + std::to_string(player.token);
    return value;
}

void BoardHostBot::send(const std::string& target, const char* code, const std::string& value, Clock::time_point now)
{
    seat_.act("gameopt " + target + " :" + code + " = '" + value + "'", now);
}

void BoardHostBot::tick(Clock::time_point now)
{
    Channel* channel = seat_.keepOpen(now);
    if (!channel)
        return;
    forgetDeparted(*channel);
    // More than one member means someone besides the bot. The next time is measured from this
    // change, so idle time never piles up; an overdue change fires on the first tick after someone
    // arrives.
    if (channel->members().size() > 1 && now >= nextChange_) {
        changeOne(now);
        nextChange_ = now + changeInterval_;
    }
}

void BoardHostBot::changeOne(Clock::time_point now)
{
    // 27 equally likely outcomes: 0 to 25 flip that rule row, and 26 changes the timeout instead.
    const int row = std::uniform_int_distribution<int>(0, kRuleRows)(random_);
    if (row == kRuleRows) {
        timeoutIndex_ = otherThan(timeoutIndex_, 0, static_cast<int>(kTimeouts.size()) - 1, random_);
        send(kChannel, kTimeout, std::to_string(kTimeouts[static_cast<std::size_t>(timeoutIndex_)]), now);
        return;
    }
    rules_ ^= 1u << row;
    // From the starting mask, row 9 clears bit 9 and sends "9:0" to the whole table.
    send(kChannel, kRowChange, std::to_string(row) + ":" + ((rules_ >> row) & 1u ? "1" : "0"), now);
}

void BoardHostBot::gameOption(User& from, const std::string& text, Clock::time_point now)
{
    Channel* channel = seat_.channel();
    // Ignores the bot's own echoes and anyone not seated at the table.
    if (!channel || is(from) || !channel->has(from.id))
        return;
    // Pruned first so tokens of players who left are free for the request being handled.
    forgetDeparted(*channel);
    std::string code;
    std::vector<std::string> fields;
    if (!readMessage(text, code, fields))
        return;
    if (code == kJoinRequest)
        joinRequest(from, now);
    else if (code == kPlayerList)
        playerListReceived(from, *channel, fields, now);
    else if (code == kTokenRequest)
        tokenRequest(from, fields, now);
}

void BoardHostBot::joinRequest(User& from, Clock::time_point now)
{
    // The joiner's site is created with no tokens; the reply goes to the joiner alone.
    siteOf(from.id);
    send(from.nick, kHostReply, kNick, now);
}

// "user:user:token" then "name:token" per further player. The host takes the further players'
// names; tokens are only ever granted by it, so the ones listed are not taken over.
void BoardHostBot::playerListReceived(User& from, Channel& channel, const std::vector<std::string>& fields,
                                      Clock::time_point now)
{
    // Valid lists have an odd count of at least 3: the sender's "nick:nick:token" and then a
    // "name:token" pair per further player. Example: "ann:ann:10:Bob:10" has 5 fields and 1
    // further player.
    if (fields.size() < 3 || fields.size() % 2 == 0 || fields[0] != from.nick || fields[1] != from.nick)
        return;
    const Channel::Member* member = channel.member(from.id);
    const std::size_t further = (fields.size() - 3) / 2;
    // Further players may not exceed the players the member declared minus the member themself.
    if (!member || static_cast<int>(further) > member->players - 1)
        return;
    Site& site = siteOf(from.id);
    std::vector<Player> players;
    for (std::size_t i = 1; i < fields.size(); i += 2) {
        long long token = 0;
        // Every token field must be readable, the sender's own included, though the listed values
        // are discarded.
        if (!readToken(fields[i + 1], token))
            return;
        if (i == 1)
            continue;
        const std::string& name = fields[i];
        bool repeated = name == from.nick ||
                        std::any_of(players.begin(), players.end(), [&](const Player& p) { return p.name == name; });
        // Any bad or repeated name rejects the whole list and leaves the site's players unchanged,
        // though siteOf has already created the site.
        if (name.empty() || name.size() > kMaxPlayerName || repeated)
            return;
        auto known = std::find_if(site.further.begin(), site.further.end(),
                                  [&](const Player& p) { return p.name == name; });
        // A name already at the site keeps the token it was granted; a new or renamed player
        // starts with none.
        players.push_back(Player{name, known == site.further.end() ? kNoToken : known->token});
    }
    site.further = std::move(players);
    const std::uint64_t sender = from.id;
    // Replays every other member's site to the sender, the bot's own included. siteOf adds empty
    // sites for members not seen before.
    for (const Channel::Member& other : channel.members()) {
        if (other.userId != sender)
            send(from.nick, kPlayerList, playerList(siteOf(other.userId)), now);
    }
    // Then the current mask, the timeout in seconds and the host identity, each to the sender
    // alone.
    send(from.nick, kOptionMask, std::to_string(rules_), now);
    send(from.nick, kTimeout, std::to_string(kTimeouts[static_cast<std::size_t>(timeoutIndex_)]), now);
    send(from.nick, kHostIdentity, kNick, now);
}

// "user:player:token": a free token goes to the player, told to the whole table; a token that
// is held, or a player who is not at the requester's site, is refused to the requester alone.
void BoardHostBot::tokenRequest(User& from, const std::vector<std::string>& fields, Clock::time_point now)
{
    long long token = 0;
    if (fields.size() != 3 || !readToken(fields[2], token))
        return;
    const std::string& name = fields[1];
    Site& site = siteOf(from.id);
    // The sender's own nick selects their own token. A further player cannot share that name,
    // because playerListReceived refuses it.
    int* held = name == from.nick ? &site.ownToken : nullptr;
    for (Player& player : site.further)
        if (player.name == name)
            held = &player.token;
    // Short-circuits: a missing player or the value 10 is refused without the holder search.
    if (!held || token >= kTokens || tokenHeld(static_cast<int>(token))) {
        send(from.nick, kTokenRefused, name + ":" + std::to_string(token), now);
        return;
    }
    *held = static_cast<int>(token);
    send(kChannel, kTokenSet, from.nick + ":" + name + ":" + std::to_string(token), now);
}

}  // namespace chatd
