#pragma once

#include <cstddef>
#include <string>

namespace tavlo::setup {

// No installation log comes near this; anything larger is some other file.
inline constexpr std::size_t kMaxLogBytes = 16u * 1024u * 1024u;

// Reads a whole installation log. Only a regular file of at most kMaxLogBytes is read; false
// with the reason in `error` otherwise.
bool readLogFile(const std::string& path, std::string& text, std::string& error);

}  // namespace tavlo::setup
