/*
 * Table-driven checks of two pure functions that keep a window's stored rectangle usable.
 * clampClosingRect adjusts the rectangle saved at close against a 1280x800 screen, and
 * placeStartupRect rebuilds the rectangle to open with from stored edges, a default size and the
 * desktop. Each row carries a description that is streamed into a failing expectation.
 */
#include "settings/WindowPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace tavlo {

// gtest finds this overload through WindowRect's namespace, so failed comparisons print
// (left,top)-(right,bottom) instead of raw bytes.
void PrintTo(const WindowRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
}

namespace {

TEST(WindowPlacementTest, ClosingRectStaysOnTheScreen)
{
    // Per the rows: a negative or off-screen left or top becomes 0, and a right past 1280 or a
    // bottom past 800 sets both right and bottom 10 short of the screen, 1270 and 790; an exact
    // fit is kept.
    struct Case {
        const char* what;
        WindowRect window;
        WindowRect stored;
    } cases[] = {
        {"inside", {100, 50, 700, 550}, {100, 50, 700, 550}},
        {"partly off to the left", {-40, 50, 560, 550}, {0, 50, 560, 550}},
        {"above the top", {100, -5, 700, 550}, {100, 0, 700, 550}},
        {"left edge past the screen", {1300, 50, 1250, 550}, {0, 50, 1250, 550}},
        {"top edge past the screen", {100, 900, 700, 800}, {100, 0, 700, 800}},
        {"beyond the right edge", {900, 50, 1400, 550}, {900, 50, 1270, 790}},
        {"beyond the bottom edge", {100, 500, 700, 850}, {100, 500, 1270, 790}},
        {"exactly the screen", {0, 0, 1280, 800}, {0, 0, 1280, 800}},
        {"everywhere off", {-10, -10, 1290, 810}, {0, 0, 1270, 790}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampClosingRect(c.window, 1280, 800), c.stored) << c.what;
}

TEST(WindowPlacementTest, StartupRectFromTheStoredEdges)
{
    constexpr auto big = std::numeric_limits<std::int32_t>::max();
    constexpr auto small = std::numeric_limits<std::int32_t>::min();
    const WindowRect desktop{0, 0, 1280, 800};
    struct Case {
        const char* what;
        WindowRect stored;
        WindowRect placed;
    } cases[] = {
        {"as stored", {100, 50, 900, 650}, {100, 50, 900, 650}},
        {"nothing stored: own width, height plus 60", {0, 0, 0, 0}, {0, 0, 640, 540}},
        {"only right and bottom zero count", {30, 40, 0, 0}, {0, 0, 640, 540}},
        {"negative left and top", {-50, -20, 700, 600}, {0, 0, 700, 600}},
        {"past the desktop", {200, 100, 1600, 1000}, {200, 100, 1280, 800}},
        {"too narrow", {100, 50, 550, 650}, {100, 50, 600, 650}},
        {"narrow after the desktop limit", {1000, 50, 1600, 650}, {1000, 50, 1500, 650}},
        {"too low", {100, 50, 900, 300}, {100, 50, 900, 450}},
        {"bottom above top", {100, 700, 900, 300}, {100, 0, 900, 400}},
        {"extreme values", {big, big, small, small}, {big, 0, big, 400}},
    };
    // With a default size of 640x480: zero right and bottom give 0,0,640,540, resetting left and
    // top too. Edges are clamped to the desktop, then widened to at least 500 and heightened to at
    // least 400, even past the desktop (1000 to 1500). A bottom above the top gives top 0, bottom
    // 400.
    for (const auto& c : cases)
        EXPECT_EQ(placeStartupRect(c.stored, 640, 480, desktop), c.placed) << c.what;
}

}  // namespace
}  // namespace tavlo
