/*
 * Serves the game-lobby commands on top of Hub: creating and entering game channels, relaying game
 * option lines, fanning out a game start, and answering channel, version and advert queries. Every
 * refusal is a numeric reply to the sender and changes nothing in the hub. Game channels are
 * ordinary hub channels carrying GameSettings and a host id. Bots have no connection, so they are
 * reached through the hub's onBotGameOption and onGameJoin callbacks instead of send.
 */
#include "GameHandler.h"

#include "ChannelActions.h"
#include "Log.h"
#include "TextUtil.h"
#include "VersionAnswer.h"

#include <algorithm>
#include <ctime>

namespace chatd {
namespace {

// kMaxPlayers bounds a channel's min and max; kMaxSitePlayers bounds the players coming from one
// computer.
constexpr int kMaxPlayers = 64;
constexpr int kMaxSitePlayers = 12;
// Product number whose start line carries extra fields.
constexpr int kBoardGame = 1001;
// The channel name plus six numbers.
constexpr std::size_t kCreateParams = 7;

}  // namespace

void GameHandler::joinGame(User& user, const ClientMessage& message)
{
    // Seven or more parameters create a channel and fewer enter one. A create line missing a
    // number is therefore read as an entry using only its first two parameters.
    if (message.params.size() >= kCreateParams)
        create(user, message);
    else if (hub_.enoughParams(user, message, 2))
        enter(user, message.param(0), message.param(1));
}

// JOINGAME #chan min max product boardFlag sitePlayers tournament
void GameHandler::create(User& user, const ClientMessage& message)
{
    const std::string& name = message.param(0);
    if (!isValidChannelName(name)) {
        hub_.numeric(user, 403, name + " :No such channel");
        return;
    }
    // Limits follow parameter order: min and max up to 64, product up to 99999, board flag 0 or 1,
    // site players up to 12, tournament 0 or 1. Every lower bound is 0.
    long long values[6] = {};
    const long long limits[6] = {kMaxPlayers, kMaxPlayers, 99999, 1, kMaxSitePlayers, 1};
    for (std::size_t i = 0; i < 6; ++i) {
        if (!parseNumber(message.param(i + 1), 0, limits[i], values[i])) {
            hub_.numeric(user, 461, "JOINGAME :Bad game channel settings");
            return;
        }
    }
    if (hub_.findChannel(name)) {
        hub_.numeric(user, 477, name + " :Channel already exists");
        return;
    }
    if (user.channels.size() >= Hub::kMaxChannelsPerUser) {
        hub_.numeric(user, 405, name + " :You have joined too many channels");
        return;
    }
    Channel& channel = hub_.createChannel(name);
    // Site players (values[4]) are not part of the channel's settings; they count only for the
    // creator's own entry.
    channel.game = GameSettings{static_cast<int>(values[0]), static_cast<int>(values[1]),
                                static_cast<int>(values[2]), static_cast<int>(values[3]),
                                static_cast<int>(values[5])};
    channel.hostId = user.id;
    // Zero site players still counts the creator, so "2 4 1008 0 0 0" enters with 1.
    const int sitePlayers = std::max(1, static_cast<int>(values[4]));
    // The creator enters as operator and becomes the host, whose start request alone starts the
    // game.
    hub_.enter(user, channel, true, sitePlayers);
    logEvent(user.nick + " created game channel " + name);
    announce(user, channel, sitePlayers);
}

// JOINGAME #chan players
void GameHandler::enter(User& user, const std::string& name, const std::string& players)
{
    long long count = 0;
    // Unlike create, an entry's player count must be at least 1.
    if (!parseNumber(players, 1, kMaxSitePlayers, count)) {
        hub_.numeric(user, 461, "JOINGAME :Bad number of players");
        return;
    }
    Channel* channel = hub_.findChannel(name);
    if (!channel || !channel->game) {
        hub_.numeric(user, 478, name + " :No such game channel");
        return;
    }
    // Joining a channel the user is already in does nothing and sends nothing.
    if (channel->has(user.id))
        return;
    if (user.channels.size() >= Hub::kMaxChannelsPerUser) {
        hub_.numeric(user, 405, name + " :You have joined too many channels");
        return;
    }
    if (channel->banned(user.nick)) {
        hub_.numeric(user, 474, channel->name() + " :Cannot join channel (+b)");
        return;
    }
    // The channel's players() plus the newcomer's count must not exceed maxPlayers. With max 4 and
    // 3 already counted, a join for 2 is refused.
    if (channel->players() + count > channel->game->maxPlayers) {
        hub_.numeric(user, 471, channel->name() + " :Cannot join channel (+l)");
        return;
    }
    hub_.enter(user, *channel, false, static_cast<int>(count));
    announce(user, *channel, static_cast<int>(count));
    // Fired after the join is announced, so a host bot told of the joiner already finds it a
    // member.
    if (hub_.onGameJoin)
        hub_.onGameJoin(user, *channel);
}

// The event tells how many further players come from the member's computer besides itself.
void GameHandler::announce(User& user, Channel& channel, int players)
{
    const GameSettings& game = *channel.game;
    char numbers[96];
    // Five of the numbers are the channel's; the fifth is the joiner's extra players, so a joiner
    // bringing 1 player reports 0.
    std::snprintf(numbers, sizeof numbers, "%d %d %d %d %d %d", game.minPlayers, game.maxPlayers, game.product,
                  game.boardFlag, std::max(0, players - 1), game.tournament);
    // Goes to every member, the joiner included, before the welcome.
    hub_.toChannel(channel, ":" + user.prefix() + " JOINGAME " + numbers + " :" + channel.name());
    ChannelActions::welcomeMember(hub_, user, channel);
}

void GameHandler::gameOptions(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 2))
        return;
    const std::string& target = message.param(0);
    if (!target.empty() && target[0] == '#') {
        Channel* channel = hub_.findChannel(target);
        if (!channel) {
            hub_.numeric(user, 403, target + " :No such channel");
            return;
        }
        if (!channel->has(user.id)) {
            hub_.numeric(user, 442, channel->name() + " :You're not on that channel");
            return;
        }
        if (!channel->game) {
            hub_.numeric(user, 404, channel->name() + " :Game options go to game channels only");
            return;
        }
        // Members with a connection get the line from the hub, and the sender is left out.
        hub_.toChannel(*channel, ":" + user.prefix() + " GAMEOPT " + channel->name() + " :" + message.param(1), &user);
        // Bots have no connection to carry the line; they hear the text and answer at once, so
        // they are all found before the first of them acts.
        std::vector<std::uint64_t> bots;
        for (const Channel::Member& member : channel->members()) {
            const User* listener = hub_.user(member.userId);
            // The sender is skipped even when it is a bot, so a host's own items do not come back
            // to it.
            if (listener && listener->isBot() && listener != &user)
                bots.push_back(member.userId);
        }
        for (std::uint64_t id : bots)
            tellBot(id, user, message.param(1));
        return;
    }
    // Any other target is a nickname, and an unregistered user counts as unknown.
    User* receiver = hub_.findNick(target);
    if (!receiver || !receiver->registered) {
        hub_.numeric(user, 401, target + " :No such nick/channel");
        return;
    }
    if (receiver->isBot())
        tellBot(receiver->id, user, message.param(1));
    else
        hub_.send(*receiver, ":" + user.prefix() + " GAMEOPT " + receiver->nick + " :" + message.param(1));
}

