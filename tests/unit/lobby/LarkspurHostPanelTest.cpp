/*
 * Tests LarkspurHostPanel on its own against a FakeLarkspurHost, which records what the panel
 * sends, the message boxes it shows, the list's tokens and the selected entries. SetUp fills the
 * list with ann, bob and carl and their further players, attaches a listener that counts change
 * notices, and opens the panel as ann's. Tests then press tokens, option rows, the timeout and
 * start, or feed received text through applyReceivedOptions. They check that only a message from
 * the right sender about that sender's own site changes anything.
 */
#include "FakeLarkspurHost.h"
#include "lobby/larkspur/LarkspurHostPanel.h"
#include "lobby/larkspur/LarkspurText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// Counts every change notice the panel raises, so a test can check that at least one came.
class RecordingListener : public LarkspurPanelListener {
public:
    void panelChanged() override { ++changes; }
    int changes = 0;
};

// ann hosts with Cat at her site; bob has Al and Bo at his, carl a player with a name as long as
// a further player's may be.
class LarkspurHostPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.addUsers({"@ann", "bob", "carl"});
        host.list.addSubEntries("ann", {"Cat"});
        host.list.addSubEntries("bob", {"Al", "Bo"});
        host.list.addSubEntries("carl", {"Maximilianus"});
        panel.setListener(&listener);
        // ASSERT ends the test here if the panel cannot open, since every check after it needs an
        // open panel.
        ASSERT_TRUE(panel.open());
    }

    FakeLarkspurHost host;
    // Built as ann's panel with true, which OpensWithItsCaptionsAndNothingSet reads back as
    // tournament() being true.
    LarkspurHostPanel panel{host, "ann", true};
    RecordingListener listener;
};

TEST_F(LarkspurHostPanelTest, OpensWithItsCaptionsAndNothingSet)
{
    EXPECT_EQ(panel.caption(LarkspurText::StartGame), "Start the Game!");
    EXPECT_EQ(panel.caption(LarkspurText::Timeout), "Timeout:");
    EXPECT_TRUE(panel.tournament());
    // A fresh panel has no option bits and a timeout of 120. Each free token's button shows 356
    // plus its number, so token 9 shows 365, and the option string holds only ann's name.
    EXPECT_EQ(panel.gameOptions(), 0u);
    EXPECT_EQ(panel.timeout(), 120);
    EXPECT_EQ(panel.tokenBitmap(0), 356);
    EXPECT_EQ(panel.tokenBitmap(9), 365);
    EXPECT_EQ(panel.fullOptionString(), "PNAM='ann' ");
    EXPECT_TRUE(host.sent.empty());
    // Opening notifies the listener at least once, even though it sends nothing to the channel.
    EXPECT_GT(listener.changes, 0);
}

// One selection to press token 6 with, plus what must follow: the messages sent, the boxes shown
// and the list's tokens.
struct PressCase {
    const char* title;
    Lines selected;
    Lines sent;
    Lines boxes;
    std::string tokens;
};

// Names a failing case by its title instead of printing all its fields.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.title; }

class LarkspurTokenPressTest : public LarkspurHostPanelTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LarkspurTokenPressTest, NeedsOneSelectedPlayerOfTheOwnSite)
{
    const PressCase& c = GetParam();
    host.selected = c.selected;
    // The host grants its own press directly by sending mSTK to everyone, so the list changes at
    // once.
    panel.pressToken(6);
    EXPECT_EQ(host.sent, c.sent);
    EXPECT_EQ(host.boxes, c.boxes);
    EXPECT_EQ(host.tokens(), c.tokens);
    // Button 6 is disabled exactly when the press sent a grant.
    EXPECT_EQ(panel.tokenEnabled(6), c.sent.empty());
}

// Every entry without a token: the state that a refused press or request must leave behind.
const std::string kNobody = "ann:- ann/Cat:- bob:- bob/Al:- bob/Bo:- carl:- carl/Maximilianus:-";

