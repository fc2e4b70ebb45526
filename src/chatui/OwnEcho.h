#pragma once

#include <string>

namespace tavlo {

// The display texts that echo what the user sent. Those that use the string table return false,
// leaving `out` alone, when a text is missing.
std::string formatOwnMessage(const std::string& nickname, const std::string& text);
bool formatOwnPrivateMessage(const std::string& text, std::string& out);
bool formatOwnAction(const std::string& nickname, const std::string& text, std::string& out);
bool formatOwnAddress(const std::string& address, std::string& out);

}  // namespace tavlo
