/*
 * Handles the chat commands JOIN, PART, TOPIC, NAMES, LIST, KICK and MODE against the hub. Each
 * command first checks its parameter count through enoughParams. memberChannel and operatedChannel
 * do the shared lookups: they send the error numeric themselves and return null, so callers just
 * stop. Changes are broadcast to the channel with the acting user's prefix.
 */
#include "ChannelHandler.h"

#include "ChannelActions.h"
#include "TextUtil.h"

namespace chatd {
namespace {

constexpr std::size_t kMaxTopic = 120;

}  // namespace

void ChannelHandler::join(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    // Each comma-separated name is joined on its own; an error for one does not stop the rest.
    for (const std::string& name : splitOn(message.param(0), ','))
        joinOne(user, name);
}

void ChannelHandler::joinOne(User& user, const std::string& name)
{
    if (!isValidChannelName(name)) {
        hub_.numeric(user, 403, name + " :No such channel");
        return;
    }
    Channel* channel = hub_.findChannel(name);
    // Rejoining a channel already joined is silently ignored.
    if (channel && channel->has(user.id))
        return;
    // Game channels are refused before the channel limit and ban checks, so that reply takes
    // precedence.
    if (channel && channel->game) {
        hub_.numeric(user, 479, channel->name() + " :That is a game channel; join it with JOINGAME");
        return;
    }
    if (user.channels.size() >= Hub::kMaxChannelsPerUser) {
        hub_.numeric(user, 405, name + " :You have joined too many channels");
        return;
    }
    if (channel && channel->banned(user.nick)) {
        hub_.numeric(user, 474, channel->name() + " :Cannot join channel (+b)");
        return;
    }
    // Whoever opens a new channel runs it; the permanent ones have no operator by default.
    bool creator = channel == nullptr;
    // Only the creator of a new channel gets operator status; joiners of existing channels never
    // do.
    if (!channel)
        channel = &hub_.createChannel(name);
    hub_.enter(user, *channel, creator, 1);
    // The broadcast reaches the joiner too, then topic and names follow to the joiner alone.
    hub_.toChannel(*channel, ":" + user.prefix() + " JOIN :" + channel->name());
    ChannelActions::welcomeMember(hub_, user, *channel);
}

Channel* ChannelHandler::memberChannel(User& user, const std::string& name)
{
    Channel* channel = hub_.findChannel(name);
    if (!channel) {
        hub_.numeric(user, 403, name + " :No such channel");
        return nullptr;
    }
    if (!channel->has(user.id)) {
        hub_.numeric(user, 442, channel->name() + " :You're not on that channel");
        return nullptr;
    }
    return channel;
}

bool ChannelHandler::operates(User& user, Channel& channel)
{
    if (hub_.isOperator(user, channel))
        return true;
    hub_.numeric(user, 482, channel.name() + " :You're not channel operator");
    return false;
}

Channel* ChannelHandler::operatedChannel(User& user, const std::string& name)
{
    Channel* channel = memberChannel(user, name);
    // Errors come in order: 403 for an unknown channel, 442 for a non-member, then 482 for a
    // non-operator.
    return channel && operates(user, *channel) ? channel : nullptr;
}

void ChannelHandler::part(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    for (const std::string& name : splitOn(message.param(0), ',')) {
        if (Channel* channel = memberChannel(user, name)) {
            // Broadcast before leaving so the leaver also receives their own PART.
            hub_.toChannel(*channel, ":" + user.prefix() + " PART " + channel->name());
            hub_.leave(user, *channel);
        }
    }
}

void ChannelHandler::topic(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    // A single parameter is a query, open to anyone, member or not.
    if (message.params.size() == 1) {
        Channel* channel = hub_.findChannel(message.param(0));
        if (!channel)
            hub_.numeric(user, 403, message.param(0) + " :No such channel");
        else if (channel->topic.empty())
            hub_.numeric(user, 331, channel->name() + " :No topic is set");
        else
            ChannelActions::sendTopic(hub_, user, *channel);
        return;
    }
    Channel* channel = operatedChannel(user, message.param(0));
    if (!channel)
        return;
    // Truncated to 120 bytes; an empty text clears the topic.
    channel->topic = message.param(1).substr(0, kMaxTopic);
    hub_.toChannel(*channel, ":" + user.prefix() + " TOPIC " + channel->name() + " :" + channel->topic);
}

void ChannelHandler::names(User& user, const ClientMessage& message)
{
    // With no parameter the user's own channels are listed; an unknown name gets only its 366.
    std::vector<std::string> wanted =
        message.params.empty() ? user.channels : splitOn(message.param(0), ',');
    for (const std::string& name : wanted) {
        if (Channel* channel = hub_.findChannel(name))
            ChannelActions::sendNames(hub_, user, *channel);
        else
            hub_.numeric(user, 366, name + " :End of /NAMES list.");
    }
}

void ChannelHandler::list(User& user, const ClientMessage&)
{
    ChannelActions::sendList(hub_, user);
}

void ChannelHandler::kick(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 2))
        return;
    Channel* channel = operatedChannel(user, message.param(0));
    if (!channel)
        return;
    User* victim = hub_.findNick(message.param(1));
    if (!victim || !channel->has(victim->id)) {
        hub_.numeric(user, 441, message.param(1) + " " + channel->name() + " :They aren't on that channel");
        return;
    }
    // Without a reason the kicker's nick is used.
    std::string reason = message.params.size() > 2 ? message.param(2) : user.nick;
    ChannelActions::kick(hub_, *channel, *victim, user.prefix(), reason);
}

void ChannelHandler::mode(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    const std::string& target = message.param(0);
    // Only channel modes are handled; any target not starting with '#' gets 501.
    if (target.empty() || target[0] != '#') {
        hub_.numeric(user, 501, ":Unknown MODE flag");
        return;
    }
    Channel* channel = hub_.findChannel(target);
    if (!channel) {
        hub_.numeric(user, 403, target + " :No such channel");
        return;
    }
    if (message.params.size() == 1) {
        // No modes are reported, as ban and op state are not modes shown here.
        hub_.numeric(user, 324, channel->name() + " +");
        return;
    }
    if (!hub_.enoughParams(user, message, 3))
        return;
    const std::string& modes = message.param(1);
    const std::string& nick = message.param(2);
    // Only +o, -o, +b and -b pass. This is checked before operator rights, so a non-operator
    // sending an unknown mode still gets 472.
    if (modes.size() != 2 || (modes[0] != '+' && modes[0] != '-') || (modes[1] != 'o' && modes[1] != 'b')) {
        hub_.numeric(user, 472, modes + " :is unknown mode char to me");
        return;
    }
    if (!operates(user, *channel))
        return;
    bool adding = modes[0] == '+';
    if (modes[1] == 'o') {
        // Op changes need the nick to be present on the channel; bans take any nick and do not
        // remove a current member.
        User* subject = hub_.findNick(nick);
        Channel::Member* member = subject ? channel->member(subject->id) : nullptr;
        if (!member) {
            hub_.numeric(user, 441, nick + " " + channel->name() + " :They aren't on that channel");
            return;
        }
        member->op = adding;
    } else if (adding) {
        channel->ban(nick);
    } else {
        channel->unban(nick);
    }
    // Broadcast even when nothing changed, such as a repeated ban or one dropped by the cap.
    hub_.toChannel(*channel, ":" + user.prefix() + " MODE " + channel->name() + " " + modes + " " + nick);
}

}  // namespace chatd
