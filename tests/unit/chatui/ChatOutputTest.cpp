/*
 * Tests for ChatOutput, which cuts each incoming text at its first carriage return, optionally
 * runs it through the word filter, writes it to the display in a colour slot and copies it to the
 * channel log while logging is on. While paused it holds texts in a bounded queue and shows them
 * in order on resume. The fixture points the log at the test directory, and loadRules writes a
 * filter file there in the same encoding the filter reads.
 */
#include "chatui/ChatOutput.h"

#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

class ChatOutputTest : public test::TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        log.setDirectory(root());
    }

    std::string shown(std::size_t index) const { return display.line(index).text; }

    // Rules stored the way the filter file keeps them: every byte raised by 10, lines ending in LF.
    void loadRules(const std::string& rules)
    {
        std::string stored;
        for (char c : rules)
            stored += c == '\n' ? '\n' : static_cast<char>(c + 10);
        writeFile(path("nl.cfg"), stored);
        // Loading must succeed for the test to go on; ASSERT in a void helper only leaves the
        // helper.
        ASSERT_TRUE(filter.loadFromDirectory(root()));
    }

    test::ScriptedUi ui;
    MessageDisplay display;
    WordFilter filter;
    ChannelLog log{ui, "Quorvane Chat"};
    ChatOutput output{display, filter, log};
};

TEST_F(ChatOutputTest, FirstCarriageReturnBecomesTheLineEndAndCutsTheRest)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"hello\r\n", "hello\n"},
        {"two\r\nlines\r\n", "two\n"},
        {"no line end", "no line end"},
        {"lone\rcarriage", "lone\n"},
        {"feed only\n", "feed only\n"},
    };
    // Text up to the first CR is kept and the CR becomes LF; a second line is dropped, while a
    // text with no CR, or with only LF, is shown as it is.
    for (const auto& c : cases)
        output.appendMessage(c.text, false);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown(i), cases[i].shown) << cases[i].text;
}

TEST_F(ChatOutputTest, AppendsInTheChosenColourAndFiltersOnlyWhenThePreferenceIsOn)
{
    loadRules("heck\n");
    // The filter is off here, so the word is shown unchanged although a rule matches it.
    output.appendMessage(ColourSlot::Channel, "anna       : heck\r\n", true);
    output.setFilterEnabled(true);
    output.appendMessage(ColourSlot::Private, "anna       : heck\r\n", false);

    EXPECT_EQ(shown(0), "anna       : heck\n");
    EXPECT_EQ(display.line(0).colour, ColourSlot::Channel);
    EXPECT_TRUE(display.line(0).indent);
    // With the filter on, the four letters are replaced by four mask characters.
    EXPECT_EQ(shown(1), "anna       : @%#!\n");
    EXPECT_EQ(display.line(1).colour, ColourSlot::Private);
    EXPECT_EQ(display.displayedCount(), 2u);
}

TEST_F(ChatOutputTest, PausedTextsWaitAndTheNewest249AreShownInOrderOnResume)
{
    output.appendMessage("before\r\n", false);
    output.pause();
    for (int i = 1; i <= 260; ++i)
        output.appendMessage("line " + std::to_string(i) + "\r\n", i % 2 == 0);

    EXPECT_EQ(display.lineCount(), 1u);
    EXPECT_EQ(output.heldCount(), 249u);

    output.resume();

    ASSERT_EQ(display.lineCount(), 250u);
    for (int i = 12; i <= 260; ++i) {
        const DisplayLine& line = display.line(static_cast<std::size_t>(i - 11));
        EXPECT_EQ(line.text, "line " + std::to_string(i) + "\n");
        EXPECT_EQ(line.indent, i % 2 == 0);
    }
    EXPECT_FALSE(output.paused());
    EXPECT_EQ(output.heldCount(), 0u);
}

TEST_F(ChatOutputTest, PausedTextIsCutTo200CharactersWithoutSplittingACharacter)
{
    output.pause();
    // Held texts are cut to 200 bytes.
    output.appendMessage(std::string(250, 'x'), true);
    // "é" is two bytes; the second would lie beyond the 200th byte.
    output.appendMessage(std::string(199, 'y') + "\xC3\xA9" + "zz", false);
    output.resume();

    EXPECT_EQ(shown(0), std::string(200, 'x'));
    EXPECT_EQ(shown(1), std::string(199, 'y'));
}

TEST_F(ChatOutputTest, PausingAgainForgetsNothingThatWasAlreadyShown)
{
    output.pause();
    output.appendMessage("held\r\n", false);
    output.resume();
    output.pause();
    output.resume();

    ASSERT_EQ(display.lineCount(), 1u);
    EXPECT_EQ(shown(0), "held\n");
}

TEST_F(ChatOutputTest, ShownTextsGoToTheLogWhileLoggingIsOn)
{
    // Only lines appended between start and stop reach the file.
    output.appendMessage("not logged\r\n", false);
    ASSERT_EQ(log.start(), ChannelLog::Result::Done);
    output.appendMessage("anna       : logged\r\n", true);
    ASSERT_EQ(log.stop(), ChannelLog::Result::Done);

    const std::string file = readFile(log.path());
    EXPECT_NE(file.find("\nanna       : logged\nLogging ended: "), std::string::npos) << file;
    EXPECT_EQ(file.find("not logged"), std::string::npos);
}

}  // namespace
}  // namespace tavlo
