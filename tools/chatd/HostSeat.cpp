/*
 * Keeps a bot user as the creator of one game channel. open makes the user if needed and sends
 * JOINGAME and TOPIC through the dispatcher. channel reports whether the bot still holds the
 * channel, and keepOpen retries open no sooner than a minute after the last try.
 */
#include "HostSeat.h"

namespace chatd {
namespace {

constexpr auto kRetryDelay = std::chrono::seconds(60);

}  // namespace

HostSeat::HostSeat(Hub& hub, CommandDispatcher& dispatcher, const HostProfile& profile, Clock::time_point now)
    : hub_(hub), dispatcher_(dispatcher), profile_(profile), retryAt_(now)
{
    open(now);
}

Channel* HostSeat::channel()
{
    User* user = bot();
    Channel* channel = hub_.findChannel(profile_.channel);
    // The channel counts only while the bot is both its host and a member; a channel of that name
    // made by someone else does not count.
    return user && channel && channel->hostId == user->id && channel->has(user->id) ? channel : nullptr;
}

Channel* HostSeat::keepOpen(Clock::time_point now)
{
    Channel* held = channel();
    if (!held && now >= retryAt_) {
        open(now);
        held = channel();
    }
    return held;
}

void HostSeat::open(Clock::time_point now)
{
    // Set before any attempt, so a failure of any kind waits the full delay.
    retryAt_ = now + kRetryDelay;
    User* user = bot();
    if (!user) {
        user = hub_.addBot(profile_.nick, now);
        if (!user)
            return;
        userId_ = user->id;
    }
    // A channel of this name already exists, so nothing is sent and the bot tries again after the
    // delay.
    if (hub_.findChannel(profile_.channel))
        return;
    act("JOINGAME " + profile_.channel + " " + profile_.settings, now);
    act("TOPIC " + profile_.channel + " :" + profile_.topic, now);
}

void HostSeat::act(const std::string& line, Clock::time_point now)
{
    if (User* user = bot())
        dispatcher_.handle(*user, line, now);
}

void HostSeat::answerPrivately(User& from)
{
    if (User* user = bot())
        hub_.send(from, ":" + user->prefix() + " PRIVMSG " + from.nick + " :Hi " + from.nick + "! I host " +
                            profile_.channel + ": " + profile_.invitation);
}

}  // namespace chatd
