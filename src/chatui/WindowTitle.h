#pragma once

#include <string>
#include <string_view>

namespace tavlo {

// The main window's title for the current channel (empty: none). False when a text is missing
// from the string table; `title` is then left as it was, and also when the new title would
// not fit in 255 characters.
bool windowTitle(std::string_view channel, std::string& title);

}  // namespace tavlo
