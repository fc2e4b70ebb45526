/*
 * Carries text between users and answers the information requests. PRIVMSG and NOTICE share
 * deliver, which checks the parameters and the recipient list once and then hands each
 * comma-separated target to deliverOne. deliverOne routes to a channel, to a human user or, for
 * private messages only, to the hub's bot hook. HOST follows the same list rules but reaches users
 * only. Every failure goes back to the sender as a numeric through the hub.
 */
#include "MessageHandler.h"

#include "TextUtil.h"

#include <ctime>

namespace chatd {

void MessageHandler::privateMessage(User& user, const ClientMessage& message)
{
    deliver(user, message, false);
}

void MessageHandler::notice(User& user, const ClientMessage& message)
{
    deliver(user, message, true);
}

void MessageHandler::deliver(User& user, const ClientMessage& message, bool isNotice)
{
    if (message.params.empty()) {
        hub_.numeric(user, 411, ":No recipient given (" + message.command + ")");
        return;
    }
    if (message.param(1).empty()) {
        hub_.numeric(user, 412, ":No text to send");
        return;
    }
    std::vector<std::string> targets = splitOn(message.param(0), ',');
    // The limit covers the whole list: eleven targets get one 407 and nothing is delivered.
    if (targets.size() > kMaxTargets) {
        hub_.numeric(user, 407, message.param(0) + " :Too many recipients");
        return;
    }
    // Each target is handled on its own, so one unknown nick gets a 401 without stopping the rest.
    for (const std::string& target : targets)
        deliverOne(user, target, message.param(1), isNotice);
}

void MessageHandler::deliverOne(User& user, const std::string& target, const std::string& text, bool isNotice)
{
    const std::string command = isNotice ? " NOTICE " : " PRIVMSG ";
    // Broadcast targets starting with $ are refused for every user.
    if (target[0] == '$') {
        hub_.numeric(user, 481, ":Permission Denied- broadcasts come from the server console");
        return;
    }
    if (target[0] == '#') {
        Channel* channel = hub_.findChannel(target);
        if (!channel) {
            hub_.numeric(user, 401, target + " :No such nick/channel");
            return;
        }
        // Only members may speak in a channel, and the sender is left out of the copy so it does
        // not hear its own line.
        if (!channel->has(user.id)) {
            hub_.numeric(user, 404, channel->name() + " :Cannot send to channel");
            return;
        }
        hub_.toChannel(*channel, ":" + user.prefix() + command + channel->name() + " :" + text, &user);
        return;
    }
    User* receiver = hub_.findNick(target);
    // A connection that has not finished logging in counts as absent even though it holds the
    // nickname.
    if (!receiver || !receiver->registered) {
        hub_.numeric(user, 401, target + " :No such nick/channel");
        return;
    }
    // Bots never get the line itself: private messages go to the onBotMessage hook when one is
    // set, notices are dropped, and no away reply follows.
    if (receiver->isBot()) {
        if (!isNotice && hub_.onBotMessage)
            hub_.onBotMessage(*receiver, user, text);
        return;
    }
    hub_.send(*receiver, ":" + user.prefix() + command + receiver->nick + " :" + text);
    // The away text answers private messages only, never notices.
    if (!isNotice && !receiver->away.empty())
        hub_.numeric(user, 301, receiver->nick + " :" + receiver->away);
}

void MessageHandler::hostAddress(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 2))
        return;
    std::vector<std::string> targets = splitOn(message.param(0), ',');
    if (targets.size() > kMaxTargets) {
        hub_.numeric(user, 407, message.param(0) + " :Too many recipients");
        return;
    }
    // Unlike deliverOne there is no bot case here, so a HOST to a bot goes through send, which
    // bots do not hear.
    for (const std::string& target : targets) {
        User* receiver = hub_.findNick(target);
        if (!receiver || !receiver->registered)
            hub_.numeric(user, 401, target + " :No such nick/channel");
        else
            hub_.send(*receiver, ":" + user.prefix() + " HOST " + receiver->nick + " :" + message.param(1));
    }
}

void MessageHandler::away(User& user, const ClientMessage& message)
{
    // Cut to 120 characters; an empty text clears the mark.
    user.away = message.param(0).substr(0, 120);
    if (user.away.empty())
        hub_.numeric(user, 305, ":You are no longer marked as being away");
    else
        hub_.numeric(user, 306, ":You have been marked as being away");
}

// 354 "nick host user nick server :realname", a 355 per channel ("game" or empty kind), 357.
void MessageHandler::whois(User& user, const ClientMessage& message)
{
    if (!hub_.enoughParams(user, message, 1))
        return;
    User* subject = hub_.findNick(message.param(0));
    if (!subject || !subject->registered) {
        hub_.numeric(user, 401, message.param(0) + " :No such nick/channel");
        return;
    }
    hub_.numeric(user, 354,
                 subject->nick + " " + subject->host + " " + subject->userName + " " + subject->nick + " " +
                     hub_.serverName() + " :" + subject->realName);
    // channels holds channel keys, and a key that no longer names a channel is skipped.
    for (const std::string& key : subject->channels) {
        if (Channel* channel = hub_.findChannel(key))
            hub_.numeric(user, 355, std::string(channel->game ? "game " : ": ") + channel->name());
    }
    hub_.numeric(user, 357, ":End of WHOIS");
}

void MessageHandler::time(User& user, const ClientMessage&)
{
    std::time_t now = std::time(nullptr);
    char text[64] = {};
    std::tm local{};
    localtime_r(&now, &local);
    // %c gives the locale's full date and time.
    std::strftime(text, sizeof text, "%c", &local);
    hub_.numeric(user, 356, ":" + std::string(text));
}

}  // namespace chatd
