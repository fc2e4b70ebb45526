#pragma once

#include <string>

namespace tavlo {

// The name of this machine, at most 64 bytes; "" when it cannot be read.
std::string localHostName();

}  // namespace tavlo
