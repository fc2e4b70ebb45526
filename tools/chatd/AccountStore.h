#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace chatd {

// Registered nicknames and their passwords, kept in the encoded form clients send. Accounts
// created at run time are appended to the accounts file when one is set, so they survive a
// restart.
class AccountStore {
public:
    static constexpr std::size_t kMaxAccounts = 10000;

    // An entry's password is plain text or "encoded:" followed by the 8-character form.
    void add(const std::string& nick, const std::string& password);
    // Loads the accounts file if it exists; false with a message when it cannot be read.
    bool load(const std::string& path, std::string& error);

    bool isRegistered(const std::string& nick) const;
    bool matches(const std::string& nick, const std::string& encodedPassword) const;

    enum class CreateResult { Created, Exists, Full, StoreFailed };
    CreateResult create(const std::string& nick, const std::string& plainPassword);

private:
    std::map<std::string, std::string> encoded_;  // folded nickname -> encoded password
    std::string path_;
};

}  // namespace chatd
