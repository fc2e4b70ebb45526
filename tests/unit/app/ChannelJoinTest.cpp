/*
 * Unit tests of joining and leaving chat and game channels through the MainContextTest fixture.
 * Each test logs in, queues answers in the scripted UI and runs a menu command, list activation or
 * posted message. It then compares the bytes the client sent with the boxes and prompts shown and
 * with the channel, session and title state. sentByClient() hands over what was sent since its
 * last call, so a test can drop earlier traffic and check that nothing more followed.
 */
#include "MainContextFixture.h"

#include "app/menu/MainMenu.h"
#include "app/common/AppMessages.h"
#include "chatui/ChannelCategories.h"
#include "update/ProductRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavlo::test {
namespace {

using ChannelJoinTest = MainContextTest;

// The exact text expected in every error box that TypedNameTest counts.
const std::string kNameRefusal =
    "The channel name must not contain any spaces \nor commas and must be <= 15 chars long.";

// The typed name gains a '#', the JOIN is followed by ADVERTR, and the display and title show the
// name without '#'.
TEST_F(ChannelJoinTest, JoinPromptJoinsAChatChannel)
{
    connectAndLogIn();
    ui.textAnswers = {"lobby"};
    command(CommandId::JoinChannel);
    EXPECT_EQ(ui.promptTitles, std::vector<std::string>{"Join a channel"});
    EXPECT_EQ(sentByClient(), "JOIN #lobby\r\nADVERTR #lobby\r\n");
    EXPECT_TRUE(context->channel().inChannel());
    EXPECT_EQ(context->session().currentChannel(), "#lobby");
    EXPECT_EQ(displayText(), "You have joined the lobby channel.\n");
    EXPECT_EQ(context->chrome().title(), "Quorvane Chat - Current channel is lobby");
}

// One typed-name scenario: the answers queued in order, the bytes expected on the wire, and how
// many refusal boxes come first.
struct TypedNameCase {
    std::vector<std::string> answers;  // "\x18" cancels the prompt
    std::string sent;
    int refusals;
};

class TypedNameTest : public MainContextTest, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedNameTest, RefusedNamesAreAskedAgain)
{
    connectAndLogIn();
    // All answers are queued at once, and the final check on the queue shows each one was asked
    // for.
    ui.textAnswers.assign(GetParam().answers.begin(), GetParam().answers.end());
    command(CommandId::JoinChannel);
    EXPECT_EQ(sentByClient(), GetParam().sent);
    ASSERT_EQ(ui.boxes.size(), static_cast<std::size_t>(GetParam().refusals));
    for (const auto& box : ui.boxes) {
        EXPECT_EQ(box.text, kNameRefusal);
        EXPECT_EQ(box.caption, "Error");
    }
    // Only a case that sends something may end inside a channel.
    EXPECT_EQ(context->channel().inChannel(), !GetParam().sent.empty());
    EXPECT_TRUE(ui.textAnswers.empty());
}

// A 16-letter name is accepted, and "#chat" keeps a single '#'. A refused name re-asks until a
// cancel or a valid name: "a,b" and "a b" give two boxes before "ok" joins. An empty answer or an
// immediate cancel sends nothing and shows no box.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(TypedNameCase{{"abcdefghijklmnop"}, "JOIN #abcdefghijklmnop\r\nADVERTR #abcdefghijklmnop\r\n", 0},
                      TypedNameCase{{"#chat"}, "JOIN #chat\r\nADVERTR #chat\r\n", 0},
                      TypedNameCase{{"two words", "\x18"}, "", 1},
                      TypedNameCase{{"a,b", "a b", "ok"}, "JOIN #ok\r\nADVERTR #ok\r\n", 2},
                      TypedNameCase{{""}, "", 0}, TypedNameCase{{"\x18"}, "", 0}));

// A selected list row does not stand in for the typed name, and the command clears the selection.
TEST_F(ChannelJoinTest, CreateAsksForTheNameEvenWithAChannelSelected)
{
    connectAndLogIn();
    context->channels().addChatChannel("#games", 3);
    context->channels().setViewMode(ProductSku::Tavlo);
    context->channels().setRowSelected(context->channels().rowOf(*context->channels().find("games")), true);
    ui.textAnswers = {"mine"};
    command(CommandId::CreateChannel);
    EXPECT_EQ(ui.promptTitles, std::vector<std::string>{"Create a channel"});
    EXPECT_TRUE(context->channels().selectedChannels().empty());
    EXPECT_EQ(sentByClient(), "JOIN #mine\r\nADVERTR #mine\r\n");
}

