#include "GameHostBot.h"

namespace chatd {
namespace {

constexpr const char* kNick = "Brannoc";
constexpr const char* kChannel = "#Ironvale_duel";
// Two players, Ironvale, no board, one player at the host's computer, no tournament.
constexpr const char* kSettings = "2 2 1020 0 1 0";
constexpr const char* kTopic = "Friendly duel, all welcome";
constexpr int kPreferredColour = 1;
// When the nickname or the channel name is taken, or the console removed him.
constexpr auto kRetryDelay = std::chrono::seconds(60);

}  // namespace

GameHostBot::GameHostBot(Hub& hub, CommandDispatcher& dispatcher, std::mt19937& random, Clock::time_point now)
    : hub_(hub), dispatcher_(dispatcher), random_(random),
      changeInterval_(hub.config().hostOptionSeconds), retryAt_(now), nextChange_(now + changeInterval_)
{
    options_.colour = kPreferredColour;
    open(now);
}

Channel* GameHostBot::hostedChannel()
{
    User* bot = hub_.user(userId_);
    Channel* channel = hub_.findChannel(kChannel);
    return bot && channel && channel->hostId == bot->id && channel->has(bot->id) ? channel : nullptr;
}

void GameHostBot::open(Clock::time_point now)
{
    retryAt_ = now + kRetryDelay;
    User* bot = hub_.user(userId_);
    if (!bot) {
        bot = hub_.addBot(kNick, now);
        if (!bot)
            return;
        userId_ = bot->id;
    }
    if (hub_.findChannel(kChannel))
        return;
    act(std::string("JOINGAME ") + kChannel + " " + kSettings, now);
    act(std::string("TOPIC ") + kChannel + " :" + kTopic, now);
}

void GameHostBot::act(const std::string& line, Clock::time_point now)
{
    if (User* bot = hub_.user(userId_))
        dispatcher_.handle(*bot, line, now);
}

void GameHostBot::joined(User& user, Channel& channel)
{
    if (&channel == hostedChannel() && !is(user))
        newcomers_.push_back(user.id);
}

void GameHostBot::tick(Clock::time_point now)
{
    Channel* channel = hostedChannel();
    if (!channel) {
        newcomers_.clear();
        if (now >= retryAt_)
            open(now);
        return;
    }
    std::vector<std::uint64_t> arrived;
    arrived.swap(newcomers_);
    for (std::uint64_t id : arrived) {
        User* user = hub_.user(id);
        if (!user || !channel->has(id))
            continue;
        act("gameopt " + user->nick + " :" + options_.full(kNick), now);
        nextChange_ = now + changeInterval_;  // let the newcomer see the settings first
    }
    // A host alone in its channel has no one to tell, and keeps its settings for the next joiner.
    if (channel->members().size() > 1 && now >= nextChange_) {
        for (const std::string& item : options_.changeOne(random_))
            act(std::string("gameopt ") + kChannel + " :" + item, now);
        nextChange_ = now + changeInterval_;
    }
}

void GameHostBot::heard(User& bot, User& from)
{
    hub_.send(from, ":" + bot.prefix() + " PRIVMSG " + from.nick + " :Hi " + from.nick + "! I host " + kChannel +
                        ": join it from the game channel list and watch my settings change while you wait.");
}

}  // namespace chatd
