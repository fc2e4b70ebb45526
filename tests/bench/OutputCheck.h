#pragma once

#include <string>
#include <string_view>

namespace tavlo::bench {

// How many lines of the file start with `prefix`.
long countLinesStarting(const std::string& path, std::string_view prefix);
// Whether a line of the file starts with `prefix` and ends with `suffix`.
bool hasLine(const std::string& path, std::string_view prefix, std::string_view suffix);

}  // namespace tavlo::bench
