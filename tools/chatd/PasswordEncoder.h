#pragma once

#include <string>
#include <string_view>

namespace chatd {

// The 8-character form in which clients store and send passwords; stored plain passwords are
// compared in this form.
std::string encodePassword(std::string_view text);

}  // namespace chatd
