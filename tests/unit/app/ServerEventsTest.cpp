/*
 * Feeds server lines into a connected main context and checks how each one is shown or acted on.
 * One parameterised suite maps replies to the display text or topic pane line they produce.
 * Another checks that each join refusal shows its box, leaves no channel and stops the advert
 * timer. A third checks when a game channel is left because its host left. Each suite prints its
 * cases by their name field and builds test names from it, with spaces turned to underscores.
 */
#include "MainContextFixture.h"

#include "app/common/AppMessages.h"
#include "app/menu/MainMenu.h"
#include "update/ProductRecord.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

// A server line and what the display (or, for a server notice, the topic pane) shows of it.
struct ShownCase {
    const char* name;
    std::string line;
    std::string shown;
    // Set for lines that go to the topic pane; the display must then stay empty.
    bool inTopicPane = false;
};

// Makes gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class InformationEventTest : public MainContextTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(InformationEventTest, ShowsItsLine)
{
    connectAndLogIn();
    // Counted after login, so only the line added by this case is checked, at this index.
    const std::size_t topicLines = context->topicPane().lineCount();
    serverSays(GetParam().line);
    if (GetParam().inTopicPane) {
        ASSERT_EQ(context->topicPane().lineCount(), topicLines + 1);
        EXPECT_EQ(context->topicPane().line(topicLines), GetParam().shown);
        EXPECT_EQ(displayText(), "");
    } else {
        EXPECT_EQ(displayText(), GetParam().shown);
    }
    // No information line may make the client send anything or show a box.
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(ui.boxes.empty());
}

// Traced from the cases: the first word of a 355 text names the channel kind and an empty first
// word shows as normal; 357 prints 71 dashes; 372 and 377 drop the leading dash; an unknown
// numeric echoes everything after the number; a 301 with no nick shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, InformationEventTest,
    ::testing::Values(
        ShownCase{"away", ":srv 301 anna bob :gone fishing\r\n", "bob is away: gone fishing\n"},
        ShownCase{"away without a text", ":srv 301 anna bob\r\n", "bob is away: \n"},
        ShownCase{"channel info", ":srv 355 anna :ladder ranked games\r\n", "--->ranked games (ladder channel)\n"},
        ShownCase{"channel info of a normal channel", ":srv 355 anna : just chat\r\n", "--->just chat (normal channel)\n"},
        ShownCase{"user info", ":srv 354 anna #lobby bob host.example Bob H :Bob Builder\r\n", "\nBob from bob:\n"},
        ShownCase{"separator", ":srv 357 anna :x\r\n", std::string(71, '-') + "\n"},
        ShownCase{"message of the day", ":srv 372 anna :- welcome aboard\r\n", "welcome aboard\n"},
        ShownCase{"empty message of the day line", ":srv 372 anna\r\n", "\n"},
        ShownCase{"server notice", ":srv 377 anna :- maintenance at noon\r\n", "maintenance at noon", true},
        ShownCase{"unknown numeric", ":srv 999 anna :something new\r\n", "anna :something new\n"},
        ShownCase{"too few words for an away", ":srv 301 anna\r\n", ""}),
    [](const auto& info) {
        // Test names may not contain spaces, so each space becomes an underscore.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(MainContextTest, TimeMarkShowsTheLocalTimeBetweenDashes)
{
    connectAndLogIn();
    serverSays(":srv 356 anna :x\r\n");
    const std::string shown = displayText();
    // The local time in the middle varies, so only the dashed ends and a minimum length are fixed.
    EXPECT_TRUE(shown.starts_with("------------------------")) << shown;
    EXPECT_TRUE(shown.ends_with("----------------------\n")) << shown;
    EXPECT_GT(shown.size(), 60u);
}

struct JoinRefusalCase {
    const char* name;
    std::string line;
    std::string box;
};

void PrintTo(const JoinRefusalCase& c, std::ostream* out) { *out << c.name; }

class JoinRefusalTest : public MainContextTest, public ::testing::WithParamInterface<JoinRefusalCase> {};

TEST_P(JoinRefusalTest, ShowsItsBoxAndLeavesNoChannel)
{
    connectAndLogIn();
    enterChannel("#crowd");
    // The ADVERTR line for the channel comes first, so the test can check that the refusal leaves
    // the advert timer off.
    serverSays(":srv ADVERTR 3 :#crowd\r\n");
    serverSays(GetParam().line);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, GetParam().box);
    EXPECT_EQ(ui.boxes[0].caption, "Error");
    EXPECT_FALSE(context->channel().inChannel());
    EXPECT_FALSE(loop.timerActive(kAdvertTimer));
    EXPECT_NE(displayText().find("The join to channel crowd failed."), std::string::npos) << displayText();
    EXPECT_EQ(sentByClient(), "") << "a refused join is not left with PART";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, JoinRefusalTest,
    ::testing::Values(JoinRefusalCase{"full", ":srv 471 anna #crowd :full\r\n", "Sorry, that channel is full!"},
                      JoinRefusalCase{"full too", ":srv 470 anna #crowd :full\r\n", "Sorry, that channel is full!"},
                      JoinRefusalCase{"exists", ":srv 477 anna #crowd :exists\r\n",
                                      "Sorry, that channel already exists!"},
                      JoinRefusalCase{"missing", ":srv 478 anna #crowd :missing\r\n",
                                      "Sorry, that channel doesn't exist!"},
                      JoinRefusalCase{"banned", ":srv 474 anna #crowd :banned\r\n",
                                      "You are banned from that channel!"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// Who leaves a game channel, and whether the user then leaves it too.
struct HostLeftCase {
    const char* name;
    std::string names;
    std::string leaving;
    bool leaves;
};

void PrintTo(const HostLeftCase& c, std::ostream* out) { *out << c.name; }

class HostLeftTest : public MainContextTest, public ::testing::WithParamInterface<HostLeftCase> {};

TEST_P(HostLeftTest, GameChannelWithoutItsHostIsLeft)
{
    connectAndLogIn();
    enterGameChannel("#duel");
    // Replaces the member list with the case's names, where @ marks a host.
    serverSays(":srv 353 anna = #duel :" + GetParam().names + "\r\n:srv 366 anna #duel :End\r\n");
    // Drains what has been sent so far, so the checks below see only the reaction to the PART.
    sentByClient();
    serverSays(":" + GetParam().leaving + "!h PART #duel\r\n");
    // The game channel is left only when the departing user was its only host; a joiner leaving,
    // or one of two hosts leaving, keeps it.
    EXPECT_EQ(context->game().inGameChannel(), !GetParam().leaves);
    if (GetParam().leaves) {
        EXPECT_EQ(sentByClient(), "PART #duel\r\n");
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].caption, "Host left channel");
        EXPECT_EQ(ui.boxes[0].text,
                  "The game host left the channel!\nPlease create a new game channel\nif you would like to play!");
    } else {
        EXPECT_EQ(sentByClient(), "");
        EXPECT_TRUE(ui.boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, HostLeftTest,
    ::testing::Values(HostLeftCase{"the host", "@host anna bob", "host", true},
                      HostLeftCase{"a joiner", "@host anna bob", "bob", false},
                      HostLeftCase{"one of two hosts", "@host @second anna", "host", false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(MainContextTest, HostLeavingAChatChannelIsJustALeave)
{
    connectAndLogIn();
    // In an ordinary chat channel the host leaving changes nothing: there is no PART and no box.
    enterChannelWith("#lobby", "@host anna");
    serverSays(":host!h PART #lobby\r\n");
    EXPECT_TRUE(context->channel().inChannel());
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace tavlo::test
