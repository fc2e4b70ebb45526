#pragma once

namespace tavlo::setup {

// The product this installation enters in the registry and names in its log.
inline constexpr const char* kProductName = "Tavlo";
inline constexpr const char* kProductKey = "SOFTWARE\\Quorvane\\Tavlo";

}  // namespace tavlo::setup
