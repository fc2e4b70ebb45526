#include "chatui/TopicPane.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo {
namespace {

TEST(TopicPane, EmptiesItselfOnceMoreThan300LinesWereAdded)
{
    TopicPane pane;
    // 301 lines fit. The pane only empties when the next line arrives.
    for (int i = 1; i <= 301; ++i)
        pane.appendTopicLine("line " + std::to_string(i) + "\r\n");
    ASSERT_EQ(pane.lineCount(), 301u);
    EXPECT_EQ(pane.line(300), "line 301");

    pane.appendTopicLine("fresh\r\n");

    // After emptying, only the new line remains.
    ASSERT_EQ(pane.lineCount(), 1u);
    EXPECT_EQ(pane.line(0), "fresh");
}

// The fixture supplies the directory behind root(), path() and writeFile().
class TopicPaneTest : public test::TestEnvironment {};

TEST_F(TopicPaneTest, LobbyInformationAndItsTopicLine)
{
    TopicPane pane;
    pane.appendTopicLine("older line\r\n");
    ASSERT_TRUE(pane.showLobbyInfo("Ironvale", "", 2, 8));
    ASSERT_EQ(pane.lineCount(), 4u);
    EXPECT_EQ(pane.line(1), "Ironvale");
    EXPECT_EQ(pane.line(2), "There is no topic for this channel");
    EXPECT_EQ(pane.line(3), "This channel will allow a minimum of 2 and a maximum of 8 game players.");

    // The topic is filtered even though no preference is involved here.
    writeFile(path("nl.cfg"), std::string("\x6e\x6b\x7c\x75", 4) + "\n");  // "dark" raised by 10
    WordFilter filter;
    ASSERT_TRUE(filter.loadFromDirectory(root()));
    EXPECT_EQ(pane.applyTopic("no darker skies", filter), "no @%#!&* skies");

    // The filtered text replaces only the block's topic line, and the name and limit lines stay.
    EXPECT_EQ(pane.line(2), "no @%#!&* skies");
    EXPECT_EQ(pane.line(1), "Ironvale");
    EXPECT_EQ(pane.line(3), "This channel will allow a minimum of 2 and a maximum of 8 game players.");
}

std::vector<std::string> linesOf(const TopicPane& pane)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < pane.lineCount(); ++i)
        lines.push_back(pane.line(i));
    return lines;
}

TEST_F(TopicPaneTest, ChatChannelTopicIsShownAndAGameJoinKeepsItsLobbyBlockAboveItsTopic)
{
    // A default-built WordFilter leaves every topic unchanged here.
    const WordFilter filter;
    TopicPane pane;
    // With no block shown, the topic becomes the pane's first line.
    EXPECT_EQ(pane.applyTopic("The front room", filter), "The front room");
    EXPECT_EQ(linesOf(pane), (std::vector<std::string>{"The front room"}));

    pane.appendTopicLine("Server restarts at noon\r\n");
    pane.applyTopic("Quiet please\r\n", filter);
    EXPECT_EQ(linesOf(pane), (std::vector<std::string>{"Quiet please", "Server restarts at noon"}));

    ASSERT_TRUE(pane.showLobbyInfo("Ironvale", "", 2, 8));
    // Once a block is shown, the topic goes into the block's topic line and the lines above stay.
    pane.applyTopic("Ironvale 1v1", filter);
    EXPECT_EQ(linesOf(pane), (std::vector<std::string>{
                                 "Quiet please", "Server restarts at noon", "Ironvale", "Ironvale 1v1",
                                 "This channel will allow a minimum of 2 and a maximum of 8 game players."}));

    pane.clear();
    pane.applyTopic("Back in the front room", filter);
    EXPECT_EQ(linesOf(pane), (std::vector<std::string>{"Back in the front room"}));
}

}  // namespace
}  // namespace tavlo