// Only a single selected entry is accepted, and it must be ann or one of her further players. The
// marks before ann's name are dropped, so both '@ann' and '@+ann' give ann:ann:6.
INSTANTIATE_TEST_SUITE_P(Selections, LarkspurTokenPressTest, ::testing::Values(
    PressCase{"none", {}, {}, {"Error: Please select a user to assign this token to."}, kNobody},
    PressCase{"two", {"@ann", "Cat"}, {}, {"Error: You can only assign a token to one user at a time."}, kNobody},
    PressCase{"another user", {"bob"}, {}, {"Error: You can only assign tokens to players at your site."}, kNobody},
    PressCase{"another site's player", {"Al"}, {}, {"Error: You can only assign tokens to players at your site."},
              kNobody},
    PressCase{"own entry with its mark", {"@ann"}, {"mSTK = 'ann:ann:6'"}, {},
              "ann:6 ann/Cat:- bob:- bob/Al:- bob/Bo:- carl:- carl/Maximilianus:-"},
    PressCase{"own entry with both marks", {"@+ann"}, {"mSTK = 'ann:ann:6'"}, {},
              "ann:6 ann/Cat:- bob:- bob/Al:- bob/Bo:- carl:- carl/Maximilianus:-"},
    PressCase{"own further player", {"Cat"}, {"mSTK = 'ann:Cat:6'"}, {},
              "ann:- ann/Cat:6 bob:- bob/Al:- bob/Bo:- carl:- carl/Maximilianus:-"}),
    [](const auto& info) {
        std::string name = info.param.title;
        // Test names may hold only letters, digits and underscores, so 'own entry with its mark'
        // becomes own_entry_with_its_mark. The cast keeps isalnum from receiving a negative char.
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(LarkspurHostPanelTest, AHeldTokenIsNotGivenAgain)
{
    // Granting bob's request gives Al token 2. clearRecords drops that grant, so the checks below
    // see only the press.
    panel.applyReceivedOptions("bob mRTK = 'bob:Al:2'");
    host.clearRecords();
    host.selected = {"Cat"};
    // Pressing a held token for Cat neither sends anything nor shows a box.
    panel.pressToken(2);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.tokens(), "ann:- ann/Cat:- bob:- bob/Al:2 bob/Bo:- carl:- carl/Maximilianus:-");
}

struct RequestCase {
    std::string text;
    Lines sent;
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class LarkspurTokenRequestTest : public LarkspurHostPanelTest, public ::testing::WithParamInterface<RequestCase> {};

// The sender may ask only for its own site's players; it cannot take a token for another.
TEST_P(LarkspurTokenRequestTest, IsGrantedOnlyForThePlayersOfTheSendersSite)
{
    panel.applyReceivedOptions(GetParam().text);
    EXPECT_EQ(host.sent, GetParam().sent);
    EXPECT_TRUE(host.boxes.empty());
    if (GetParam().sent.empty()) {
        EXPECT_EQ(host.tokens(), kNobody);
    }
}

// A joiner may ask for itself or its own further players, and the names are compared without case,
// so 'maximilianus' matches. Requests for other sites' players, unknown players or users, the host
// itself, or tokens outside 0 to 9 get nothing. The thirteen-byte name is already refused by the
// message reader.
INSTANTIATE_TEST_SUITE_P(Requests, LarkspurTokenRequestTest, ::testing::Values(
    RequestCase{"bob mRTK = 'bob:Al:4'", {"mSTK = 'bob:Al:4'"}},
    RequestCase{"bob mRTK = 'bob:bob:0'", {"mSTK = 'bob:bob:0'"}},
    RequestCase{"carl mRTK = 'carl:carl:9'", {"mSTK = 'carl:carl:9'"}},
    RequestCase{"carl mRTK = 'carl:maximilianus:9'", {"mSTK = 'carl:maximilianus:9'"}},
    // The list compares only a further player's first twelve bytes.
    RequestCase{"carl mRTK = 'carl:MaximilianusX:9'", {}},
    RequestCase{"bob mRTK = 'carl:carl:4'", {}},
    RequestCase{"bob mRTK = 'bob:carl:4'", {}},
    RequestCase{"bob mRTK = 'bob:Cat:4'", {}},
    RequestCase{"carl mRTK = 'carl:Al:4'", {}},
    RequestCase{"bob mRTK = 'bob:Zed:4'", {}},
    RequestCase{"dave mRTK = 'dave:dave:4'", {}},
    RequestCase{"ann mRTK = 'ann:ann:4'", {}},
    RequestCase{"bob mRTK = 'bob:Al:10'", {}},
    RequestCase{"bob mRTK = 'bob:Al:-3'", {}},
    RequestCase{"bob mRTK = 'bob:Al:2147483648'", {}}));

// Text a host may receive that it must ignore: nothing is sent, shown or listed.
class LarkspurHostIgnoresTest : public LarkspurHostPanelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LarkspurHostIgnoresTest, LeavesEverythingAsItWas)
{
    panel.applyReceivedOptions(GetParam());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.tokens(), kNobody);
    EXPECT_EQ(panel.gameOptions(), 0u);
    EXPECT_EQ(panel.timeout(), 120);
}

