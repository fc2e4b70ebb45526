/*
 * Tests UserActions, which acts on the selected or last-clicked users of a UserList. It squelches,
 * kicks, bans and grants operator status through a UserActionsSender. Each call returns a
 * UserActionResult holding the message ids to show and whether the names list must be refreshed.
 * Also tests userPopupItems, which builds the user popup menu from three flags.
 */
#include "chatui/UserActions.h"
#include "chatui/UserPopup.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// Every line is recorded and the call returns succeeds, so a failed send can be simulated.
class RecordingSender : public UserActionsSender {
public:
    bool kick(const std::string& nickname) override { return record("KICK " + nickname); }
    bool kickBan(const std::string& nickname) override { return record("KICKBAN " + nickname); }
    bool makeOperator(const std::string& nickname) override { return record("OP " + nickname); }

    std::vector<std::string> sent;
    bool succeeds = true;

private:
    bool record(std::string line)
    {
        sent.push_back(std::move(line));
        return succeeds;
    }
};

class UserActionsTest : public ::testing::Test {
protected:
    UserActionsTest()
    {
        // "@me" and "@anna" make two operators and "+bob" is voiced. The user's own nickname is
        // "Me".
        for (const char* name : {"@me", "@anna", "+bob", "carl"})
            users.addUser(name);
    }

    // find ignores case and marks. The pointer is dereferenced without a check, so the name must
    // be listed.
    int rowOf(const char* name) const { return users.listIndex(*users.find(name)); }
    void select(std::initializer_list<const char*> names)
    {
        // toggleSelected flips a row, so naming a user twice leaves it unselected.
        for (const char* name : names)
            users.toggleSelected(rowOf(name));
    }

    SquelchList squelch;
    UserList users{squelch, true};
    RecordingSender sender;
    UserActions actions{users, sender};
    // The own nickname and a flag that kicking needs: with it false, kickSelected sends nothing.
    UserActionContext context{"Me", true};
};

