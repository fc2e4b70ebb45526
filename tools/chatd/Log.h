#pragma once

#include <string>

namespace chatd {

// One line on standard error per connection event.
void logEvent(const std::string& text);

}  // namespace chatd