void GameHandler::tellBot(std::uint64_t botId, User& from, const std::string& text)
{
    // The bot is looked up again by id, so one removed by an earlier bot's answer is skipped.
    User* bot = hub_.user(botId);
    if (bot && hub_.onBotGameOption)
        hub_.onBotGameOption(*bot, from, text);
}

void GameHandler::startGame(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    Channel* channel = hub_.findChannel(message.param(0));
    if (!channel || !channel->game) {
        hub_.numeric(user, 403, message.param(0) + " :No such channel");
        return;
    }
    // Joiners of the strategy games repeat the start request when the start reaches them;
    // only the host's request starts a game.
    if (channel->hostId != user.id)
        return;
    // The head is the host's address and a fresh game id. For board games each member also gets
    // the start time and then its own address.
    std::string head = user.host + " " + std::to_string(hub_.nextGameId());
    std::string startTime = std::to_string(static_cast<long long>(std::time(nullptr)));
    bool boardGame = channel->game->product == kBoardGame;
    logEvent(user.nick + " started " + channel->name() + " (" + head + ")");
    // Every member, the host included, receives STARTG; members whose user is gone are skipped.
    for (const Channel::Member& member : channel->members()) {
        User* player = hub_.user(member.userId);
        if (!player)
            continue;
        std::string text = boardGame ? head + " " + startTime + " " + player->host : head;
        hub_.send(*player, ":" + user.prefix() + " STARTG " + channel->name() + " :" + text);
    }
}

void GameHandler::channelCheck(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    // Any channel counts, game or not. The reply is 1 or 0 followed by the name as sent.
    bool exists = hub_.findChannel(message.param(0)) != nullptr;
    hub_.send(user, ":" + hub_.serverName() + " CHANCHK " + (exists ? "1 " : "0 ") + message.param(0));
}

void GameHandler::versionCheck(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 2))
        return;
    long long product = 0, installed = 0;
    // The installed version may be any 32-bit unsigned value, so the cast below loses no bits.
    if (!parseNumber(message.param(0), 0, 99999, product) || !parseNumber(message.param(1), 0, 0xFFFFFFFFLL, installed)) {
        hub_.numeric(user, 461, "VERCHK :Expected a product and a version number");
        return;
    }
    hub_.numeric(user, 379,
                 versionAnswer(hub_.config().versions, static_cast<int>(product), static_cast<std::uint32_t>(installed)));
}

void GameHandler::advertRequest(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    const auto& periods = hub_.config().advertMinutes;
    // Names are compared case-folded, and unknown ones get the configured default.
    auto found = periods.find(foldCase(message.param(0)));
    int minutes = found == periods.end() ? hub_.config().defaultAdvertMinutes : found->second;
    hub_.send(user, ":" + hub_.serverName() + " ADVERTR " + std::to_string(minutes) + " " + message.param(0));
}

// Only a missing parameter draws a reply (461).
void GameHandler::advertChannel(User& user, const ClientMessage& message)
{
    // Advertisements are taken and not passed on: this server has no banner rotation.
    hub_.enoughParams(user, message, 1);
}

}  // namespace chatd
