#pragma once

#include <string>
#include <vector>

namespace filterrules {

// The bytes of a rules file: each rule with every byte raised by 10, each ending in LF (a last
// rule without its line end would not be read).
std::string encodeRules(const std::vector<std::string>& rules);

// Writes `content` to `path` through a temporary file in the same folder, so a reader never
// sees half a file. False with `error` set when it cannot.
bool writeRulesFile(const std::string& path, const std::string& content, std::string& error);

}  // namespace filterrules
