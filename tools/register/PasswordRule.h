#pragma once

#include <string_view>

namespace tavlo::account {

// Tavlo's password box takes at most 8 characters, and only the first 8 count when it encodes
// them: a longer password could never be typed at a later login. Control characters would end
// the protocol line that carries it.
bool isUsablePassword(std::string_view password);

}  // namespace tavlo::account
