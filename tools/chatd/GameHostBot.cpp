#include "GameHostBot.h"

namespace chatd {

GameHostBot::GameHostBot(Hub& hub, CommandDispatcher& dispatcher, std::mt19937& random, const HostProfile& profile,
                         std::unique_ptr<LobbyOptions> options, Clock::time_point now)
    : hub_(hub), seat_(hub, dispatcher, profile, now), random_(random),
      changeInterval_(hub.config().hostOptionSeconds), options_(std::move(options)), nextChange_(now + changeInterval_)
{
}

void GameHostBot::joined(User& user, Channel& channel)
{
    if (&channel == seat_.channel() && !is(user))
        newcomers_.push_back(user.id);
}

void GameHostBot::tick(Clock::time_point now)
{
    Channel* channel = seat_.keepOpen(now);
    if (!channel) {
        newcomers_.clear();
        return;
    }
    std::vector<std::uint64_t> arrived;
    arrived.swap(newcomers_);
    for (std::uint64_t id : arrived) {
        User* user = hub_.user(id);
        if (!user || !channel->has(id))
            continue;
        seat_.act("gameopt " + user->nick + " :" + options_->full(seat_.profile().nick), now);
        nextChange_ = now + changeInterval_;  // let the newcomer see the settings first
    }
    // A host alone in its channel has no one to tell, and keeps its settings for the next joiner.
    if (channel->members().size() > 1 && now >= nextChange_) {
        for (const std::string& item : options_->changeOne(random_))
            seat_.act("gameopt " + seat_.profile().channel + " :" + item, now);
        nextChange_ = now + changeInterval_;
    }
}

}  // namespace chatd
