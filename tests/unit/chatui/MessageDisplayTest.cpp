/*
 * Tests MessageDisplay, a line buffer in which every appended line keeps the colour, font and
 * indent flag in force when it was appended. A listener is told of appends, removals and clears.
 * Appending past kLineCapacity drops the oldest quarter in one batch. displayedCount counts the
 * lines appended since the last reset, whether or not they were dropped later.
 */
#include "chatui/MessageDisplay.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

// Appends are summed, each removal batch is kept on its own so its size can be checked, and clears
// are counted.
struct RecordingListener : MessageDisplayListener {
    void linesAppended(std::size_t count) override { appended += count; }
    void oldestLinesRemoved(std::size_t count) override { removed.push_back(count); }
    void cleared() override { ++clears; }

    std::size_t appended = 0;
    std::vector<std::size_t> removed;
    int clears = 0;
};

TEST(MessageDisplay, FullDisplayDropsItsOldestQuarter)
{
    MessageDisplay display;
    RecordingListener listener;
    display.setListener(&listener);
    // Filling exactly to capacity removes nothing.
    for (std::size_t i = 0; i < MessageDisplay::kLineCapacity; ++i)
        display.appendText(std::to_string(i) + "\n", false);
    EXPECT_TRUE(listener.removed.empty());

    display.appendText("newest\n", false);

    const std::size_t quarter = MessageDisplay::kLineCapacity / 4;
    EXPECT_EQ(listener.removed, std::vector<std::size_t>{quarter});
    ASSERT_EQ(display.lineCount(), MessageDisplay::kLineCapacity - quarter + 1);
    EXPECT_EQ(display.line(0).text, std::to_string(quarter) + "\n");
    EXPECT_EQ(display.line(display.lineCount() - 1).text, "newest\n");
    // Dropped lines still count, so the count is capacity + 1.
    EXPECT_EQ(display.displayedCount(), MessageDisplay::kLineCapacity + 1);
}

TEST(MessageDisplay, LinesKeepTheColourFontAndIndentTheyWereAppendedWith)
{
    MessageDisplay display;
    FontChoice bold = MessageDisplay::defaultFont();
    bold.weight = 700;

    // Colour and font are set before an append and stick to that line; changing them later leaves
    // earlier lines as they were.
    display.setColour(ColourSlot::Private);
    display.appendText("first\n", true);
    display.setFont(bold);
    display.setColour(ColourSlot::Own);
    display.appendText("second\n", false);
    display.setFont(MessageDisplay::defaultFont());
    display.appendText("third\n", false);

    EXPECT_EQ(display.line(0).colour, ColourSlot::Private);
    EXPECT_TRUE(display.line(0).indent);
    // fontOf turns a line's stored font back into a FontChoice.
    EXPECT_EQ(display.fontOf(display.line(0)), MessageDisplay::defaultFont());
    EXPECT_EQ(display.line(1).colour, ColourSlot::Own);
    EXPECT_FALSE(display.line(1).indent);
    EXPECT_EQ(display.fontOf(display.line(1)), bold);
    // Two lines appended with the default font store the same font value.
    EXPECT_EQ(display.line(2).font, display.line(0).font);
}

TEST(MessageDisplay, ClearEmptiesTheDisplayWhileResetOnlyRestartsTheCount)
{
    MessageDisplay display;
    RecordingListener listener;
    display.setListener(&listener);
    display.appendText("a\n", false);
    display.appendText("b\n", false);

    // The reset zeroes the count but keeps the lines.
    display.resetDisplayedCount();
    EXPECT_EQ(display.displayedCount(), 0u);
    EXPECT_EQ(display.lineCount(), 2u);

    display.appendText("c\n", false);
    display.clear();
    EXPECT_EQ(display.lineCount(), 0u);
    EXPECT_EQ(display.displayedCount(), 0u);
    // clear() fires cleared once and does not undo the listener's count of three appends.
    EXPECT_EQ(listener.appended, 3u);
    EXPECT_EQ(listener.clears, 1);
}

TEST(ColourSlots, StartWithTheDefaultColours)
{
    ColourSlots slots;
    EXPECT_EQ(slots.colour(ColourSlot::Info), (Rgb{0, 96, 0}));
    EXPECT_EQ(slots.colour(ColourSlot::Channel), (Rgb{0, 0, 0}));
    EXPECT_EQ(slots.colour(ColourSlot::Private), (Rgb{96, 0, 96}));
    EXPECT_EQ(slots.colour(ColourSlot::OwnAction), (Rgb{255, 0, 0}));
    // Info2 starts with the same colour as Info.
    EXPECT_EQ(slots.colour(ColourSlot::Info2), slots.colour(ColourSlot::Info));
    EXPECT_EQ(slots.colour(ColourSlot::Own), (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace tavlo