TEST_F(UserActionsTest, SquelchTogglesEverySelectedUserButSelfAndOperators)
{
    // With nothing selected a single message id comes back.
    EXPECT_EQ(actions.squelchSelected(context).messageIds, std::vector<int>{319});

    select({"me", "anna", "bob", "carl"});
    // "me" is skipped as the user and "anna" as an operator. Only bob and carl change, and two
    // message ids come back.
    EXPECT_EQ(actions.squelchSelected(context).messageIds, (std::vector<int>{387, 375}));
    EXPECT_TRUE(users.isSquelched("bob"));
    EXPECT_TRUE(users.isSquelched("carl"));
    EXPECT_FALSE(users.isSquelched("anna"));
    EXPECT_FALSE(users.isSquelched("me"));
    // Squelching stays local and sends nothing.
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(UserActionsTest, KickNeedsExactlyOneOtherUserAndAChannel)
{
    struct Case {
        std::vector<const char*> selected;
        std::vector<int> messages;
    };
    // None selected, two selected and only the user selected each get their own id. Every row
    // toggles its selection off again so the next row starts empty.
    const Case refusals[] = {{{}, {369}}, {{"bob", "carl"}, {368}}, {{"me"}, {357}}};
    for (const Case& refused : refusals) {
        for (const char* name : refused.selected)
            users.toggleSelected(rowOf(name));
        const UserActionResult result = actions.kickSelected(context, false);
        EXPECT_EQ(result.messageIds, refused.messages);
        EXPECT_FALSE(result.refreshNames);
        for (const char* name : refused.selected)
            users.toggleSelected(rowOf(name));
    }
    EXPECT_TRUE(sender.sent.empty());

    select({"bob"});
    // With the context flag false the kick is dropped silently: no message and no send.
    EXPECT_TRUE(actions.kickSelected({"Me", false}, true).messageIds.empty());
    EXPECT_TRUE(sender.sent.empty());
    // The second argument true sends a ban kick, and a successful send asks for a fresh names
    // list.
    EXPECT_TRUE(actions.kickSelected(context, true).refreshNames);
    EXPECT_EQ(sender.sent, std::vector<std::string>{"KICKBAN bob"});
}

TEST_F(UserActionsTest, PopupKickSendsThenEmptiesTheRowsForAFreshNamesList)
{
    users.setLastClicked(rowOf("anna"));
    // kickClicked acts on the last-clicked row, not on the selection.
    const UserActionResult result = actions.kickClicked(context, false);
    EXPECT_EQ(sender.sent, std::vector<std::string>{"KICK anna"});
    EXPECT_TRUE(result.refreshNames);
    // After the send the rows are emptied but all four entries are kept for the refill.
    EXPECT_EQ(users.rowCount(), 0);
    EXPECT_EQ(users.entryCount(), 4);

    sender.succeeds = false;  // a failed send leaves the list as it was
    users.addUser("carl");
    // Adding carl again and calling removeUnlisted ends the refill with carl alone at row 0.
    users.removeUnlisted();
    users.setLastClicked(0);
    // A failed send asks for no refresh and leaves the row in place.
    EXPECT_FALSE(actions.kickClicked(context, true).refreshNames);
    EXPECT_EQ(users.rowCount(), 1);

    users.addUser("@me");
    users.setLastClicked(rowOf("me"));
    // Kicking the user's own entry is refused with the same id as in the menu case.
    EXPECT_EQ(actions.kickClicked(context, false).messageIds, std::vector<int>{357});
}

TEST_F(UserActionsTest, PopupSquelchRefusesLikeTheMenu)
{
    users.setLastClicked(rowOf("anna"));
    // The operator anna is refused and the voiced bob is squelched, as in squelchSelected.
    EXPECT_EQ(actions.squelchClicked(context).messageIds, std::vector<int>{387});
    users.setLastClicked(rowOf("bob"));
    EXPECT_TRUE(actions.squelchClicked(context).messageIds.empty());
    EXPECT_TRUE(users.isSquelched("bob"));
    users.removeUser("bob", true);
    // Removing bob also clears the last click, so the call finds no one.
    EXPECT_TRUE(actions.squelchClicked(context).messageIds.empty());  // no longer listed: ignored
    EXPECT_TRUE(users.isSquelched("bob"));
}

TEST_F(UserActionsTest, AtMostTwoOperatorsEvenWhenOneOfThemIsTheUser)
{
    users.setLastClicked(rowOf("anna"));
    // With two operators, the user counted, granting is refused: anna, already an operator, gets
    // 502, and bob gets 503.
    EXPECT_EQ(actions.makeOperatorClicked(context).messageIds, std::vector<int>{502});
    users.setLastClicked(rowOf("bob"));
    EXPECT_EQ(actions.makeOperatorClicked(context).messageIds, std::vector<int>{503});
    EXPECT_TRUE(sender.sent.empty());

    // Taking anna's operator status leaves one operator, so bob's grant is sent.
    users.applyMode('-', 'o', "anna");
    users.setLastClicked(rowOf("bob"));
    EXPECT_TRUE(actions.makeOperatorClicked(context).messageIds.empty());
    EXPECT_EQ(sender.sent, std::vector<std::string>{"OP bob"});
}

TEST(UserPopup, OperatorCommandsOnlyForAnOperatorAndNoChanopInAGame)
{
    using C = UserPopupCommand;
    // The second flag adds the operator commands and the third, when true, leaves out
    // MakeOperator. The first only switches the squelch item's text id, from 454 to 453.
    EXPECT_EQ(userPopupItems(false, false, false), (std::vector<UserPopupItem>{{C::ToggleSquelch, 454}}));
    EXPECT_EQ(userPopupItems(true, false, true), (std::vector<UserPopupItem>{{C::ToggleSquelch, 453}}));
    const std::vector<UserPopupItem> operatorItems{
        {C::ToggleSquelch, 454}, {C::Kick, 455}, {C::Separator, 0}, {C::Separator, 0}, {C::KickBan, 483}};
    EXPECT_EQ(userPopupItems(false, true, true), operatorItems);
    std::vector<UserPopupItem> withChanop = operatorItems;
    withChanop.push_back({C::MakeOperator, 472});
    EXPECT_EQ(userPopupItems(false, true, false), withChanop);
}

}  // namespace
}  // namespace tavlo
