#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo {

// The event text of one server line: at most kMaxEventText bytes, reused from line to line.
constexpr std::size_t kEventTextSize = 2048;
constexpr std::size_t kMaxEventText = kEventTextSize - 1;

// Formats into the event text within its bound (a cut line that ended with CR LF still does).
// The arguments may point into the event text itself.
void setEventText(std::string& eventText, const char* format, ...) __attribute__((format(printf, 2, 3)));
// `text` cut to the bound.
void assignEventText(std::string& eventText, std::string_view text);

}  // namespace tavlo
