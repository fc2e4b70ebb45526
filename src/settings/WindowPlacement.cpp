/*
 * Computes the main window's rectangle at close and at start: clampClosingRect trims what will be
 * stored, and placeStartupRect turns stored edges into the opening rectangle. Sums run in 64 bits
 * and saturate to 32.
 */
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace tavlo {
namespace {

constexpr std::int32_t kScreenMargin = 10;
constexpr std::int32_t kMinimumWidth = 500;
constexpr std::int32_t kMinimumHeight = 400;
// Room for the menu and tool bar when the window opens at its own size.
constexpr std::int32_t kExtraHeight = 60;

// Stored edges come from the registry file and may be anything; the sums are done wide.
std::int32_t saturate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

WindowRect clampClosingRect(WindowRect window, std::int32_t screenWidth, std::int32_t screenHeight)
{
    if (window.left < 0 || window.left > screenWidth)
        window.left = 0;
    if (window.top < 0 || window.top > screenHeight)
        window.top = 0;
    // Either edge past the screen moves both: on 1920 by 1080, right 2000 with bottom 900 gives
    // right 1910 and bottom 1070.
    if (window.right > screenWidth || window.bottom > screenHeight) {
        window.right = screenWidth - kScreenMargin;
        window.bottom = screenHeight - kScreenMargin;
    }
    return window;
}

WindowRect placeStartupRect(WindowRect stored, std::int32_t ownWidth, std::int32_t ownHeight, WindowRect desktop)
{
    // Right and bottom both 0 mean nothing was stored, so the window opens at the origin at its
    // own size, 60 pixels taller.
    if (stored.right == 0 && stored.bottom == 0)
        return {0, 0, ownWidth, saturate(std::int64_t{ownHeight} + kExtraHeight)};
    WindowRect placed = stored;
    placed.left = std::max(placed.left, 0);
    placed.top = std::max(placed.top, 0);
    placed.right = std::min(placed.right, desktop.right);
    // The minimum can push past the desktop: left 1600 with right clipped to 1700 on a 1920
    // desktop becomes right 2100.
    if (std::int64_t{placed.right} - placed.left <= kMinimumWidth)
        placed.right = saturate(std::int64_t{placed.left} + kMinimumWidth);
    placed.bottom = std::min(placed.bottom, desktop.bottom);
    if (placed.bottom < placed.top)
        placed.top = 0;
    if (std::int64_t{placed.bottom} - placed.top <= kMinimumHeight)
        placed.bottom = saturate(std::int64_t{placed.top} + kMinimumHeight);
    return placed;
}

}  // namespace tavlo