TEST_F(ChannelJoinTest, ListJoinLeavesTheCurrentChannelFirst)
{
    connectAndLogIn();
    context->channels().addChatChannel("#games", 3);
    context->channels().addChatChannel("#lobby", 1);
    context->channels().setViewMode(ProductSku::Tavlo);
    enterChannelWith("#lobby", "@anna bob");
    const int gamesRow = context->channels().rowOf(*context->channels().find("games"));
    const int lobbyRow = context->channels().rowOf(*context->channels().find("lobby"));

    // The current channel is refused without leaving it.
    context->channelRowActivated(lobbyRow);
    // The activation is handled through the event loop, so it must be run before checking.
    loop.runUntilIdle();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You are already in that channel!");
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(context->channel().inChannel());

    // Activating another row joins without a prompt, but first sends PART for the current channel.
    context->channelRowActivated(gamesRow);
    loop.runUntilIdle();
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_EQ(sentByClient(), "PART #lobby\r\nJOIN #games\r\nADVERTR #games\r\n");
    EXPECT_EQ(context->session().currentChannel(), "#games");
    // The operator status from "@anna" in the lobby does not carry over to the new channel.
    EXPECT_FALSE(context->channel().iAmOperator());
    EXPECT_TRUE(displayText().ends_with("You have left the lobby channel.\nYou have joined the games channel.\n"));
}

// Three attempts that must join nothing: a row joined while a listing is arriving, the join
// message with no selection, and row 0.
TEST_F(ChannelJoinTest, ListClicksJoinNothingWhileAListingArrivesOrWithoutASelection)
{
    connectAndLogIn();
    context->channels().addChatChannel("#games", 3);
    context->channels().setViewMode(ProductSku::Tavlo);
    const int row = context->channels().rowOf(*context->channels().find("games"));
    context->channels().beginListing();
    context->joinChannelRow(row);
    loop.runUntilIdle();
    context->channels().endListing();
    context->channels().clearSelection();
    loop.post(kJoinSelectedMessage);
    loop.runUntilIdle();
    // The "Back to menu" row opens nothing to join.
    context->channelRowActivated(0);
    loop.runUntilIdle();
    // Row 0 switches the list back to its menu view.
    EXPECT_EQ(context->channels().viewMode(), ChannelListMode::Menu);
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_FALSE(context->channel().inChannel());
}

// Only Duskfall is installed, so joining an Ironvale channel is refused with one box before any
// PART, keeping the lobby.
TEST_F(ChannelJoinTest, GameChannelOfAGameNotInstalledIsRefusedBeforeTheCurrentChannelIsLeft)
{
    connectAndLogIn();
    installGame(ProductSku::Duskfall, true);
    enterChannel("#lobby");
    context->channels().userJoined("#duel", ProductSku::Ironvale, 0);
    context->channels().setViewMode(ProductSku::Ironvale);
    context->joinChannelRow(context->channels().rowOf(*context->channels().find("duel")));
    loop.runUntilIdle();
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(sentByClient(), "") << "nothing is sent for a join that is refused";
    EXPECT_TRUE(context->channel().inChannel());
    EXPECT_EQ(context->session().currentChannel(), "#lobby");
}

// One game-join scenario: the products installed, the channel's type and flags, the expected wire
// bytes, the expected error box, and whether the player prompt ran.
struct GameJoinCase {
    std::string label;
    std::vector<std::pair<std::int32_t, bool>> installed;  // sku, version confirmed
    int channelType;
    int channelFlags;
    std::string sent;
    std::string box;
    // Only whether it is zero is checked, through dialogs.joinDialogRuns.
    int askedFor;  // the board game's player prompt, 0 when not asked
};

class GameJoinTest : public MainContextTest, public ::testing::WithParamInterface<GameJoinCase> {};

TEST_P(GameJoinTest, GameChannelsNeedTheirGameAndAVersionCheck)
{
    const GameJoinCase& c = GetParam();
    connectAndLogIn();
    for (const auto& [sku, confirmed] : c.installed)
        installGame(sku, confirmed);
    // A join of an unknown game type lists the channel with that type.
    context->channels().userJoined("#match", c.channelType, c.channelFlags);
    // The player count that the player prompt returns, so a run prompt shows up as "3" in JOINGAME
    // and a skipped one as "1".
    dialogs.players = 3;
    ui.textAnswers = {"match"};
    command(CommandId::JoinChannel);
    EXPECT_EQ(sentByClient(), c.sent);
    EXPECT_EQ(ui.boxTexts(), ScriptedUi::errorOrNothing(c.box));
    EXPECT_EQ(dialogs.joinDialogRuns, c.askedFor != 0 ? 1 : 0);
    // The join counts as done only when JOINGAME went out; a version check leaves it pending.
    const bool joined = c.sent.starts_with("JOINGAME");
    EXPECT_EQ(context->channel().inChannel(), joined);
    // joinPending is true exactly when a version check was sent instead of the join.
    EXPECT_EQ(context->channel().joinPending(), c.sent.starts_with("verchk"));
    if (joined) {
        EXPECT_EQ(context->game().currentProduct(), c.channelType);
        // The version check is spent on this join.
        EXPECT_FALSE(context->products().find(c.channelType)->versionConfirmed);
    }
}

