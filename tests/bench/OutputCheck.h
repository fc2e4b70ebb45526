#pragma once

#include <string>
#include <string_view>

namespace tavlo::bench {

// How many lines of the file start with `prefix`.
long countLinesStarting(const std::string& path, std::string_view prefix);
// The last line of the file starting with `prefix`; empty when there is none.
std::string lastLineStarting(const std::string& path, std::string_view prefix);

}  // namespace tavlo::bench
