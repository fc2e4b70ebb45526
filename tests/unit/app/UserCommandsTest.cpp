/*
 * Exercises the commands that act on channel members, both from the popup on one user row and from
 * menu commands on the user list selection. Opening a popup on a row fixes the user that a later
 * chosen popup command acts on. Selection commands act on the names selected when the command
 * runs. Each case checks the lines sent to the server and the error boxes shown: operator-only
 * kicks and bans, the two-operator limit, and squelch refusals for oneself and for operators.
 */
#include "MainContextFixture.h"

#include "app/common/AppMessages.h"
#include "app/menu/MainMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavlo::test {
namespace {

using UserCommandsTest = MainContextTest;

// names is the NAMES reply the channel is entered with. sent is the exact wire text, and box is
// the expected error text, empty for none.
struct PopupCase {
    std::string label;
    std::string names;
    std::string clicked;
    UserPopupCommand command;
    std::string sent;
    std::string box;
};

class PopupCommandTest : public MainContextTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupCommandTest, ActsOnTheClickedUser)
{
    const PopupCase& c = GetParam();
    connectAndLogIn();
    enterChannelWith("#lobby", c.names);
    // The popup must offer items for the clicked row before a command is chosen for that user.
    ASSERT_FALSE(context->userPopup(userRow(c.clicked)).empty());
    context->userPopupChosen(c.command);
    // Popup actions may be carried out through posted messages, so the loop is drained before
    // checking.
    loop.runUntilIdle();
    EXPECT_EQ(sentByClient(), c.sent);
    EXPECT_EQ(ui.boxTexts(), ScriptedUi::errorOrNothing(c.box));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PopupCommandTest,
    ::testing::Values(
        PopupCase{"Kick", "@anna bob", "bob", UserPopupCommand::Kick, "KICK #lobby bob\r\nNAMES #lobby\r\n", ""},
        PopupCase{"KickAndBan", "@anna bob", "bob", UserPopupCommand::KickBan,
                  "KICK #lobby bob\r\nmode #lobby +b bob\r\nNAMES #lobby\r\n", ""},
        PopupCase{"KickSelf", "@anna bob", "anna", UserPopupCommand::Kick, "",
                  "You can't kick yourself out of the channel."},
        PopupCase{"MakeOperator", "@anna +bob", "bob", UserPopupCommand::MakeOperator, "mode #lobby +o bob\r\n", ""},
        PopupCase{"AlreadyOperator", "@anna @bob", "bob", UserPopupCommand::MakeOperator, "",
                  "That user is already a channel operator!"},
        PopupCase{"TwoOperatorsAlready", "@anna @dora bob", "bob", UserPopupCommand::MakeOperator, "",
                  "Sorry, only two channel operators allowed in a channel!"},
        PopupCase{"SquelchSelf", "@anna bob", "anna", UserPopupCommand::ToggleSquelch, "",
                  "Squelching yourself isn't allowed.  You have nothing to say?"},
        PopupCase{"SquelchOperator", "anna @dora", "dora", UserPopupCommand::ToggleSquelch, "",
                  "You can't squelch a channel operator."}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return info.param.label; });

// Without operator status, squelching is local only: bob's channel lines are dropped from the
// display and nothing goes to the server.
TEST_F(UserCommandsTest, SquelchFromThePopupTogglesAndDropsTheUsersLines)
{
    connectAndLogIn();
    enterChannelWith("#lobby", "anna bob");
    const std::vector<UserPopupItem> items = context->userPopup(userRow("bob"));
    // Not operator: the squelch entry alone.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].command, UserPopupCommand::ToggleSquelch);
    context->userPopupChosen(UserPopupCommand::ToggleSquelch);
    loop.runUntilIdle();
    EXPECT_TRUE(context->users().isSquelched("bob"));
    serverSays(":bob!h PRIVMSG #lobby :hidden\r\n");
    EXPECT_EQ(displayText().find("hidden"), std::string::npos);

    // After squelching, the entry's text id is expected to be 453. Choosing the entry again lifts
    // the squelch.
    EXPECT_EQ(context->userPopup(userRow("bob"))[0].textId, 453);
    context->userPopupChosen(UserPopupCommand::ToggleSquelch);
    loop.runUntilIdle();
    EXPECT_FALSE(context->users().isSquelched("bob"));
    EXPECT_EQ(sentByClient(), "");
}