// The texts cover: malformed lines, a user naming someone else, an unknown user, five further
// players, a name over twelve bytes, a repeated player, and option, row, timeout, grant and reply
// messages that the host takes from no joiner.
INSTANTIATE_TEST_SUITE_P(Texts, LarkspurHostIgnoresTest, ::testing::Values(
    "", "bob", "bob ", "bob mRTJ", "bob mRTJ = 'bob", "bob mRTJ = 'carl'", "dave mRTJ = 'dave'",
    "bob mPLN = 'carl:carl:10:Zed:10'", "bob mPLN = 'bob:bob:10:Al:10:Al:10'",
    "bob mPLN = 'bob:bob:10:NameOfThirteen:10'", "bob mPLN = 'bob:bob:10:a:10:b:10:c:10:d:10:e:10'",
    "bob mPLN = 'bob:bob:10:Al'", "bob mOPT = '131072'", "bob mIOP = '17:1'", "bob mTMO = '15'",
    "bob mSTK = 'bob:bob:3'", "bob mHRP = 'bob'", "bob PNAM='bob' ", "bob mRTK = 'bob:Al'"));

TEST_F(LarkspurHostPanelTest, ASiteNeverOutgrowsItsSeatsWhateverItsUserSends)
{
    // Lists only add players, and a site holds at most four further players. Of Cy, Di, Ed and Fa,
    // only Cy and Di fit beside Al and Bo, and the later Gus finds no room.
    panel.applyReceivedOptions("bob mPLN = 'bob:bob:10:Cy:10:Di:10:Ed:10:Fa:10'");
    panel.applyReceivedOptions("bob mPLN = 'bob:bob:10:Gus:10'");
    EXPECT_EQ(host.list.subEntriesOf("bob"), (Lines{"Al", "Bo", "Cy", "Di"}));
}

TEST_F(LarkspurHostPanelTest, RowsAndTheTimeoutAreSentToTheChannel)
{
    // Row 17 turns on, then 3 turns on, then 17 turns off again. Rows 26 and -1 lie outside 0 to
    // 25 and send nothing. Timeout choices 0, 0 and -1 send nothing too, so choice 6, with 15, is
    // the only timeout message.
    panel.pressOptionRow(17);
    panel.pressOptionRow(3);
    panel.pressOptionRow(17);
    panel.pressOptionRow(26);
    panel.pressOptionRow(-1);
    panel.selectTimeout(0);
    panel.selectTimeout(0);
    panel.selectTimeout(6);
    panel.selectTimeout(-1);
    EXPECT_EQ(host.sent, (Lines{"mIOP = '17:1'", "mIOP = '3:1'", "mIOP = '17:0'", "mTMO = '15'"}));
    // Only bit 3 stays set: 1 << 3 is 8.
    EXPECT_EQ(panel.gameOptions(), 1u << 3);
    EXPECT_TRUE(panel.rowSet(3));
    EXPECT_FALSE(panel.rowSet(17));
    EXPECT_EQ(panel.timeout(), 15);
}

TEST_F(LarkspurHostPanelTest, AloneTheHostCannotStart)
{
    // A separate host whose list holds only ann, built apart from the fixture.
    FakeLarkspurHost alone;
    alone.addUsers({"@ann"});
    LarkspurHostPanel lonely{alone, "ann", false};
    ASSERT_TRUE(lonely.open());
    alone.selected = {"@ann"};
    lonely.pressToken(0);
    lonely.pressOptionRow(17);
    alone.clearRecords();
    // A token and a row are set, but the start still fails because nobody else is in the channel.
    // Nothing is sent and the controls stay usable.
    lonely.pressStart();
    EXPECT_EQ(alone.boxes, (Lines{"Error: There is no one else in the channel\nyou cannot start the game!"}));
    EXPECT_TRUE(alone.sent.empty());
    EXPECT_TRUE(lonely.controlsEnabled());
}

TEST_F(LarkspurHostPanelTest, AFreedTokenComesBackAtTheRefresh)
{
    // carl's request grants 7. Removing carl from the list does not free 7 until refreshOwnEntry
    // runs.
    panel.applyReceivedOptions("carl mRTK = 'carl:carl:7'");
    EXPECT_FALSE(panel.tokenEnabled(7));
    host.list.removeUser("carl", true);
    EXPECT_FALSE(panel.tokenEnabled(7));
    panel.refreshOwnEntry();
    EXPECT_TRUE(panel.tokenEnabled(7));
}

}  // namespace
}  // namespace tavlo::test
