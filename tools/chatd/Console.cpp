/*
 * Runs operator commands read from standard input and prints the answers on standard output. Input
 * bytes are split into lines, and each line is run as a command word plus its arguments. firstWord
 * peels arguments off a copy of the text one at a time. Commands find users and channels through
 * the hub and act there. kill removes its user, so after removal only a copied name is used.
 */
#include "Console.h"

#include "ChannelActions.h"
#include "Connection.h"
#include "Log.h"
#include "TextUtil.h"

#include <ctime>
#include <iostream>
#include <vector>

namespace chatd {
namespace {

// Ten years in seconds, counting 365-day years, is the longest ban that kill accepts.
constexpr long long kMaxBanSeconds = 10LL * 365 * 24 * 3600;

void answer(const std::string& text)
{
    // std::endl flushes, so each answer appears at once.
    std::cout << text << std::endl;
}

// Splits off the first word of text; the rest keeps its inner spaces.
std::string firstWord(std::string& text)
{
    // For example, "  kill  bob 60 spam " gives "kill" and leaves "bob 60 spam". With no space
    // left, the rest becomes empty.
    std::string trimmed = trim(text);
    std::size_t space = trimmed.find(' ');
    std::string word = trimmed.substr(0, space);
    text = space == std::string::npos ? "" : trim(trimmed.substr(space + 1));
    return word;
}

}  // namespace

void Console::feed(std::string_view bytes)
{
    std::vector<std::string> lines;
    splitter_.feed(bytes, lines);
    // One error answer is printed however many lines the splitter reports as overlong.
    if (splitter_.takeOverlong() > 0)
        answer("error line too long");
    for (const std::string& line : lines)
        execute(line);
}

void Console::execute(const std::string& line)
{
    std::string rest = line;
    std::string command = firstWord(rest);
    if (command.empty())
        return;
    if (command == "help")
        help();
    else if (command == "users")
        users();
    else if (command == "broadcast")
        broadcast(rest);
    else if (command == "kill")
        kill(rest);
    else if (command == "kick")
        kick(rest);
    else if (command == "raw")
        raw(rest);
    else
        answer("error unknown command " + command + " (try help)");
}

void Console::help()
{
    answer("broadcast TEXT                   send TEXT to everyone");
    answer("kill NICK BANSECONDS [REASON]    remove NICK, barred for BANSECONDS (0: not barred)");
    answer("kick NICK #CHANNEL               kick NICK out of #CHANNEL");
    answer("raw NICK LINE                    send LINE to NICK as it is");
    answer("users                            list the users");
    answer("ok");
}

void Console::users()
{
    int count = 0;
    for (const auto& [id, user] : hub_.users()) {
        std::string channels;
        // user->channels holds lookup keys. The names shown come from the channel objects, and
        // keys with no channel behind them are skipped.
        for (const std::string& key : user->channels) {
            if (Channel* channel = hub_.findChannel(key))
                channels += (channels.empty() ? "" : ",") + channel->name();
        }
        // Each row shows the name, host, channels ("-" for none) and a status: bot, online when
        // registered, or login otherwise.
        answer("user " + user->name() + " " + user->host + " " + (channels.empty() ? "-" : channels) + " " +
               (user->isBot() ? "bot" : user->registered ? "online" : "login"));
        ++count;
    }
    answer("ok " + std::to_string(count) + " users");
}

void Console::broadcast(const std::string& text)
{
    if (text.empty()) {
        answer("error broadcast needs a text");
        return;
    }
    int reached = 0;
    // The text reaches users as a PRIVMSG from the server addressed to "$" followed by the server
    // name.
    const std::string line = ":" + hub_.serverName() + " PRIVMSG $" + hub_.serverName() + " :" + text;
    for (const auto& [id, user] : hub_.users()) {
        // Only registered users who are not bots receive it, and reached counts exactly those.
        if (user->registered && !user->isBot()) {
            hub_.send(*user, line);
            ++reached;
        }
    }
    answer("ok broadcast to " + std::to_string(reached) + " users");
}

User* Console::registeredUser(const std::string& nick)
{
    User* user = hub_.findNick(nick);
    // A user who has not finished registering is reported as not found.
    if (!user || !user->registered) {
        answer("error no user " + nick);
        return nullptr;
    }
    return user;
}

void Console::kill(const std::string& arguments)
{
    std::string rest = arguments;
    std::string nick = firstWord(rest);
    std::string seconds = firstWord(rest);
    long long banSeconds = 0;
    // The second word must be a number from 0 to kMaxBanSeconds. For example, "kill bob" and "kill
    // bob -5" both get the usage answer.
    if (nick.empty() || !parseNumber(seconds, 0, kMaxBanSeconds, banSeconds)) {
        answer("error usage: kill NICK BANSECONDS [REASON]");
        return;
    }
    User* user = registeredUser(nick);
    if (!user)
        return;
    // Positive seconds become an absolute wall-clock time, so 3600 gives now plus 3600. 0 sets no
    // ban, and the KILL line then carries 0.
    std::time_t until = banSeconds > 0 ? std::time(nullptr) + static_cast<std::time_t>(banSeconds) : 0;
    if (until > 0)
        hub_.banAccount(user->nick, until);
    // The client keeps the word after the killer's name as its ban time; the reason goes
    // ahead of it as a notice.
    if (!rest.empty())
        hub_.send(*user, ":" + hub_.serverName() + " NOTICE " + user->nick + " :" + rest);
    hub_.send(*user, ":" + hub_.serverName() + " KILL " + user->nick + " :" + hub_.serverName() + " " +
                         std::to_string(static_cast<long long>(until)));
    // A user may have no link, such as a bot. finish lets the queued notice and KILL go out before
    // the socket closes.
    if (user->link)
        user->link->finish();
    // The name is copied first because remove takes the user away.
    std::string name = user->nick;
    hub_.remove(*user, rest.empty() ? "Killed" : "Killed (" + rest + ")");
    answer("ok killed " + name);
}

void Console::kick(const std::string& arguments)
{
    std::string rest = arguments;
    std::string nick = firstWord(rest);
    std::string name = firstWord(rest);
    User* user = registeredUser(nick);
    if (!user)
        return;
    Channel* channel = hub_.findChannel(name);
    // The channel is looked up by the given name, and the user must be a member of it.
    if (!channel || !channel->has(user->id)) {
        answer("error " + user->nick + " is not in " + name);
        return;
    }
    ChannelActions::kick(hub_, *channel, *user, hub_.serverName(), "Removed by an operator");
    answer("ok kicked " + user->nick + " from " + channel->name());
}

void Console::raw(const std::string& arguments)
{
    std::string rest = arguments;
    std::string nick = firstWord(rest);
    User* user = hub_.findNick(nick);
    if (!user || rest.empty()) {
        // raw does not require registration, and it sends the line unchanged with no prefix added.
        answer(user ? "error raw needs a line" : "error no user " + nick);
        return;
    }
    hub_.send(*user, rest);
    answer("ok sent to " + user->nick);
}

}  // namespace chatd