TEST_F(UserCommandsTest, KickFlagWordOneAlsoBans)
{
    connectAndLogIn();
    enterChannelWith("#lobby", "@anna bob");
    context->userPopup(userRow("bob"));
    // Posting the kick message with flag word 1 acts like Kick and Ban on the user whose popup was
    // opened last.
    loop.post(kKickFromPopupMessage, 1);
    loop.runUntilIdle();
    EXPECT_EQ(sentByClient(), "KICK #lobby bob\r\nmode #lobby +b bob\r\nNAMES #lobby\r\n");
}

TEST_F(UserCommandsTest, PopupCommandForAUserWhoLeftDoesNothing)
{
    connectAndLogIn();
    enterChannelWith("#lobby", "@anna bob");
    context->userPopup(userRow("bob"));
    // After the target parts, each popup command does nothing. A popup asked for row -1 offers
    // nothing.
    serverSays(":bob!h PART #lobby\r\n");
    for (auto command : {UserPopupCommand::Kick, UserPopupCommand::ToggleSquelch, UserPopupCommand::MakeOperator})
        context->userPopupChosen(command);
    loop.runUntilIdle();
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(context->userPopup(-1).empty());
}

struct SelectionCase {
    std::string label;
    std::vector<std::string> selected;
    int commandId;
    std::string sent;
    std::vector<std::string> boxes;
    // When non-empty, names a user who must be squelched afterwards. An empty value skips that
    // check.
    std::string squelched = {};
};

class SelectionCommandTest : public MainContextTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionCommandTest, ActsOnTheSelectedUsers)
{
    const SelectionCase& c = GetParam();
    connectAndLogIn();
    // anna is the local user and an operator, dora the other operator, and bob and carl plain
    // members.
    enterChannelWith("#lobby", "@anna bob carl @dora");
    for (const auto& name : c.selected)
        selectUser(name);
    command(c.commandId);
    EXPECT_EQ(sentByClient(), c.sent);
    std::vector<std::string> shown;
    for (const auto& box : ui.boxes)
        shown.push_back(box.text);
    EXPECT_EQ(shown, c.boxes);
    if (!c.squelched.empty()) {
        EXPECT_TRUE(context->users().isSquelched(c.squelched));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SelectionCommandTest,
    ::testing::Values(
        SelectionCase{"KickNone", {}, CommandId::Kick, "", {"You must select a user."}},
        SelectionCase{"KickTwo", {"bob", "carl"}, CommandId::Kick, "",
                      {"You must only select one user at a time to kick out!"}},
        SelectionCase{"KickOne", {"carl"}, CommandId::Kick, "KICK #lobby carl\r\nNAMES #lobby\r\n", {}},
        SelectionCase{"KickBanOne", {"dora"}, CommandId::KickBan,
                      "KICK #lobby dora\r\nmode #lobby +b dora\r\nNAMES #lobby\r\n", {}},
        SelectionCase{"SquelchNone", {}, CommandId::Squelch, "", {"You must select one or more users."}},
        SelectionCase{"SquelchMixed",
                      {"anna", "bob", "dora"},
                      CommandId::Squelch,
                      "",
                      {"Squelching yourself isn't allowed.  You have nothing to say?",
                       "You can't squelch a channel operator."},
                      "bob"}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.label; });

TEST_F(UserCommandsTest, KickIsNotOfferedToANonOperator)
{
    connectAndLogIn();
    enterChannelWith("#lobby", "anna bob");
    selectUser("bob");
    // Without operator status the Kick entry is disabled. Issuing Kick or KickBan anyway sends
    // nothing and shows no box.
    EXPECT_FALSE(context->menuCommand(CommandId::Kick).enabled);
    command(CommandId::Kick);
    command(CommandId::KickBan);
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace tavlo::test
