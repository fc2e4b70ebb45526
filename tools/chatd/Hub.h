#pragma once

#include "AccountStore.h"
#include "Channel.h"
#include "ClientMessage.h"
#include "ServerConfig.h"
#include "User.h"

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace chatd {

// The server's world: users, channels and the ways lines reach them. Command handlers, the
// console and the bots all change it only through here.
class Hub {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMaxChannelsPerUser = 10;

    Hub(const ServerConfig& config, AccountStore& accounts);

    const ServerConfig& config() const { return config_; }
    AccountStore& accounts() { return accounts_; }
    const std::string& serverName() const { return config_.serverName; }

    User& addUser(Connection* link, const std::string& host, Clock::time_point now);
    User* user(std::uint64_t id);
    User* findNick(const std::string& nick);
    const std::map<std::uint64_t, std::unique_ptr<User>>& users() const { return users_; }
    // Takes nick for user (the caller checked that it is free).
    void claimNick(User& user, const std::string& nick);
    // A logged-in user without a connection; null when the nickname is taken.
    User* addBot(const std::string& nick, Clock::time_point now);

    Channel* findChannel(const std::string& name);
    Channel& createChannel(const std::string& name);
    const std::map<std::string, std::unique_ptr<Channel>>& channels() const { return channels_; }

    // Lines; CR LF is added on the way out. Bots hear only private messages, through the hook.
    void send(User& user, const std::string& line);
    // ":server NNN nick rest"
    void numeric(User& user, int code, const std::string& rest);
    void toChannel(Channel& channel, const std::string& line, const User* except = nullptr);
    // Everyone who shares a channel with user, and user too when includeSelf.
    void toNeighbours(User& user, const std::string& line, bool includeSelf);
    // Answers 461 and returns false when message has fewer than count parameters.
    bool enoughParams(User& user, const ClientMessage& message, std::size_t count);

    void enter(User& user, Channel& channel, bool op, int players);
    // Removes the member; a channel that is not permanent goes when its last member leaves.
    void leave(User& user, Channel& channel);
    bool isOperator(User& user, Channel& channel);

    // Sends "ERROR :Closing Link: nick[host] (reason)", closes the connection and removes the
    // user; channel mates see a QUIT with quitMessage.
    void disconnect(User& user, const std::string& reason, const std::string& quitMessage);
    // For a connection that is already gone.
    void remove(User& user, const std::string& quitMessage);

    // Account bans set by a kill; checked at login.
    void banAccount(const std::string& nick, std::time_t until) { accountBans_[foldedNick(nick)] = until; }
    bool accountBanned(const std::string& nick, std::time_t now) const;
    bool addressBanned(const std::string& address) const;

    std::uint32_t nextGameId() { return ++gameId_; }
    int connectionCount() const;

    std::function<void(User& bot, User& from, const std::string& text)> onBotMessage;
    // After user joined a game channel that someone else created.
    std::function<void(User& user, Channel& channel)> onGameJoin;
    // A gameopt text that reached a bot, in one of its channels or addressed to it.
    std::function<void(User& bot, User& from, const std::string& text)> onBotGameOption;

private:
    static std::string foldedNick(const std::string& nick);

    const ServerConfig& config_;
    AccountStore& accounts_;
    std::map<std::uint64_t, std::unique_ptr<User>> users_;
    std::map<std::string, std::uint64_t> nicks_;
    std::map<std::string, std::unique_ptr<Channel>> channels_;
    std::map<std::string, std::time_t> accountBans_;
    std::uint64_t nextUserId_ = 1;
    std::uint32_t gameId_;
};

}  // namespace chatd
