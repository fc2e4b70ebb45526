#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

class Configuration;

// Who the login says we are and where it goes. Each text holds at most kMaxLength bytes.
struct LoginIdentity {
    static constexpr std::size_t kMaxLength = 80;
    static constexpr std::size_t kMaxNicknameLength = 9;

    std::string nickname;
    std::string password;  // encoded form only; the typed password is never kept
    std::string userName = "UserName";
    std::string hostName = "HostName";
    std::string realName = "RealName";
    std::string server;
    std::int32_t port = 0;
};

// The identity before the first nickname dialog: the nickname placeholder of the string table
// and the configured chat server.
LoginIdentity defaultLoginIdentity(const Configuration& configuration);

// 1 to 9 ASCII letters and digits, the first a letter.
bool isValidNickname(std::string_view nickname);

}  // namespace tavlo
