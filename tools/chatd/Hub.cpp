/*
 * Holds every user, nickname and channel of the server, keyed by id or by case-folded name, and
 * owns users and channels through unique_ptr. nicks_ maps folded nicknames to ids, and each user
 * keeps the folded keys of its channels; enter, leave, claimNick and remove keep these in step.
 * Bots are users without a connection, so send drops lines addressed to them.
 */
#include "Hub.h"

#include "Connection.h"
#include "Log.h"
#include "TextUtil.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace chatd {

Hub::Hub(const ServerConfig& config, AccountStore& accounts)
    : config_(config), accounts_(accounts), gameId_(static_cast<std::uint32_t>(std::time(nullptr) % 100000) * 1000)
{
    for (const ChannelSetting& setting : config_.channels) {
        // Configured channels are permanent, so leave never deletes them.
        auto channel = std::make_unique<Channel>(setting.name, true);
        channel->topic = setting.topic;
        channels_[foldCase(setting.name)] = std::move(channel);
    }
}

std::string Hub::foldedNick(const std::string& nick)
{
    return foldCase(nick);
}

User& Hub::addUser(Connection* link, const std::string& host, Clock::time_point now)
{
    std::uint64_t id = nextUserId_++;
    // Each user starts with a full flood bucket.
    FloodGuard flood(config_.floodLines, config_.floodSeconds, now);
    auto& slot = users_[id];
    slot = std::make_unique<User>(id, link, host, flood, now);
    // The connection learns its user id, which remove resets to 0.
    if (link)
        link->userId = id;
    return *slot;
}

User* Hub::user(std::uint64_t id)
{
    auto found = users_.find(id);
    return found == users_.end() ? nullptr : found->second.get();
}

User* Hub::findNick(const std::string& nick)
{
    auto found = nicks_.find(foldedNick(nick));
    return found == nicks_.end() ? nullptr : user(found->second);
}

void Hub::claimNick(User& user, const std::string& nick)
{
    // The old folded nick is released first, so a rename frees it and a change of case only
    // re-keys the same entry.
    if (!user.nick.empty())
        nicks_.erase(foldedNick(user.nick));
    user.nick = nick;
    nicks_[foldedNick(nick)] = user.id;
}

User* Hub::addBot(const std::string& nick, Clock::time_point now)
{
    // Returns null when the nick is taken in any letter case.
    if (findNick(nick))
        return nullptr;
    User& bot = addUser(nullptr, serverName(), now);
    bot.userName = "bot";
    bot.realName = "Tavlo demo bot";
    claimNick(bot, nick);
    bot.registered = true;
    return &bot;
}

Channel* Hub::findChannel(const std::string& name)
{
    auto found = channels_.find(foldCase(name));
    return found == channels_.end() ? nullptr : found->second.get();
}

Channel& Hub::createChannel(const std::string& name)
{
    auto& slot = channels_[foldCase(name)];
    // An existing channel is returned unchanged.
    if (!slot)
        slot = std::make_unique<Channel>(name, false);
    return *slot;
}

void Hub::send(User& user, const std::string& line)
{
    if (user.link)
        user.link->queue(line);
}

void Hub::numeric(User& user, int code, const std::string& rest)
{
    char number[8];
    // Codes are zero-padded to three digits, so 5 becomes 005.
    std::snprintf(number, sizeof number, "%03d", code);
    send(user, ":" + serverName() + " " + number + " " + user.name() + " " + rest);
}

void Hub::toChannel(Channel& channel, const std::string& line, const User* except)
{
    for (const Channel::Member& member : channel.members()) {
        User* target = user(member.userId);
        if (target && target != except)
            send(*target, line);
    }
}

void Hub::toNeighbours(User& user, const std::string& line, bool includeSelf)
{
    // Each user is reached once even when it shares several channels with the sender. Marking the
    // sender as already reached up front is what leaves it out.
    std::set<std::uint64_t> reached;
    if (!includeSelf)
        reached.insert(user.id);
    for (const std::string& name : user.channels) {
        Channel* channel = findChannel(name);
        if (!channel)
            continue;
        for (const Channel::Member& member : channel->members()) {
            if (reached.insert(member.userId).second) {
                if (User* target = this->user(member.userId))
                    send(*target, line);
            }
        }
    }
    // The sender, when included, is sent to last, and only if no channel reached it already.
    if (includeSelf && reached.insert(user.id).second)
        send(user, line);
}

bool Hub::enoughParams(User& user, const ClientMessage& message, std::size_t count)
{
    if (message.params.size() >= count)
        return true;
    numeric(user, 461, message.command + " :Not enough parameters");
    return false;
}

void Hub::enter(User& user, Channel& channel, bool op, int players)
{
    channel.add(user.id, op, players);
    std::string key = foldCase(channel.name());
    // Entering again adds no second key to the user's list.
    if (std::find(user.channels.begin(), user.channels.end(), key) == user.channels.end())
        user.channels.push_back(key);
}

void Hub::leave(User& user, Channel& channel)
{
    channel.remove(user.id);
    std::string key = foldCase(channel.name());
    std::erase(user.channels, key);
    // Empty non-permanent channels are destroyed here, so the channel reference passed in must not
    // be used afterwards.
    if (channel.empty() && !channel.permanent())
        channels_.erase(key);
}

bool Hub::isOperator(User& user, Channel& channel)
{
    Channel::Member* member = channel.member(user.id);
    return member && member->op;
}

void Hub::disconnect(User& user, const std::string& reason, const std::string& quitMessage)
{
    send(user, "ERROR :Closing Link: " + user.name() + "[" + user.host + "] (" + reason + ")");
    if (user.link)
        user.link->finish();
    remove(user, quitMessage);
}

void Hub::remove(User& user, const std::string& quitMessage)
{
    logEvent("closed " + user.name() + "[" + user.host + "]: " + quitMessage);
    if (user.registered)
        toNeighbours(user, ":" + user.prefix() + " QUIT :" + quitMessage, false);
    // Iterates a copy because leave erases from user.channels.
    for (const std::string& name : std::vector<std::string>(user.channels)) {
        if (Channel* channel = findChannel(name))
            leave(user, *channel);
    }
    if (!user.nick.empty())
        nicks_.erase(foldedNick(user.nick));
    if (user.link)
        user.link->userId = 0;
    // Destroys the User, so the reference passed in must not be used after this.
    users_.erase(user.id);
}

bool Hub::accountBanned(const std::string& nick, std::time_t now) const
{
    std::string folded = foldedNick(nick);
    for (const std::string& banned : config_.bannedAccounts) {
        // Configured bans never expire; an accountBans_ entry holds only until its time passes.
        if (foldCase(banned) == folded)
            return true;
    }
    auto found = accountBans_.find(folded);
    return found != accountBans_.end() && found->second > now;
}

bool Hub::addressBanned(const std::string& address) const
{
    for (const std::string& pattern : config_.bannedAddresses) {
        // "10.1.*" covers every address that starts with "10.1."
        if (!pattern.empty() && pattern.back() == '*') {
            // A pattern of only '*' compares no characters and so matches every address.
            if (address.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0)
                return true;
        } else if (address == pattern) {
            return true;
        }
    }
    return false;
}

int Hub::connectionCount() const
{
    int count = 0;
    for (const auto& [id, user] : users_)
        count += user->isBot() ? 0 : 1;
    return count;
}

}  // namespace chatd
