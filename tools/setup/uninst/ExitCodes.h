#pragma once

namespace tavlo::setup {

// The removal ran and the user closed its window, also when some items remained: the window
// told them which.
inline constexpr int kExitRemoved = 0;
// The user answered No; nothing was removed.
inline constexpr int kExitDeclined = 1;
// Bad usage, no display, an unusable log, or the display lost; nothing was removed.
inline constexpr int kExitFailed = 2;

}  // namespace tavlo::setup
