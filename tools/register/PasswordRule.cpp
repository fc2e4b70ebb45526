/*
 * Checks a password against the length and character limits before it is sent.
 */
#include "PasswordRule.h"

namespace tavlo::account {
namespace {

constexpr std::size_t kMaxPasswordLength = 8;

}  // namespace

bool isUsablePassword(std::string_view password)
{
    if (password.empty() || password.size() > kMaxPasswordLength)
        return false;
    // Size counts bytes, so a multi-byte UTF-8 character uses several of the eight.
    for (unsigned char c : password)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

}  // namespace tavlo::account
