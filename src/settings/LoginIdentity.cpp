/*
 * Builds the identity used before the first nickname dialog and checks nicknames. The tests use
 * explicit ASCII ranges, so the locale never changes which characters pass.
 */
#include "settings/LoginIdentity.h"

#include "platform/StringTable.h"
#include "settings/Configuration.h"

namespace tavlo {
namespace {

constexpr int kNicknamePlaceholderId = 345;

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

LoginIdentity defaultLoginIdentity(const Configuration& configuration)
{
    LoginIdentity identity;
    loadString(kNicknamePlaceholderId, identity.nickname);
    identity.server = configuration.server.host;
    identity.port = configuration.server.port;
    return identity;
}

bool isValidNickname(std::string_view nickname)
{
    // The length is checked before nickname[0] is read. "a1" passes; "1a" and ten-character names
    // fail.
    if (nickname.empty() || nickname.size() > LoginIdentity::kMaxNicknameLength || !isAsciiLetter(nickname[0]))
        return false;
    for (char c : nickname)
        if (!isAsciiLetter(c) && !isAsciiDigit(c))
            return false;
    return true;
}

}  // namespace tavlo
