/*
 * Builds IRC numeric replies from hub and channel state for a single user. The kick action is the
 * exception: it broadcasts and then changes membership.
 */
#include "ChannelActions.h"

#include <algorithm>

namespace chatd::ChannelActions {
namespace {

constexpr std::size_t kNamesPerLine = 400;

}  // namespace

void sendNames(Hub& hub, User& user, Channel& channel)
{
    std::string names;
    for (const Channel::Member& member : channel.members()) {
        User* listed = hub.user(member.userId);
        // Members whose user no longer exists are left out of the list.
        if (!listed)
            continue;
        std::string name = (member.op ? "@" : "") + listed->nick;
        // Lines are cut before they pass 400 characters; a single name longer than that is still
        // sent alone rather than split.
        if (!names.empty() && names.size() + name.size() + 1 > kNamesPerLine) {
            hub.numeric(user, 353, "= " + channel.name() + " :" + names);
            names.clear();
        }
        names += (names.empty() ? "" : " ") + name;
    }
    if (!names.empty())
        hub.numeric(user, 353, "= " + channel.name() + " :" + names);
    // 366 is sent even for a channel with no listable members.
    hub.numeric(user, 366, channel.name() + " :End of /NAMES list.");
}

void sendTopic(Hub& hub, User& user, Channel& channel)
{
    if (!channel.topic.empty())
        hub.numeric(user, 332, channel.name() + " :" + channel.topic);
}

void sendList(Hub& hub, User& user)
{
    hub.numeric(user, 321, "Channel :Users  Name");
    for (const auto& [key, channel] : hub.channels()) {
        const std::string count = std::to_string(channel->members().size());
        if (!channel->game) {
            hub.numeric(user, 322, channel->name() + " " + count + " :" + channel->topic);
            continue;
        }
        // users, maximum players, product, tournament flag; the topic travels as the trailing
        // text, which must not be empty for the entry to count.
        const GameSettings& game = *channel->game;
        hub.numeric(user, 325,
                    channel->name() + " " + count + " " + std::to_string(game.maxPlayers) + " " +
                        std::to_string(game.product) + " " + std::to_string(game.tournament) + " :" +
                        (channel->topic.empty() ? "-" : channel->topic));
    }
    hub.numeric(user, 323, ":End of /LIST");
}

void welcomeMember(Hub& hub, User& user, Channel& channel)
{
    sendTopic(hub, user, channel);
    sendNames(hub, user, channel);
}

void kick(Hub& hub, Channel& channel, User& victim, const std::string& kicker, const std::string& reason)
{
    hub.toChannel(channel, ":" + kicker + " KICK " + channel.name() + " " + victim.nick + " :" + reason);
    // Broadcast first so the victim, still a member, sees their own kick.
    hub.leave(victim, channel);
}

}  // namespace chatd::ChannelActions
