#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chatd {

// What a game channel was created with; JOINGAME events repeat it.
struct GameSettings {
    int minPlayers = 0;
    int maxPlayers = 0;
    int product = 0;
    int boardFlag = 0;
    int tournament = 0;
};

class Channel {
public:
    struct Member {
        std::uint64_t userId;
        bool op;
        int players;  // players at the member's computer (board game); 1 otherwise
    };

    Channel(std::string name, bool permanent) : name_(std::move(name)), permanent_(permanent) {}

    const std::string& name() const { return name_; }
    bool permanent() const { return permanent_; }
    std::string topic;
    std::optional<GameSettings> game;
    std::uint64_t hostId = 0;  // the creator of a game channel, who may start it

    const std::vector<Member>& members() const { return members_; }
    Member* member(std::uint64_t userId);
    bool has(std::uint64_t userId) { return member(userId) != nullptr; }
    void add(std::uint64_t userId, bool op, int players);
    void remove(std::uint64_t userId);
    int players() const;
    bool empty() const { return members_.empty(); }

    void ban(const std::string& nick);
    void unban(const std::string& nick);
    bool banned(const std::string& nick) const;

private:
    std::string name_;
    bool permanent_;
    std::vector<Member> members_;
    std::vector<std::string> bans_;  // folded nicknames
};

}  // namespace chatd
