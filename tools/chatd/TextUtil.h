#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chatd {

// Nicknames and channel names compare without regard to ASCII case.
std::string foldCase(std::string_view text);
std::string trim(std::string_view text);
std::vector<std::string> splitOn(std::string_view text, char separator);
// Whole text as a decimal integer within [min, max]; false for anything else.
bool parseNumber(std::string_view text, long long min, long long max, long long& out);
// "key = value" (surrounding blanks dropped); false when the line has no '=' or no key.
bool splitAssignment(std::string_view line, std::string& key, std::string& value);
// A nickname starts with a letter and holds letters, digits, '_' and '-'.
bool isValidNick(std::string_view nick);
// "#" followed by printable characters other than space and comma.
bool isValidChannelName(std::string_view name);

}  // namespace chatd
