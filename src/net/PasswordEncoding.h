#pragma once

#include <string>

namespace tavlo {

// The 8-character form in which a user's password is stored and sent.
std::string encodePassword(const std::string& text);

}  // namespace tavlo
