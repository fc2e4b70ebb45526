#pragma once

#include <cstdint>

namespace tavlo {

// A window rectangle in screen pixels, right and bottom exclusive.
struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const WindowRect&) const = default;
};

// The main window's rectangle as it is stored when the window closes: an edge off the screen
// moves to 0, and a window reaching past the screen ends 10 pixels short of its size.
WindowRect clampClosingRect(WindowRect window, std::int32_t screenWidth, std::int32_t screenHeight);

// Where the main window opens, from the stored edges, the window's own default size and the
// desktop; the window is at least 500 by 400 pixels.
WindowRect placeStartupRect(WindowRect stored, std::int32_t ownWidth, std::int32_t ownHeight, WindowRect desktop);

}  // namespace tavlo