// Type 1020 with nothing installed gets the generic refusal, and 1008 with another game installed
// names the game it needs. 1999 is unknown. An unconfirmed 1020 sends "verchk 1020 65541" and a
// confirmed one joins with count 1. For 1001, flags 0 runs the player prompt (count 3) and flags 1
// skips it (count 1).
INSTANTIATE_TEST_SUITE_P(
    Decisions, GameJoinTest,
    ::testing::Values(
        GameJoinCase{"NoGameInstalled", {}, 1020, 0, "",
                     "Sorry, you don't have that game installed,\nyou can't join that channel!", 0},
        GameJoinCase{"OtherGameInstalled", {{1020, true}}, 1008, 0, "",
                     "This is a Duskfall game channel.\nYou need to install Duskfall\nbefore you can join.", 0},
        GameJoinCase{"UnknownGame", {{1020, true}}, 1999, 0, "", "Unknown game channel!", 0},
        GameJoinCase{"NotCheckedYet", {{1020, false}}, 1020, 0, "verchk 1020 65541\r\n", "", 0},
        GameJoinCase{"Checked", {{1020, true}}, 1020, 0, "JOINGAME #match 1\r\n", "", 0},
        GameJoinCase{"BoardGameAsksForPlayers", {{1001, true}}, 1001, 0, "JOINGAME #match 3\r\n", "", 1001},
        GameJoinCase{"BoardGameWithoutPrompt", {{1001, true}}, 1001, 1, "JOINGAME #match 1\r\n", "", 0}),
    [](const ::testing::TestParamInfo<GameJoinCase>& info) { return info.param.label; });

// A player count of 0 from the prompt acts as a cancel, and nothing is sent.
TEST_F(ChannelJoinTest, CancelledPlayerPromptJoinsNothing)
{
    connectAndLogIn();
    installGame(1001, true);
    context->channels().addGameChannel("#board", 2, 1001, 0);
    dialogs.players = 0;
    ui.textAnswers = {"board"};
    command(CommandId::JoinChannel);
    EXPECT_EQ(sentByClient(), "");
    EXPECT_FALSE(context->channel().inChannel());
}

// A join held back for a version check is kept as the saved channel, and the server's 379 reply
// resumes it without asking for the name again.
TEST_F(ChannelJoinTest, GameJoinResumesWhenItsVersionCheckPasses)
{
    connectAndLogIn();
    installGame(1020, false);
    context->channels().addGameChannel("#duel", 1, 1020, 0);
    ui.textAnswers = {"duel"};
    command(CommandId::JoinChannel);
    EXPECT_EQ(sentByClient(), "verchk 1020 65541\r\n");
    EXPECT_EQ(context->channel().savedChannel(), "#duel");

    // A 379 reply for product 1020 confirms the version, and the pending join to "#duel" goes out.
    serverSays(":srv 379 anna 127.0.0.1 IRONVALE iv.rtp 1.5 1020 NONE\r\n");
    EXPECT_EQ(sentByClient(), "JOINGAME #duel 1\r\n");
    EXPECT_EQ(context->session().currentChannel(), "#duel");
    // The confirmation is used up by this join, so the next join needs a new check.
    EXPECT_FALSE(context->products().find(1020)->versionConfirmed);
    EXPECT_EQ(ui.prompts.size(), 1u);
}

// Leaving clears the operator flag, the user list, the current channel and the title suffix.
TEST_F(ChannelJoinTest, LeaveSendsPartAndEmptiesTheChannelState)
{
    connectAndLogIn();
    enterChannelWith("#lobby", "@anna bob");
    ASSERT_TRUE(context->channel().iAmOperator());
    command(CommandId::LeaveChannel);
    EXPECT_EQ(sentByClient(), "PART #lobby\r\n");
    EXPECT_TRUE(displayText().ends_with("You have left the lobby channel.\n"));
    EXPECT_FALSE(context->channel().inChannel());
    EXPECT_FALSE(context->channel().iAmOperator());
    EXPECT_EQ(context->users().entryCount(), 0);
    EXPECT_EQ(context->session().currentChannel(), "");
    EXPECT_EQ(context->chrome().title(), "Quorvane Chat");
    // Leaving again is not offered and does nothing.
    command(CommandId::LeaveChannel);
    EXPECT_EQ(sentByClient(), "");
}

// A 471 refusal from the server shows a box and a display line and resets the channel state, but
// sends no PART.
TEST_F(ChannelJoinTest, RefusedJoinResetsWithoutPart)
{
    connectAndLogIn();
    ui.textAnswers = {"crowd"};
    command(CommandId::JoinChannel);
    // Drops the JOIN and ADVERTR, so the later check sees only what the refusal caused.
    sentByClient();
    serverSays(":srv 471 anna #crowd :Channel is full\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Sorry, that channel is full!");
    EXPECT_NE(displayText().find("The join to channel crowd failed.\n"), std::string::npos);
    EXPECT_FALSE(context->channel().inChannel());
    EXPECT_EQ(context->session().currentChannel(), "");
    EXPECT_EQ(sentByClient(), "");
    // After the reset the join command is enabled again.
    EXPECT_TRUE(context->menuCommand(CommandId::JoinChannel).enabled);
}

}  // namespace
}  // namespace tavlo::test
