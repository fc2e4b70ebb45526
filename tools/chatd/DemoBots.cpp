/*
 * Runs the demo population: three lobby residents plus two GameHostBot hosts and one BoardHostBot,
 * all drawing from one random generator. The owner calls tick regularly. Each tick first lets the
 * hosts keep their channels, then brings back residents whose return time has passed, and finally
 * may let a random resident chat or leave. Bots act by feeding command lines to the dispatcher as
 * if typed, so their joins and messages pass the same checks as real clients. heard, joinedGame
 * and gameOption route events back to whichever bot they concern.
 */
#include "DemoBots.h"

#include "DuskfallOptions.h"
#include "IronvaleOptions.h"

namespace chatd {
namespace {

// Every resident joins, talks in and parts this one channel.
constexpr const char* kChannel = "#Lobby";
constexpr const char* kWatchInvitation =
    "join it from the game channel list and watch my settings change while you wait.";

// Brannoc's Ironvale duel: he has no expansion (TYPE=0), so he picks only standard scenarios.
std::unique_ptr<LobbyOptions> ironvaleOptions()
{
    auto options = std::make_unique<IronvaleOptions>();
    options->colour = 1;
    return options;
}

// Sefra's Duskfall skirmish for up to four, playing England in red.
std::unique_ptr<LobbyOptions> duskfallOptions()
{
    auto options = std::make_unique<DuskfallOptions>();
    options->country = 2;
    options->colour = 10;
    return options;
}

const std::vector<const char*> kChatter = {
    "Anyone up for a round of Larkspur later?",
    "Just finished an Ironvale match. That river crossing is brutal.",
    "Good to see some new faces around here!",
    "Tip: the game channel list shows how many players are already waiting.",
    "Duskfall tonight, anyone? I can host.",
    "I keep forgetting which side has the faster scouts.",
    "Tea break. Back in a minute.",
    "If you are new: type in the box below and press Enter to say hello.",
    "Who else thinks the harbour map needs a second bridge?",
    "Tobin still owes me a rematch.",
};

const std::vector<const char*> kGreetings = {
    "Hello again, everyone!",
    "Back! What did I miss?",
    "Hi all, the kettle is on.",
};

const std::vector<const char*> kGoodbyes = {
    "Off to practise my openings, see you soon.",
    "Going to watch a replay, back later!",
    "Bye for now!",
};

}  // namespace

// random_ is declared before hosts_ and boardHost_ in the class, so it is already seeded when they
// are handed it.
DemoBots::DemoBots(Hub& hub, CommandDispatcher& dispatcher, Clock::time_point now)
    : hub_(hub), dispatcher_(dispatcher), bots_{{"Mira"}, {"Tobin"}, {"Quill"}}, random_(std::random_device{}()),
      boardHost_(hub, dispatcher, random_, now)
{
    // Each GameHostBot's HostSeat opens its game channel during construction. The settings follow
    // JOINGAME's create order, so Brannoc's channel takes 2 to 2 players and Sefra's 2 to 4.
    hosts_.push_back(std::make_unique<GameHostBot>(
        hub, dispatcher, random_,
        HostProfile{"Brannoc", "#Ironvale_duel", "2 2 1020 0 1 0", "Friendly duel, all welcome", kWatchInvitation},
        ironvaleOptions(), now));
    hosts_.push_back(std::make_unique<GameHostBot>(
        hub, dispatcher, random_,
        HostProfile{"Sefra", "#Duskfall_war", "2 4 1008 0 1 0", "Duskfall skirmish for up to four, all welcome",
                    kWatchInvitation},
        duskfallOptions(), now));
    for (Bot& bot : bots_)
        arrive(bot, now);
    // The first chat comes 5 to 12 seconds after start, and the first departure 60 to 120 seconds
    // after.
    nextChat_ = after(5, 12, now);
    nextMove_ = after(60, 120, now);
}

DemoBots::Clock::time_point DemoBots::after(int minSeconds, int maxSeconds, Clock::time_point now)
{
    // Both bounds are inclusive: after(5, 12, now) lands on one of the eight whole seconds 5
    // through 12.
    std::uniform_int_distribution<int> seconds(minSeconds, maxSeconds);
    return now + std::chrono::seconds(seconds(random_));
}

const char* DemoBots::pick(const std::vector<const char*>& lines)
{
    // Each line is equally likely; the three lists passed in here are fixed and non-empty.
    std::uniform_int_distribution<std::size_t> index(0, lines.size() - 1);
    return lines[index(random_)];
}

void DemoBots::arrive(Bot& bot, Clock::time_point now)
{
    // A resident that left by PART keeps its user, so a new user is made only when the old one is
    // missing.
    User* user = hub_.user(bot.userId);
    if (!user) {
        user = hub_.addBot(bot.nick, now);
        if (!user) {
            bot.returnAt = after(60, 120, now);  // someone took the name; try again later
            return;
        }
        bot.userId = user->id;
    }
    // Presence is read back from the channel rather than assumed, since the dispatcher may refuse
    // the JOIN.
    dispatcher_.handle(*user, std::string("JOIN ") + kChannel, now);
    bot.present = inLobby(bot);
    if (!bot.present)
        bot.returnAt = after(60, 120, now);
}

bool DemoBots::inLobby(const Bot& bot)
{
    User* user = hub_.user(bot.userId);
    Channel* lobby = hub_.findChannel(kChannel);
    return user && lobby && lobby->has(user->id);
}

void DemoBots::leave(Bot& bot, Clock::time_point now)
{
    // The goodbye goes out before the PART so the lobby still receives it.
    say(bot, pick(kGoodbyes), now);
    if (User* user = hub_.user(bot.userId))
        dispatcher_.handle(*user, std::string("PART ") + kChannel, now);
    bot.present = false;
    // After a chosen departure the wait is 30 to 90 seconds, shorter than the 60 to 120 after a
    // refused or forced exit.
    bot.returnAt = after(30, 90, now);
}

void DemoBots::say(Bot& bot, const std::string& text, Clock::time_point now)
{
    // A resident whose user is gone says nothing.
    if (User* user = hub_.user(bot.userId))
        dispatcher_.handle(*user, std::string("PRIVMSG ") + kChannel + " :" + text, now);
}

void DemoBots::tick(Clock::time_point now)
{
    for (auto& host : hosts_)
        host->tick(now);
    boardHost_.tick(now);
    // Holds the residents still in the lobby after this pass, so chat and departures pick only
    // among them.
    std::vector<Bot*> present;
    for (Bot& bot : bots_) {
        if (bot.present && !inLobby(bot)) {  // killed or kicked from the console
            bot.present = false;
            bot.returnAt = after(60, 120, now);
        }
        // A resident that arrives here greets at once and can also be chosen for chatter or
        // departure below in the same tick.
        if (!bot.present && now >= bot.returnAt) {
            arrive(bot, now);
            if (bot.present)
                say(bot, pick(kGreetings), now);
        }
        if (bot.present)
            present.push_back(&bot);
    }
    if (present.empty())
        return;
    // One distribution serves both draws; with three present it yields index 0, 1 or 2.
    std::uniform_int_distribution<std::size_t> anyone(0, present.size() - 1);
    if (now >= nextChat_) {
        say(*present[anyone(random_)], pick(kChatter), now);
        nextChat_ = after(12, 30, now);
    }
    // No one leaves while only one resident is present. nextMove_ then stays overdue and fires as
    // soon as a second resident is back.
    if (now >= nextMove_ && present.size() > 1) {
        leave(*present[anyone(random_)], now);
        nextMove_ = after(60, 120, now);
    }
}

void DemoBots::joinedGame(User& user, Channel& channel)
{
    // Every game host sees every game join and keeps only the joins to its own channel; the board
    // host is not told.
    for (auto& host : hosts_)
        host->joined(user, channel);
}

void DemoBots::gameOption(User& bot, User& from, const std::string& text, Clock::time_point now)
{
    // Only the board host takes game option items; the other hosts ignore what joiners send.
    if (boardHost_.is(bot))
        boardHost_.gameOption(from, text, now);
}

void DemoBots::heard(User& bot, User& from, const std::string&)
{
    // The text is unused: the answer depends only on which bot was addressed, and the first
    // matching host answers.
    for (auto& host : hosts_) {
        if (host->is(bot)) {
            host->heard(from);
            return;
        }
    }
    if (boardHost_.is(bot)) {
        boardHost_.heard(from);
        return;
    }
    // Any other bot gives this fixed reply. It goes straight to the sender rather than through the
    // dispatcher.
    hub_.send(from, ":" + bot.prefix() + " PRIVMSG " + from.nick + " :Hi " + from.nick +
                        "! I am one of the demo residents here. Come and say hello in " + kChannel + ".");
}

}  // namespace chatd
